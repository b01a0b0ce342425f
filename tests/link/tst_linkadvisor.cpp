// What the serial link's advisor says next to START, and what its actions do: a port that does
// not open, no module answering (and the search for its baud rate, in virtual time), an adapter
// that goes away and comes back (its folder watched for real).
#include "config/terminallog.h"
#include "link/seriallinkadvisor.h"
#include "linkrig.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;
using NoticeKind = LinkNotice::Kind;

namespace {

struct AdvisorRig : LinkRig
{
    TerminalLog log;
    SerialLinkAdvisor advisor { link, settings, time.scheduler(), &log };
    QStringList tried;

    AdvisorRig()
    {
        QObject::connect(&advisor.baudFinder(), &BaudFinder::trying,
            [this](const QString &rate) { tried << rate; });
    }
    // A module whose UART runs at `rate`: at any other rate it hears only noise.
    void moduleAt(const QString &rate)
    {
        port.setResponder([this, rate](const FakeComPort::Sent &sent) {
            return port.BaudRate() == rate ? modules::transparent(sent) : QStringList();
        });
    }
    bool advanceUntil(const std::function<bool()> &done, Millis limit)
    {
        return time.scheduler().advanceUntil(done, limit, 10ms);
    }
    NoticeKind kind() const { return advisor.notice().kind; }
};

} // namespace

class TstLinkAdvisor : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void silentPortOffersTheBaudSearch()
    {
        AdvisorRig rig;
        rig.start();
        // "+++" leaves as the port opens (50 ms), the probe's three sends end 7.5 s later.
        rig.advance(7549ms);
        QCOMPARE(rig.kind(), NoticeKind::None);
        rig.advance(1ms);
        QCOMPARE(rig.kind(), NoticeKind::NoModule);
        QCOMPARE(rig.advisor.notice().headline,
            QStringLiteral("No module answered at 115200 baud on ttyFAKE0."));
        QVERIFY(rig.advisor.notice().actions & LinkNotice::FindBaudRate);
        QCOMPARE(rig.log.entries().back().text, rig.advisor.notice().headline);
        QCOMPARE(rig.log.entries().back().kind, TerminalEntry::Kind::Warning);
        // The module that answers after all puts it away.
        rig.port.setResponder(modules::inAtMode);
        rig.link.requestAtMode();
        QVERIFY(rig.advanceUntil([&] { return rig.link.InATMode(); }, 10s));
        QCOMPARE(rig.kind(), NoticeKind::None);
    }

    // The module runs at 57600: the search skips the rate that just failed, tries the likely
    // ones in turn, and stops at the first whose AT-mode entry is answered, the link left
    // open in AT mode and the rate stored.
    void searchSelectsTheRateThatAnswers()
    {
        AdvisorRig rig;
        rig.moduleAt(QStringLiteral("57600"));
        rig.start();
        rig.advance(8s);
        QCOMPARE(rig.kind(), NoticeKind::NoModule);
        QSignalSpy found(&rig.advisor, &SerialLinkAdvisor::baudFound);
        const qint64 began = rig.now();
        rig.advisor.findBaudRate();
        QCOMPARE(rig.kind(), NoticeKind::Searching);
        QVERIFY(
            rig.advisor.notice().headline.contains(QStringLiteral("trying 9600 baud (1 of 13)")));
        QVERIFY(rig.advanceUntil([&] { return rig.link.InATMode(); }, 60s));
        QCOMPARE(rig.tried, QStringList({ "9600", "57600" }));
        QCOMPARE(rig.port.BaudRate(), QStringLiteral("57600"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().first().toString(), QStringLiteral("57600"));
        QCOMPARE(rig.settings.read(AppSettings::Baud), QStringLiteral("57600"));
        QCOMPARE(rig.kind(), NoticeKind::Found);
        // A wrong rate costs the link's own entry, the probe's time-out and no more.
        QVERIFY2(rig.now() - began < 2 * BaudFinder::AttemptLimit.count(),
            qPrintable(QString::number(rig.now() - began)));
        rig.advance(SerialLinkAdvisor::FoundShown);
        QCOMPARE(rig.kind(), NoticeKind::None);
    }

    void noRateAnswers()
    {
        AdvisorRig rig;
        rig.start();
        rig.advance(8s);
        rig.advisor.findBaudRate();
        QVERIFY(rig.advanceUntil([&] { return rig.kind() == NoticeKind::NotFound; }, 300s));
        QCOMPARE(rig.tried.size(), 13);
        QCOMPARE(rig.tried.last(), QStringLiteral("115200"));
        QCOMPARE(rig.tried.first(), QStringLiteral("9600"));
        QCOMPARE(rig.advisor.notice().headline,
            QStringLiteral("No module answered on ttyFAKE0 at any of the 13 baud rates."));
        QVERIFY(!rig.port.Active());
        // The rate the user had stays the stored one.
        QCOMPARE(rig.settings.read(AppSettings::Baud), QStringLiteral("115200"));
        const int sends = int(rig.port.sent().size());
        rig.advance(60s);
        QCOMPARE(int(rig.port.sent().size()), sends);
    }

    void searchEndsWhenAsked_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("the user's Stop") << false;
    }
    void searchEndsWhenAsked()
    {
        QFETCH(bool, byCancel);
        AdvisorRig rig;
        rig.start();
        rig.advance(8s);
        rig.advisor.findBaudRate();
        rig.advance(3s);
        if (byCancel) {
            rig.advisor.cancelSearch();
        } else {
            rig.start(); // Stop: AT+ENTM, then the port closes
            rig.advance(2s);
        }
        QCOMPARE(rig.kind(), NoticeKind::None);
        QVERIFY(!rig.advisor.baudFinder().running());
        QCOMPARE(rig.settings.read(AppSettings::Baud), QStringLiteral("115200"));
        const QStringList tried = rig.tried;
        rig.advance(60s);
        QCOMPARE(rig.tried, tried);
        QVERIFY(!rig.port.Active());
    }

    // The port, the reason and what to do, where the user looks.
    void openFailureIsExplained_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("advice");
        QTest::newRow("missing") << "/dev/ttyUSB7" << int(QSerialPort::DeviceNotFoundError)
                                 << "No such file or directory"
                                 << "Cannot open /dev/ttyUSB7: no such device."
                                 << "Is the adapter plugged in? Ports present now: ttyFAKE0.";
        QTest::newRow("not a serial port")
            << "/dev/null" << int(QSerialPort::UnsupportedOperationError)
            << "Inappropriate ioctl for device"
            << "Cannot open /dev/null: it is not a serial port."
            << "Pick the adapter's device";
        QTest::newRow("no port chosen") << "" << int(QSerialPort::DeviceNotFoundError) << ""
                                        << "No port chosen."
                                        << "Pick the adapter's port";
        QTest::newRow("another failure")
            << "/dev/ttyS9" << int(QSerialPort::OpenError) << "Input/output error. More."
            << "Cannot open /dev/ttyS9: Input/output error."
            << "";
    }
    void openFailureIsExplained()
    {
        QFETCH(QString, port);
        QFETCH(int, code);
        QFETCH(QString, desc);
        QFETCH(QString, advice);
        AdvisorRig rig;
        rig.port.setOpenError(code, desc);
        rig.link.btnStartClick(port, QStringLiteral("115200"));
        rig.advance(1s);
        QCOMPARE(rig.kind(), NoticeKind::OpenFailed);
        QTEST(rig.advisor.notice().headline, "headline");
        const QString said = rig.advisor.notice().advice;
        QVERIFY2(advice.isEmpty() ? said.isEmpty() : said.startsWith(advice),
            qPrintable(rig.advisor.notice().headline + " | " + rig.advisor.notice().advice));
        QCOMPARE(rig.advisor.notice().detail, desc);
        // The next START that opens puts it away.
        rig.port.setOpenError(0);
        rig.start();
        rig.advance(1s);
        QCOMPARE(rig.kind(), NoticeKind::None);
    }

    // The adapter goes away while open: it is watched for under its path (here a link that
    // stands for /dev/serial/by-id), offered again when back, and a reconnection is a START
    // that enters AT mode. With the setting on, it reconnects by itself.
    void goneAndBack_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("offered") << false;
        QTest::newRow("by itself") << true;
    }
    void goneAndBack()
    {
        QFETCH(bool, automatic);
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("pts-1"));
        const QString link = dir.filePath(QStringLiteral("ttyZEL0"));
        QFile(device).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(device, link));
        AdvisorRig rig;
        rig.advisor.setAutoReconnect(automatic);
        rig.port.setResponder(modules::inAtMode);
        rig.link.btnStartClick(link, QStringLiteral("57600"));
        QVERIFY(rig.advanceUntil([&] { return rig.link.InATMode(); }, 10s));

        rig.port.fail(int(QSerialPort::ResourceError), QStringLiteral("Input/output error"));
        QCOMPARE(rig.kind(), NoticeKind::Gone);
        QVERIFY(rig.advisor.notice().headline.startsWith(link));
        QVERIFY(QFile::remove(link));
        QTRY_VERIFY(rig.advisor.deviceWatcher().missing());
        QSignalSpy reconnecting(&rig.advisor, &SerialLinkAdvisor::reconnecting);
        QVERIFY(QFile::link(device, link));
        QTRY_COMPARE(rig.kind(), NoticeKind::Back);
        if (automatic) {
            QVERIFY(!(rig.advisor.notice().actions & LinkNotice::Reconnect));
            rig.advance(SerialLinkAdvisor::SettleTime - 1ms);
            QVERIFY(!rig.port.Active());
            rig.advance(1ms);
        } else {
            QVERIFY(rig.advisor.notice().actions & LinkNotice::Reconnect);
            rig.advance(10s);
            QVERIFY(!rig.port.Active());
            rig.advisor.reconnect();
        }
        QCOMPARE(reconnecting.size(), 1);
        QCOMPARE(reconnecting.first().first().toString(), link);
        QCOMPARE(rig.port.ComPort(), link);
        QCOMPARE(rig.port.BaudRate(), QStringLiteral("57600"));
        QVERIFY(rig.advanceUntil([&] { return rig.link.InATMode(); }, 10s));
        QCOMPARE(rig.kind(), NoticeKind::None);
    }

    // A Stop is no loss: nothing is watched, nothing offered.
    void stopIsNotALoss()
    {
        AdvisorRig rig;
        QVERIFY(rig.enterAtMode());
        rig.start();
        rig.advance(3s);
        QVERIFY(!rig.port.Active());
        QCOMPARE(rig.kind(), NoticeKind::None);
        QVERIFY(!rig.advisor.deviceWatcher().watching());
    }
};

QTEST_GUILESS_MAIN(TstLinkAdvisor)
#include "tst_linkadvisor.moc"

// Writing a group over the serial link against the in-process simulated module, in virtual
// time: the core's write entry point, the builders, the stepper's write mode, the link's
// resends and time-outs, and the module's set commands, with a recording progress dialog.
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/linereading.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "fieldexpect.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modsimexpect.h"
#include "modulesimulator.h"
#include "runrecorder.h"
#include "simulatedcomport.h"
#include "testenvironment.h"
#include "writeexpect.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

namespace {

struct WriteRig
{
    WriteRig()
    {
        QObject::connect(&core, &ModuleCore::informationRequested,
            [this](const QString &text, const QString &title) { boxes << title + ": " + text; });
        QObject::connect(&core, &ModuleCore::warningRequested,
            [this](const QString &text, const QString &title) { boxes << title + ": " + text; });
        QObject::connect(&core.link(), &Rs232Link::terminalLine,
            [this](const QString &line) { terminal << line; });
        QObject::connect(&core.link(), &Rs232Link::terminalNote,
            [this](const QString &line) { terminal << line; });
        QObject::connect(
            &port, &AbstractComPort::OnSendStr, [this](const QString &line) { sent << line; });
    }

    bool advanceUntil(const std::function<bool()> &done, Millis limit = 120s)
    {
        return time.scheduler().advanceUntil(done, limit, 5ms);
    }
    [[nodiscard]] bool enterAtMode()
    {
        core.link().btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
        return advanceUntil([this] { return core.link().InATMode(); }, 10s);
    }
    [[nodiscard]] bool read()
    {
        core.serialReader().Button26Click();
        return advanceUntil([this] { return session().ReadStep() == 0; });
    }
    [[nodiscard]] bool write(WriteGroup group)
    {
        sent.clear();
        terminal.clear();
        planned = core.planWrite(group).setLines(WriteLines::All);
        if (!core.writeGroup(group))
            return false;
        return advanceUntil([this] { return session().ReadStep() == 0; });
    }
    // The verdict of the last write, or a text saying there is none.
    QString verdict() const
    {
        const SequenceRun *run = progress.run();
        if (!run || !run->verdict())
            return QStringLiteral("<no verdict>");
        return run->verdict()->text();
    }
    ModuleSession &session() { return core.session(); }
    ModuleConfig &config() { return core.config(); }
    QString fieldProblems(const ModuleState &state)
    {
        return checkFields(config(), expectationsFor(state));
    }

    test::VirtualTime time; // first: every timer below is made on it
    ModuleSimulator module { ModuleState::factoryDefaults(), fixedClockOptions() };
    SimulatedComPort port { &module };
    test::MemorySettings settings;
    ConfigCore shared { settings };
    RunRecorder progress { shared.session() };
    ModuleCore core { shared, port, time.scheduler(), settings };
    QStringList boxes;
    QStringList terminal;
    QStringList sent;
    // The lines the last write() planned to send.
    QStringList planned;
};

// The round trip's edits (WriteExpect::roundTripEdits) made in the record.
void editTabs(ModuleConfig &config)
{
    config.setText(Field::edSSID, QStringLiteral("Lab Net,2"));
    config.setText(Field::cbxAuth, QStringLiteral("WPA2PSK"));
    config.cbxAuthChange();
    config.setText(Field::cbxEncrypt, QStringLiteral("AES"));
    config.setText(Field::edSTApass, QStringLiteral("s3cret,key"));
    config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::Second);
    config.setText(Field::edIPadr, QStringLiteral("192.168.5.20"));
    config.setText(Field::edIPmask, QStringLiteral("255.255.255.0"));
    config.setText(Field::edGateway, QStringLiteral("192.168.5.1"));
    config.setText(Field::edDNSserver, QStringLiteral("192.168.5.1"));
    config.setText(Field::edAPssid, QStringLiteral("ZEL-LAB"));
    config.setText(Field::cbxChannel, QStringLiteral("CH11"));
    config.setText(Field::cbxUartBaud, QStringLiteral("57600"));
    config.setText(Field::cbxTXPWR, QStringLiteral("12"));
}

} // namespace

class TstSerialWrite : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void refusedBeforeItCanWrite_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("atMode");
        QTest::addColumn<QString>("box");
        const QString notConnected
            = QStringLiteral("Information: Module isn't in AT command mode or not connected");
        const QString readFirst
            = QStringLiteral("Information: You have to read the configuration at least once    ");
        QTest::newRow("sta, closed") << int(WriteGroup::Sta) << false << notConnected + "    ";
        QTest::newRow("ap, closed") << int(WriteGroup::Ap) << false << notConnected + "   ";
        QTest::newRow("common, closed")
            << int(WriteGroup::Common) << false << notConnected + "    ";
        QTest::newRow("sta, never read") << int(WriteGroup::Sta) << true << readFirst;
        QTest::newRow("common, never read") << int(WriteGroup::Common) << true << readFirst;
    }
    void refusedBeforeItCanWrite()
    {
        QFETCH(int, group);
        QFETCH(bool, atMode);
        QFETCH(QString, box);
        WriteRig rig;
        if (atMode)
            QVERIFY(rig.enterAtMode());
        rig.sent.clear();
        QVERIFY(!rig.core.writeGroup(WriteGroup(group)));
        QCOMPARE(rig.boxes, QStringList { box });
        QCOMPARE(rig.progress.shows, 0);
        rig.time.advanceBy(5s);
        QVERIFY(rig.sent.isEmpty());
        QCOMPARE(rig.session().ReadStep(), 0);
    }

    // A write does not start while a read runs: both would walk the one step counter.
    void refusedWhileASequenceRuns()
    {
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        rig.core.serialReader().Button26Click();
        rig.time.advanceBy(std::chrono::milliseconds(2000));
        QVERIFY(rig.session().ReadStep() > 1);
        QVERIFY(!rig.core.writeGroup(WriteGroup::Sta));
        QCOMPARE(
            rig.boxes, QStringList { QStringLiteral("Information: ") + ModuleSession::BusyText });
        QVERIFY(!rig.session().WriteMode());
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() == 0; }));
        QVERIFY(!rig.progress.open);
    }

    // Each group goes out line by line, each line once and completed by its answer, then the
    // queries of what it wrote; the dialog shows the send picture and ends with the verdict; the
    // module then holds what the tabs show.
    void groupWritten_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::newRow("sta") << int(WriteGroup::Sta) << "Write STA config" << 6;
        QTest::newRow("ap") << int(WriteGroup::Ap) << "Write AP config" << 6;
        QTest::newRow("common") << int(WriteGroup::Common) << "Write COMMON config" << 12;
    }
    void groupWritten()
    {
        QFETCH(int, group);
        QFETCH(QString, caption);
        QFETCH(int, lines);
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        editTabs(rig.config());
        const ModuleState before = rig.module.state();

        QVERIFY(rig.write(WriteGroup(group)));
        QCOMPARE(rig.progress.caption, caption);
        QCOMPARE(rig.progress.picture, RunRecorder::Picture::Send);
        const QStringList readBack = LineReading::readBackQueries(rig.planned);
        QCOMPARE(rig.planned.size(), lines);
        QCOMPARE(rig.progress.maximum, lines + readBack.size());
        QCOMPARE(rig.progress.position, lines + readBack.size());
        QVERIFY(rig.progress.open);
        QVERIFY2(rig.progress.run()->result().succeeded(), qPrintable(rig.verdict()));
        QVERIFY(
            rig.verdict().startsWith(QStringLiteral("Written and verified: %1 lines").arg(lines)));
        QVERIFY(rig.progress.errorNames.isEmpty());
        QVERIFY(!rig.core.session().moduleBusy());
        QCOMPARE(rig.sent, rig.planned + readBack);
        QVERIFY2(rig.terminal.isEmpty(), qPrintable(rig.terminal.join(u'|')));

        ModuleState expected = WriteExpect::roundTripEdits(before);
        const ModuleState all = expected;
        expected = before;
        if (WriteGroup(group) == WriteGroup::Sta) {
            for (QString ModuleState::*f :
                { &ModuleState::staSsid, &ModuleState::staAuth, &ModuleState::staEncryption,
                    &ModuleState::staKey, &ModuleState::wanMode, &ModuleState::wanAddress,
                    &ModuleState::wanMask, &ModuleState::wanGateway, &ModuleState::staDns })
                expected.*f = all.*f;
        } else if (WriteGroup(group) == WriteGroup::Ap) {
            expected.apSsid = all.apSsid;
            expected.apChannel = all.apChannel;
        } else {
            expected.uartBaud = all.uartBaud;
            expected.txPower = all.txPower;
        }
        QCOMPARE(rig.module.state(), expected);
    }

    // STA, AP and COMMON in turn: the module holds the tabs, and the next read uses the read
    // list again and shows the same values.
    void roundTrip()
    {
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        editTabs(rig.config());
        const ModuleState expected = WriteExpect::roundTripEdits(rig.module.state());
        for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common })
            QVERIFY(rig.write(group));
        QCOMPARE(rig.module.state(), expected);
        QString problems = rig.fieldProblems(expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));

        rig.sent.clear();
        rig.core.serialReader().Button26Click();
        QVERIFY(!rig.session().WriteMode());
        QCOMPARE(rig.progress.maximum, 38);
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() == 0; }));
        QCOMPARE(rig.sent.first(), QStringLiteral("AT+PLANG"));
        QVERIFY(!rig.sent.contains(QStringLiteral("AT+WSSSID=Lab Net,2")));
        problems = rig.fieldProblems(expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A refused set line is sent three times, counted once, and the write goes on; the dialog
    // stays open listing it, and the verdict names it by its fields with the module's answer.
    void refusedLineCounted()
    {
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        editTabs(rig.config());
        rig.module.setErrorCommands({ QStringLiteral("AT+WSKEY") });
        QVERIFY(rig.write(WriteGroup::Sta));
        QCOMPARE(rig.sent.count(rig.planned.at(2)), 3);
        // Its read-back is refused too (the fault names the command, whatever follows it).
        QCOMPARE(rig.sent.size(), 6 + 2 + 6 + 2);
        QCOMPARE(rig.progress.run()->verdict()->refused.size(), 1);
        QVERIFY2(rig.verdict().contains(QStringLiteral(
                     "STA authentication, STA encryption, STA password (AT+WSKEY): refused, "
                     "the module answered +ERR=-1")),
            qPrintable(rig.verdict()));
        QVERIFY(!rig.verdict().contains(QStringLiteral("TIMEOUT"), Qt::CaseInsensitive));
        QVERIFY(rig.progress.open);
        QCOMPARE(rig.progress.errors, 2);
        QCOMPARE(rig.progress.errorNames, (QStringList { "AT+WSKEY", "AT+WSKEY" }));
        QVERIFY(!rig.core.session().moduleBusy());
        QCOMPARE(rig.module.state().staSsid, QStringLiteral("Lab Net,2"));
        QCOMPARE(rig.module.state().staKey, ModuleState::factoryDefaults().staKey);
        QCOMPARE(rig.module.state().wanAddress, QStringLiteral("192.168.5.20"));
    }

    // A module that falls silent mid-write: every unanswered send counts, and the ninth
    // time-out stops the write with "Reading stopped!".
    void silentModuleStopsTheWrite()
    {
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        rig.module.setSilent(true);
        rig.sent.clear();
        QVERIFY(rig.core.writeGroup(WriteGroup::Common));
        QVERIFY(rig.advanceUntil(
            [&] { return rig.progress.statuses.contains(QStringLiteral("Reading stopped!")); }));
        QCOMPARE(rig.progress.errors, 9);
        QCOMPARE(rig.session().ReadStep(), 0);
        QCOMPARE(rig.sent.size(), 9);
        QCOMPARE(rig.sent.mid(0, 3),
            QStringList(3, rig.core.planWrite(WriteGroup::Common).setLines(WriteLines::All).at(0)));
    }

    // A value with a line break in it never reaches the module: nothing is sent at all.
    void controlCharacterNeverSent()
    {
        WriteRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        rig.module.transcript().clear();
        rig.boxes.clear();
        rig.sent.clear();
        rig.config().setText(Field::edSTApass, QStringLiteral("key\rAT+RELD"));
        QVERIFY(!rig.core.writeGroup(WriteGroup::Sta));
        QVERIFY(rig.config().hasWarning(Field::edSTApass));
        QCOMPARE(rig.boxes.size(), 1);
        QVERIFY2(rig.boxes.first().contains(
                     QStringLiteral("STA password: holds a line break or another control")),
            qPrintable(rig.boxes.first()));
        rig.time.advanceBy(10s);
        QVERIFY(rig.sent.isEmpty());
        QVERIFY(rig.module.transcript().entries().isEmpty());
        QCOMPARE(rig.module.commandCount(QStringLiteral("AT+RELD")), 0);
        QCOMPARE(rig.progress.shows, 1); // the read's only
    }
};

QTEST_GUILESS_MAIN(TstSerialWrite)
#include "tst_serialwrite.moc"

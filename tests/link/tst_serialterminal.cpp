// The serial terminal's log as the link and its port fill it, in virtual time: what was sent
// and received (with its bytes), the program's own lines, the watch for an answer and the
// separators of the port opening and closing.
#include "config/terminallog.h"
#include "link/serialterminalfeed.h"
#include "linkrig.h"

#include <QSerialPort>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;
using Kind = TerminalEntry::Kind;

namespace {

struct TerminalRig : LinkRig
{
    TerminalLog log;
    SerialTerminalFeed feed { link, log, time.scheduler() };

    // "kind:text" of every line since `from`.
    QStringList lines(size_t from = 0) const
    {
        static const char *const names[]
            = { "sent", "received", "added", "note", "warning", "separator" };
        QStringList out;
        for (size_t i = from; i < log.entries().size(); ++i) {
            const TerminalEntry &e = log.entries()[i];
            out << QLatin1String(names[int(e.kind)]) + QLatin1Char(':') + e.text;
        }
        return out;
    }
    QStringList warnings() const
    {
        QStringList out;
        for (const TerminalEntry &e : log.entries()) {
            if (e.kind == Kind::Warning)
                out << e.text;
        }
        return out;
    }
    const TerminalEntry *find(Kind kind, const QString &text) const
    {
        for (const TerminalEntry &e : log.entries()) {
            if (e.kind == kind && e.text == text)
                return &e;
        }
        return nullptr;
    }
};

QStringList answersAfterCommand(const FakeComPort::Sent &sent)
{
    if (sent.text == "AT+")
        return { "+ok" };
    if (sent.text == "AT+XYZ")
        return { "+ERR=-1" };
    if (sent.text == "AT+WMODE")
        return { "+ok=STA" };
    return {};
}

} // namespace

class TstSerialTerminal : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // The whole entry into AT mode is there to read: our "+++" and "a", the probe with its CR,
    // and the module's answers with the bytes they came as.
    void entryShowsBothSides()
    {
        TerminalRig rig;
        rig.port.setResponder(modules::transparent);
        rig.start();
        QVERIFY(rig.time.scheduler().advanceUntil([&] { return rig.link.InATMode(); }, 10s));
        QStringList lines = rig.lines();
        QVERIFY2(lines.first().startsWith(QStringLiteral("separator:")), qPrintable(lines.first()));
        QVERIFY(lines.first().contains(QStringLiteral("ttyFAKE0 open, 115200 baud")));
        lines.removeFirst();
        QCOMPARE(lines,
            QStringList({ "sent:+++", "sent:a", "received:+ok", "sent:AT+", "received:+ok" }));
        QCOMPARE(rig.find(Kind::Sent, "+++")->bytes, QByteArray("+++"));
        QCOMPARE(rig.find(Kind::Sent, "AT+")->bytes, QByteArray("AT+\r"));
        // The module's "a" is not shown; its "+ok" came with CR LF, which the port delivered.
        QCOMPARE(rig.find(Kind::Received, "+ok")->bytes, QByteArray("+ok\r\n"));
        QVERIFY(rig.warnings().isEmpty());
    }

    void endMarkerIsTheProgramsLine()
    {
        TerminalRig rig;
        QVERIFY(rig.enterAtMode());
        const size_t from = rig.log.entries().size();
        rig.link.sendDirect(QStringLiteral("AT+WMODE"), QStringLiteral("OK\r\n"), true);
        rig.port.receive(QStringLiteral("+ok=STA"));
        rig.port.receiveMarker(QStringLiteral("OK\r\n"));
        QCOMPARE(rig.lines(from), QStringList({ "sent:AT+WMODE", "received:+ok=STA", "added:OK" }));
        QVERIFY(rig.log.entries().back().bytes.isEmpty());
    }

    // A command typed in AT mode that gets nothing back says so at the reply time-out, once.
    void unansweredCommandIsSaid_data()
    {
        QTest::addColumn<bool>("atMode");
        QTest::addColumn<bool>("withCR");
        QTest::addColumn<bool>("said");
        QTest::newRow("typed in AT mode") << true << true << true;
        QTest::newRow("data in transparent mode: no answer due") << false << true << false;
        QTest::newRow("a raw string: no answer due") << true << false << false;
    }
    void unansweredCommandIsSaid()
    {
        QFETCH(bool, atMode);
        QFETCH(bool, withCR);
        TerminalRig rig;
        if (atMode) {
            QVERIFY(rig.enterAtMode());
        } else {
            rig.start();
            rig.advance(100ms);
        }
        rig.link.sendDirect(QStringLiteral("AT+MID"), QString(), withCR);
        rig.advance(Rs232Link::ReplyTimeoutInterval - 1ms);
        QCOMPARE(rig.warnings().filter(QStringLiteral("no answer")), QStringList());
        rig.advance(1ms);
        const QStringList expected { "AT+MID: no answer from the module in 1.5 s" };
        QFETCH(bool, said);
        QCOMPARE(
            rig.warnings().filter(QStringLiteral("no answer")), said ? expected : QStringList());
        rig.advance(30s);
        QVERIFY(rig.warnings().filter(QStringLiteral("no answer")).size() <= 1);
    }

    void refusalShowsTheAnswer()
    {
        TerminalRig rig;
        QVERIFY(rig.enterAtMode());
        rig.port.setResponder(answersAfterCommand);
        rig.link.sendDirect(QStringLiteral("AT+XYZ"), QString(), true);
        rig.advance(5s);
        const TerminalEntry *answer = rig.find(Kind::Received, "+ERR=-1");
        QVERIFY(answer);
        QVERIFY(answer->isRefusal());
        QCOMPARE(rig.warnings(), QStringList { "AT+XYZ: refused by the module (+ERR=-1)" });
        // Said below the module's own answer.
        QCOMPARE(rig.lines().mid(rig.lines().size() - 2),
            QStringList({ "received:+ERR=-1", "warning:AT+XYZ: refused by the module (+ERR=-1)" }));
        // An answered one says nothing more.
        rig.link.sendDirect(QStringLiteral("AT+WMODE"), QString(), true);
        rig.advance(5s);
        QCOMPARE(rig.warnings().size(), 1);
    }

    // The link's own commands have their own time-outs: its give-up line is the program's
    // warning, and no second "no answer" line joins it.
    void givenUpProbeIsAWarning()
    {
        TerminalRig rig;
        rig.start();
        rig.advance(8s);
        QCOMPARE(rig.warnings(), QStringList { "AT+ - TIMEOUT" });
        QCOMPARE(rig.log.entries().back().kind, Kind::Warning);
    }

    // The log outlives the link: a close (with its reason) is a separator, said once however
    // often the port reports it, and the next START adds to the log instead of clearing it.
    void closeKeepsTheLog()
    {
        TerminalRig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.sendDirect(QStringLiteral("AT+MID"), QString(), true);
        rig.port.fail(int(QSerialPort::ResourceError),
            QStringLiteral("The device is gone (unplugged or closed): Input/output error"));
        QCOMPARE(rig.lines().filter(QStringLiteral("separator:")).size(), 2);
        const QString last = rig.lines().last();
        QVERIFY2(
            last.contains(QStringLiteral("ttyFAKE0 closed: The device is gone")), qPrintable(last));
        // Nothing can answer now: no "no answer" line follows the close.
        rig.advance(5s);
        QVERIFY(rig.warnings().isEmpty());

        const size_t before = rig.log.entries().size();
        rig.start();
        rig.advance(100ms);
        QVERIFY(rig.terminalClears > 0); // the link still asks for it; the log is not cleared
        QVERIFY(rig.log.entries().size() > before);
        QVERIFY(rig.find(Kind::Sent, "AT+MID"));
        QVERIFY(rig.lines(before).first().contains(QStringLiteral("ttyFAKE0 open")));
    }

    void stopSaysClosed()
    {
        TerminalRig rig;
        QVERIFY(rig.enterAtMode());
        rig.start(); // Stop: AT+ENTM, the port closes a second later
        rig.advance(2s);
        QCOMPARE(rig.lines().last(), QStringLiteral("separator:ttyFAKE0 closed"));
    }

    // A read's lines land in the tabs; the terminal shows neither its questions nor its
    // answers, unless a service technician watches.
    void runningReadShowsNothing_data()
    {
        QTest::addColumn<bool>("serviceMode");
        QTest::newRow("a user's read") << false;
        QTest::newRow("in service mode") << true;
    }
    void runningReadShowsNothing()
    {
        QFETCH(bool, serviceMode);
        TerminalRig rig;
        QVERIFY(rig.enterAtMode());
        rig.session.setServiceMode(serviceMode);
        rig.port.setResponder(answersAfterCommand);
        const size_t before = rig.log.entries().size();
        rig.startReadWith(QStringLiteral("AT+WMODE"));
        rig.advance(1s);
        QCOMPARE(rig.find(Kind::Sent, "AT+WMODE") != nullptr, serviceMode);
        QCOMPARE(rig.log.entries().size() > before, serviceMode);
        QVERIFY(rig.warnings().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstSerialTerminal)
#include "tst_serialterminal.moc"

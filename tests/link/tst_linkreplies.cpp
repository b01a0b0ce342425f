/*
 * Feeds received lines to a link through LinkRig and checks what they do to the terminal, the AT
 * mode, the reply time-out, the pending command and the progress of a read sequence. Sending a
 * command makes it pending, and its name then picks the parser row that handles the next line.
 * Rows added by the tests watch that choice or decide the outcome themselves. Each test function
 * builds its own rig, so nothing but the isolated environment is shared.
 */
#include "linkrig.h"

#include <QTest>
#include <memory>
#include <stdexcept>

using namespace zel;
using namespace std::chrono_literals;

// The receive path, the command-name rule and the reply table's extension point.
class TstLinkReplies : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void commandNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("set line") << "AT+WMODE=STA"
                                  << "AT+WMODE";
        QTest::newRow("query mark") << "AT+WSKEY?"
                                    << "AT+WSKEY";
        QTest::newRow("escape") << "+++"
                                << "+++";
        QTest::newRow("numeric argument") << "AT+GMT=2"
                                          << "AT+GMT";
        // The name ends at the '=' here, and the '?' inside the parameters plays no part. In the
        // next row the '?' comes first and ends the name, so "AT+RST?=1" gives "AT+RST".
        QTest::newRow("parameters with ?") << "AT+WSKEY=WPA2PSK,AES,a?b"
                                           << "AT+WSKEY";
        QTest::newRow("? before =") << "AT+RST?=1"
                                    << "AT+RST";
        QTest::newRow("blanks trimmed") << " AT+MID "
                                        << "AT+MID";
        QTest::newRow("plain query") << "AT+PLANG"
                                     << "AT+PLANG";
        QTest::newRow("empty") << ""
                               << "";
    }
    void commandNames()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QCOMPARE(CommandName(line), name);
        LinkRig rig;
        // No time is advanced before the checks: the command must be pending as soon as the send
        // returns, not when it goes out.
        rig.link.RS232SendString(line, QString(), true);
        QCOMPARE(rig.session.PendingCommandName(), name);
        // The pending command keeps the line as given, while only the name is cut and trimmed: "
        // AT+MID " stays whole beside the name "AT+MID".
        QCOMPARE(rig.session.PendingCommand(), line);
    }

    void receivedLines_data()
    {
        // An empty pending means that no command is sent first, and an empty shown means that the
        // terminal must get no line.
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("readStep");
        QTest::addColumn<bool>("serviceMode");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("atMode");
        // The parser restarts the reply time-out for every line; only a completing or refused
        // reply stops it again.
        QTest::addColumn<bool>("timeoutRuns");
        // clang-format off
        QTest::newRow("CR LF removed before parsing") << "+ok\r\n" << "AT+" << 0 << false << "+ok" << true << false;
        // Line ends are taken out everywhere, not just at the end, so "\n+o\rk\r" is parsed and
        // shown as "+ok".
        QTest::newRow("CR and LF anywhere") << "\n+o\rk\r" << "AT+" << 0 << false << "+ok" << true << false;
        // Only a bare "+ok" to "AT+" turns the AT mode on. With a value the reply completes
        // nothing, so the time-out keeps running.
        QTest::newRow("value is no AT mode") << "+ok=1" << "AT+" << 0 << false << "+ok=1" << false << true;
        QTest::newRow("nothing pending: unchanged") << "+ok=STA" << "" << 0 << false << "+ok=STA" << false << true;
        // Both the "a" and the refusal stop the time-out and stay off the terminal, and neither
        // turns the AT mode on. Another line, such as "hello", is shown and leaves the time-out
        // running.
        QTest::newRow("escape answer hidden") << "a" << "+++" << 0 << false << "" << false << false;
        QTest::newRow("escape answer, capital") << "A" << "+++" << 0 << false << "" << false << false;
        QTest::newRow("escape refusal hidden") << "+ERR=-3" << "+++" << 0 << false << "" << false << false;
        QTest::newRow("other line to escape") << "hello" << "+++" << 0 << false << "hello" << false << true;
        // A read step above 0 hides the line, and service mode, in the next row, brings it back.
        QTest::newRow("hidden during a sequence") << "+ok=STA" << "" << 1 << false << "" << false << true;
        QTest::newRow("service mode shows it") << "+ok=STA" << "" << 1 << true << "+ok=STA" << false << true;
        // clang-format on
    }
    void receivedLines()
    {
        QFETCH(QString, received);
        QFETCH(QString, pending);
        QFETCH(int, readStep);
        QFETCH(bool, serviceMode);
        QFETCH(QString, shown);
        QFETCH(bool, atMode);
        QFETCH(bool, timeoutRuns);
        LinkRig rig;
        if (!pending.isEmpty()) {
            rig.link.RS232SendString(pending, QString(), pending != "+++");
            rig.advance(500ms); // it goes out (into a closed port)
        }
        // Step and service mode are set after the send and its wait, so they bear on the received
        // line and not on the sending.
        rig.runAt(readStep);
        rig.session.setServiceMode(serviceMode);
        rig.port.receive(received);
        QCOMPARE(rig.terminal, shown.isEmpty() ? QStringList() : QStringList { shown });
        QCOMPARE(rig.link.InATMode(), atMode);
        // A received line counts as one tick whether it is shown, hidden or refused.
        QCOMPARE(rig.ticks, 1);
        QCOMPARE(rig.link.replyTimeoutRunning(), timeoutRuns);
    }

    void mutedLinesAreDropped()
    {
        LinkRig rig;
        // Queued for the next tick, so that no reply time-out runs before the line comes.
        rig.usePacing(SequencePacing::Classic);
        QStringList seen;
        rig.link.replyParser().addRow("AT+MID", [&](ReplyContext &reply) { seen << reply.line; });
        rig.link.RS232SendString("AT+MID", QString(), true);
        rig.link.setSerialInputMuted(true);
        // Counted after the send and the muting, so that only a view change caused by the received
        // line would fail the check.
        const int views = rig.viewChanges;
        rig.port.receive("+ok=id\r\n");
        QVERIFY(seen.isEmpty());
        QVERIFY(rig.terminal.isEmpty());
        QCOMPARE(rig.ticks, 0);
        QCOMPARE(rig.viewChanges, views);
        QVERIFY(!rig.link.replyTimeoutRunning());
        // The dropped line must not complete the command either; it is still waiting for its
        // reply.
        QCOMPARE(rig.session.PendingCommandName(), "AT+MID");
    }

    void addedRowCompletesAReadStep()
    {
        LinkRig rig;
        QStringList seen;
        // The row matches on the upper-case copy, so "+ok= STA" passes the "+OK=" test while the
        // line itself keeps its case. Its two outcome calls must together clear the pending
        // command, stop the time-out and ask once for the next step.
        rig.link.replyParser().addRow("AT+WMODE", [&](ReplyContext &reply) {
            seen << reply.line;
            if (reply.upper.contains("+OK=")) {
                reply.outcomes.acceptReply();
                reply.outcomes.nextStep();
            }
        });
        rig.startReadWith("AT+WMODE=STA");
        rig.runAt(3);
        rig.port.receive("+ok= STA\r\n");

        QCOMPARE(seen, QStringList({ "+ok= STA" }));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.replyTimeoutRunning());
        QCOMPARE(rig.progress.position, 3);
        // The detail is built from the command name and the trimmed value, "AT+WMODE" and "STA".
        // Built from the whole command it would read "AT+WMODE=STA=STA".
        QCOMPARE(rig.progress.detail, "AT+WMODE=STA");
        QVERIFY(rig.terminal.isEmpty());
        QCOMPARE(rig.stepRequests, 1);
    }

    void progressDetailOnlyForValueReplies_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("received");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("detail");
        // The value runs from the first '=' to the end without outer blanks, so "+OK=net=1 " gives
        // "net=1" with its own '=' kept.
        QTest::newRow("value reply") << "AT+WSSSID"
                                     << "+OK=net=1 " << 1 << "AT+WSSSID=net=1";
        // A value reply with no command pending still moves the position, but it empties the
        // detail. The bare "+ok" of the next row touches neither.
        QTest::newRow("nothing pending") << ""
                                         << "+ok=x" << 1 << "";
        QTest::newRow("no value") << "AT+WSSSID"
                                  << "+ok" << 0 << "unchanged";
    }
    void progressDetailOnlyForValueReplies()
    {
        QFETCH(QString, pending);
        QFETCH(QString, received);
        QFETCH(int, position);
        QFETCH(QString, detail);
        LinkRig rig;
        // The sequence needs some command to start with; completing "AT+X" at once leaves a
        // running read with nothing pending.
        rig.startReadWith(pending.isEmpty() ? QStringLiteral("AT+X") : pending);
        if (pending.isEmpty())
            rig.session.completePending();
        // A marker that tells a detail left alone from one set to an empty text.
        rig.progress.detail = "unchanged";
        rig.port.receive(received);
        QCOMPARE(rig.progress.position, position);
        QCOMPARE(rig.progress.detail, detail);
    }

    void failingRowIsReportedAndTheLineStillShown()
    {
        LinkRig rig;
        // The row clears the display text before it throws, so the line on the terminal shows that
        // a failed row's change to the display does not count.
        rig.link.replyParser().addRow("AT+MID", [](ReplyContext &reply) {
            reply.display.clear();
            throw std::runtime_error("bad reply");
        });
        rig.link.RS232SendString("AT+MID", QString(), true);
        rig.port.receive("+ok=x");
        QCOMPARE(rig.parserErrors, QStringList({ "bad reply" }));
        QCOMPARE(rig.terminal, QStringList({ "+ok=x" }));
    }

    void linkRowsCanBeReplaced()
    {
        LinkRig rig;
        // The link brings its own row for "AT+" but none for "AT+WMODE", so the row added below
        // takes the place of an existing one.
        QVERIFY(rig.link.replyParser().hasRow("AT+"));
        QVERIFY(!rig.link.replyParser().hasRow("AT+WMODE"));
        int calls = 0;
        rig.link.replyParser().addRow("AT+", [&](ReplyContext &) { ++calls; });
        rig.link.RS232SendString("AT+", QString(), true);
        rig.advance(500ms);
        rig.port.receive("+ok");
        QCOMPARE(calls, 1);
        // With the link's own row a bare "+ok" to "AT+" would turn the AT mode on; that it stays
        // off shows that the old row no longer runs.
        QVERIFY(!rig.link.InATMode());
    }
};

QTEST_GUILESS_MAIN(TstLinkReplies)
#include "tst_linkreplies.moc"

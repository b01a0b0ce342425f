#include "linkrig.h"

#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

// Resends, reply time-outs, the connection recovery and the read stop, in virtual time.
class TstLinkTimeouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

    // Takes an absolute virtual time, which must not lie before the rig's current time, and
    // advances by the difference.
    static void advanceTo(LinkRig &rig, qint64 when) { rig.advance(Millis(when - rig.now())); }

    // Brings the counted time-outs to `count` as a slow module would: the probe goes
    // unanswered that often, and then its answer comes. The module answers nothing else.
    [[nodiscard]] static bool countTimeouts(LinkRig &rig, int count)
    {
        int probes = 0;
        rig.port.setResponder([&probes, count](const FakeComPort::Sent &sent) {
            return sent.text == "AT+" && ++probes > count ? QStringList { "+ok" } : QStringList {};
        });
        rig.link.RS232SendString("AT+", QString(), true);
        const bool answered = rig.time.scheduler().advanceUntil(
            [&] { return rig.session.PendingCommandName().isEmpty(); }, 10s);
        rig.port.setResponder({});
        // Past the time the answers to the earlier probes could still take.
        rig.advance(5s);
        rig.port.clearSent();
        return answered && rig.link.commandState().ReplyTimeoutCount == count;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void silentLinkGivesTheProbeUp_data()
    {
        QTest::addColumn<bool>("portOpens");
        QTest::newRow("port open, nothing connected") << true;
        QTest::newRow("port never opens") << false;
    }
    void silentLinkGivesTheProbeUp()
    {
        QFETCH(bool, portOpens);
        LinkRig rig;
        rig.port.setOpens(portOpens);
        rig.start();
        // "+++" leaves as the port opens, at 50 ms; a port that never opens loses it at the
        // first tick, 500 ms after START, and the time-outs drive the same course from there.
        const qint64 escapeAt = portOpens ? 50 : 500;
        rig.advance(Millis(escapeAt + 7499));
        if (portOpens) {
            QCOMPARE(rig.port.sendTimes("+++"), QList<qint64>({ 50 }));
            QCOMPARE(rig.port.sendTimes("AT+"), QList<qint64>({ 2050, 4050, 6050 }));
        } else {
            QVERIFY(rig.port.sent().isEmpty());
            QCOMPARE(rig.port.droppedSends(), 4);
        }
        QVERIFY(rig.terminal.isEmpty());

        rig.advance(1ms);
        QCOMPARE(rig.terminal, QStringList({ "AT+ - TIMEOUT" }));
        QCOMPARE(rig.link.view().lamp, portOpens ? Lamp::Yellow : Lamp::Grey);
        const CommandState &state = rig.link.commandState();
        QVERIFY(!rig.link.InATMode());
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QCOMPARE(state.ReplyState, 3);
        QCOMPARE(state.RetryCount, 0);
        QCOMPARE(state.ReplyTimeoutCount, 3);

        const int attempts = rig.port.sent().size() + rig.port.droppedSends();
        rig.advance(20s);
        QCOMPARE(rig.port.sent().size() + rig.port.droppedSends(), attempts);
    }

    void errorRepliesResendAtOnceThenDrop_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("shown");
        QTest::newRow("probe refused") << "AT+"
                                       << "+ERR=-1" << 4 << 4;
        QTest::newRow("AT+ENTM refused") << "AT+ENTM"
                                         << "+err=-2" << 4 << 4;
        QTest::newRow("escape refused") << "+++"
                                        << "+ERR" << 1 << 0;
    }
    void errorRepliesResendAtOnceThenDrop()
    {
        QFETCH(QString, command);
        QFETCH(QString, reply);
        QFETCH(int, sends);
        QFETCH(int, shown);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.port.setResponder([&](const FakeComPort::Sent &sent) {
            return sent.text == command ? QStringList { reply } : QStringList {};
        });
        rig.link.RS232SendString(command, QString(), command != "+++");
        rig.advance(600ms);
        const QList<qint64> times = rig.port.sendTimes(command);
        QCOMPARE(times.size(), sends);
        // Each error reply (20 ms) is answered 10 ms later.
        for (int i = 1; i < times.size(); ++i)
            QCOMPARE(times.at(i) - times.at(i - 1), 30);

        rig.advance(10s);
        QCOMPARE(rig.port.sendTimes(command).size(), sends);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QCOMPARE(rig.terminal.count(reply), shown);
        QVERIFY(!rig.terminal.join('\n').contains("TIMEOUT"));
    }

    void secondCountedTimeoutOfFirstQueryRecovers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("recovers");
        QTest::addColumn<int>("countAfter");
        QTest::newRow("AT+PLANG, second") << "AT+PLANG" << 1 << true << true << 0;
        QTest::newRow("AT+PLANG, second, no dialog") << "AT+PLANG" << 1 << false << true << 2;
        QTest::newRow("AT+PLANG, first") << "AT+PLANG" << 0 << true << false << 1;
        QTest::newRow("AT+PLANG, third") << "AT+PLANG" << 2 << true << false << 3;
        QTest::newRow("another query, second") << "AT+WMODE" << 1 << true << false << 2;
    }
    void secondCountedTimeoutOfFirstQueryRecovers()
    {
        QFETCH(QString, query);
        QFETCH(int, countBefore);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, recovers);
        QFETCH(int, countAfter);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        QVERIFY(countTimeouts(rig, countBefore));
        rig.startReadWith(query);
        // The user closed the dialog of a running read: failures are no longer counted.
        if (!dialogOpen)
            rig.session.run()->close();
        rig.advance(500ms);
        QCOMPARE(rig.port.sentTexts(), QStringList({ query }));
        const qint64 timeout = rig.port.sent().constFirst().at + 1500;
        advanceTo(rig, timeout + 200);

        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, countAfter);
        QList<FakeComPort::Sent> escape = rig.port.sent().mid(1);
        if (recovers) {
            QCOMPARE(escape.size(), 4);
            const QStringList texts { "+", "+", "+", "a" };
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(escape.at(i).text, texts.at(i));
                QCOMPARE(escape.at(i).at, timeout + 50 * i);
                QVERIFY(!escape.at(i).withCR);
                QVERIFY(escape.at(i).atend.isEmpty());
            }
        } else {
            QVERIFY(escape.isEmpty());
        }
        const bool shownRecovery = recovers && dialogOpen;
        QCOMPARE(rig.progress.status,
            shownRecovery ? "Attempt to solve connection problems ... " : QString());
        QCOMPARE(rig.progress.errorsHidden, shownRecovery);
        QCOMPARE(rig.progress.errors, dialogOpen && !recovers ? 1 : 0);

        // Either way the query goes out again: after the escape, or at the next tick.
        advanceTo(rig, timeout + 700);
        const QList<qint64> resends = rig.port.sendTimes(query);
        QCOMPARE(resends.size(), 2);
        QCOMPARE(resends.at(1), timeout + (recovers ? 650 : 500));
    }

    void ninthCountedTimeoutStopsTheRead()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        // A minimal read stepper: each step queues the next query of the list.
        SequenceRun &run = rig.session.beginRun(SequenceRun::Mode::Read,
            SequenceRun::Channel::Serial, { "AT+WMODE", "AT+WSSSID", "AT+WSKEY", "AT+WANN" });
        const auto step = [&] {
            QString line;
            if (run.takeLine(line))
                rig.link.RS232SendString(line, QString(), true);
        };
        QObject::connect(&run, &SequenceRun::stepWanted,
            [&] { rig.time.scheduler().singleShot(20ms, &rig.link, step); });
        step();
        rig.advance(30s);

        // Three commands, three time-outs each: the first two are given up and the read moves
        // on, the third reaches the ninth counted time-out.
        for (const char *query : { "AT+WMODE", "AT+WSSSID", "AT+WSKEY" })
            QCOMPARE(rig.port.sendTimes(query).size(), 3);
        QVERIFY(rig.port.sendTimes("AT+WANN").isEmpty());
        QCOMPARE(rig.terminal, QStringList({ "AT+WMODE - TIMEOUT", "AT+WSSSID - TIMEOUT" }));
        QCOMPARE(rig.progress.errors, 9);
        QCOMPARE(rig.progress.errorNames.count("AT+WSKEY"), 3);
        QCOMPARE(rig.progress.status, "Reading stopped!");
        const CommandState &state = rig.link.commandState();
        QVERIFY(state.SerialInputMuted);
        QCOMPARE(rig.session.ReadStep(), 0);
        QCOMPARE(state.ReplyTimeoutCount, 0);
        QVERIFY(rig.session.PendingCommandName().isEmpty());

        const int sent = rig.port.sent().size();
        rig.advance(10s);
        QCOMPARE(rig.port.sent().size(), sent);

        // A late answer is dropped until the dialog's close button clears the mute.
        const int ticks = rig.ticks;
        rig.port.receive("+ok=STA");
        QCOMPARE(rig.ticks, ticks);
        QCOMPARE(rig.terminal.size(), 2);
        rig.session.dismissRun();
        QVERIFY(!state.SerialInputMuted);
        rig.port.receive("+ok=STA");
        QCOMPARE(rig.terminal.last(), "+ok=STA");
    }

    // Time-outs of an earlier connection do not count towards the recovery or the read stop.
    void startCountsTimeoutsAfresh()
    {
        LinkRig rig;
        rig.start();
        rig.advance(8s); // the probe given up: three counted time-outs
        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, 3);
        rig.start(); // Stop
        rig.advance(1s);
        QVERIFY(!rig.port.Active());

        rig.start();
        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, 0);
        rig.advance(8s);
        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, 3);
    }

    // A read stopped by the port's loss mutes the serial input while its dialog stays open;
    // START must still hear the module's "a" and "+ok".
    void startAfterALostReadHearsTheModule()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.startReadWith("AT+WMODE");
        rig.advance(600ms);
        rig.port.fail(5, "Input/output error");
        QCOMPARE(rig.progress.status, "Reading stopped!");
        QVERIFY(rig.link.commandState().SerialInputMuted);

        rig.port.setResponder(modules::transparent);
        rig.terminal.clear();
        rig.start();
        QVERIFY(!rig.link.commandState().SerialInputMuted);
        QVERIFY(rig.time.scheduler().advanceUntil([&] { return rig.link.InATMode(); }, 5s));
        QCOMPARE(rig.port.sendTimes("+++").size(), 1);
        QCOMPARE(rig.terminal, QStringList({ "+ok", "+ok" }));
    }

    void receivedLinesHoldTheTimeoutOff()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString("AT+WMODE", QString(), true);
        rig.advance(500ms);
        const qint64 sentAt = rig.port.sendTimes("AT+WMODE").constFirst();
        advanceTo(rig, sentAt + 1400);
        rig.port.receive("noise");
        advanceTo(rig, sentAt + 2899);
        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, 0);
        QCOMPARE(rig.port.sendTimes("AT+WMODE").size(), 1);
        advanceTo(rig, sentAt + 3400);
        QCOMPARE(rig.link.commandState().ReplyTimeoutCount, 1);
        QCOMPARE(rig.port.sendTimes("AT+WMODE"), QList<qint64>({ sentAt, sentAt + 3400 }));
    }

    void errorRowLeavesTheCommandToTheTimeout()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.replyParser().addRow("AT+WSSSID", [](ReplyContext &reply) {
            if (reply.upper.contains("+ERR"))
                reply.outcomes.refuseReply();
        });
        rig.port.setResponder([](const FakeComPort::Sent &sent) {
            return sent.text == "AT+WSSSID" ? QStringList { "+ERR=-2" } : QStringList {};
        });
        rig.startReadWith("AT+WSSSID");
        rig.advance(600ms);
        const QList<qint64> times = rig.port.sendTimes("AT+WSSSID");
        QCOMPARE(times.size(), 3);
        QCOMPARE(times.at(2) - times.at(0), 60);
        // The third refusal counts once and leaves the rest to the time-out, which gives the
        // command up without counting it again: one failed command, one error.
        QCOMPARE(rig.progress.errors, 1);
        QCOMPARE(rig.link.commandState().ReplyState, 1);
        QVERIFY(!rig.link.retryPending());

        advanceTo(rig, times.at(2) + 20 + 1500);
        QCOMPARE(rig.terminal.last(), "AT+WSSSID - TIMEOUT");
        QCOMPARE(rig.progress.errors, 1);
        QCOMPARE(rig.progress.errorNames, QStringList({ "AT+WSSSID" }));
        rig.advance(100ms);
        QCOMPARE(rig.stepRequests, 1);
        QCOMPARE(rig.port.sendTimes("AT+WSSSID").size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstLinkTimeouts)
#include "tst_linktimeouts.moc"

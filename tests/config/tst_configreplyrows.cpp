// The configuration rows of ParseRS232Reply against the link controller with a scripted port,
// in virtual time: accepting, filling only plain queries of a sequence, moving the sequence
// on, error answers, the scan collection, and the rows that also act outside a sequence.
#include "config/configreplyrows.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "linkrig.h"

#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// Feeds module lines to the reply parser and checks what they do to the record, the scan results,
// the pending command and the sequence. Rig adds the configuration rows to LinkRig, whose port,
// session and timers run in virtual time. A test queues a command, advances the clock until it is
// sent or timed out, hands in an answer with reply, and then looks at the fields, the terminal and
// stepRequests, which counts the requests to move the sequence on. An empty PendingCommandName
// means that the command is finished.
struct Rig : LinkRig
{
    // The members below are already built when this body runs, and LinkRig before them, so config
    // can take its settings and the rows can be given config and scan.
    Rig() { installConfigRows(link.replyParser(), config, scan); }
    // A line received from the module, as the port delivers it.
    void reply(const QString &line) { port.receive(line); }
    bool busy() const { return session.moduleBusy(); }

    ModuleConfig config { settings };
    ScanResults scan;
};

} // namespace

class TstConfigReplyRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    // Made once, before the first test, and kept until the test object goes, so that all the tests
    // share one environment.
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void everyRowIsRegistered()
    {
        Rig rig;
        // The name is also the failure message, so a missing row is reported by its command.
        for (const char *name :
            { "AT+WMODE", "AT+WSSSID", "AT+WSMAC", "AT+WSKEY", "AT+WANN", "AT+NETP", "AT+WSDNS",
                "AT+WAP", "AT+LANN", "AT+WADHCP", "AT+WAKEY", "AT+WAMAC", "AT+NTPEN", "AT+TXPWR",
                "AT+UART", "AT+UARTF", "AT+UARTFT", "AT+UARTFL", "AT+UARTTE", "AT+PLANG", "AT+WEBU",
                "AT+MID", "AT+WRMID", "AT+ASWD", "AT+WSCAN", "AT+WALK", "AT+WSLQ", "AT+NTPTM",
                "AT+NTPSER", "AT+GMT", "+++", "AT+", "AT+ENTM", "AT+Z" })
            QVERIFY2(rig.link.replyParser().hasRow(QLatin1String(name)), name);
    }

    void answerDuringAReadFillsAndMovesOn()
    {
        Rig rig;
        // Makes AT+WMODE the pending query of a read; the answer below fills the field because of
        // that.
        rig.startReadWith(QStringLiteral("AT+WMODE"));
        rig.advance(600ms); // sent, time-out running
        QVERIFY(rig.link.replyTimeoutRunning());
        rig.reply(QStringLiteral("+ok=STA"));
        QCOMPARE(rig.config.text(Field::cbxWorkMode), QStringLiteral("STA"));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.replyTimeoutRunning());
        // The request to go on may come at once or a little later, so the exact count is checked
        // after the next advance.
        QVERIFY(rig.stepRequests > 0);
        QVERIFY(rig.terminal.isEmpty());
        QCOMPARE(rig.progress.detail, QStringLiteral("AT+WMODE=STA"));
        QCOMPARE(rig.progress.position, 1);
        // Waits a little longer to show that one answer asks for one step: a second request would
        // make the sequence skip a line.
        rig.advance(100ms);
        QCOMPARE(rig.stepRequests, 1);
    }

    void answerOutsideAReadIsOnlyShown()
    {
        Rig rig;
        // No command is pending here, so nothing says which field "STA" belongs to. The line goes
        // to the terminal and the choice stays at -1, nothing selected.
        rig.reply(QStringLiteral("+ok=STA"));
        QCOMPARE(rig.terminal, QStringList { "+ok=STA" });
        QCOMPARE(rig.config.choiceIndex(Field::cbxWorkMode), -1);
        QVERIFY(rig.stepRequests == 0);
    }

    void serviceModeEchoesDuringARead()
    {
        Rig rig;
        // The same answer during a read leaves the terminal empty without service mode; with it
        // the line is shown and the field is still filled.
        rig.session.setServiceMode(true);
        rig.startReadWith(QStringLiteral("AT+WMODE"));
        rig.reply(QStringLiteral("+ok=AP"));
        QCOMPARE(rig.terminal, QStringList { "+ok=AP" });
        QCOMPARE(rig.config.text(Field::cbxWorkMode), QStringLiteral("AP"));
    }

    // The answer to a set line of a write completes it without touching a field.
    void setLineAnswerTouchesNoField()
    {
        Rig rig;
        rig.runAt(1, true);
        // The command carries a value, so its "+ok=" is a confirmation. Taken for the answer to a
        // query, it would put an empty work mode into the record.
        rig.link.RS232SendString(QStringLiteral("AT+WMODE=STA"), QStringLiteral("+ok="), true);
        rig.reply(QStringLiteral("+ok="));
        QCOMPARE(rig.config.choiceIndex(Field::cbxWorkMode), -1);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(rig.stepRequests > 0);
    }

    void unrelatedLineOnlyRestartsTheTimeout()
    {
        Rig rig;
        // Entering AT mode uses up virtual time, so the moments below are counted from the
        // recorded send and not from zero.
        QVERIFY(rig.enterAtMode());
        rig.startReadWith(QStringLiteral("AT+WSSSID"));
        rig.advance(600ms);
        const qint64 sent = rig.port.sendTimes(QStringLiteral("AT+WSSSID")).constFirst();
        // Moves to exactly 1000 ms after the send, whatever the clock shows now.
        rig.advance(Millis(sent + 1000 - rig.now()));
        rig.reply(QStringLiteral("rubbish"));
        // The line is no answer to AT+WSSSID, so the command must stay pending.
        QCOMPARE(rig.session.PendingCommandName(), QStringLiteral("AT+WSSSID"));
        rig.advance(1000ms); // 2000 ms after the send, but only 1000 after the last line
        QCOMPARE(rig.progress.errors, 0);
        // Now 1600 ms after the last line and 2600 ms after the send: the restarted time-out has
        // run off and counts its one error.
        rig.advance(600ms);
        QCOMPARE(rig.progress.errors, 1);
    }

    // +ERR=-2 to AT+WSSSID: sent again 10 ms later; the third error answer counts one error
    // and leaves the command to the reply time-out, which moves the read on.
    void errorAnswersThenTimeout()
    {
        Rig rig;
        QVERIFY(rig.enterAtMode());
        // Refuses AT+WSSSID each time it is sent and stays silent on other lines, so that both
        // resends meet the same error.
        rig.port.setResponder([](const FakeComPort::Sent &sent) {
            return sent.text == "AT+WSSSID" ? QStringList { "+ERR=-2" } : QStringList {};
        });
        rig.startReadWith(QStringLiteral("AT+WSSSID"));
        // Stops at the moment the error is counted, before the reply time-out can act, so that the
        // state between the two can be checked.
        rig.time.scheduler().advanceUntil([&] { return rig.progress.errors == 1; }, 5s);
        const QList<qint64> sends = rig.port.sendTimes(QStringLiteral("AT+WSSSID"));
        // The first send and two resends; the third refusal brings no fourth.
        QCOMPARE(sends.size(), 3);
        // Each error answer arrives after the port's reply delay; the resend 10 ms later.
        QCOMPARE(sends[1] - sends[0], FakeComPort::ReplyDelay.count() + 10);
        QCOMPARE(sends[2] - sends[1], FakeComPort::ReplyDelay.count() + 10);
        QCOMPARE(rig.progress.errorNames, QStringList { "AT+WSSSID" });
        QCOMPARE(rig.link.commandState().ReplyState, 1);
        // No resend is waiting, but the reply time-out still runs. Without it nothing would end
        // the command and the read would stand still.
        QVERIFY(!rig.link.retryPending());
        QVERIFY(rig.link.replyTimeoutRunning());
        // Long enough for the time-out to run off: it reports the command on the terminal and asks
        // for the next step, without sending again.
        rig.advance(1600ms);
        QCOMPARE(rig.port.sendTimes(QStringLiteral("AT+WSSSID")).size(), 3);
        QCOMPARE(rig.progress.errors, 1); // the time-out that ends it does not count it again
        QCOMPARE(rig.progress.errorNames, QStringList { "AT+WSSSID" });
        QCOMPARE(rig.terminal, QStringList { "AT+WSSSID - TIMEOUT" });
        QCOMPARE(rig.stepRequests, 1); // the read goes on
        QVERIFY(rig.config.text(Field::edSSID).isEmpty());
    }

    void scanDuringARead()
    {
        Rig rig;
        // Set by hand so that the end of the scan has something to clear; busy() is checked below.
        rig.session.setModuleBusy(true);
        rig.runAt(17);
        // The end marker "+OK+" differs from the "+ok=" that opens the answer, so the lines
        // between them can be collected.
        rig.link.RS232SendString(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
        rig.reply(QStringLiteral("+ok="));
        rig.reply(QStringLiteral("Ch,SSID,BSSID,Security,Indicator"));
        rig.reply(QStringLiteral("6,Office,02:00:00:00:00:01,WPA2PSK/AES,78"));
        rig.reply(QStringLiteral("11,Workshop,02:00:00:00:00:02,WPAPSK/TKIP,45"));
        QVERIFY(rig.scan.rows().isEmpty());
        // The heading line is collected together with the two networks, which makes three.
        QCOMPARE(rig.scan.scanList().size(), 3);
        QVERIFY(rig.stepRequests == 0);
        // The end marker turns the collected lines into rows: the heading is left out, the signal
        // 45 becomes "45 %", and the collection is emptied for the next scan.
        rig.reply(QStringLiteral("+OK+"));
        QCOMPARE(rig.scan.rows().size(), 2);
        QCOMPARE(rig.scan.rows()[0].ssid, QStringLiteral("Office"));
        QCOMPARE(rig.scan.rows()[1].signal, QStringLiteral("45 %"));
        QVERIFY(rig.scan.scanList().isEmpty());
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(rig.stepRequests > 0);
        QVERIFY(!rig.busy());
        QVERIFY(rig.terminal.isEmpty());
    }

    void longScanDoesNotTimeOut()
    {
        Rig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
        rig.advance(600ms);
        rig.reply(QStringLiteral("+ok="));
        rig.reply(QStringLiteral("Ch,SSID,BSSID,Security,Indicator"));
        for (int i = 0; i < 5; ++i) {
            // Five gaps of 1400 ms make 7 s, far longer than one reply time-out.
            rig.advance(1400ms);
            // One arg call replaces all three %1, so i = 0 gives
            // "1,Net1,02:00:00:00:00:01,OPEN/NONE,5".
            rig.reply(QStringLiteral("%1,Net%1,02:00:00:00:00:0%1,OPEN/NONE,5").arg(i + 1));
        }
        // Then silence for longer than a time-out: a scan under way must be neither sent again nor
        // given up before its end marker.
        rig.advance(10s);
        QCOMPARE(rig.port.sendTimes(QStringLiteral("AT+WSCAN")).size(), 1);
        QVERIFY(!rig.terminal.contains(QStringLiteral("AT+WSCAN - TIMEOUT")));
        rig.reply(QStringLiteral("+OK+"));
        QCOMPARE(rig.scan.rows().size(), 5);
        // Outside a read the lines are shown.
        QVERIFY(rig.terminal.contains(QStringLiteral("1,Net1,02:00:00:00:00:01,OPEN/NONE,5")));
    }

    void scanEndWithoutLinesKeepsTheView()
    {
        Rig rig;
        // Fills the view with one row, as an earlier scan would.
        rig.scan.FillScanList({ "1,a,b,c,5" });
        rig.link.RS232SendString(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
        rig.reply(QStringLiteral("+ok="));
        // The end marker comes with nothing collected. The command is finished, but the earlier
        // row stays instead of being replaced by an empty list.
        rig.reply(QStringLiteral("+OK+"));
        QCOMPARE(rig.scan.rows().size(), 1);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
    }

    void clientsOutsideARead()
    {
        Rig rig;
        rig.link.RS232SendString(QStringLiteral("AT+WALK"), QStringLiteral("+OK+"), true);
        rig.advance(600ms);
        // The list ends at the first empty entry: of "a,b,,c" just a and b are taken. The row also
        // finishes the command itself, without waiting for the "+OK+" it was sent with.
        rig.reply(QStringLiteral("+ok=a,b,,c"));
        QCOMPARE(rig.scan.clients(), QStringList({ "a", "b" }));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.replyTimeoutRunning());
        QVERIFY(!rig.link.retryPending());
        // No sequence runs, so the answer must not ask for a step.
        QVERIFY(rig.stepRequests == 0);
        QCOMPARE(rig.terminal, QStringList { "+ok=a,b,,c" });
    }

    void signalOutsideARead()
    {
        Rig rig;
        rig.link.RS232SendString(QStringLiteral("AT+WSLQ"), QStringLiteral("+OK="), true);
        rig.advance(600ms);
        // Brings the command into its second try, so that the answer has a retry state to clear.
        rig.advance(Rs232Link::ReplyTimeoutInterval); // one reply time-out used up
        QCOMPARE(rig.link.commandState().ReplyState, 2);
        // The figure is cut out of the text: "72%" gives the label "signal level 72 %" and the
        // number 72.
        rig.reply(QStringLiteral("+ok=Normal connection,72%"));
        QCOMPARE(rig.config.text(Field::lbSignal), QStringLiteral("signal level 72 %"));
        QCOMPARE(rig.config.signalLevel(), 72);
        // The answer ends the retries: the state goes on to 3, the count returns to 0 and no
        // resend is left waiting.
        QCOMPARE(rig.link.commandState().ReplyState, 3);
        QCOMPARE(rig.link.commandState().RetryCount, 0);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.retryPending());
    }

    void clockRowsOutsideARead()
    {
        Rig rig;
        rig.link.RS232SendString(QStringLiteral("AT+NTPTM"), QString(), true);
        // The weekday after date and time has a field of its own.
        rig.reply(QStringLiteral("+ok=2015-05-19 09:03:51 Tuesday"));
        QCOMPARE(rig.config.text(Field::edNTPDay), QStringLiteral("Tuesday"));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        rig.link.RS232SendString(QStringLiteral("AT+NTPSER"), QStringLiteral("+OK="), true);
        rig.reply(QStringLiteral("+ok=192.0.2.1"));
        QCOMPARE(rig.config.text(Field::edNtpSer), QStringLiteral("192.0.2.1"));
        // A set line of NTPSER is answered without touching the field.
        rig.link.RS232SendString(
            QStringLiteral("AT+NTPSER=10.0.0.1"), QStringLiteral("+ok="), true);
        rig.reply(QStringLiteral("+ok="));
        QCOMPARE(rig.config.text(Field::edNtpSer), QStringLiteral("192.0.2.1"));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
    }

    // The clock refresh: AT+GMT=<shift> answered, Timer2 at step 7 is started and
    // one tick later asks AT+NTPSER.
    void gmtContinuesTheClockRefresh()
    {
        Rig rig;
        QVERIFY(rig.enterAtMode());
        // The argument is the shift, sent as the value of AT+GMT.
        rig.link.refreshClock(QStringLiteral("2"));
        QCOMPARE(rig.session.PendingCommand(), QStringLiteral("AT+GMT=2"));
        QCOMPARE(rig.link.commandState().ExpectedReplyEnd, QStringLiteral("+OK="));
        // Prepared, not started: without the answer no NTP server query follows.
        QCOMPARE(rig.link.DeferredStep(), DeferredSteps::QueueNtpServer);
        // More than a second without an answer: had the prepared step been started with the
        // command, AT+NTPSER would have gone out by now.
        rig.advance(1600ms);
        QCOMPARE(rig.port.sendTimes(QStringLiteral("AT+GMT=2")).size(), 1);
        QVERIFY(rig.port.sendTimes(QStringLiteral("AT+NTPSER")).isEmpty());
        rig.reply(QStringLiteral("+ok=2015-05-19 11:03:51"));
        QCOMPARE(rig.config.text(Field::edGmtDate), QStringLiteral("2015-05-19"));
        QCOMPARE(rig.config.text(Field::edGmtTime), QStringLiteral("11:03:51"));
        // The text of the command stays behind without its shift, but the name is empty. The name,
        // not the text, tells that nothing is waiting.
        QCOMPARE(rig.session.PendingCommand(), QStringLiteral("AT+GMT"));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        // Started by the answer: a second later the NTP server is asked.
        rig.advance(999ms);
        QVERIFY(rig.session.PendingCommand() != QStringLiteral("AT+NTPSER"));
        // Adds up to 1600 ms after the answer, which leaves time for the query to be queued at
        // 1000 ms and then sent.
        rig.advance(601ms);
        QCOMPARE(rig.port.sendTimes(QStringLiteral("AT+NTPSER")).size(), 1);
        rig.reply(QStringLiteral("+ok=192.0.2.123"));
        QCOMPARE(rig.config.text(Field::edNtpSer), QStringLiteral("192.0.2.123"));
    }

    // "Refresh time" itself: the shift asked with "+OK=", the NTP server a second after the
    // answer; with the port closed, nothing at all.
    void refreshClockAsksTimeThenNtpServer_data()
    {
        QTest::addColumn<bool>("portOpen");
        QTest::newRow("port open") << true;
        QTest::newRow("port closed") << false;
    }
    void refreshClockAsksTimeThenNtpServer()
    {
        QFETCH(bool, portOpen);
        Rig rig;
        if (portOpen)
            QVERIFY(rig.enterAtMode());
        // Answers the two commands of a refresh and nothing else, so the second query can follow
        // from the first answer without help from the test.
        rig.port.setResponder([](const FakeComPort::Sent &sent) {
            if (sent.text == "AT+GMT=-5")
                return QStringList { "+ok=2015-05-19 04:03:51" };
            if (sent.text == "AT+NTPSER")
                return QStringList { "+ok=192.0.2.7" };
            return QStringList {};
        });
        rig.link.refreshClock(QStringLiteral("-5"));
        // Covers the first answer, the second's wait and the answer to the NTP server query.
        rig.advance(3s);
        const QList<qint64> gmt = rig.port.sendTimes(QStringLiteral("AT+GMT=-5"));
        const QList<qint64> ntp = rig.port.sendTimes(QStringLiteral("AT+NTPSER"));
        // Ends the closed-port row here, since first() below must not be called on an empty list.
        if (!portOpen) {
            QVERIFY(gmt.isEmpty());
            QVERIFY(ntp.isEmpty());
            return;
        }
        QCOMPARE(gmt.size(), 1);
        for (const FakeComPort::Sent &sent : rig.port.sent())
            QCOMPARE(sent.atend, QStringLiteral("+OK="));
        QCOMPARE(ntp.size(), 1);
        QVERIFY2(ntp.first() - gmt.first() >= 1000, "the NTP server is asked a second later");
        QCOMPARE(rig.config.text(Field::edGmtTime), QStringLiteral("04:03:51"));
        QCOMPARE(rig.config.text(Field::edNtpSer), QStringLiteral("192.0.2.7"));
        // The step is back at SendA, so a later run of Timer2 does not ask for the NTP server
        // again.
        QCOMPARE(rig.link.DeferredStep(), DeferredSteps::SendA);
    }

    void gmtWithoutRefreshLeavesTimer2()
    {
        Rig rig;
        // The same command sent directly, without refreshClock and so without a prepared step. The
        // time is still filled in, but no NTP server query may follow.
        rig.link.RS232SendString(QStringLiteral("AT+GMT=-3"), QStringLiteral("+OK="), true);
        rig.reply(QStringLiteral("+ok=2015-05-19 06:03:51"));
        QCOMPARE(rig.config.text(Field::edGmtTime), QStringLiteral("06:03:51"));
        QCOMPARE(rig.link.DeferredStep(), DeferredSteps::SendA);
        rig.advance(3s);
        QVERIFY(rig.session.PendingCommand() != QStringLiteral("AT+NTPSER"));
    }

    void errorToARefreshCommandIsRetried()
    {
        Rig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString(QStringLiteral("AT+WALK"), QStringLiteral("+OK+"), true);
        rig.advance(600ms);
        // The moment of the refusal, from which the 10 ms to the resend are counted.
        const qint64 refused = rig.now();
        rig.reply(QStringLiteral("+ERR=-4"));
        QVERIFY(rig.link.retryPending());
        // Advances exactly to the resend: a longer wait before it would leave one send in the
        // list.
        rig.advance(10ms);
        const QList<qint64> sends = rig.port.sendTimes(QStringLiteral("AT+WALK"));
        QCOMPARE(sends.size(), 2);
        QCOMPARE(sends.last(), refused + 10);
    }
};

// Needs no window system: the main function sets up a core application without a GUI.
QTEST_GUILESS_MAIN(TstConfigReplyRows)
#include "tst_configreplyrows.moc"

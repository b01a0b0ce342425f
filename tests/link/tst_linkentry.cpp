#include "common/appsettings.h"
#include "linkrig.h"

#include <QTest>
#include <memory>

using namespace zel;

// Lets StatusPanel be used as a column type in the data table of repliesEndAtMode().
Q_DECLARE_METATYPE(zel::StatusPanel)
using namespace std::chrono_literals;

// Opening and closing the link, entering and leaving AT mode, and the window's entry points.
class TstLinkEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void startEntersAtModeFromTransparentMode()
    {
        LinkRig rig;
        rig.port.setResponder(modules::transparent);
        rig.start();
        QCOMPARE(rig.port.ComPort(), "ttyFAKE0");
        QCOMPARE(rig.port.BaudRate(), "115200");
        QCOMPARE(rig.settings.read(AppSettings::ComPort), "ttyFAKE0");
        QCOMPARE(rig.settings.read(AppSettings::Baud), "115200");
        QCOMPARE(rig.terminalClears, 1);

        rig.advance(100ms);
        QCOMPARE(rig.port.sent().size(), 1);
        const FakeComPort::Sent escape = rig.port.sent().constFirst();
        QCOMPARE(escape.text, "+++");
        QCOMPARE(escape.at, FakeComPort::OpenDelay.count());
        QVERIFY(!escape.withCR);
        QVERIFY(escape.atend.isEmpty());
        // The module's "a" (at 70) is not echoed; the send-string pair is usable.
        QVERIFY(rig.terminal.isEmpty());
        QVERIFY(rig.link.view().sendStringEnabled);
        QCOMPARE(rig.link.view().lamp, Lamp::Yellow);
        QCOMPARE(
            rig.link.view().comPanel, (StatusPanel { true, "ttyFAKE0", true, StatusIcon::Active }));
        QCOMPARE(rig.link.view().startCaption, "Stop");

        rig.advance(3s);
        // Timer2's first tick (200 ms after the "a") completes the escape; a tick later the probe
        // is queued and goes out with tmrRetryAT's next tick.
        QCOMPARE(rig.port.sendTimes("a"), QList<qint64>({ 270 }));
        const QList<qint64> probe = rig.port.sendTimes("AT+");
        QCOMPARE(probe.size(), 1);
        QVERIFY2(probe.constFirst() > 1270 && probe.constFirst() <= 1770,
            qPrintable(QString::number(probe.constFirst())));
        QVERIFY(rig.port.sent().at(1).withCR == false && rig.port.sent().at(2).withCR);
        // "+ok" to our "a" (nothing pending) and "+ok" to the probe are both shown.
        QCOMPARE(rig.terminal, QStringList({ "+ok", "+ok" }));

        const LinkView &view = rig.link.view();
        QVERIFY(rig.link.InATMode());
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QCOMPARE(view.lamp, Lamp::LimeGreen);
        QVERIFY(view.commandGroupsEnabled);
        QCOMPARE(view.commonGroupColour(), std::optional<Rgb>(Rgb { 221, 255, 221 }));
        QCOMPARE(view.apGroupColour(), std::optional<Rgb>(Rgb { 255, 236, 255 }));
        QCOMPARE(view.staGroupColour(), std::optional<Rgb>(Rgb { 255, 238, 221 }));
        QCOMPARE(view.terminalGroupColour(), std::optional<Rgb>(Rgb { 223, 241, 255 }));
        QCOMPARE(view.atPanel, (StatusPanel { true, "AT", true, StatusIcon::Active }));
    }

    void startWithModuleAlreadyInAtMode()
    {
        LinkRig rig;
        rig.port.setResponder(modules::inAtMode);
        rig.start();
        rig.advance(3s);
        // No answer to "+++": its time-out (1.5 s) queues the probe, sent at the next tick.
        QCOMPARE(rig.port.sendTimes("+++"), QList<qint64>({ 50 }));
        QCOMPARE(rig.port.sendTimes("AT+"), QList<qint64>({ 2050 }));
        QVERIFY(rig.link.InATMode());
        QCOMPARE(rig.link.view().lamp, Lamp::LimeGreen);
    }

    // START's "+++" goes out the moment the port reports itself open, in either pacing, rather
    // than at the first retry tick; on a port slower to open than that tick, the tick's send is
    // lost and the next tick sends it. Either way it is the first thing on the new port, and
    // the rest of the entry keeps its pace: our "a" a deferred step after the module's (well
    // inside the time the module waits for it), the probe a step later, at the next tick.
    void escapeLeavesAsThePortOpens_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::addColumn<int>("openDelay");
        QTest::addColumn<int>("escapeAt");
        QTest::addColumn<int>("lostSends");
        QTest::newRow("answer-driven") << SequencePacing::AnswerDriven << 50 << 50 << 0;
        QTest::newRow("classic") << SequencePacing::Classic << 50 << 50 << 0;
        QTest::newRow("slow port, open before the tick")
            << SequencePacing::AnswerDriven << 450 << 450 << 0;
        QTest::newRow("port open after the first tick")
            << SequencePacing::AnswerDriven << 700 << 1200 << 1;
    }
    void escapeLeavesAsThePortOpens()
    {
        QFETCH(SequencePacing, pacing);
        QFETCH(int, openDelay);
        QFETCH(int, escapeAt);
        QFETCH(int, lostSends);
        LinkRig rig;
        rig.usePacing(pacing);
        rig.port.setOpenDelay(Millis(openDelay));
        rig.port.setResponder(modules::transparent);
        rig.start();
        QVERIFY(rig.time.scheduler().advanceUntil([&] { return rig.link.InATMode(); }, 5s));
        QCOMPARE(rig.port.droppedSends(), lostSends);
        QCOMPARE(rig.port.sentTexts(), QStringList({ "+++", "a", "AT+" }));
        QCOMPARE(rig.port.sent().at(0).at, escapeAt);
        const qint64 ourA = escapeAt + FakeComPort::ReplyDelay.count()
            + Rs232Link::FirstDeferredStepInterval.count();
        QCOMPARE(rig.port.sent().at(1).at, ourA);
        QCOMPARE(rig.port.sent().at(2).at,
            ourA + Rs232Link::DeferredStepInterval.count() + Rs232Link::RetryInterval.count());
    }

    void startWhileActiveLeavesAtModeAndCloses()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.start();
        QCOMPARE(rig.link.view().lamp, Lamp::Yellow);
        rig.advance(999ms);
        QCOMPARE(rig.port.sentTexts(), QStringList({ "AT+ENTM" }));
        QVERIFY(rig.port.sent().constFirst().withCR);
        QVERIFY(rig.port.sent().constFirst().atend.isEmpty());
        QVERIFY(rig.port.Active());

        rig.advance(1ms);
        QVERIFY(!rig.port.Active());
        QCOMPARE(rig.link.view().lamp, Lamp::Grey);
        QCOMPARE(rig.link.view().startCaption, "START");
        QCOMPARE(rig.link.DeferredStep(), 0);
        QCOMPARE(rig.link.state(), Rs232Link::State::Closed);
    }

    // Stop or the window's close while a long scan is still answering: AT+ENTM goes out at its
    // tick all the same, before the port closes, whatever the scan still owes.
    void leavingAtModeWaitsForNoAnswer_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::addColumn<bool>("windowCloses");
        QTest::newRow("Stop, answer-driven") << SequencePacing::AnswerDriven << false;
        QTest::newRow("close, answer-driven") << SequencePacing::AnswerDriven << true;
        QTest::newRow("Stop, classic") << SequencePacing::Classic << false;
        QTest::newRow("close, classic") << SequencePacing::Classic << true;
    }
    void leavingAtModeWaitsForNoAnswer()
    {
        QFETCH(SequencePacing, pacing);
        QFETCH(bool, windowCloses);
        LinkRig rig;
        rig.usePacing(pacing);
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString("AT+WSCAN", "+OK+", true);
        rig.advance(500ms);
        QCOMPARE(rig.port.sentTexts(), QStringList { "AT+WSCAN" });
        if (windowCloses)
            QVERIFY(!rig.closeQuery.FormCloseQuery());
        else
            rig.start();
        rig.advance(1s);
        QVERIFY(!rig.port.Active());
        QCOMPARE(rig.port.sentTexts(), QStringList({ "AT+WSCAN", "AT+ENTM" }));
    }

    void startAfterALostPortOpensIt()
    {
        // The button offers START as soon as the loss is reported; the component may still be
        // active for a moment, and a START then must open the port, not take it as a stop.
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.port.setStaysActiveAfterLoss(true);
        rig.port.fail(5, QStringLiteral("The device is gone"));
        QCOMPARE(rig.link.view().startCaption, "START");
        rig.port.clearSent();
        rig.start();
        QVERIFY(rig.time.scheduler().advanceUntil([&] { return rig.link.InATMode(); }, 5s));
        QVERIFY(!rig.port.sentTexts().contains("AT+ENTM"));
        QCOMPARE(rig.port.sentTexts().first(), "+++");
    }

    void closeInAtModeLeavesItFirst()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.advance(1s); // the diagnostics show that no reply time-out runs
        QCOMPARE(rig.link.view().timeoutTimerText, "Timer TimeOUT = Disabled");
        QVERIFY(!rig.closeQuery.FormCloseQuery());
        QCOMPARE(rig.link.ClosingStep(), 1);
        QCOMPARE(rig.link.state(), Rs232Link::State::LeavingForClose);
        QVERIFY(rig.session.moduleBusy());
        QCOMPARE(rig.link.view().lamp, Lamp::Yellow);

        rig.advance(999ms);
        QCOMPARE(rig.port.sentTexts(), QStringList({ "AT+ENTM" }));
        // The diagnostics stopped with the close query: AT+ENTM's time-out runs unseen.
        QVERIFY(rig.link.replyTimeoutRunning());
        QCOMPARE(rig.link.view().timeoutTimerText, "Timer TimeOUT = Disabled");
        QCOMPARE(rig.closeRequests, 0);
        rig.advance(1ms);
        QVERIFY(!rig.port.Active());
        QCOMPARE(rig.closeRequests, 1);
        QVERIFY(rig.closeQuery.FormCloseQuery());
    }

    void closeOutsideAtModeAllowsAtOnce_data()
    {
        QTest::addColumn<bool>("portOpen");
        QTest::newRow("port closed") << false;
        QTest::newRow("port open, AT mode not confirmed") << true;
    }
    void closeOutsideAtModeAllowsAtOnce()
    {
        QFETCH(bool, portOpen);
        LinkRig rig;
        if (portOpen) {
            rig.start();
            rig.advance(100ms);
            QVERIFY(rig.port.isOpen());
        }
        QVERIFY(rig.closeQuery.FormCloseQuery());
        QVERIFY(!rig.port.Active());
        // Nothing but START's own escape: no AT+ENTM for a module not known to be in AT mode.
        QCOMPARE(rig.port.sentTexts(), portOpen ? QStringList { "+++" } : QStringList {});
        QVERIFY(!rig.session.moduleBusy());
    }

    void closeGoesOnWhenLeavingAtModeTimesOut()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        // A worker that never reports the stop leaves AT+ENTM pending.
        rig.port.setReportsDisconnect(false);
        QVERIFY(!rig.closeQuery.FormCloseQuery());
        rig.advance(1s);
        QCOMPARE(rig.closeRequests, 1);
        // The window's close was vetoed elsewhere; AT+ENTM's time-out asks once more.
        rig.advance(1s);
        QCOMPARE(rig.closeRequests, 2);
        QCOMPARE(rig.link.ClosingStep(), 2);
        QVERIFY(!rig.link.commandState().ReplyTimeoutCount);
        QVERIFY(rig.closeQuery.FormCloseQuery());
    }

    void disconnectResetsTheLink()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString("AT+WMODE", QString(), true);
        const int clears = rig.terminalClears;
        rig.port.fail(5, "Input/output error");

        const LinkView &view = rig.link.view();
        QCOMPARE(view.lamp, Lamp::Grey);
        QCOMPARE(view.comPanel, (StatusPanel { false, "COM", false, StatusIcon::Inactive }));
        QCOMPARE(view.atPanel, (StatusPanel { false, "AT", false, StatusIcon::Inactive }));
        QVERIFY(!view.commandGroupsEnabled);
        QCOMPARE(view.commonGroupColour(), std::nullopt);
        QVERIFY(!view.terminalEnabled);
        QCOMPARE(view.terminalGroupColour(), std::nullopt);
        QVERIFY(!view.sendStringEnabled);
        QVERIFY(!view.scanEnabled);
        QCOMPARE(view.startCaption, "START");
        QCOMPARE(view.statusText, "RS232 connection closed - error 5 - Input/output error");
        QVERIFY(rig.terminalClears > clears);
        QVERIFY(!rig.link.InATMode());
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.retryPending());
        QVERIFY(!rig.link.replyTimeoutRunning());

        rig.advance(10s);
        QCOMPARE(rig.port.droppedSends(), 0);
        QVERIFY(rig.terminal.isEmpty());
    }

    void disconnectDuringEscapeQueuesNoProbe_data()
    {
        QTest::addColumn<int>("lostAt");
        QTest::addColumn<int>("waitingStep");
        // The module's "a" comes at 70, ours leaves at 270, the probe would be queued at 1270.
        QTest::newRow("before our \"a\"") << 150 << DeferredSteps::SendA;
        QTest::newRow("after our \"a\", before the probe") << 1000 << DeferredSteps::QueueProbe;
    }
    void disconnectDuringEscapeQueuesNoProbe()
    {
        QFETCH(int, lostAt);
        QFETCH(int, waitingStep);
        LinkRig rig;
        rig.port.setResponder(modules::transparent);
        rig.start();
        rig.advance(Millis(lostAt));
        QCOMPARE(rig.link.state(),
            waitingStep == DeferredSteps::SendA ? Rs232Link::State::EscapeAnswered
                                                : Rs232Link::State::EscapeConfirmed);
        QCOMPARE(rig.link.DeferredStep(), waitingStep);
        QCOMPARE(rig.port.sendTimes("a").size(), waitingStep == DeferredSteps::QueueProbe ? 1 : 0);
        rig.port.fail(5, "Input/output error");
        rig.terminal.clear();
        rig.advance(10s);
        QCOMPARE(rig.link.state(), Rs232Link::State::Closed);
        QCOMPARE(rig.link.DeferredStep(), DeferredSteps::SendA);
        QCOMPARE(rig.port.droppedSends(), 0);
        QVERIFY2(rig.terminal.isEmpty(), qPrintable(rig.terminal.join(u'|')));
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.retryPending());
    }

    void portErrorStaysVisibleUntilStart_data()
    {
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("the port does not open") << false << 1 << "No such file or directory";
        QTest::newRow("the device is lost while open") << true << 5 << "Input/output error";
    }
    void portErrorStaysVisibleUntilStart()
    {
        QFETCH(bool, whileOpen);
        QFETCH(int, code);
        QFETCH(QString, text);
        LinkRig rig;
        if (whileOpen)
            QVERIFY(rig.enterAtMode());
        QStringList shown { rig.link.view().statusText };
        QObject::connect(&rig.link, &Rs232Link::viewChanged, [&](const LinkView &view) {
            // Only changes are kept. The view is reported for other reasons too, and the fake
            // reports a lost port twice, so the same text can arrive repeatedly.
            if (shown.last() != view.statusText)
                shown << view.statusText;
        });
        if (whileOpen) {
            rig.port.fail(code, text);
        } else {
            // Set before START, because the fake looks at the error when its open completes.
            rig.port.setOpenError(code, text);
            rig.start();
        }
        rig.advance(10s);
        // The close that the error brings keeps it in view.
        const QString error = QString::number(code) + " - " + text;
        // For the lost device the texts are "", then "RS232 connection error: 5 - Input/output
        // error", then "RS232 connection closed - error 5 - Input/output error". A plain "closed"
        // at the end would hide the cause from the user.
        QCOMPARE(shown,
            QStringList({ "", "RS232 connection error: " + error,
                "RS232 connection closed - error " + error }));
        QCOMPARE(rig.link.view().lamp, Lamp::Grey);

        // START begins afresh; a later close without an error says only that.
        rig.port.setOpenError(0);
        QVERIFY(rig.enterAtMode());
        QCOMPARE(rig.link.view().statusText, "");
        // The port is active again, so this press is a stop and closes the link without an error.
        rig.start();
        rig.advance(1s);
        QVERIFY(!rig.port.Active());
        QCOMPARE(rig.link.view().statusText, "RS232 connection closed");
    }

    // An "a" to "+++" completes the escape on Timer2, but a Stop or a close that is already
    // waiting for Timer2 still happens; a prepared clock refresh gives way to the escape.
    void escapeAnswerKeepsAWaitingStop_data()
    {
        QTest::addColumn<int>("waitingStep");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Stop pressed") << DeferredSteps::CloseLink << true;
        QTest::newRow("window closing") << DeferredSteps::CloseWindow << true;
        QTest::newRow("clock refresh prepared") << DeferredSteps::QueueNtpServer << false;
    }
    void escapeAnswerKeepsAWaitingStop()
    {
        QFETCH(int, waitingStep);
        QFETCH(bool, closes);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        if (waitingStep == DeferredSteps::CloseLink) {
            rig.start();
        } else if (waitingStep == DeferredSteps::CloseWindow) {
            QVERIFY(!rig.closeQuery.FormCloseQuery());
        } else {
            rig.link.refreshClock(QStringLiteral("2"));
        }
        QCOMPARE(rig.link.DeferredStep(), waitingStep);
        // "Set AT mode" pressed meanwhile, and the module answers the escape at once.
        rig.link.requestAtMode();
        QVERIFY(rig.time.scheduler().advanceUntil(
            [&] { return !rig.port.sendTimes("+++").isEmpty(); }, 5s));
        rig.port.receive("a");
        rig.advance(1s);

        QCOMPARE(!rig.port.Active(), closes);
        QCOMPARE(rig.closeRequests, waitingStep == DeferredSteps::CloseWindow ? 1 : 0);
        QCOMPARE(rig.port.sendTimes("a").size(), closes ? 0 : 1);
        QVERIFY(!rig.port.sentTexts().contains("AT+NTPSER"));
    }

    void terminalButtonsQueueTheirCommands_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("atend");
        QTest::addColumn<bool>("withCR");
        QTest::newRow("Set AT mode") << 0 << "+++"
                                     << "" << false;
        QTest::newRow("Set Transparent mode") << 1 << "AT+ENTM"
                                              << "+OK+" << true;
        QTest::newRow("WIFI Restart") << 2 << "AT+Z"
                                      << "+ok" << true;
    }
    void terminalButtonsQueueTheirCommands()
    {
        QFETCH(int, button);
        QFETCH(QString, command);
        QFETCH(QString, atend);
        QFETCH(bool, withCR);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        const std::function<void()> press[]
            = { [&] { rig.link.requestAtMode(); }, [&] { rig.link.requestTransparentMode(); },
                  [&] {
                      rig.link.restartModule();
                  } };
        press[button]();
        QCOMPARE(rig.session.PendingCommandName(), command);
        QVERIFY(rig.port.sent().isEmpty());
        rig.advance(500ms);
        QCOMPARE(rig.port.sent().size(), 1);
        const FakeComPort::Sent sent = rig.port.sent().constFirst();
        QCOMPARE(sent.text, command);
        QCOMPARE(sent.atend, atend);
        QCOMPARE(sent.withCR, withCR);
    }

    void repliesEndAtMode_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<StatusPanel>("atPanel");
        QTest::addColumn<bool>("sendString");
        QTest::newRow("AT+ENTM end marker")
            << false << "+ok+" << StatusPanel { true, "AT", false, StatusIcon::AtModeLeft }
            << false;
        QTest::newRow("AT+Z, any line")
            << true << "garbage" << StatusPanel { false, "AT", false, StatusIcon::Inactive }
            << true;
    }
    void repliesEndAtMode()
    {
        QFETCH(bool, restart);
        QFETCH(QString, reply);
        QFETCH(StatusPanel, atPanel);
        QFETCH(bool, sendString);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        restart ? rig.link.restartModule() : rig.link.requestTransparentMode();
        rig.advance(500ms);
        rig.port.receive(reply);
        const LinkView &view = rig.link.view();
        QVERIFY(!rig.link.InATMode());
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.replyTimeoutRunning());
        QVERIFY(!view.commandGroupsEnabled);
        QCOMPARE(view.atPanel, atPanel);
        QCOMPARE(view.sendStringEnabled, sendString);
        QCOMPARE(view.lamp, Lamp::Yellow);
    }

    void directSendLeavesCommandStateAlone()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.port.setResponder([](const FakeComPort::Sent &) { return QStringList { "+ok=STA" }; });
        rig.link.sendDirect("AT+WMODE", "OK\r\n", true);
        rig.link.sendDirect("abc", ">", false);
        rig.advance(10s);
        QCOMPARE(rig.port.sentTexts(), QStringList({ "AT+WMODE", "abc" }));
        QCOMPARE(rig.port.sent().at(1).atend, ">");
        QVERIFY(!rig.port.sent().at(1).withCR);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QCOMPARE(rig.terminal, QStringList({ "+ok=STA", "+ok=STA" }));
    }

    void windowMessagesEscapeTheModule_data()
    {
        QTest::addColumn<bool>("leaveFirst");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<qint64>>("offsets");
        const QStringList escape { "+++", "a", "+++", "a" };
        QTest::newRow("0x4A5") << false << escape << QList<qint64> { 150, 150, 150, 150 };
        QTest::newRow("0x4A6") << true << QStringList { "AT+ENTM" } + escape
                               << QList<qint64> { 150, 300, 300, 300, 300 };
    }
    void windowMessagesEscapeTheModule()
    {
        QFETCH(bool, leaveFirst);
        QFETCH(QStringList, texts);
        QFETCH(QList<qint64>, offsets);
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        const qint64 t0 = rig.now();
        leaveFirst ? rig.messages.handleMessage4A6() : rig.messages.handleMessage4A5();
        rig.advance(1s);
        QCOMPARE(rig.port.sentTexts(), texts);
        for (int i = 0; i < texts.size(); ++i) {
            const FakeComPort::Sent &sent = rig.port.sent().at(i);
            QCOMPARE(sent.at - t0, offsets.at(i));
            QCOMPARE(sent.withCR, sent.text == "AT+ENTM");
            QVERIFY(sent.atend.isEmpty());
        }
        QVERIFY(rig.session.PendingCommandName().isEmpty());
    }

    // The clock refresh's second step, a second after the time's answer started it.
    void clockRefreshStepQueuesNtpServer()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        rig.link.refreshClock(QStringLiteral("2"));
        QCOMPARE(rig.link.DeferredStep(), DeferredSteps::QueueNtpServer);
        // What the answer's row does.
        rig.session.completePending();
        rig.link.continueClockRefresh();
        rig.advance(999ms);
        QVERIFY(rig.session.PendingCommand() != "AT+NTPSER");
        rig.advance(1ms);
        QCOMPARE(rig.session.PendingCommand(), "AT+NTPSER");
        QCOMPARE(rig.link.commandState().ExpectedReplyEnd, "+OK=");
        QVERIFY(rig.link.commandState().SendWithCR);
        QCOMPARE(rig.link.DeferredStep(), 0);
    }

    void diagnosticsFollowTheTimersEverySecond()
    {
        LinkRig rig;
        rig.advance(1s);
        QCOMPARE(rig.link.view().retryTimerText, "Timer RETRT AT = Disabled");
        QCOMPARE(rig.link.view().timeoutTimerText, "Timer TimeOUT = Disabled");
        QVERIFY(rig.link.view().autoCR);

        rig.start(); // "+++" leaves at 1050 without CR; its time-out runs until 2550
        rig.advance(1s);
        QCOMPARE(rig.link.view().retryTimerText, "Timer RETRT AT = Disabled");
        QCOMPARE(rig.link.view().timeoutTimerText, "Timer TimeOUT = Enabled");
        QVERIFY(!rig.link.view().autoCR);

        rig.link.setAutoCR(true);
        QVERIFY(!rig.link.view().autoCR); // the box follows at the next tick only
        rig.advance(1s); // the time-out queued the probe
        QCOMPARE(rig.link.view().retryTimerText, "Timer RETRT AT = Enabled");
        QCOMPARE(rig.link.view().timeoutTimerText, "Timer TimeOUT = Disabled");
        QVERIFY(rig.link.view().autoCR);
    }

    // Once the last answer is in, nothing ticks but the diagnostics, once a second: no send of
    // the pending command is due, since there is none, and no reply time-out runs.
    void idleLinkSleeps_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::newRow("answer-driven") << SequencePacing::AnswerDriven;
        QTest::newRow("classic") << SequencePacing::Classic;
    }
    void idleLinkSleeps()
    {
        QFETCH(SequencePacing, pacing);
        LinkRig rig;
        rig.usePacing(pacing);
        QVERIFY(rig.enterAtMode());
        rig.advance(1s);
        QVERIFY(rig.session.PendingCommandName().isEmpty());
        QVERIFY(!rig.link.retryPending());
        QVERIFY(!rig.link.replyTimeoutRunning());
        QCOMPARE(rig.time.scheduler().activeTimerCount(), 1);
        rig.advance(10s);
        QCOMPARE(rig.link.view().retryTimerText, "Timer RETRT AT = Disabled");
        QVERIFY(rig.port.sent().isEmpty());
    }

    void activityTicksForSentAndReceivedLines()
    {
        LinkRig rig;
        QVERIFY(rig.enterAtMode());
        // Entering AT mode has already produced ticks. The direct send adds one and the received
        // line another.
        const int before = rig.ticks;
        rig.link.sendDirect("AT+MID", QString(), true);
        rig.port.receive("+ok=module");
        QCOMPARE(rig.ticks, before + 2);
    }
};

// No widgets are created, so the tests run with a core application and need no display.
QTEST_GUILESS_MAIN(TstLinkEntry)
#include "tst_linkentry.moc"

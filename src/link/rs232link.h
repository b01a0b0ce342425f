#pragma once

#include "clockrefresh.h"
#include "commandsender.h"
#include "common/scheduler.h"
#include "config/commandchannel.h"
#include "config/replyoutcomes.h"
#include "config/replyparser.h"
#include "linkview.h"
#include "replytimeout.h"

#include <QObject>
#include <memory>

namespace zel {

class AbstractComPort;
class ModuleSession;
class SequenceRun;
class SettingsAccess;

// The main window's control of the serial link to the module: opening and closing the port,
// bringing the module into AT command mode and out of it, the deferred steps of Timer2, and the
// delivery of every received line to the reply parser and the terminal. The pending command's
// sends, resends and reply time-outs are its CommandSender's, the time-out rules its
// ReplyTimeout's. It shows nothing itself: the window binds to viewChanged() and the event
// signals and calls the public operations.
//
// The link's states; setState() is the one place that changes the state. The lamp is grey in
// Closed and Opening, lime green in AtMode, yellow otherwise.
//
//                                 +------> [EscapeAnswered] --> [EscapeConfirmed] --+
//                                 |                 ^                               |
//   [Closed] --> [Opening] --> [Open] <-------------|-------------------------------+
//      ^                        |  ^                |
//      |                        v  |                |
//      |                      [AtMode] ------------+
//      |                        |
//      |                        v
//      |          [LeavingForClose] --> [ClosingWindow] --> [CloseForced]
//      |
//      +----- [Stopping] <----- (any state with the port open)
//
//   Closed -> Opening             btnStartClick
//   Opening -> Open               OnConnected
//   Open, AtMode -> EscapeAnswered  "a" to "+++" (Timer2 runs)
//   EscapeAnswered -> EscapeConfirmed  Timer2: our "a" sent
//   EscapeConfirmed -> Open       Timer2: the probe "AT+" queued
//   Open, an escape -> AtMode     "+OK" to "AT+"
//   AtMode -> Open                "+OK+" to AT+ENTM, any reply to AT+Z, the probe given up
//   AtMode -> LeavingForClose     the window closes: AT+ENTM queued, Timer2 runs
//   LeavingForClose -> ClosingWindow  Timer2: the port off, the close asked again
//   ClosingWindow -> CloseForced  that AT+ENTM timed out: the close asked again
//   port open -> Stopping         START: AT+ENTM queued, Timer2 runs
//   Stopping -> Closed            Timer2: the port off
//   any but LeavingForClose -> Closed  OnDisconnected (LeavingForClose's Timer2 still asks
//                                 the window to close)
//
// InATMode, ClosingStep and DeferredStep are read off the state; the clock refresh
// (DeferredStep 7) is the ClockRefresh's, dropped by an escape, a stop, the close and the
// port's end.
class Rs232Link : public QObject, public ReplyOutcomes, public CommandChannel
{
    Q_OBJECT

public:
    enum class State {
        Closed,
        Opening,
        Open,
        EscapeAnswered,
        EscapeConfirmed,
        AtMode,
        Stopping,
        LeavingForClose,
        ClosingWindow,
        CloseForced,
    };
    Q_ENUM(State)

    static constexpr Millis RetryInterval = CommandSender::RetryInterval;
    // The classic pace of a read or write over this link: its first line, then each next one.
    // Answer-driven, a line follows the previous one's answer at once.
    static constexpr Millis FirstStepInterval { 50 };
    static constexpr Millis StepInterval { 20 };
    static constexpr Millis ReplyTimeoutInterval = CommandSender::ReplyTimeoutInterval;
    static constexpr Millis DeferredStepInterval { 1000 };
    static constexpr Millis FirstDeferredStepInterval { 200 };
    static constexpr Millis DiagnosticsInterval { 1000 };
    static constexpr Millis RecoveryGap { 50 };
    static constexpr int TimeoutsPerCommand = CommandSender::TimeoutsPerCommand;
    // The counted time-out at which a silent first read query tries to regain AT mode.
    static constexpr int RecoveryTimeoutCount = 2;
    // Counted time-outs above this stop a running read.
    static constexpr int MaxCountedTimeouts = 8;

    // The settings receive the port and baud of every START.
    Rs232Link(AbstractComPort &port, ModuleSession &session, Scheduler &scheduler,
        SettingsAccess &settings, QObject *parent = nullptr);
    ~Rs232Link() override;

    AbstractComPort &port() const { return m_port; }
    ModuleSession &session() const { return m_session; }
    const LinkView &view() const { return m_view; }
    ReplyParser &replyParser() { return m_parser; }

    // Where the link stands, and what the state means in the names of the protocol.
    State state() const { return m_state; }
    bool InATMode() const { return m_state == State::AtMode; }
    // 0 normal; 1 closing the window waits for AT+ENTM; 2 that AT+ENTM timed out.
    int ClosingStep() const;
    // What Timer2 does at its next tick (DeferredSteps).
    int DeferredStep() const;
    // How the pending command is being sent.
    const CommandState &commandState() const { return m_sender.state(); }
    // A tmrRetryAT tick is due, and the reply time-out runs (the diagnostic labels' timers).
    bool retryPending() const { return m_sender.retryPending(); }
    bool replyTimeoutRunning() const { return m_sender.replyTimeoutRunning(); }

    // Makes `data` the pending command. The next tmrRetryAT tick sends it; answer-driven, a
    // configuration command goes out at once (AT mode's own commands keep the tick).
    void RS232SendString(const QString &data, const QString &atend, bool writeCR);
    SequencePacing pacing() const { return m_sender.pacing(); }
    QString ParseRS232Reply(const QString &line);

    // CommandChannel
    StepPolicy stepPolicy() const override;
    bool inCommandMode() const override { return InATMode(); }
    void sendCommand(const QString &line, const QString &endMarker) override
    {
        RS232SendString(line, endMarker, true);
    }
    // The scan ends with the list's marker. A set line of a write ends with the set answer's
    // marker in the classic pacing; answer-driven its "+ok" completes it.
    QString endMarkerFor(const QString &line, bool writeMode) const override;
    // A START or a read begins afresh: time-outs counted before no longer bring on a recovery
    // or a stop, input muted by an earlier stopped read is heard again, and the pacing is
    // the one the settings name now.
    void beginAfresh() override;
    // Nothing is pending and no sequence runs: a deferred step that waited may go now.
    bool freeForDeferredStep() const;

    // ReplyOutcomes
    void acceptReply() override { m_sender.accept(); }
    void settleCommand() override { m_sender.settle(); }
    // An error reply to a configuration command: resent at once, and after the third send left
    // to the reply time-out, which then gives it up. The third refusal counts the one error of
    // the command on the run.
    void refuseReply() override { m_sender.refuse(); }
    void holdReplyTimeout() override { m_sender.stopReplyTimeout(); }
    // The pending command is done; a running sequence takes its next line.
    void nextStep() override;
    void continueClockRefresh() override { m_clockRefresh.answered(); }

    // The link's own replies.
    // "a" answered the escape: Timer2 completes it with our own "a" and queues the probe.
    void escapeAnswered();
    // An error answer to a link command: sent again at once instead of waiting for a time-out.
    void resendAtOnce() { m_sender.resendAtOnce(); }
    // AT mode as the reply rows and the time-outs find it; each keeps the state and the view in
    // step.
    void atModeConfirmed();
    void atModeEnded(bool leftByEntm);
    // Status bar panel 4 says `text` (news of the link that is no change of its state).
    void setStatusText(const QString &text)
    {
        m_view.statusText = text;
        publishView();
    }
    void setSendStringEnabled(bool enabled)
    {
        m_view.sendStringEnabled = enabled;
        publishView();
    }
    // AddToTerminal: a line of the program's own in the terminal (terminalNote()).
    void appendToTerminal(const QString &text) { emit terminalNote(text); }
    // Asks the window to close (again) through closeRequested().
    void requestClose() { emit closeRequested(); }

    // START: opens the port and enters AT mode, or, while active, leaves AT mode and closes.
    void btnStartClick(const QString &portText, const QString &baudText);
    // Sends at once without a pending command: no retry, no time-out.
    void sendDirect(const QString &text, const QString &atend, bool withCR);
    // The queued commands of the terminal group.
    void requestAtMode() { RS232SendString(LinkCommands::Escape, QString(), false); }
    void requestTransparentMode()
    {
        RS232SendString(LinkCommands::LeaveAtMode, EndMarkers::ListEnd, true);
    }
    void restartModule() { RS232SendString(LinkCommands::Restart, QStringLiteral("+ok"), true); }
    // "Refresh time": asks the module's date and time for `gmtShift`, then, a second after the
    // answer, its NTP server. Nothing while the port is closed.
    void refreshClock(const QString &gmtShift)
    {
        if (portOpen())
            m_clockRefresh.start(gmtShift);
    }
    // The "Auto CR" box was clicked.
    void setAutoCR(bool autoCR);
    // Lines received on the serial link are dropped while muted (a read over UDP runs, or one
    // was stopped).
    void setSerialInputMuted(bool muted) { m_sender.setInputMuted(muted); }
    // No send of the pending command is due any more (a read over UDP ended).
    void stopRetry() { m_sender.stopRetry(); }

    // The window's close (CloseQuery): the diagnostics stop; in AT mode the module is left in
    // transparent mode first, and about a second later the port closes and closeRequested()
    // asks again.
    void stopDiagnostics() { m_timer1->stop(); }
    void leaveAtModeBeforeClose();
    // The AT+ENTM of that close timed out: the close goes on (ReplyTimeout).
    void leaveTimedOutWhileClosing()
    {
        setState(State::CloseForced);
        emit closeRequested();
    }

signals:
    void viewChanged(const zel::LinkView &view);
    // The port is open; emitted before the link sends anything on it (START's "+++").
    void portOpened();
    // A received line to show in the terminal.
    void terminalLine(const QString &text);
    // A line of the program's own for the terminal (a command given up).
    void terminalNote(const QString &text);
    void terminalCleared();
    // StepActivityTicker: a line was sent or received.
    void activityTick();
    // Close the main window (again).
    void closeRequested();
    // A reply row failed; the window shows the text in a message box.
    void replyParserFailed(const QString &message);

private:
    void setState(State next);
    bool portOpen() const
    {
        return m_state != State::Closed && m_state != State::Opening
            && m_state != State::ClosingWindow && m_state != State::CloseForced;
    }
    bool escaping() const
    {
        return m_state == State::EscapeAnswered || m_state == State::EscapeConfirmed;
    }
    bool closing() const
    {
        return m_state == State::Stopping || m_state == State::LeavingForClose
            || m_state == State::ClosingWindow || m_state == State::CloseForced;
    }
    void applyPacing();
    void offerDeferredStep();

    void Timer2Timer();
    void Timer1Timer();
    void OnConnected();
    void OnDisconnected();
    void OnComError(int error, const QString &desc);
    void OnRxString(const QString &received);

    void closePort();
    // A run began on either link: input is muted while one runs over UDP or a stopped one is
    // open, and heard again when it is done or dismissed.
    void watchRun(SequenceRun *run);
    void publishView();

    AbstractComPort &m_port;
    ModuleSession &m_session;
    SettingsAccess &m_settings;
    State m_state = State::Closed;
    LinkView m_view;
    LinkView m_published;
    ReplyParser m_parser;
    CommandSender m_sender;
    ReplyTimeout m_replyTimeout;
    ClockRefresh m_clockRefresh;
    // The last port error ("<code> - <text>") since START; the close it causes repeats it.
    QString m_portError;
    std::unique_ptr<Timer> m_timer2;
    std::unique_ptr<Timer> m_timer1;
};

} // namespace zel

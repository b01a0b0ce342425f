#pragma once

#include "commandstate.h"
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
// bringing the module into AT command mode and out of it, the one pending AT command with its
// resends and reply time-outs, the deferred steps of Timer2, and the delivery of every received
// line to the reply parser and the terminal. It shows nothing itself: the window binds to
// viewChanged() and the event signals and calls the public operations.
//
// The link as the user sees it (the lamp):
//
//            btnStartClick            OnConnected
//  [Closed] -------------> [Opening] -------------> [Open] -- "+++" queued
//   grey    <------------------------------------    yellow
//     ^       OnDisconnected (from every state)        |  "a" -> Timer2 sends "a", queues "AT+";
//     |                                                |  no answer to "+++" -> "AT+" queued
//     |                                                v
//     |                       "+OK+" to AT+ENTM,   [AT mode] lime green ("+OK" to "AT+")
//     |                       any reply to AT+Z,       |
//     |                       "AT+" given up: -> Open  |  START pressed (from Open too),
//     |   Timer2 step 3 or 4: port off                 v  window closing: "AT+ENTM" queued
//     +------------------------------------------- [Stopping] yellow
//
// The pending command (the session's): queued by RS232SendString, sent by tmrRetryAT (three
// times at most on time-outs, four on error replies), timed out by tmrTimeout, completed by a
// reply row through the link's ReplyOutcomes.
class Rs232Link : public QObject, public ReplyOutcomes, public CommandChannel
{
    Q_OBJECT

public:
    static constexpr Millis RetryInterval { 500 };
    // The pace of a read or write over this link: its first line, then each next one.
    static constexpr Millis FirstStepInterval { 50 };
    static constexpr Millis StepInterval { 20 };
    static constexpr Millis ErrorRetryInterval { 10 };
    static constexpr Millis ReplyTimeoutInterval { 1500 };
    static constexpr Millis FirstReplyTimeoutInterval { 2000 };
    static constexpr Millis DeferredStepInterval { 1000 };
    static constexpr Millis FirstDeferredStepInterval { 200 };
    static constexpr Millis DiagnosticsInterval { 1000 };
    static constexpr Millis RecoveryGap { 50 };
    static constexpr Millis MessageDelay { 150 };
    // Reply time-outs a command may take, and so the sends it gets without an answer.
    static constexpr int TimeoutsPerCommand = 3;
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
    const CommandState &state() const { return m_state; }
    const LinkView &view() const { return m_view; }
    ReplyParser &replyParser() { return m_parser; }
    bool InATMode() const { return m_state.InATMode; }

    // Makes `data` the pending command; the next tmrRetryAT tick sends it.
    void RS232SendString(const QString &data, const QString &atend, bool writeCR);
    QString ParseRS232Reply(const QString &line);

    // CommandChannel
    StepPolicy stepPolicy() const override { return { FirstStepInterval, StepInterval }; }
    bool inCommandMode() const override { return m_state.InATMode; }
    void sendCommand(const QString &line, const QString &endMarker) override;
    // A set line of a write ends with the set answer's marker, the scan with the list's.
    QString endMarkerFor(const QString &line, bool writeMode) const override;
    // A START or a read begins afresh: time-outs counted before no longer bring on a recovery
    // or a stop, and input muted by an earlier stopped read is heard again.
    void beginAfresh() override;

    // ReplyOutcomes
    // A reply completed the pending command (the row clears PendingCommandName itself).
    void acceptReply() override;
    void settleCommand() override;
    // An error reply to a configuration command: resent at once, and after the third send left
    // to the reply time-out, which then gives it up. The third refusal counts the one error of
    // the command on the progress dialog.
    void refuseReply() override;
    void holdReplyTimeout() override;
    // The pending command is done; a running sequence takes its next line.
    void nextStep() override;
    void continueClockRefresh() override;

    // The link's own replies.
    // "a" answered the escape: Timer2 completes it with our own "a" and queues the probe.
    void escapeAnswered();
    // An error answer to a link command: sent again at once instead of waiting for a time-out.
    void resendAtOnce();
    // AT mode as the reply rows find it; each keeps InATMode and the view in step.
    void atModeConfirmed();
    void atModeEnded(bool leftByEntm);
    void setSendStringEnabled(bool enabled);
    // AddToTerminal: a line of the program's own in the terminal (terminalNote()).
    void appendToTerminal(const QString &text);
    // Asks the window to close (again) through closeRequested().
    void requestClose();

    // START: opens the port and enters AT mode, or, while active, leaves AT mode and closes.
    void btnStartClick(const QString &portText, const QString &baudText);
    // Sends at once without a pending command: no retry, no time-out.
    void sendDirect(const QString &text, const QString &atend, bool withCR);
    // The queued commands of the terminal group.
    void requestAtMode();
    void requestTransparentMode();
    void restartModule();
    // "Refresh time": asks the module's date and time for `gmtShift`, then, a second after the
    // answer, its NTP server. Nothing while the port is closed.
    void refreshClock(const QString &gmtShift);
    // The "Auto CR" box was clicked.
    void setAutoCR(bool autoCR);
    // Lines received on the serial link are dropped while muted (a read over UDP runs, or one
    // was stopped).
    void setSerialInputMuted(bool muted) { m_state.SerialInputMuted = muted; }
    // No send of the pending command is due any more (a read over UDP ended).
    void stopRetry();
    // The window's close query: false refuses this close (AT mode is left first, and
    // closeRequested() asks again about a second later).
    bool FormCloseQuery();
    // Window messages 0x4A5 (escape the module into AT mode) and 0x4A6 (AT+ENTM, then 0x4A5).
    void handleMessage4A5();
    void handleMessage4A6();

signals:
    void viewChanged(const zel::LinkView &view);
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
    // The reply time-out works the link's timers and counters as its own; tests look at them.
    friend class ReplyTimeout;
    friend class Rs232LinkInternals;

    // Sends the pending command again almost at once.
    void RetrySoon();
    // The pending command's refusals were counted on the progress dialog already.
    bool refusalCounted() const { return m_refusalCounted; }
    CommandState &linkState() { return m_state; }

    void tmrRetryATTimer();
    void tmrTimeoutTimer();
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
    void startDeferredStep(int step);
    void publishView();

    AbstractComPort &m_port;
    ModuleSession &m_session;
    Scheduler &m_scheduler;
    SettingsAccess &m_settings;
    CommandState m_state;
    LinkView m_view;
    LinkView m_published;
    ReplyParser m_parser;
    ReplyTimeout m_replyTimeout;
    // The last port error ("<code> - <text>") since START; the close it causes repeats it.
    QString m_portError;
    bool m_refusalCounted = false;
    std::unique_ptr<Timer> m_tmrRetryAT;
    std::unique_ptr<Timer> m_tmrTimeout;
    std::unique_ptr<Timer> m_timer2;
    std::unique_ptr<Timer> m_timer1;
};

} // namespace zel

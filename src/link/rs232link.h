#pragma once

#include "commandstate.h"
#include "common/scheduler.h"
#include "linkview.h"
#include "replytimeout.h"
#include "rs232replyparser.h"

#include <QObject>
#include <memory>

namespace zel {

class AbstractComPort;
class ProgressSink;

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
// The pending command: queued by RS232SendString, sent by tmrRetryAT (three times at most on
// time-outs, four on error replies), timed out by tmrTimeout, completed by a reply row.
class Rs232Link : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis RetryInterval { 500 };
    static constexpr Millis ErrorRetryInterval { 10 };
    static constexpr Millis ReplyTimeoutInterval { 1500 };
    static constexpr Millis FirstReplyTimeoutInterval { 2000 };
    static constexpr Millis DeferredStepInterval { 1000 };
    static constexpr Millis FirstDeferredStepInterval { 200 };
    static constexpr Millis DiagnosticsInterval { 1000 };
    static constexpr Millis FirstReadStepInterval { 50 };
    static constexpr Millis RecoveryGap { 50 };
    static constexpr Millis MessageDelay { 150 };
    // Reply time-outs a command may take, and so the sends it gets without an answer.
    static constexpr int TimeoutsPerCommand = 3;
    // The counted time-out at which a silent first read query tries to regain AT mode.
    static constexpr int RecoveryTimeoutCount = 2;
    // Counted time-outs above this stop a running read.
    static constexpr int MaxCountedTimeouts = 8;

    explicit Rs232Link(AbstractComPort &port, QObject *parent = nullptr);
    ~Rs232Link() override;

    AbstractComPort &port() const { return m_port; }
    CommandState &state() { return m_state; }
    const CommandState &state() const { return m_state; }
    const LinkView &view() const { return m_view; }
    Rs232ReplyParser &replyParser() { return m_parser; }

    // The adapter of the progress dialog (nullptr: none); it must outlive the link or be reset.
    void setProgressSink(ProgressSink *sink) { m_progress = sink; }
    // The progress dialog when one is open, else nullptr.
    ProgressSink *openProgress() const;

    Timer &tmrRetryAT() { return *m_tmrRetryAT; }
    Timer &tmrTimeout() { return *m_tmrTimeout; }
    Timer &Timer2() { return *m_timer2; }
    Timer &Timer1() { return *m_timer1; }
    // Step timer of the serial read and write sequencer. It lives here because the time-out
    // handling and the reply rows start and stop it; the sequencer installs its step with
    // setCallback(). Single shot in use: the step stops it, the link starts it again.
    Timer &tmrGetConfig() { return *m_tmrGetConfig; }

    // Makes `data` the pending command; the next tmrRetryAT tick sends it.
    void RS232SendString(const QString &data, const QString &atend, bool writeCR);
    // A reply completed the pending command (the row clears PendingCommandName itself).
    void AcceptReply();
    // Sends the pending command again almost at once.
    void RetrySoon();
    // An error reply to a configuration command: resent at once, and after the third send left
    // to the reply time-out, which then gives it up. The third refusal counts the one error of
    // the command on the progress dialog.
    void handleErrorReply();
    // The pending command's refusals were counted on the progress dialog already.
    bool refusalCounted() const { return m_refusalCounted; }
    // A START or a read begins afresh: time-outs counted before no longer bring on a recovery
    // or a stop, and input muted by an earlier stopped read is heard again.
    void beginAfresh();
    // The pending command of a running sequence is done: the sequencer takes its next line.
    void nextReadStep();
    QString ParseRS232Reply(const QString &line);

    // AT mode as the reply rows find it; each keeps InATMode and the view in step.
    void atModeConfirmed();
    void atModeEnded(bool leftByEntm);
    void setSendStringEnabled(bool enabled);
    void setBusyCursor(bool busy);
    // AddToTerminal: a line in the terminal's colour and font (terminalLine()).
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
    // The "Auto CR" box was clicked.
    void setAutoCR(bool autoCR);
    // The progress dialog's close button: the serial sequence stops, input is shown again.
    void progressCloseClicked();
    // The window's close query: false refuses this close (AT mode is left first, and
    // closeRequested() asks again about a second later).
    bool FormCloseQuery();
    // Window messages 0x4A5 (escape the module into AT mode) and 0x4A6 (AT+ENTM, then 0x4A5).
    void handleMessage4A5();
    void handleMessage4A6();

signals:
    void viewChanged(const zel::LinkView &view);
    // Append a line in the LinkStyle terminal colour and font.
    void terminalLine(const QString &text);
    void terminalCleared();
    // StepActivityTicker: a line was sent or received.
    void activityTick();
    // Close the main window (again).
    void closeRequested();
    // A reply row failed; the window shows the text in a message box.
    void replyParserFailed(const QString &message);

private:
    void tmrRetryATTimer();
    void tmrTimeoutTimer();
    void Timer2Timer();
    void Timer1Timer();
    void OnConnected();
    void OnDisconnected();
    void OnComError(int error, const QString &desc);
    void OnRxString(const QString &received);

    void closePort();
    void startDeferredStep(int step);
    void publishView();

    AbstractComPort &m_port;
    CommandState m_state;
    LinkView m_view;
    LinkView m_published;
    Rs232ReplyParser m_parser;
    ReplyTimeout m_replyTimeout;
    ProgressSink *m_progress = nullptr;
    // The last port error ("<code> - <text>") since START; the close it causes repeats it.
    QString m_portError;
    bool m_refusalCounted = false;
    std::unique_ptr<Timer> m_tmrRetryAT;
    std::unique_ptr<Timer> m_tmrTimeout;
    std::unique_ptr<Timer> m_timer2;
    std::unique_ptr<Timer> m_timer1;
    std::unique_ptr<Timer> m_tmrGetConfig;
};

} // namespace zel

#pragma once

#include "commandstate.h"
#include "common/scheduler.h"
#include "common/sequencepacing.h"
#include "replyledger.h"

#include <QString>
#include <functional>
#include <memory>

namespace zel {

class AbstractComPort;
class ModuleSession;

// The session's pending command on the serial link: its sends (three at most on time-outs,
// four on error replies), its reply time-out tmrTimeout, the counters that the reply time-out
// rules (ReplyTimeout) read and move on, and the ledger of which command a received line
// belongs to. It knows nothing of AT mode: the link and its reply rows tell it what an answer
// did.
//
// Classic pacing sends every command at a tmrRetryAT tick: 500 ms after it was queued, or
// after the answer that accepted the previous one. Answer-driven pacing sends a configuration
// command the moment it is queued; the commands that move the module into and out of AT mode
// keep the tick in both. Resends wait for the tick in both. With no command pending nothing
// ticks. One send skips the tick: a command queued while the port was still opening (START's
// "+++") goes out the moment the port reports itself open.
class CommandSender
{
public:
    static constexpr Millis RetryInterval { 500 };
    static constexpr Millis ErrorRetryInterval { 10 };
    static constexpr Millis ReplyTimeoutInterval { 1500 };
    static constexpr Millis FirstReplyTimeoutInterval { 2000 };
    // Reply time-outs a command may take, and so the sends it gets without an answer.
    static constexpr int TimeoutsPerCommand = 3;

    // `timedOut` runs when the reply time-out has elapsed (its timer is stopped already).
    CommandSender(AbstractComPort &port, ModuleSession &session, Scheduler &scheduler,
        std::function<void()> timedOut);
    ~CommandSender();

    SequencePacing pacing() const { return m_pacing; }
    void setPacing(SequencePacing pacing) { m_pacing = pacing; }
    // Which command `line` belongs to (ReplyLedger); a late answer lets a held command go.
    ReplyLedger::Verdict judge(const QString &line);

    const CommandState &state() const { return m_state; }
    // A tick of tmrRetryAT is due (it sends the pending command, if there is one).
    bool retryPending() const;
    // tmrTimeout runs: the pending command's reply time-out.
    bool replyTimeoutRunning() const;

    // RS232SendString: `data` becomes the pending command, sent at the next tmrRetryAT tick or,
    // answer-driven, at once (once the answers still owed have come). A `linkCommand` (one that
    // moves the module into or out of AT mode) keeps the tick and waits for no owed answer: a
    // Stop or a close must leave AT mode on time even while a scan is still answering.
    void queue(const QString &data, const QString &atend, bool writeCR, bool linkCommand);
    // AcceptReply: the answer completed the command; its resends and time-out start over.
    void accept();
    // The answer ends the command for good: no resend, no time-out left running.
    void settle();
    // An error reply to a configuration command: sent again at once; the third refusal counts
    // the command's one error on the open run and leaves it to the next time-out.
    void refuse();
    // An error reply to a link command: sent again at once instead of waiting for a time-out.
    void resendAtOnce();
    void stopReplyTimeout();
    // A line arrived: the reply time-out counts from the last line received (not for a command
    // that has not gone out yet).
    void restartReplyTimeout();
    // The next tmrRetryAT tick sends the pending command (again).
    void resendAtNextTick();
    // The port has just opened: a pending command that has not gone out yet is sent at once;
    // one already sent (lost on the closed port) is sent again at the next tick.
    void portOpened();
    void stopRetry();
    // The port is gone: nothing is sent and nothing times out any more.
    void stopAll();
    void setInputMuted(bool muted) { m_state.SerialInputMuted = muted; }

    // What the reply time-out rules count and use up.
    // The pending command's refusals were counted on the run already.
    bool refusalCounted() const { return m_refusalCounted; }
    // One more counted time-out; returns the count.
    int countTimeout() { return ++m_state.ReplyTimeoutCount; }
    void forgetTimeouts() { m_state.ReplyTimeoutCount = 0; }
    // Uses up one of the time-outs the command may take; true when that was its last one.
    bool useUpTimeout();
    bool mayResend() const { return m_state.ReplyState > 0; }
    // The command is done with: the next one starts with its full resends.
    void rewind();

private:
    // The one place that writes the pending command to the port.
    void sendPending();
    void tmrTimeoutTimer();
    void retrySoon();
    void answered();

    AbstractComPort &m_port;
    ModuleSession &m_session;
    Scheduler &m_scheduler;
    std::function<void()> m_timedOut;
    SequencePacing m_pacing = SequencePacing::AnswerDriven;
    // The pending command waits for a tmrRetryAT tick (classic, or a command of AT mode).
    bool m_paced = true;
    // The pending command waits for the answers owed by an earlier one before it goes out.
    bool m_waitsForOwed = true;
    ReplyLedger m_ledger;
    CommandState m_state;
    bool m_refusalCounted = false;
    std::unique_ptr<Timer> m_tmrRetryAT;
    std::unique_ptr<Timer> m_tmrTimeout;
};

} // namespace zel

#pragma once

#include "common/scheduler.h"

#include <QString>

namespace zel {

// Which command a line received on the serial link belongs to. The module answers every command
// line it receives, one reply each and in order. A line may so belong to an earlier command
// than the pending one:
//   - the answer to a resend, when the answer to an earlier send completed the command already
//     (a module slower than the reply time-out answers both);
//   - the answer to a command that a new one replaced while it was under way.
// Such a line is late: it completes nothing. While answers are still owed this way, the next
// command waits for them (holding()), so that they cannot be taken for its own; it waits at
// most as long as the owed answers can plausibly take. A command that has not gone out yet has
// no answer at all, whatever arrives meanwhile (the end marker of the previous reply, say).
// (An end marker never comes once the next command is on its way: the serial component drops
// it then.)
class ReplyLedger
{
public:
    enum class Verdict {
        Pending, // may answer the pending command (or nothing is pending)
        LateAnswer, // owed by an earlier command
        NotSent, // a command is pending but has not gone out yet
    };

    // Added to the time owed answers may take.
    static constexpr Millis LateMargin { 250 };

    // A new command became the pending one. What the previous one still owes is worked out
    // now: `replyTimeoutRunning` tells whether its last send was still waiting for an answer.
    void queued(bool replyTimeoutRunning, Millis replyTimeout);
    // The pending command went out.
    void sent(Millis now);
    // The pending command was answered (accepted or refused); the link's rows tell.
    void answered(Millis now);
    // The port closed: nothing is owed any more.
    void reset();

    // Judges one received line (CR and LF removed) against what is owed.
    Verdict judge(const QString &line, bool commandPending, Millis now);
    bool pendingSent() const { return m_sends > 0; }

    // Owed answers are still expected: the pending command must wait.
    bool holding(Millis now);
    Millis holdUntil() const { return m_owedUntil; }

private:
    static bool looksLikeAnswer(const QString &line);

    // The pending command.
    int m_sends = 0;
    int m_answers = 0;
    Millis m_firstSend { 0 };
    Millis m_lastSend { 0 };
    Millis m_firstAnswer { 0 };
    // What earlier commands still owe.
    int m_owed = 0;
    Millis m_owedUntil { 0 };
};

} // namespace zel

#pragma once

#include <QString>

namespace zel {

// What a reply row may do about the command it answers. Each link implements it with its own
// timers and resend rules, so that the same rows serve the serial link and UDP.
class ReplyOutcomes
{
public:
    virtual ~ReplyOutcomes() = default;

    // The command was answered: its resends and reply time-out start over, and the link is
    // ready to send the next command.
    virtual void acceptReply() = 0;
    // An answer that ends the command for good: no resend and no time-out is left running.
    virtual void settleCommand() = 0;
    // The module refused the command ("+ERR"): resent at once, counted once it keeps refusing.
    virtual void refuseReply() = 0;
    // The answer is still arriving (a long scan): the reply time-out must not end it.
    virtual void holdReplyTimeout() = 0;
    // The pending command is done: nothing is pending, and a running sequence takes its next
    // line after one step interval.
    virtual void nextStep() = 0;
    // The clock refresh goes on with its next query, when one is prepared.
    virtual void continueClockRefresh() = 0;
};

} // namespace zel

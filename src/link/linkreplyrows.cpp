#include "linkreplyrows.h"

#include "rs232link.h"
#include "rs232replyparser.h"

namespace zel {

namespace {

bool isErrorReply(const ReplyContext &reply)
{
    return reply.upper.contains(QLatin1String("+ERR"));
}

bool lineIs(const ReplyContext &reply, QLatin1String text)
{
    return reply.line.compare(text, Qt::CaseInsensitive) == 0;
}

// An error answer to a link command is sent again at once instead of waiting for a time-out;
// tmrRetryAT gives the command up after its fourth send.
void resendAtOnce(Rs232Link &link)
{
    link.RetrySoon();
    link.tmrTimeout().stop();
}

// "+++" is answered by "a" from a module in transparent mode; Timer2 then completes the escape
// with our own "a" and queues the probe one tick later.
void escapeReply(ReplyContext &reply)
{
    Rs232Link &link = reply.link;
    if (lineIs(reply, LinkCommands::EscapeConfirm)) {
        link.state().PendingCommandName.clear();
        link.tmrTimeout().stop();
        link.tmrRetryAT().setEnabled(true);
        link.setSendStringEnabled(true);
        // A prepared clock refresh (or an escape under way) would otherwise take this tick and
        // break the escape; a Stop or a close that is waiting for Timer2 still happens.
        int &step = link.state().DeferredStep;
        if (step != DeferredSteps::CloseLink && step != DeferredSteps::CloseWindow)
            step = DeferredSteps::SendA;
        link.Timer2().setEnabled(true);
        reply.display.clear();
    } else if (isErrorReply(reply)) {
        resendAtOnce(link);
        link.state().PendingCommandName.clear();
        reply.display.clear();
    }
}

void probeReply(ReplyContext &reply)
{
    Rs232Link &link = reply.link;
    if (lineIs(reply, QLatin1String("+OK"))) {
        link.atModeConfirmed();
        link.state().PendingCommandName.clear();
        link.AcceptReply();
    } else if (isErrorReply(reply)) {
        resendAtOnce(link);
    }
}

// Only "Set Transparent mode" sends AT+ENTM with the end marker "+OK+"; START and closing
// send it bare and close the port on Timer2 whatever the module says.
void leaveReply(ReplyContext &reply)
{
    Rs232Link &link = reply.link;
    if (lineIs(reply, QLatin1String("+OK+"))) {
        link.state().PendingCommandName.clear();
        link.AcceptReply();
        link.atModeEnded(true);
    } else if (isErrorReply(reply)) {
        resendAtOnce(link);
    }
}

// The module restarts into transparent mode; whatever it says first ends AT mode.
void restartReply(ReplyContext &reply)
{
    Rs232Link &link = reply.link;
    link.state().PendingCommandName.clear();
    link.AcceptReply();
    link.atModeEnded(false);
}

} // namespace

void addLinkReplyRows(Rs232ReplyParser &parser)
{
    parser.addRow(LinkCommands::Escape, escapeReply);
    parser.addRow(LinkCommands::Probe, probeReply);
    parser.addRow(LinkCommands::LeaveAtMode, leaveReply);
    parser.addRow(LinkCommands::Restart, restartReply);
}

} // namespace zel

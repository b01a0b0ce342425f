#include "linkreplyrows.h"

#include "config/modulesession.h"
#include "config/replyparser.h"
#include "rs232link.h"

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

// "+++" is answered by "a" from a module in transparent mode; Timer2 then completes the escape
// with our own "a" and queues the probe one tick later.
void escapeReply(Rs232Link &link, ReplyContext &reply)
{
    if (lineIs(reply, LinkCommands::EscapeConfirm)) {
        link.escapeAnswered();
        reply.display.clear();
    } else if (isErrorReply(reply)) {
        link.resendAtOnce();
        reply.session.completePending();
        reply.display.clear();
    }
}

void probeReply(Rs232Link &link, ReplyContext &reply)
{
    if (lineIs(reply, QLatin1String("+OK"))) {
        link.atModeConfirmed();
        reply.session.completePending();
        reply.outcomes.acceptReply();
    } else if (isErrorReply(reply)) {
        link.resendAtOnce();
    }
}

// Only "Set Transparent mode" sends AT+ENTM with the end marker "+OK+"; START and closing
// send it bare and close the port on Timer2 whatever the module says.
void leaveReply(Rs232Link &link, ReplyContext &reply)
{
    if (lineIs(reply, QLatin1String("+OK+"))) {
        reply.session.completePending();
        reply.outcomes.acceptReply();
        link.atModeEnded(true);
    } else if (isErrorReply(reply)) {
        link.resendAtOnce();
    }
}

// The module restarts into transparent mode; whatever it says first ends AT mode.
void restartReply(Rs232Link &link, ReplyContext &reply)
{
    reply.session.completePending();
    reply.outcomes.acceptReply();
    link.atModeEnded(false);
}

} // namespace

void addLinkReplyRows(ReplyParser &parser, Rs232Link &link)
{
    const auto bind = [&link](void (*row)(Rs232Link &, ReplyContext &)) {
        return [&link, row](ReplyContext &reply) {
            row(link, reply);
        };
    };
    parser.addRow(LinkCommands::Escape, bind(escapeReply));
    parser.addRow(LinkCommands::Probe, bind(probeReply));
    parser.addRow(LinkCommands::LeaveAtMode, bind(leaveReply));
    parser.addRow(LinkCommands::Restart, bind(restartReply));
}

} // namespace zel

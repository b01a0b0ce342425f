#include "serialrestarts.h"

#include "common/logging.h"
#include "components/abstractcomport.h"
#include "config/atnames.h"
#include "config/lastread.h"
#include "config/modulesession.h"
#include "config/replyparser.h"
#include "config/sequencerun.h"
#include "rs232link.h"

namespace zel {

SerialRestarts::SerialRestarts(Rs232Link &link, QObject *parent)
    : QObject(parent)
    , m_link(link)
{
    ReplyParser &parser = link.replyParser();
    const ReplyParser::Row fill = parser.row(AtNames::StaMac);
    parser.addRow(AtNames::StaMac, [this, fill](ReplyContext &reply) {
        learnMac(reply);
        if (fill)
            fill(reply);
    });
    AbstractComPort &port = link.port();
    connect(&port, &AbstractComPort::OnSendStr, this, &SerialRestarts::sent);
    // Another module may be plugged in before the port opens again.
    connect(&port, &AbstractComPort::OnDisconnected, this, [this] { m_mac.clear(); });
}

SerialRestarts::~SerialRestarts() = default;

void SerialRestarts::learnMac(const ReplyContext &reply)
{
    // "+ok=ACCF23112233" to the query, the same to a set line that changed it.
    if (!reply.upper.startsWith(QLatin1String("+OK=")))
        return;
    const QString mac = canonicalMac(reply.line.mid(4));
    if (!mac.isEmpty())
        m_mac = mac;
}

void SerialRestarts::sent(const QString &line)
{
    // In transparent mode the line is data for the module's network side, not a command.
    if (!m_link.InATMode())
        return;
    const QString name = CommandName(line.trimmed()).toUpper();
    if (name != AtNames::Restart && name != AtNames::FactoryDefaults)
        return;
    qCDebug(lcLink) << "restart sent over the serial link" << name;
    emit restartSent(m_mac, name);
}

bool SerialRestarts::restartedOverUdp(const QString &command, const QString &address)
{
    // An escape under way ends by itself: its probe goes unanswered.
    if (!m_link.InATMode())
        return false;
    qCDebug(lcLink) << "AT mode ended by a restart over UDP";
    const QString reason = tr("Not in AT mode: the module was restarted over UDP");
    ModuleSession &session = m_link.session();
    const SequenceRun *run = session.run();
    const bool running = run && run->running();
    // While a run over UDP holds the pending command, it is not this link's to drop.
    if (!running || run->channel() == SequenceRun::Channel::Serial) {
        if (running)
            session.stopRun(reason);
        // What waited for an answer gets none: no resend, no time-out, no hourglass.
        session.completePending();
        m_link.stopRetry();
        m_link.holdReplyTimeout();
        session.setModuleBusy(false);
    }
    m_link.atModeEnded(false);
    m_link.setStatusText(reason);
    // Two short lines: the terminal does not wrap, and its narrowest width still shows them.
    m_link.appendToTerminal(tr("AT mode ended: %1 over UDP to %2.").arg(command, address));
    m_link.appendToTerminal(tr("Press \"Set AT mode\" once the module is back."));
    return true;
}

} // namespace zel

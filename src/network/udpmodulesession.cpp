#include "udpmodulesession.h"

#include "common/logging.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "udpconfiguploader.h"
#include "udplink.h"
#include "udpprotocol.h"

#include <QScopeGuard>

namespace zel {

UdpModuleSession::UdpModuleSession(const QString &ip, TvxTCPSrv &server, Scheduler &scheduler,
    const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_ip(ip)
    , m_settings(settings)
    , m_core(std::make_unique<ConfigCore>(m_settings))
    , m_link(std::make_unique<UdpLink>(server, m_core->session(), m_core->config(),
          m_core->scanResults(), scheduler, m_settings))
    , m_reader(std::make_unique<ConfigSequencer>(
          m_core->session(), *m_link, SequenceRun::Channel::Udp, m_core->scanResults(), scheduler))
    , m_uploader(std::make_unique<UdpConfigUploader>(
          m_core->session(), m_core->writeRunner(), *m_link, *m_reader, scheduler, m_settings))
{
    m_link->setActiveModuleIP(ip);
    // The keep-alive is the window's habit for a link a user watches; a batch keeps the link
    // alive by its own commands and leaves the module's command mode to lapse.
    m_link->setMaintainUdp(false);
    m_link->setQueryResends(QueryResends);
}

UdpModuleSession::~UdpModuleSession()
{
    // A run still open goes with its session; nothing of it may step on afterwards.
    if (m_core->session().busy())
        m_core->session().stopRun(QStringLiteral("The module's session was closed."));
}

void UdpModuleSession::receive(const QString &text)
{
    // Whatever the module sent tells a write that it heard; it is told once the datagram has
    // been taken, so that the answer that ends a line counts before the next line goes out.
    const auto tellUploader = qScopeGuard([this] { m_uploader->moduleAnswered(); });
    if (m_link->readRunning()) {
        // The answer to the password (late, of the handshake or of a search) answers no query.
        if (!UdpProtocol::looksLikeDiscoveryReply(text))
            m_link->ParseUdpReply(text);
        else
            qCDebug(lcNetwork) << "password answer from" << m_ip << "ignored by the read";
        return;
    }
    if (m_link->swallowKeepAliveAnswer(text))
        return;
    emit unclaimed(text);
}

} // namespace zel

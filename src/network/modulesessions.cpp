/*
 * Keeps the open sessions as owned pointers in a hash keyed by module address, which open() fills,
 * route() searches by the sender's address and close() empties.
 */
#include "modulesessions.h"

#include "udpmodulesession.h"
#include "udpprotocol.h"

namespace zel {

ModuleSessions::ModuleSessions(
    TvxTCPSrv &server, Scheduler &scheduler, const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_scheduler(scheduler)
    , m_settings(settings)
{ }

ModuleSessions::~ModuleSessions()
{
    qDeleteAll(m_sessions);
}

UdpModuleSession *ModuleSessions::open(const QString &ip)
{
    if (ip.isEmpty() || m_sessions.contains(ip))
        return nullptr;
    auto *session = new UdpModuleSession(ip, m_server, m_scheduler, m_settings);
    // Stored before the signal goes out, so a slot on opened() already finds the session.
    m_sessions.insert(ip, session);
    emit opened(session);
    return session;
}

void ModuleSessions::close(const QString &ip)
{
    // take() drops the entry at once, so route() cannot reach a session that is waiting for
    // deletion.
    if (UdpModuleSession *session = m_sessions.take(ip))
        session->deleteLater();
}

bool ModuleSessions::route(const QString &text, const QString &peerIP, bool discoveryCollecting)
{
    UdpModuleSession *session = m_sessions.value(peerIP);
    if (!session)
        return false;
    if (discoveryCollecting && UdpProtocol::looksLikeDiscoveryReply(text))
        return false;
    session->receive(text);
    return true;
}

} // namespace zel

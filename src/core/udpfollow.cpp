/*
 * Searches in rounds: the timer starts a search, and the list that comes back through
 * moduleListReady either ends the follow or arms the timer for another round. Module and password
 * stay fixed from start() to the end, while m_attempt counts the rounds. When the module is found,
 * moved() is emitted before finished().
 */
#include "udpfollow.h"

#include "common/logging.h"
#include "config/lastread.h"
#include "network/modulediscovery.h"
#include "network/moduletable.h"
#include "network/networkcore.h"
#include "network/udplink.h"

namespace zel {

UdpFollow::UdpFollow(NetworkCore &network, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { search(); });
    connect(&network, &NetworkCore::moduleListReady, this, &UdpFollow::listReady);
}

UdpFollow::~UdpFollow()
{
    m_timer->stop();
    m_timer->setCallback({});
}

void UdpFollow::start(const QString &mac, const QString &password)
{
    if (running())
        return;
    m_mac = canonicalMac(mac);
    m_password = password;
    m_attempt = 0;
    // finish() runs inside start() here, so finished() must be connected before the call to be
    // heard.
    if (m_mac.isEmpty()) {
        finish(false, tr("The module's MAC is not known: find it with \"Refresh\"."));
        return;
    }
    m_state = State::Waiting;
    emit progress(tr("Waiting for the module to restart ..."));
    m_timer->start(ModuleRestartTime);
}

void UdpFollow::search()
{
    ++m_attempt;
    m_state = State::Searching;
    emit progress(tr("Looking for the module %1 on the network ...").arg(m_mac));
    qCDebug(lcNetwork) << "looking for" << m_mac << "attempt" << m_attempt;
    // The state is already Searching, so the list of the joined search reaches listReady() just as
    // one begun here would. The joined search runs with the password it was begun with, not with
    // m_password.
    if (!m_opensLink && m_network.discovery().collecting())
        return;
    m_network.rediscover(m_password);
}

void UdpFollow::listReady()
{
    if (m_state != State::Searching)
        return;
    // The table keeps the modules of earlier Refreshes: only a reply to this search counts.
    const ModuleDiscovery &discovery = m_network.discovery();
    const ModuleTable &table = discovery.table();
    for (int index = 0; index < table.size(); ++index) {
        const KnownModule &row = table.at(index);
        if (row.lastRefresh != discovery.refreshNumber() || canonicalMac(row.mac) != m_mac)
            continue;
        if (!m_opensLink) {
            emit moved(row.ip, row.mid);
            finish(true, QStringLiteral("The module %1 is at %2.").arg(m_mac, row.ip));
            return;
        }
        m_network.link().setActiveModuleIP(row.ip);
        m_network.openLink(row.ip, m_password);
        emit moved(row.ip, row.mid);
        finish(true, tr("The module %1 is now at %2; the link to it is open.").arg(m_mac, row.ip));
        return;
    }
    // search() counts before it asks, so m_attempt is 1 at the first list: after lists 1 to 4
    // another round follows, and the fifth gives up. Back in Waiting, a list from a Refresh made
    // elsewhere is ignored until the next search.
    if (m_attempt < Attempts) {
        m_state = State::Waiting;
        m_timer->start(RetryInterval);
        return;
    }
    finish(false, tr("The module %1 did not answer on the network after its restart.").arg(m_mac));
}

void UdpFollow::finish(bool reached, const QString &text)
{
    // Idle is set first, so a slot of finished() can start the next follow at once.
    m_state = State::Idle;
    emit finished(reached, text);
}

} // namespace zel

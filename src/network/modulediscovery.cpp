#include "modulediscovery.h"

#include "common/logging.h"
#include "common/sysinfo.h"

#include <algorithm>

namespace zel {

ModuleDiscovery::ModuleDiscovery(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_tmdUDPTimeOut(scheduler.createTimer())
{
    m_tmdUDPTimeOut->setInterval(CollectInterval);
    m_tmdUDPTimeOut->setCallback([this] { tmdUDPTimeOutTimer(); });
}

ModuleDiscovery::~ModuleDiscovery() = default;

void ModuleDiscovery::begin()
{
    m_lastUdpRequest = QLatin1String(GetModulesInfo);
    m_replies.clear();
    m_tmdUDPTimeOut->stop();
    m_tmdUDPTimeOut->start();
}

void ModuleDiscovery::collect(const QString &text)
{
    if (!collecting())
        return;
    m_tmdUDPTimeOut->stop();
    m_tmdUDPTimeOut->start();
    if (m_replies.size() < MaxReplies)
        m_replies.append(text.left(MaxReplyLength));
}

void ModuleDiscovery::tmdUDPTimeOutTimer()
{
    m_tmdUDPTimeOut->stop();
    m_lastUdpRequest.clear();
    qCDebug(lcNetwork) << "discovery ended with" << m_replies.size() << "replies";
    emit listReady();
}

QList<UdpProtocol::DiscoveryReply> ModuleDiscovery::moduleRows(const QStringList &replies)
{
    QList<UdpProtocol::DiscoveryReply> rows;
    rows.reserve(replies.size());
    for (const QString &reply : replies)
        rows.append(UdpProtocol::parseDiscoveryReply(reply));
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return compareModuleTexts(a.mid, b.mid) < 0;
    });
    return rows;
}

} // namespace zel

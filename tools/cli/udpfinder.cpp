#include "udpfinder.h"

#include "eventwait.h"
#include "network/modulediscovery.h"
#include "network/moduletable.h"
#include "network/networkcore.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSet>
#include <algorithm>

namespace zel::cli {

namespace {

// The collection ends 400 ms after the last answer; a round is over well before this.
constexpr Millis RoundPatience { 5000 };

QString localItem(const LinkOptions &options)
{
    return options.localIp.isEmpty() ? QLatin1String(NetworkCore::AllInterfacesItem)
                                     : options.localIp;
}

bool namesModule(const UdpProtocol::DiscoveryReply &row)
{
    return QHostAddress(row.ip).protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

QString udpPassword(const LinkOptions &options, const QString &factoryPassword)
{
    if (options.passwordGiven)
        return options.password;
    const QByteArray fromEnvironment = qgetenv("ZELWIFI_PASSWORD");
    return fromEnvironment.isEmpty() ? factoryPassword : QString::fromLocal8Bit(fromEnvironment);
}

UdpFinder::UdpFinder(NetworkCore &network)
    : m_network(network)
{ }

Outcome UdpFinder::startServer(const LinkOptions &options)
{
    m_options = options;
    if (m_network.serverActive())
        return Outcome::done();
    QString status;
    const QMetaObject::Connection watch = QObject::connect(&m_network,
        &NetworkCore::serverStatusChanged, [&status](bool, const QString &text) { status = text; });
    m_network.startStop(
        localItem(options), QString::number(options.rxPort), QString::number(options.rxPort));
    runUntil([&] { return m_network.serverActive() || !status.isEmpty(); }, RoundPatience);
    QObject::disconnect(watch);
    if (m_network.serverActive())
        return Outcome::done();
    return Outcome::failed(ExitStatus::Unreachable,
        QStringLiteral("cannot start UDP on %1: %2").arg(localItem(options), status));
}

QList<UdpProtocol::DiscoveryReply> UdpFinder::ask(const QString &target, const QString &password)
{
    ModuleDiscovery &discovery = m_network.discovery();
    bool ready = false;
    const QMetaObject::Connection watch
        = QObject::connect(&discovery, &ModuleDiscovery::listReady, [&ready] { ready = true; });
    const QString rx = QString::number(m_options.rxPort);
    if (target.isEmpty())
        m_network.refresh(localItem(m_options), rx, rx, password);
    else if (!m_network.findByAddress(target, localItem(m_options), rx, rx, password))
        ready = true; // not an address: nobody is asked
    runUntil([&ready] { return ready; }, RoundPatience);
    QObject::disconnect(watch);
    // The modules that answered this Refresh, as their replies named them.
    QList<UdpProtocol::DiscoveryReply> rows;
    for (const KnownModule &module : discovery.table().modules()) {
        const UdpProtocol::DiscoveryReply row { module.ip, module.mac, module.mid };
        if (module.lastRefresh == discovery.refreshNumber() && namesModule(row)
            && (target.isEmpty() || row.ip == target))
            rows << row;
    }
    return rows;
}

QList<UdpProtocol::DiscoveryReply> UdpFinder::discover(const QString &password, Millis wait)
{
    const QDeadlineTimer deadline(wait.count());
    QList<UdpProtocol::DiscoveryReply> found;
    QSet<QString> seen;
    do {
        for (const UdpProtocol::DiscoveryReply &row : ask(QString(), password)) {
            const QString key = row.mac.isEmpty() ? row.ip : row.mac.toUpper();
            if (!seen.contains(key)) {
                seen.insert(key);
                found << row;
            }
        }
    } while (!deadline.hasExpired());
    // In the order of their addresses, whatever order their replies came in.
    std::sort(found.begin(), found.end(),
        [](const UdpProtocol::DiscoveryReply &a, const UdpProtocol::DiscoveryReply &b) {
            const quint32 left = QHostAddress(a.ip).toIPv4Address();
            const quint32 right = QHostAddress(b.ip).toIPv4Address();
            return left != right ? left < right : a.mac < b.mac;
        });
    return found;
}

std::optional<UdpProtocol::DiscoveryReply> UdpFinder::findByMac(
    const QString &mac, const QString &password, Millis patience)
{
    const QDeadlineTimer deadline(patience.count());
    do {
        for (const UdpProtocol::DiscoveryReply &row : ask(QString(), password)) {
            if (row.mac.compare(mac, Qt::CaseInsensitive) == 0)
                return row;
        }
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace zel::cli

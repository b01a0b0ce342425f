#include "discoverynote.h"

#include "networkcore.h"
#include "udpprotocol.h"

#include <QNetworkInterface>

namespace zel {

namespace DiscoveryNote {

namespace {

QString plural(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1StringView(count == 1 ? one : many));
}

QString askedText(const Facts &facts)
{
    constexpr int Shown = 6;
    QStringList shown = facts.asked.mid(0, Shown);
    if (facts.asked.size() > Shown)
        shown << QStringLiteral("... (%1 addresses)").arg(facts.asked.size());
    return QStringLiteral("Asked %1 at port %2, from %3 port %4.")
        .arg(shown.join(QStringLiteral(", ")), QLatin1StringView(UdpProtocol::CommandPort),
            facts.bindAddress, facts.rxPort);
}

QString addressesText(const Facts &facts)
{
    QStringList parts;
    for (const LocalAddress &a : facts.localAddresses)
        parts << QStringLiteral("%1 %2/%3").arg(a.interfaceName, a.ip).arg(a.prefixLength);
    if (parts.isEmpty())
        return QStringLiteral("This PC has no IPv4 address on an interface that is up.");
    return QStringLiteral("This PC's addresses: %1.").arg(parts.join(QStringLiteral("; ")));
}

} // namespace

QList<LocalAddress> localAddresses()
{
    QList<LocalAddress> found;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!iface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        const bool loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                found.append({ iface.humanReadableName(), entry.ip().toString(),
                    entry.prefixLength(), loopback });
        }
    }
    return found;
}

QString summary(const Facts &facts)
{
    QString text = QStringLiteral("%1 answered (%2 new), %3 listed")
                       .arg(plural(facts.answered, "module", "modules"))
                       .arg(facts.added)
                       .arg(facts.known);
    if (facts.overCap > 0)
        text += QStringLiteral("; the list is full at %1 modules: %2 not listed")
                    .arg(facts.cap)
                    .arg(plural(facts.overCap, "reply", "replies"));
    if (facts.systemDrops > 0)
        text += QStringLiteral("; the system dropped %1 (receive buffer %2 KB): Refresh again")
                    .arg(plural(int(facts.systemDrops), "reply", "replies"))
                    .arg(facts.receiveBuffer / 1024);
    return text + u'.';
}

QStringList silence(const Facts &facts)
{
    if (facts.answered > 0)
        return {};
    if (!facts.serverActive)
        return { QStringLiteral("No module answered: the UDP server is not running (see the "
                                "status bar for why it did not start).") };
    QStringList lines { QStringLiteral("No module answered."), askedText(facts),
        addressesText(facts) };
    if (facts.bindAddress.startsWith(QLatin1String("127.")))
        lines << QStringLiteral("The server is bound to %1: only modules simulated on this PC "
                                "can answer. Choose the address of the adapter the modules are "
                                "on as Local IP.")
                     .arg(facts.bindAddress);
    lines << QStringLiteral("What usually keeps replies away:")
          << QStringLiteral("- the Local IP is not on the modules' network (choose \"%1\" to "
                            "ask on every adapter);")
                 .arg(QLatin1StringView(NetworkCore::AllInterfacesItem))
          << QStringLiteral("- a firewall on this PC drops the UDP replies to port %1 (the RX "
                            "port): allow UDP to it;")
                 .arg(facts.rxPort);
    if (facts.byAddress)
        lines << QStringLiteral("- no module has these addresses, or a router on the way "
                                "blocks UDP port %1;")
                     .arg(QLatin1StringView(UdpProtocol::CommandPort));
    else
        lines << QStringLiteral("- the modules are on another subnet, behind a router that "
                                "passes no broadcast: use Find by address;");
    lines << QStringLiteral("- the modules' UDP password is not the one in \"UDP pass\".");
    return lines;
}

} // namespace DiscoveryNote

} // namespace zel

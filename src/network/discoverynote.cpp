/*
 * Puts the figures of one module search into translated sentences for a person. summary() builds
 * the one-line result and silence() the longer explanation for a search without answers; both work
 * only from the Facts passed in, so the caller fills them first, with localAddresses() as the
 * source for this PC's own addresses. No state is kept between calls.
 */
#include "discoverynote.h"

#include "networkcore.h"
#include "udpprotocol.h"

#include <QCoreApplication>
#include <QNetworkInterface>

namespace zel {

namespace DiscoveryNote {

namespace {

// Gives the free functions a tr() with a fixed context. The QT_TRANSLATE_N_NOOP marks below name
// the same context, and the two must agree or the lookup finds no translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::DiscoveryNote)
};

// English says "1 module" and "2 modules"; other languages choose among their own plural forms
// of each ("%n module" stands only for one).
QString plural(int count, const char *one, const char *many)
{
    // tr() puts the count in place of %n and picks the plural form by it; 0 takes the `many` text,
    // as in "0 modules".
    return Texts::tr(count == 1 ? one : many, nullptr, count);
}

QString askedText(const Facts &facts)
{
    constexpr int Shown = 6;
    QStringList shown = facts.asked.mid(0, Shown);
    // Six addresses are listed in full; of eight, the first six are followed by "... (8
    // addresses)", which is the total and not the rest.
    if (facts.asked.size() > Shown)
        shown << Texts::tr("... (%1 addresses)").arg(facts.asked.size());
    // One arg() call with all four texts fills the places in a single pass, so a "%3" inside one
    // of the texts is not taken for a place.
    return Texts::tr("Asked %1 at port %2, from %3 port %4.")
        .arg(shown.join(QStringLiteral(", ")), QLatin1StringView(UdpProtocol::CommandPort),
            facts.bindAddress, facts.rxPort);
}

QString addressesText(const Facts &facts)
{
    QStringList parts;
    for (const LocalAddress &a : facts.localAddresses)
        parts << QStringLiteral("%1 %2/%3").arg(a.interfaceName, a.ip).arg(a.prefixLength);
    if (parts.isEmpty())
        return Texts::tr("This PC has no IPv4 address on an interface that is up.");
    return Texts::tr("This PC's addresses: %1.").arg(parts.join(QStringLiteral("; ")));
}

} // namespace

QList<LocalAddress> localAddresses()
{
    QList<LocalAddress> found;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        // An interface that is down can still have an address configured, but no reply would reach
        // this PC through it.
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
    QString text
        = Texts::tr("%1 answered (%2 new), %3 listed")
              .arg(plural(facts.answered, QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n module"),
                  QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n modules")))
              .arg(facts.added)
              .arg(facts.known);
    // overCap counts replies, not modules, so a module that was left out and answers several
    // rounds can count more than once.
    if (facts.overCap > 0)
        text
            += Texts::tr("; the list is full at %1 modules: %2 not listed")
                   .arg(facts.cap)
                   .arg(plural(facts.overCap, QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n reply"),
                       QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n replies")));
    // The -1 of a system that does not tell fails this test just as 0 does. The buffer is given in
    // whole KB: 65536 bytes read as 64.
    if (facts.systemDrops > 0)
        text += Texts::tr("; the system dropped %1 (receive buffer %2 KB): Refresh again")
                    .arg(plural(int(facts.systemDrops),
                        QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n reply"),
                        QT_TRANSLATE_N_NOOP("zel::DiscoveryNote", "%n replies")))
                    .arg(facts.receiveBuffer / 1024);
    return text + u'.';
}

QStringList silence(const Facts &facts)
{
    if (facts.answered > 0)
        return {};
    // Without a server no reply can be received, so the network causes below would only mislead.
    if (!facts.serverActive)
        return { Texts::tr("No module answered: the UDP server is not running (see the status "
                           "bar for why it did not start).") };
    QStringList lines { Texts::tr("No module answered."), askedText(facts), addressesText(facts) };
    if (facts.bindAddress.startsWith(QLatin1String("127.")))
        lines << Texts::tr("The server is bound to %1: only modules simulated on this PC can "
                           "answer. Choose the address of the adapter the modules are on as "
                           "Local IP.")
                     .arg(facts.bindAddress);
    lines << Texts::tr("What usually keeps replies away:")
          << Texts::tr("- the Local IP is not on the modules' network (choose \"%1\" to ask on "
                       "every adapter);")
                 .arg(QLatin1StringView(NetworkCore::AllInterfacesItem))
          << Texts::tr("- a firewall on this PC drops the UDP replies to port %1 (the RX "
                       "port): allow UDP to it;")
                 .arg(facts.rxPort);
    // Just one of these two causes fits: a listed address needs no broadcast, and a broadcast does
    // not pass a router.
    if (facts.byAddress)
        lines << Texts::tr("- no module has these addresses, or a router on the way blocks UDP "
                           "port %1;")
                     .arg(QLatin1StringView(UdpProtocol::CommandPort));
    else
        lines << Texts::tr("- the modules are on another subnet, behind a router that passes no "
                           "broadcast: use Find by address;");
    // The causes form one sentence, each ending in a semicolon; this one has the full stop and
    // must stay last.
    lines << Texts::tr("- the modules' UDP password is not the one in \"UDP pass\".");
    return lines;
}

} // namespace DiscoveryNote

} // namespace zel

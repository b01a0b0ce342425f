#include "addresslist.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace zel {

namespace AddressList {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::AddressList)
};

struct Span
{
    quint32 first = 0;
    quint32 last = 0;
};

std::optional<quint32> ipv4(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    if (!dotted.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const quint32 value = QHostAddress(text).toIPv4Address(&ok);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

// 0.0.0.0, multicast and the limited broadcast.
bool notAModule(quint32 address)
{
    return address == 0 || address >= 0xE0000000u;
}

std::optional<Span> network(const QString &item, qsizetype slash, QString *error)
{
    const std::optional<quint32> base = ipv4(item.left(slash));
    bool ok = false;
    const int prefix = item.mid(slash + 1).toInt(&ok);
    if (!base || !ok || prefix < 0 || prefix > 32) {
        *error = Texts::tr("\"%1\" is not a network (as 10.0.5.0/24)").arg(item);
        return std::nullopt;
    }
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    Span span { *base & mask, (*base & mask) | ~mask };
    if (prefix < 31) { // without the network and the broadcast address
        ++span.first;
        --span.last;
    }
    return span;
}

std::optional<Span> range(const QString &item, qsizetype dash, QString *error)
{
    const std::optional<quint32> first = ipv4(item.left(dash));
    const QString end = item.mid(dash + 1);
    std::optional<quint32> last = ipv4(end);
    bool ok = false;
    const uint lastNumber = end.toUInt(&ok);
    if (first && !last && ok && lastNumber < 256)
        last = (*first & 0xFFFFFF00u) | lastNumber;
    if (!first || !last) {
        *error
            = Texts::tr("\"%1\" is not a range (as 10.0.5.20-10.0.5.80 or 10.0.5.20-80)").arg(item);
        return std::nullopt;
    }
    if (*last < *first) {
        *error = Texts::tr("the range \"%1\" runs backwards").arg(item);
        return std::nullopt;
    }
    return Span { *first, *last };
}

std::optional<Span> span(const QString &item, QString *error)
{
    if (const qsizetype slash = item.indexOf(u'/'); slash >= 0)
        return network(item, slash, error);
    if (const qsizetype dash = item.indexOf(u'-'); dash >= 0)
        return range(item, dash, error);
    const std::optional<quint32> one = ipv4(item);
    if (!one) {
        *error = Texts::tr("\"%1\" is not an IPv4 address").arg(item);
        return std::nullopt;
    }
    return Span { *one, *one };
}

} // namespace

QStringList parse(const QString &text, QString *error)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QStringList addresses;
    QSet<quint32> seen;
    const QStringList items = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const std::optional<Span> found = span(item, error);
        if (!found)
            return {};
        if (quint64(found->last) - found->first >= quint64(MaxAddresses)) {
            *error = Texts::tr("more than %1 addresses").arg(MaxAddresses);
            return {};
        }
        for (quint64 a = found->first; a <= found->last; ++a) {
            const quint32 address = quint32(a);
            if (notAModule(address)) {
                *error = Texts::tr("%1 is not the address of a module")
                             .arg(QHostAddress(address).toString());
                return {};
            }
            if (seen.contains(address))
                continue;
            if (seen.size() >= MaxAddresses) {
                *error = Texts::tr("more than %1 addresses").arg(MaxAddresses);
                return {};
            }
            seen.insert(address);
            addresses.append(QHostAddress(address).toString());
        }
    }
    if (addresses.isEmpty())
        *error = Texts::tr("no address given");
    return addresses;
}

} // namespace AddressList

} // namespace zel

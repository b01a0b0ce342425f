/*
 * Collects the facts that identify this PC on a network: interface hardware addresses are gathered
 * in order and passed to one function that picks and formats the first usable one.
 */
#include "pcidentity.h"

#include "common/sysinfo.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace zel {

namespace {

constexpr int MacBytes = 6;
// Host names are short strings of at most this many characters.
constexpr int MaxHostNameLength = 255;

} // namespace

QString firstMacAddress(const QStringList &hardwareAddresses)
{
    for (const QString &address : hardwareAddresses) {
        const QStringList bytes = address.split(u':');
        // An empty address splits into a single part and is skipped; one longer than six bytes
        // passes, and both the zero test and the result then look at its first six only.
        if (bytes.size() < MacBytes)
            continue;
        QStringList mac;
        bool zero = true;
        for (int i = 0; i < MacBytes; ++i) {
            bool ok = false;
            const uint value = bytes.at(i).toUInt(&ok, 16);
            // Leaving the loop early keeps `mac` short, so the size test below rejects the whole
            // address.
            if (!ok || value > 0xff)
                break;
            zero = zero && value == 0;
            mac << QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        }
        if (mac.size() == MacBytes && !zero)
            return mac.join(u'-');
    }
    return {};
}

QString pcMacAddress()
{
    QStringList addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces)
        addresses << iface.hardwareAddress();
    return firstMacAddress(addresses);
}

QStringList pcIpAddresses()
{
    return LocalIpList();
}

QString pcHostName()
{
    return QHostInfo::localHostName().left(MaxHostNameLength);
}

} // namespace zel

#include "udpsupport.h"

#include "common/wirecodec.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <algorithm>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

namespace zel {

namespace {

#ifdef Q_OS_WIN
constexpr int AddressInUse = WSAEADDRINUSE;
constexpr int AddressNotAvailable = WSAEADDRNOTAVAIL;
constexpr int AccessDenied = WSAEACCES;
constexpr int FamilyNotSupported = WSAEAFNOSUPPORT;
constexpr int NoBuffers = WSAENOBUFS;
constexpr int InvalidArgument = WSAEINVAL;
#else
constexpr int AddressInUse = EADDRINUSE;
constexpr int AddressNotAvailable = EADDRNOTAVAIL;
constexpr int AccessDenied = EACCES;
constexpr int FamilyNotSupported = EAFNOSUPPORT;
constexpr int NoBuffers = ENOBUFS;
constexpr int InvalidArgument = EINVAL;
#endif

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

// The local address the system picks for the limited broadcast, which names the interface of
// the default route; null when there is no such route. Connecting a UDP socket sends nothing.
QHostAddress limitedBroadcastSource()
{
    QUdpSocket probe;
    probe.connectToHost(QHostAddress(QHostAddress::Broadcast), 9);
    if (probe.state() != QAbstractSocket::ConnectedState)
        return {};
    return probe.localAddress();
}

} // namespace

QByteArray udpLineEndBytes(const QString &setting)
{
    if (setting.compare(u"CRLF", Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("\r\n");
    if (setting.compare(u"CR", Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("\r");
    return encodeWire(setting);
}

QByteArray udpReceiveTerminator(const QByteArray &lineEnd)
{
    const bool printable = std::any_of(lineEnd.begin(), lineEnd.end(),
        [](char c) { return !isBlankOrControl(c); });
    return printable ? lineEnd : QByteArray();
}

SocketFailure socketFailure(QAbstractSocket::SocketError error, const QString &qtText)
{
    int number = 0;
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        number = AddressInUse;
        break;
    case QAbstractSocket::SocketAddressNotAvailableError:
        number = AddressNotAvailable;
        break;
    case QAbstractSocket::SocketAccessError:
        number = AccessDenied;
        break;
    case QAbstractSocket::UnsupportedSocketOperationError:
        number = FamilyNotSupported;
        break;
    case QAbstractSocket::SocketResourceError:
        number = NoBuffers;
        break;
    default:
        // No system error behind it: no number of the system's, and Qt's own words.
        return { -1, qtText };
    }
    return { number, qt_error_string(number) };
}

SocketFailure invalidArgumentFailure()
{
    return { InvalidArgument, qt_error_string(InvalidArgument) };
}

bool parseUdpPort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

bool parseBindAddress(const QString &text, QHostAddress *address)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *address = QHostAddress(QHostAddress::AnyIPv4);
        return true;
    }
    const QHostAddress parsed(trimmed);
    if (parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *address = parsed;
    return true;
}

void setBroadcastPermitted(QUdpSocket &socket, bool permitted)
{
    const int value = permitted ? 1 : 0;
#ifdef Q_OS_WIN
    ::setsockopt(SOCKET(socket.socketDescriptor()), SOL_SOCKET, SO_BROADCAST,
        reinterpret_cast<const char *>(&value), sizeof value);
#else
    ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &value, sizeof value);
#endif
}

QList<QHostAddress> broadcastTargetsFromAll()
{
    const QHostAddress routeSource = limitedBroadcastSource();
    QList<QHostAddress> targets { QHostAddress(QHostAddress::Broadcast) };
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::CanBroadcast)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = iface.addressEntries();
        const bool onDefaultRoute = std::any_of(entries.begin(), entries.end(),
            [&](const QNetworkAddressEntry &entry) { return entry.ip() == routeSource; });
        if (onDefaultRoute)
            continue;
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress broadcast = entry.broadcast();
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !broadcast.isNull()
                && !targets.contains(broadcast))
                targets.append(broadcast);
        }
    }
    return targets;
}

} // namespace zel

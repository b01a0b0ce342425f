#include "udpendpoint.h"

#include "common/logging.h"

#include <QElapsedTimer>
#include <QUdpSocket>
#include <QVariant>

#ifdef Q_OS_LINUX
#include <linux/sock_diag.h>
#include <sys/socket.h>
#endif

namespace zel {

namespace {

// The largest datagram UDP over IPv4 can carry.
constexpr qint64 MaxDatagramSize = 65507;
// Multicast datagrams from the bound socket may cross a few routers.
constexpr int MulticastTtl = 5;

} // namespace

UdpEndpoint::UdpEndpoint(QObject *parent)
    : QObject(parent)
{ }

UdpEndpoint::~UdpEndpoint()
{
    close();
}

bool UdpEndpoint::bind(const QString &host, const QString &port, bool broadcast,
    SocketFailure *failure, int receiveBuffer)
{
    close();
    QHostAddress address;
    quint16 portNumber = 0;
    if (!parseBindAddress(host, &address) || !parseUdpPort(port, &portNumber)) {
        *failure = invalidArgumentFailure();
        return false;
    }
    auto *socket = new QUdpSocket(this);
    if (!socket->bind(address, portNumber)) {
        *failure = socketFailure(socket->error(), socket->errorString());
        delete socket;
        return false;
    }
    setBroadcastPermitted(*socket, broadcast);
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(MulticastTtl));
    // Before any datagram can queue up: what does not fit is dropped by the system unseen.
    if (receiveBuffer > 0)
        socket->setSocketOption(
            QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(receiveBuffer));
    m_socket = socket;
    m_boundToAll = address == QHostAddress(QHostAddress::AnyIPv4);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpEndpoint::readyRead);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpEndpoint::socketError);
    qCDebug(lcNetwork) << "UDP bound to" << m_socket->localAddress().toString()
                       << m_socket->localPort() << (broadcast ? "with broadcast" : "")
                       << "receive buffer" << receiveBufferSize();
    return true;
}

void UdpEndpoint::close()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->close();
    // This may run inside a handler called from drain(): let the event loop delete it.
    m_socket->deleteLater();
    m_socket = nullptr;
}

bool UdpEndpoint::isBound() const
{
    return m_socket != nullptr;
}

void UdpEndpoint::send(const QByteArray &data, const QHostAddress &address, quint16 port)
{
    if (!m_socket)
        return;
    if (m_boundToAll && address == QHostAddress(QHostAddress::Broadcast)) {
        for (const QHostAddress &target : broadcastTargetsFromAll())
            m_socket->writeDatagram(data, target, port);
        return;
    }
    m_socket->writeDatagram(data, address, port);
}

int UdpEndpoint::receiveBufferSize() const
{
    if (!m_socket)
        return -1;
    return m_socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
}

qint64 UdpEndpoint::systemDrops() const
{
    if (!m_socket)
        return -1;
#if defined(Q_OS_LINUX) && defined(SO_MEMINFO)
    // The socket's own counters: no lookup in /proc, which shows only the sockets of the
    // reading thread's network namespace.
    quint32 info[SK_MEMINFO_VARS] = {};
    socklen_t size = sizeof info;
    if (::getsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_MEMINFO, info, &size) != 0
        || size < socklen_t(sizeof(quint32) * (SK_MEMINFO_DROPS + 1)))
        return -1;
    return qint64(info[SK_MEMINFO_DROPS]);
#else
    return -1;
#endif
}

void UdpEndpoint::readyRead()
{
    // A turn already queued reads what is there; reading now would make two turns in a row.
    if (!m_continuationQueued)
        drain();
}

void UdpEndpoint::drain()
{
    m_continuationQueued = false;
    // A handler that runs an event loop of its own must not start a second drain inside the
    // first: datagrams are handed over one at a time, in order.
    if (m_draining || !m_socket)
        return;
    m_draining = true;
    QElapsedTimer turn;
    turn.start();
    int taken = 0;
    bool more = true;
    while (m_socket && taken < MaxDatagramsPerTurn && turn.elapsed() < MaxTurnTime.count()) {
        more = hasPending();
        if (!more)
            break;
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        ++taken;
        if (datagram.isValid())
            emit received(datagram);
    }
    m_draining = false;
    if (!m_socket)
        return;
    if (more) {
        m_continuationQueued = true;
        QMetaObject::invokeMethod(this, &UdpEndpoint::drain, Qt::QueuedConnection);
    } else if (taken == 0) {
        rearmReading();
    }
}

bool UdpEndpoint::hasPending()
{
    // The peek behind hasPendingDatagrams() meets an error that an earlier send left on the
    // socket (an ICMP "port unreachable", reported on the next receive) and answers "none";
    // the error is gone with it, so a second look sees the datagrams behind it.
    return m_socket->hasPendingDatagrams() || m_socket->hasPendingDatagrams();
}

void UdpEndpoint::rearmReading()
{
    // Qt turns the read notification of a datagram socket back on only when a datagram is
    // read. A wake-up that found only an error read none, and the socket would go deaf: a read
    // with a given size turns it on whatever it finds, and delivers a datagram that came in the
    // meantime.
    const QNetworkDatagram datagram = m_socket->receiveDatagram(MaxDatagramSize);
    if (datagram.isValid())
        emit received(datagram);
}

void UdpEndpoint::socketError(QAbstractSocket::SocketError error)
{
    // Nothing after the bind stops the endpoint: a refused or failed send concerns one
    // datagram, and a receive error one wake-up.
    if (error != QAbstractSocket::TemporaryError)
        qCDebug(lcNetwork) << "UDP socket:" << m_socket->errorString();
}

} // namespace zel

#include "udpendpoint.h"

#include "common/logging.h"

#include <QElapsedTimer>
#include <QUdpSocket>
#include <QVariant>

namespace zel {

namespace {

// The largest datagram UDP over IPv4 can carry.
constexpr qint64 MaxDatagramSize = 65507;
// Multicast datagrams from the bound socket may cross a few routers.
constexpr int MulticastTtl = 5;

} // namespace

UdpEndpoint::UdpEndpoint(QObject *parent)
    : QObject(parent)
{
}

UdpEndpoint::~UdpEndpoint()
{
    close();
}

bool UdpEndpoint::bind(const QString &host, const QString &port, bool broadcast,
    SocketFailure *failure)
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
    m_socket = socket;
    m_boundToAll = address == QHostAddress(QHostAddress::AnyIPv4);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpEndpoint::readyRead);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpEndpoint::socketError);
    qCDebug(lcNetwork) << "UDP bound to" << m_socket->localAddress().toString()
                       << m_socket->localPort() << (broadcast ? "with broadcast" : "");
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

#include "tvxtcpsrv.h"

#include "common/logging.h"
#include "common/wirecodec.h"
#include "components/pcidentity.h"
#include "components/udpendpoint.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

namespace zel {

namespace {

// Time-to-live of multicast datagrams from the one-shot senders: the local network only.
constexpr int OneShotMulticastTtl = 1;

QString dottedIpv4(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

TvxTCPSrv::TvxTCPSrv(QObject *parent)
    : QObject(parent)
{
    readPcIdentity();
    m_serverName = m_pcName;
}

TvxTCPSrv::~TvxTCPSrv() = default;

bool TvxTCPSrv::UDPActive() const
{
    return m_endpoint && m_endpoint->isBound();
}

void TvxTCPSrv::setUDPActive(bool active)
{
    if (active == bool(m_endpoint))
        return;
    if (!active) {
        retireEndpoint();
        postStatus(false, 0, QString());
        return;
    }
    auto endpoint = std::make_unique<UdpEndpoint>(this);
    SocketFailure failure;
    if (!endpoint->bind(m_hostIp, m_rxPort, m_broadcast, &failure)) {
        qCDebug(lcNetwork) << "UDP bind to" << m_hostIp << m_rxPort << "failed:" << failure.text;
        // Once for the failed start, once for the receive side that ended with it.
        postStatus(false, failure.number, failure.text);
        postStatus(false, failure.number, failure.text);
        return;
    }
    m_activeLineEnd = udpLineEndBytes(m_lineEnd);
    m_activeTerminator = udpReceiveTerminator(m_activeLineEnd);
    connect(endpoint.get(), &UdpEndpoint::received, this, &TvxTCPSrv::takeDatagram);
    m_endpoint = std::move(endpoint);
    postStatus(true, 0, QString());
}

void TvxTCPSrv::retireEndpoint()
{
    // A handler of OnGetPacketUDP may stop the server while the endpoint is handing a datagram
    // over: it is closed now and deleted once that hand-over has returned.
    UdpEndpoint *endpoint = m_endpoint.release();
    endpoint->close();
    endpoint->disconnect(this);
    endpoint->deleteLater();
}

void TvxTCPSrv::postStatus(bool active, int error, const QString &errorDesc)
{
    // Queued, as the reports of a receive thread would be: setUDPActive() has returned, and
    // UDPActive() tells the final state, before a handler runs; a handler that switches the
    // server again does not re-enter the switch. The reports keep their order.
    QMetaObject::invokeMethod(
        this, [this, active, error, errorDesc] { emit OnUDPStatus(active, error, errorDesc); },
        Qt::QueuedConnection);
}

void TvxTCPSrv::takeDatagram(const QNetworkDatagram &datagram)
{
    QByteArray data = datagram.data();
    if (!m_activeTerminator.isEmpty() && data.endsWith(m_activeTerminator))
        data.chop(m_activeTerminator.size());
    const QHostAddress sender = datagram.senderAddress();
    const quint16 senderPort = quint16(datagram.senderPort());
    QString response;
    emit OnGetPacketUDP(decodeWire(data), dottedIpv4(sender), senderPort, 0, response);
    if (!response.isEmpty() && m_endpoint)
        m_endpoint->send(encodeWire(response), sender, senderPort);
}

void TvxTCPSrv::SrvUdpSendTo(const QString &ip, const QString &port, const QString &data)
{
    if (!m_endpoint)
        return;
    const QHostAddress address(ip.trimmed());
    quint16 portNumber = 0;
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !parseUdpPort(port, &portNumber)
        || portNumber == 0) {
        qCDebug(lcNetwork) << "UDP datagram to" << ip << port << "dropped: not an address";
        return;
    }
    m_endpoint->send(encodeWire(data) + m_activeLineEnd, address, portNumber);
}

void TvxTCPSrv::SendUDP(const QString &data)
{
    sendOneShot(m_hostIp, data);
}

void TvxTCPSrv::SendUDPTo(const QString &ip, const QString &data)
{
    sendOneShot(ip, data);
}

void TvxTCPSrv::sendOneShot(const QString &target, const QString &data)
{
    quint16 port = 0;
    QHostAddress address(QHostAddress::Broadcast);
    if (!m_broadcast && !target.trimmed().isEmpty())
        address = QHostAddress(target.trimmed());
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !parseUdpPort(m_txPort, &port)
        || port == 0)
        return;
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, 0))
        return;
    setBroadcastPermitted(socket, m_broadcast);
    socket.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(OneShotMulticastTtl));
    const QByteArray bytes = encodeWire(data) + udpLineEndBytes(m_lineEnd);
    const QList<QHostAddress> targets = address == QHostAddress(QHostAddress::Broadcast)
        ? broadcastTargetsFromAll()
        : QList<QHostAddress> { address };
    for (const QHostAddress &to : targets)
        socket.writeDatagram(bytes, to, port);
}

QString TvxTCPSrv::getIPs()
{
    QString lines;
    for (const QString &address : pcIpAddresses())
        lines += address + QStringLiteral("\r\n");
    return lines;
}

void TvxTCPSrv::readPcIdentity()
{
    m_pcIps = pcIpAddresses();
    m_pcIp = m_pcIps.value(0);
    m_pcName = pcHostName();
    m_pcMac = pcMacAddress();
}

void TvxTCPSrv::setPcIP(const QString &)
{
    readPcIdentity();
}

void TvxTCPSrv::setPcIPs(const QStringList &)
{
    readPcIdentity();
}

void TvxTCPSrv::setPcName(const QString &)
{
    readPcIdentity();
}

void TvxTCPSrv::setPcMAC(const QString &)
{
    readPcIdentity();
}

void TvxTCPSrv::ServerDown()
{
    setUDPActive(false);
}

} // namespace zel

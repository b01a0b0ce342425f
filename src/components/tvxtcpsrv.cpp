/*
 * Runs a UDP endpoint and a TCP user server side by side behind one object, each with its own
 * switch, and adds one-shot UDP senders and a remembered description of the PC. Settings are plain
 * members read when a side starts, while the one-shot senders read theirs at each call. A received
 * datagram passes from the endpoint through takeDatagram() to OnGetPacketUDP, and the handler's
 * response goes back through the endpoint. The TCP work is done by m_tcp, whose signals are passed
 * on unchanged. Status reports of both sides are queued, so they arrive only once the event loop
 * of this object's thread runs.
 */
#include "tvxtcpsrv.h"

#include "common/logging.h"
#include "common/wirecodec.h"
#include "components/pcidentity.h"
#include "components/tcpclientsession.h"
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

TvxTCPSrv::TvxTCPSrv(QObject *parent, Scheduler &scheduler)
    : QObject(parent)
    , m_tcp(new TcpUserServer(scheduler, this))
{
    // A callback rather than a fixed text, because the name and ports it reports can change after
    // construction and nothing is listening yet.
    m_tcp->setLoginOkData([this] { return loginOkData(); });
    connect(m_tcp, &TcpUserServer::updateUsers, this, &TvxTCPSrv::OnUpdateUsers);
    connect(m_tcp, &TcpUserServer::userRx, this, &TvxTCPSrv::OnUserRx);
}

// Defined here because the header only forward-declares UdpEndpoint, and the unique_ptr needs the
// complete type to delete it.
TvxTCPSrv::~TvxTCPSrv() = default;

bool TvxTCPSrv::UDPActive() const
{
    return m_endpoint && m_endpoint->isBound();
}

void TvxTCPSrv::setUDPActive(bool active)
{
    // The pointer itself is the on/off state: m_endpoint is set only after a successful bind and
    // emptied by retireEndpoint().
    if (active == bool(m_endpoint))
        return;
    if (!active) {
        retireEndpoint();
        postStatus(false, 0, QString());
        return;
    }
    // Held locally until the bind succeeds, so a failed start destroys it on return and leaves
    // m_endpoint empty for another try.
    auto endpoint = std::make_unique<UdpEndpoint>(this);
    SocketFailure failure;
    if (!endpoint->bind(m_hostIp, m_rxPort, m_broadcast, &failure, m_receiveBuffer)) {
        qCDebug(lcNetwork) << "UDP bind to" << m_hostIp << m_rxPort << "failed:" << failure.text;
        // Once for the failed start, once for the receive side that ended with it.
        postStatus(false, failure.number, failure.text);
        postStatus(false, failure.number, failure.text);
        return;
    }
    // Fixed for the whole run: a later setUDPLineEnd() changes neither what SrvUdpSendTo() appends
    // nor what takeDatagram() strips until the next start.
    m_activeLineEnd = udpLineEndBytes(m_lineEnd);
    m_activeTerminator = udpReceiveTerminator(m_activeLineEnd);
    connect(endpoint.get(), &UdpEndpoint::received, this, &TvxTCPSrv::takeDatagram);
    m_endpoint = std::move(endpoint);
    postStatus(true, 0, QString());
}

int TvxTCPSrv::UDPReceiveBufferGranted() const
{
    return m_endpoint ? m_endpoint->receiveBufferSize() : -1;
}

qint64 TvxTCPSrv::UDPSystemDrops() const
{
    return m_endpoint ? m_endpoint->systemDrops() : -1;
}

void TvxTCPSrv::retireEndpoint()
{
    // A handler of OnGetPacketUDP may stop the server while the endpoint is handing a datagram
    // over: it is closed now and deleted once that hand-over has returned.
    UdpEndpoint *endpoint = m_endpoint.release();
    // release() has already emptied m_endpoint, so UDPActive() is false from here on and a handler
    // may start a new endpoint while the old one awaits deletion.
    endpoint->close();
    endpoint->disconnect(this);
    endpoint->deleteLater();
}

// The values are copied into the lambda because the caller's locals are gone when it runs. With
// this object as context, a report still pending when the component is deleted is discarded.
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
    // One terminator at most is removed: if it is CR LF, "abc" CR LF CR LF reaches the handler as
    // "abc" CR LF.
    if (!m_activeTerminator.isEmpty() && data.endsWith(m_activeTerminator))
        data.chop(m_activeTerminator.size());
    const QHostAddress sender = datagram.senderAddress();
    const quint16 senderPort = quint16(datagram.senderPort());
    QString response;
    emit OnGetPacketUDP(decodeWire(data), dottedIpv4(sender), senderPort, 0, response);
    // m_endpoint is tested after the signal because the handler may have stopped the UDP side,
    // which leaves nothing to send from.
    if (!response.isEmpty() && m_endpoint)
        m_endpoint->send(encodeWire(response), sender, senderPort);
}

void TvxTCPSrv::SrvUdpSendTo(const QString &ip, const QString &port, const QString &data)
{
    if (!m_endpoint)
        return;
    const QHostAddress address(ip.trimmed());
    quint16 portNumber = 0;
    // QHostAddress parses literals and looks up no names, so a host name ends here as well as an
    // IPv6 address. Port 0 parses, being valid for binding, but cannot be a destination.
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

// Independent of m_endpoint, so it works while the receive side is off.
void TvxTCPSrv::sendOneShot(const QString &target, const QString &data)
{
    quint16 port = 0;
    // With m_broadcast set, the target is not even parsed and this address stands.
    QHostAddress address(QHostAddress::Broadcast);
    if (!m_broadcast && !target.trimmed().isEmpty())
        address = QHostAddress(target.trimmed());
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !parseUdpPort(m_txPort, &port)
        || port == 0)
        return;
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, 0))
        return;
    // Socket options need the native socket, which bind() has created; set before it, they would
    // be lost.
    setBroadcastPermitted(socket, m_broadcast);
    socket.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(OneShotMulticastTtl));
    const QByteArray bytes = encodeWire(data) + udpLineEndBytes(m_lineEnd);
    // The limited broadcast is replaced by the list from broadcastTargetsFromAll(), so one call
    // may write several datagrams.
    const QList<QHostAddress> targets = address == QHostAddress(QHostAddress::Broadcast)
        ? broadcastTargetsFromAll()
        : QList<QHostAddress> { address };
    // Results are not checked, so a failed write to one target does not keep the others from being
    // tried.
    for (const QHostAddress &to : targets)
        socket.writeDatagram(bytes, to, port);
}

QString TvxTCPSrv::getIPs()
{
    QString lines;
    // Asks pcIpAddresses() at each call, bypassing the values that pc() keeps.
    for (const QString &address : pcIpAddresses())
        lines += address + QStringLiteral("\r\n");
    return lines;
}

const TvxTCPSrv::PcIdentity &TvxTCPSrv::pc() const
{
    // All three values are read together on the first request for any of them and never refreshed,
    // so the returned reference stays valid as long as the component.
    if (!m_pc)
        m_pc = PcIdentity { pcIpAddresses(), pcHostName(), pcMacAddress() };
    return *m_pc;
}

// Each setter returns early when its side is already off, so repeated calls do no harm and only a
// side that was running reports a stop.
void TvxTCPSrv::ServerDown()
{
    setActive(false);
    setUDPActive(false);
}

bool TvxTCPSrv::Active() const
{
    return m_tcp->isListening();
}

void TvxTCPSrv::setActive(bool active)
{
    if (active == m_tcp->isListening())
        return;
    if (!active) {
        m_tcp->close();
        postTcpStatus(false, 0, QString());
        return;
    }
    quint16 port = 0;
    QHostAddress address;
    SocketFailure failure;
    // Text that does not parse never reaches listen(); it is reported like a system failure,
    // through the same branch below.
    if (!parseUdpPort(m_tcpPort, &port) || !parseBindAddress(m_tcpHostIp, &address))
        failure = invalidArgumentFailure();
    else if (m_tcp->listen(address, port, TcpFrameCodec(m_tcpCodePage), &failure))
        failure = {};
    // The listener's own state decides the outcome, covering both rejected settings and a failed
    // listen().
    if (!m_tcp->isListening()) {
        qCDebug(lcNetwork) << "TCP listen on" << m_tcpHostIp << m_tcpPort
                           << "failed:" << failure.text;
        // Once for the failed start, once for the listener that ended with it.
        postTcpStatus(false, failure.number, failure.text);
        postTcpStatus(false, failure.number, failure.text);
        return;
    }
    postTcpStatus(true, 0, QString());
}

void TvxTCPSrv::postTcpStatus(bool active, int error, const QString &errorDesc)
{
    // Queued, as the UDP side's reports: the switch has returned before a handler runs.
    QMetaObject::invokeMethod(
        this, [this, active, error, errorDesc] { emit OnTCPStatus(active, error, errorDesc); },
        Qt::QueuedConnection);
}

quint16 TvxTCPSrv::listeningPort() const
{
    return m_tcp->port();
}

// Three fields joined by "^": name "PC1", listening port 5000 and UDPRxPort "6000" give
// "PC1^5000^6000". The last is the setting's text as it stands at the time of the call.
QString TvxTCPSrv::loginOkData() const
{
    // The port actually listened on, which is Port unless Port is "0".
    return ServerNAME() + u'^' + QString::number(m_tcp->port()) + u'^' + m_rxPort;
}

QStringList TvxTCPSrv::Users() const
{
    return m_tcp->users().entries();
}

void TvxTCPSrv::setUsers(const QStringList &users)
{
    m_tcp->users().setEntries(users);
}

QStringList TvxTCPSrv::UsersOnLine() const
{
    return m_tcp->usersOnLine();
}

void TvxTCPSrv::setUsersOnLine(const QStringList &)
{
    qCWarning(lcNetwork, "UsersOnLine - ReadOnly property!");
}

// This and the next two senders differ only in the Delivery value; finding the user and the result
// are left to m_tcp.
bool TvxTCPSrv::SendToUser(const QString &userName, const QString &cmd, const QString &data)
{
    return m_tcp->sendToUser(userName, cmd, data, TcpUserServer::Delivery::Now);
}

bool TvxTCPSrv::SendToUserBuffered(const QString &userName, const QString &cmd, const QString &data)
{
    return m_tcp->sendToUser(userName, cmd, data, TcpUserServer::Delivery::Queued);
}

bool TvxTCPSrv::SendToUserSys(const QString &userName, const QString &cmd, const QString &data)
{
    return m_tcp->sendToUser(userName, cmd, data, TcpUserServer::Delivery::QueuedSystem);
}

void TvxTCPSrv::FOnTimer()
{
    m_tcp->broadcastUsers();
}

} // namespace zel

#include "udpterminalfeed.h"

#include "common/wirecodec.h"
#include "components/tvxtcpsrv.h"
#include "config/modulesession.h"
#include "config/terminallog.h"
#include "networkcore.h"
#include "udpconfiguploader.h"
#include "udplink.h"
#include "udpprotocol.h"

namespace zel {

namespace {

using Kind = TerminalEntry::Kind;

} // namespace

UdpTerminalFeed::UdpTerminalFeed(NetworkCore &network, TerminalLog &udpLog, TerminalLog &serialLog,
    Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_log(udpLog)
    , m_serialLog(serialLog)
    , m_watch(scheduler, UdpLink::ReplyTimeoutInterval)
{
    UdpLink &link = network.link();
    TvxTCPSrv &server = network.server();
    connect(&link, &UdpLink::commandSent, this, &UdpTerminalFeed::sent);
    connect(&network, &NetworkCore::udpTerminalLine, this, &UdpTerminalFeed::shown);
    connect(&network, &NetworkCore::udpTerminalNote, this, [this](const QString &text) {
        flushShown();
        m_log.addNote(text);
    });
    connect(&server, &TvxTCPSrv::OnGetPacketUDP, this,
        [this](const QString &packet, const QString &peerIP) { datagram(packet, peerIP); });
    connect(&server, &TvxTCPSrv::OnUDPStatus, this,
        [this](bool active, int error) { serverStatus(active, error); });
    connect(&network, &NetworkCore::rs232TerminalLine, this, [this](const QString &text) {
        m_serialLog.add(Kind::Received, text, encodeWire(text), QStringLiteral("UDP"));
    });
    connect(&network.uploader(), &UdpConfigUploader::resultLine, this,
        [this](const QString &text, bool heard) {
            m_log.add(heard ? Kind::Note : Kind::Warning, text);
        });
    m_watch.reportTo(m_log);
}

UdpTerminalFeed::~UdpTerminalFeed() = default;

void UdpTerminalFeed::sent(const QString &command)
{
    UdpLink &link = m_network.link();
    const ModuleSession &session = link.session();
    if (session.sequenceRunning() && !session.ServiceMode())
        return;
    const bool keepAlive = link.maintainUdp() && link.UdpLinkCountdown() == UdpLink::KeepAliveAt
        && command == QLatin1String(UdpProtocol::KeepAlive);
    m_log.setSource(link.ActiveModuleIP());
    m_log.add(Kind::Sent, command, encodeWire(UdpProtocol::frameCommand(command)),
        keepAlive ? tr("keep-alive") : QString());
    if (!keepAlive && !session.busy() && !link.ActiveModuleIP().isEmpty())
        m_watch.watch(command);
}

void UdpTerminalFeed::shown(const QString &text)
{
    flushShown();
    m_shown = text;
}

void UdpTerminalFeed::flushShown()
{
    // A line shown outside a datagram or a status change (not the way the core works today)
    // is the program's.
    if (m_shown)
        m_log.addNote(*std::exchange(m_shown, std::nullopt));
}

void UdpTerminalFeed::datagram(const QString &packet, const QString &peerIP)
{
    const QString active = m_network.link().ActiveModuleIP();
    if (m_shown) {
        const QString text = *std::exchange(m_shown, std::nullopt);
        m_log.add(Kind::Received, text, encodeWire(packet), peerIP == active ? QString() : peerIP);
    }
    if (!active.isEmpty() && peerIP == active)
        m_watch.heard(UdpProtocol::cleanDatagram(packet));
}

void UdpTerminalFeed::serverStatus(bool active, int error)
{
    if (m_shown)
        m_log.add(error != 0 ? Kind::Warning : Kind::Note, *std::exchange(m_shown, std::nullopt));
    if (active == m_serverActive)
        return;
    m_serverActive = active;
    m_watch.cancel();
    const TvxTCPSrv &server = m_network.server();
    m_log.addSeparator(active
            ? tr("UDP server listening on %1 port %2").arg(server.UDPHostIP(), server.UDPRxPort())
            : tr("UDP server stopped"));
}

} // namespace zel

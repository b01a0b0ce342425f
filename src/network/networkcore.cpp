#include "networkcore.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "components/tvxtcpsrv.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/writerunner.h"
#include "gpiopwmcontrol.h"
#include "modulediscovery.h"
#include "udpconfiguploader.h"
#include "udplink.h"
#include "udpprotocol.h"

namespace zel {

NetworkCore::NetworkCore(ConfigCore &shared, Scheduler &scheduler, SettingsAccess &settings,
    std::unique_ptr<TvxTCPSrv> server, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_settings(settings)
    , m_server(server ? std::move(server) : std::make_unique<TvxTCPSrv>())
    , m_discovery(std::make_unique<ModuleDiscovery>(scheduler))
    , m_link(std::make_unique<UdpLink>(
          *m_server, shared.session(), shared.config(), shared.scanResults(), scheduler))
    , m_reader(std::make_unique<ConfigSequencer>(
          shared.session(), *m_link, SequenceRun::Channel::Udp, shared.scanResults(), scheduler))
    , m_uploader(std::make_unique<UdpConfigUploader>(
          shared.session(), shared.writeRunner(), *m_link, *m_reader, scheduler, settings))
    , m_gpio(std::make_unique<GpioPwmControl>(*m_server, *m_link, scheduler))
    , m_storedNetPort(settings.read(AppSettings::UdpTxPort))
    , m_storedRxPort(settings.read(AppSettings::UdpRxPort))
{
    m_server->setUDPBroadcast(true);
    m_server->setUDPBlockFromOwnApp(true);
    m_server->setUDPLineEnd(QString());
    m_server->setServerNAME(QStringLiteral("VXi7"));
    m_link->setMaintainUdp(settings.read(AppSettings::MaintainUdp));

    connect(m_server.get(), &TvxTCPSrv::OnGetPacketUDP, this,
        [this](const QString &packet, const QString &peerIP, quint16 peerPort, quintptr,
            QString &) { vxTCPSrv1GetPacketUDP(packet, peerIP, peerPort); });
    connect(m_server.get(), &TvxTCPSrv::OnUDPStatus, this, &NetworkCore::vxTCPSrv1UDPStatus);
    connect(m_discovery.get(), &ModuleDiscovery::listReady, this, &NetworkCore::moduleListReady);
    connect(m_link.get(), &UdpLink::serviceEcho, this, &NetworkCore::udpTerminalLine);
}

void NetworkCore::btnReadConfigByUDPClick()
{
    qCDebug(lcNetwork) << "udp read started from" << m_link->ActiveModuleIP();
    m_reader->beginRead();
}

NetworkCore::~NetworkCore()
{
    // The window stops the server when it closes; a core torn down otherwise (tests) must not
    // leave a socket delivering to the parts going away.
    m_server->disconnect(this);
    m_server->setUDPActive(false);
}

bool NetworkCore::serverActive() const
{
    return m_server->UDPActive();
}

void NetworkCore::stopServer()
{
    if (m_server->UDPActive())
        m_server->setUDPActive(false);
}

void NetworkCore::startStop(const QString &localItem, const QString &rxPort, const QString &netPort)
{
    if (netPort != m_storedNetPort) {
        m_storedNetPort = netPort;
        m_settings.write(AppSettings::UdpTxPort, netPort);
    }
    if (rxPort != m_storedRxPort) {
        m_storedRxPort = rxPort;
        m_settings.write(AppSettings::UdpRxPort, rxPort);
    }
    m_settings.write(AppSettings::UdpIpIdx, localItem);
    const QString bindAddress
        = localItem == QLatin1String(AllInterfacesItem) ? QStringLiteral("0.0.0.0") : localItem;
    m_server->setUDPHostIP(bindAddress);
    m_server->setUDPRxPort(m_storedRxPort);
    m_server->setUDPTxPort(m_storedNetPort);
    const bool start = !m_server->UDPActive();
    qCDebug(lcNetwork) << (start ? "udp server start on" : "udp server stop on") << bindAddress
                       << m_storedRxPort;
    m_server->setUDPActive(start);
    if (start)
        emit udpTerminalCleared();
    else
        emit moduleListCleared();
}

void NetworkCore::vxTCPSrv1UDPStatus(bool active, int error, const QString &errorDesc)
{
    QString status;
    if (error != 0) {
        status = QStringLiteral("UDP #err: %1 - %2").arg(error).arg(errorDesc);
        emit udpTerminalLine(status);
    } else {
        status = active ? QStringLiteral("UDP started properly") : QStringLiteral("UDP stopped");
    }
    emit serverStatusChanged(active, status);
}

void NetworkCore::refresh(const QString &localItem, const QString &rxPort, const QString &netPort,
    const QString &password)
{
    if (!m_server->UDPActive())
        startStop(localItem, rxPort, netPort);
    m_discovery->begin();
    m_server->SrvUdpSendTo(QLatin1String(UdpProtocol::LimitedBroadcast),
        QLatin1String(UdpProtocol::CommandPort), password);
    m_link->setActiveModuleIP(QString());
    emit selectionReset();
    m_link->armLink();
}

void NetworkCore::openLink(const QString &ip, const QString &password)
{
    m_linkPassword = password;
    m_link->openLink(ip, password);
}

QString NetworkCore::activeModuleMac() const
{
    const QString ip = m_link->ActiveModuleIP();
    for (const UdpProtocol::DiscoveryReply &row :
        ModuleDiscovery::moduleRows(m_discovery->DiscoveryReplies())) {
        if (!ip.isEmpty() && row.ip == ip)
            return row.mac;
    }
    return QString();
}

void NetworkCore::rediscover(const QString &password)
{
    m_discovery->begin();
    m_server->SrvUdpSendTo(QLatin1String(UdpProtocol::LimitedBroadcast),
        QLatin1String(UdpProtocol::CommandPort), password);
}

void NetworkCore::sendResetRequest(const QString &ip, const QString &netPort)
{
    m_server->SrvUdpSendTo(
        ip, netPort.trimmed(), UdpProtocol::frameCommand(QLatin1String(UdpProtocol::ResetRequest)));
}

bool NetworkCore::fromActiveModule(const QString &peerIP) const
{
    return !m_link->ActiveModuleIP().isEmpty() && peerIP == m_link->ActiveModuleIP();
}

bool NetworkCore::fromNetPort(const QString &peerIP, quint16 peerPort) const
{
    return !m_gpio->targetAddress().isEmpty() && peerIP == m_gpio->targetAddress()
        && QString::number(peerPort) == m_gpio->netPort().trimmed();
}

void NetworkCore::vxTCPSrv1GetPacketUDP(
    const QString &packet, const QString &peerIP, quint16 peerPort)
{
    emit activityTick();
    const QString text = UdpProtocol::cleanDatagram(packet);
    // Only the module written to can tell an upload that it heard: a datagram from anyone
    // else, or an error line of our own, would report a write that reached no one as done.
    if (fromActiveModule(peerIP))
        m_uploader->moduleAnswered();
    // A read or a read-back takes its answers from the selected module only: anyone else on the
    // network could otherwise write the tabs or the output boxes.
    const bool readBackAnswer = m_gpio->GpioReadBackIndex() > 0 && fromNetPort(peerIP, peerPort);
    if (readBackAnswer) {
        if (const auto state = m_gpio->takeReadBack(text))
            emit gpioStateRead(state->boxIndex, state->high);
    }
    if (m_link->readRunning()) {
        if (fromActiveModule(peerIP)) {
            m_link->ParseUdpReply(text);
            return;
        }
        qCDebug(lcNetwork) << "datagram from" << peerIP << "ignored by the read";
        emit udpTerminalLine(text);
        return;
    }
    if (text == QLatin1String("PWM OK") || text == QLatin1String("GPIO OK"))
        return;
    if (m_link->swallowKeepAliveAnswer(text))
        return;
    showInTerminals(text);
}

void NetworkCore::showInTerminals(const QString &text)
{
    emit udpTerminalLine(text);
    if (m_discovery->collecting()) {
        m_discovery->collect(text);
        return;
    }
    const ModuleSession &session = m_shared.session();
    if (!text.isEmpty() && session.PendingCommandName().toUpper().startsWith(QLatin1String("AT+")))
        emit rs232TerminalLine(text);
}

} // namespace zel

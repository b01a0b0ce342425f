/*
 * Builds the UDP parts around one server and carries traffic between them. Outgoing, a discovery
 * signals when a request is due and sendRequest() sends the stored password to each target.
 * Incoming, a datagram enters vxTCPSrv1GetPacketUDP(), which offers it in turn to the module
 * sessions, the discovery, the GPIO control, a running read and the keep-alive check before it
 * reaches the terminals. m_activeKey ties the link to a row of the discovery table, which lets the
 * link follow a module whose address changes.
 */
#include "networkcore.h"

#include "addresslist.h"
#include "common/logging.h"
#include "common/settingsaccess.h"
#include "components/tvxtcpsrv.h"
#include "components/udpsupport.h"
#include "config/atnames.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/lastread.h"
#include "config/modulesession.h"
#include "config/writerunner.h"
#include "gpiopwmcontrol.h"
#include "modulediscovery.h"
#include "modulesessions.h"
#include "udpconfiguploader.h"
#include "udplink.h"
#include "udpprotocol.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace zel {

// The initializers use parts made before them (the link needs the server, the reader the link, the
// uploader both), and members are built in the order the header declares them, so that order must
// not change. Destruction runs in reverse, which lets the parts go before the server they refer
// to.
NetworkCore::NetworkCore(ConfigCore &shared, Scheduler &scheduler, SettingsAccess &settings,
    std::unique_ptr<TvxTCPSrv> server, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_settings(settings)
    , m_server(server ? std::move(server) : std::make_unique<TvxTCPSrv>())
    , m_discovery(std::make_unique<ModuleDiscovery>(scheduler))
    , m_link(std::make_unique<UdpLink>(
          *m_server, shared.session(), shared.config(), shared.scanResults(), scheduler, settings))
    , m_reader(std::make_unique<ConfigSequencer>(
          shared.session(), *m_link, SequenceRun::Channel::Udp, shared.scanResults(), scheduler))
    , m_uploader(std::make_unique<UdpConfigUploader>(
          shared.session(), shared.writeRunner(), *m_link, *m_reader, scheduler, settings))
    , m_gpio(std::make_unique<GpioPwmControl>(*m_server, *m_link, scheduler))
    , m_sessions(std::make_unique<ModuleSessions>(*m_server, scheduler, settings))
    , m_storedNetPort(settings.read(AppSettings::UdpTxPort))
    , m_storedRxPort(settings.read(AppSettings::UdpRxPort))
{
    m_server->setUDPBroadcast(true);
    m_server->setUDPBlockFromOwnApp(true);
    m_server->setUDPLineEnd(QString());
    m_server->setServerNAME(QStringLiteral("VXi7"));
    m_server->setUDPReceiveBuffer(DiscoveryReceiveBuffer);
    m_link->setMaintainUdp(settings.read(AppSettings::MaintainUdp));

    connect(m_server.get(), &TvxTCPSrv::OnGetPacketUDP, this,
        [this](const QString &packet, const QString &peerIP, quint16 peerPort, quintptr,
            QString &) { vxTCPSrv1GetPacketUDP(packet, peerIP, peerPort); });
    connect(m_server.get(), &TvxTCPSrv::OnUDPStatus, this, &NetworkCore::vxTCPSrv1UDPStatus);
    connect(m_discovery.get(), &ModuleDiscovery::listReady, this, &NetworkCore::discoveryEnded);
    // The signal's number is not needed here; the targets are enough, since the password waits in
    // m_discoveryPassword.
    connect(m_discovery.get(), &ModuleDiscovery::requestDue, this,
        [this](int, const QStringList &targets) { sendRequest(targets); });
    connect(m_link.get(), &UdpLink::serviceEcho, this, &NetworkCore::udpTerminalLine);
    connect(m_link.get(), &UdpLink::commandSent, this, &NetworkCore::commandSent);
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
    // The ports are compared with the values last stored, so an unchanged port causes no write to
    // the settings.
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
    // The direction is read from the server's present state, so the same call starts a stopped
    // server and stops a running one. It is kept in a variable because UDPActive() may answer
    // differently after the switch.
    const bool start = !m_server->UDPActive();
    qCDebug(lcNetwork) << (start ? "udp server start on" : "udp server stop on") << bindAddress
                       << m_storedRxPort;
    m_server->setUDPActive(start);
    if (start) {
        emit udpTerminalCleared();
    } else {
        // m_activeKey is left alone here, so once the module of the link is listed again under the
        // same key, collectReply() can still follow it.
        m_discovery->clear();
        emit moduleListCleared();
    }
}

void NetworkCore::vxTCPSrv1UDPStatus(bool active, int error, const QString &errorDesc)
{
    QString status;
    // A failure goes to the terminal as well as the status bar; an ordinary start or stop changes
    // the status only.
    if (error != 0) {
        status = tr("UDP #err: %1 - %2").arg(error).arg(errorDesc);
        emit udpTerminalLine(status);
    } else {
        status = active ? tr("UDP started properly") : tr("UDP stopped");
    }
    emit serverStatusChanged(active, status);
}

void NetworkCore::startIfStopped(
    const QString &localItem, const QString &rxPort, const QString &netPort)
{
    // startStop() is a toggle: without this test, a Refresh on a running server would stop it.
    if (!m_server->UDPActive())
        startStop(localItem, rxPort, netPort);
}

void NetworkCore::refresh(const QString &localItem, const QString &rxPort, const QString &netPort,
    const QString &password)
{
    startIfStopped(localItem, rxPort, netPort);
    beginDiscovery({ QLatin1String(UdpProtocol::LimitedBroadcast) }, password, false);
}

bool NetworkCore::findByAddress(const QString &addresses, const QString &localItem,
    const QString &rxPort, const QString &netPort, const QString &password)
{
    QString error;
    const QStringList targets = AddressList::parse(addresses, &error);
    // Tested before the server is touched, so a list that does not parse neither starts the server
    // nor disturbs a running discovery.
    if (targets.isEmpty()) {
        emit discoveryNoted(tr("Find by address: %1.").arg(error), {});
        return false;
    }
    startIfStopped(localItem, rxPort, netPort);
    beginDiscovery(targets, password, true);
    return true;
}

void NetworkCore::beginDiscovery(
    const QStringList &targets, const QString &password, bool byAddress)
{
    // Password, search kind and drop count are set before begin(), because the requests and
    // discoveryFacts() rely on them from then on.
    m_discoveryPassword = password;
    m_byAddress = byAddress;
    m_dropsAtBegin = m_server->UDPSystemDrops();
    m_discovery->begin(targets);
    // An open link stays open; otherwise a later command may bring it back to life.
    if (!m_link->countdownRunning())
        m_link->armLink();
}

void NetworkCore::sendRequest(const QStringList &targets)
{
    // The discovery uses the fixed command port, not the Net Port that sendResetRequest() is
    // given, and sends the password bare, without frameCommand().
    const QString port = QLatin1String(UdpProtocol::CommandPort);
    for (const QString &target : targets)
        m_server->SrvUdpSendTo(target, port, m_discoveryPassword);
}

void NetworkCore::discoveryEnded()
{
    // Gathered before either signal, so that a slot on moduleListReady() which starts another
    // discovery cannot change the figures of the one that just ended.
    const DiscoveryNote::Facts facts = discoveryFacts();
    emit moduleListReady();
    emit discoveryNoted(DiscoveryNote::summary(facts), DiscoveryNote::silence(facts));
}

DiscoveryNote::Facts NetworkCore::discoveryFacts() const
{
    const ModuleDiscovery::Summary &summary = m_discovery->summary();
    DiscoveryNote::Facts facts;
    facts.serverActive = m_server->UDPActive();
    facts.bindAddress = m_server->UDPHostIP();
    facts.rxPort = m_server->UDPRxPort();
    const bool boundToAll = facts.bindAddress == QLatin1String("0.0.0.0");
    for (const QString &target : m_discovery->targets()) {
        // With the server bound to every interface, the limited broadcast is reported as the
        // broadcast address of each interface; two interfaces with one each give two entries in
        // `asked`. Bound to a single address, the target is listed unchanged.
        if (boundToAll && target == QLatin1String(UdpProtocol::LimitedBroadcast)) {
            for (const QHostAddress &each : broadcastTargetsFromAll())
                facts.asked << each.toString();
        } else {
            facts.asked << target;
        }
    }
    facts.byAddress = m_byAddress;
    facts.localAddresses = DiscoveryNote::localAddresses();
    // While replies are still coming in, the count is taken from the rows stamped with the present
    // refresh number; afterwards the finished summary supplies it.
    facts.answered = m_discovery->collecting()
        ? m_discovery->table().answeredIn(m_discovery->refreshNumber())
        : summary.answered;
    facts.added = summary.added;
    facts.known = m_discovery->table().size();
    facts.overCap = summary.overCap;
    facts.cap = ModuleTable::MaxModules;
    const qint64 drops = m_server->UDPSystemDrops();
    // The system's counter is not reset for a discovery, so the loss is a difference: 40 at the
    // start and 47 now give 7. A negative reading on either side means there is no figure, and the
    // result is -1.
    facts.systemDrops = drops >= 0 && m_dropsAtBegin >= 0 ? drops - m_dropsAtBegin : -1;
    facts.receiveBuffer = m_server->UDPReceiveBufferGranted();
    return facts;
}

void NetworkCore::openLink(const QString &ip, const QString &password)
{
    // An address that is not listed leaves the key empty: the link still opens, but collectReply()
    // has no row by which to follow the module to a new address.
    const int index = m_discovery->table().indexOfIp(ip);
    m_activeKey = index >= 0 ? m_discovery->table().at(index).key : QString();
    m_linkPassword = password;
    m_link->openLink(ip, password);
}

QString NetworkCore::activeModuleMac() const
{
    const ModuleTable &table = m_discovery->table();
    // The key comes first because it survives a change of address. The address is the fallback for
    // a link opened before its module was listed, or one whose key is no longer in the table.
    int index = m_activeKey.isEmpty() ? -1 : table.indexOfKey(m_activeKey);
    if (index < 0 && !m_link->ActiveModuleIP().isEmpty())
        index = table.indexOfIp(m_link->ActiveModuleIP());
    return index >= 0 ? table.at(index).mac : QString();
}

void NetworkCore::rediscover(const QString &password)
{
    beginDiscovery({ QLatin1String(UdpProtocol::LimitedBroadcast) }, password, false);
}

void NetworkCore::sendResetRequest(const QString &ip, const QString &netPort)
{
    const QString request = QLatin1String(UdpProtocol::ResetRequest);
    m_server->SrvUdpSendTo(ip, netPort.trimmed(), UdpProtocol::frameCommand(request));
    // An unlisted address gives index -1, for which macAt() returns an empty string, so the signal
    // is sent even when the MAC is unknown.
    emit restartSent(macAt(m_discovery->table().indexOfIp(ip)), request, ip);
}

QString NetworkCore::macAt(int tableIndex) const
{
    const ModuleTable &table = m_discovery->table();
    if (tableIndex < 0 || tableIndex >= table.size())
        return QString();
    return canonicalMac(table.at(tableIndex).mac);
}

void NetworkCore::commandSent(const QString &command)
{
    // Upper case on this side lets the comparison hold however the command was typed. Commands
    // other than the two restarting ones end here without a signal.
    const QString name = CommandName(command).toUpper();
    if (name != AtNames::Restart && name != AtNames::FactoryDefaults)
        return;
    // A module takes AT commands over UDP only while its command mode lasts.
    if (m_link->UdpLinkCountdown() < 0)
        return;
    emit restartSent(canonicalMac(activeModuleMac()), name, m_link->ActiveModuleIP());
}

bool NetworkCore::endLinkAfterRestart(const QString &command, const QString &portName)
{
    // Without an open link there is nothing to end, and the terminal gets no notes.
    if (!m_link->countdownRunning())
        return false;
    m_link->endLink();
    // Two short lines: the terminal does not wrap.
    emit udpTerminalNote(tr("UDP link ended: %1 over RS232 (%2).").arg(command, portName));
    emit udpTerminalNote(tr("Double-click the module in the list to open it again."));
    return true;
}

bool NetworkCore::fromActiveModule(const QString &peerIP) const
{
    // The test for empty keeps a datagram with no peer address from matching when no module is
    // selected.
    return !m_link->ActiveModuleIP().isEmpty() && peerIP == m_link->ActiveModuleIP();
}

bool NetworkCore::fromNetPort(const QString &peerIP, quint16 peerPort) const
{
    // Address and port must both match, since the same module also answers from its command port.
    // The port is compared as text, trimmed because the field may hold blanks: port 5000 matches "
    // 5000 ".
    return !m_gpio->targetAddress().isEmpty() && peerIP == m_gpio->targetAddress()
        && QString::number(peerPort) == m_gpio->netPort().trimmed();
}

namespace {

// "<dotted IPv4>,<12 hex digits>,<module ID>": the module's answer to its UDP password. A scan
// line ("6,Office,...") or any answer to an AT command has another shape.
bool answersThePassword(const QString &text)
{
    // The closing group demands a comma or the end after the twelve hex digits, so a field of
    // thirteen fails. The pattern is static and therefore compiled once, not for each datagram.
    static const QRegularExpression shape(
        QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3},[0-9A-Fa-f]{12}(,|$)"));
    return shape.match(text.trimmed()).hasMatch();
}

} // namespace

void NetworkCore::vxTCPSrv1GetPacketUDP(
    const QString &packet, const QString &peerIP, quint16 peerPort)
{
    emit activityTick();
    const QString text = UdpProtocol::cleanDatagram(packet);
    // Sessions come first: what they take is seen neither by the discovery nor by the uploader,
    // terminals or read of this link.
    if (m_sessions->route(text, peerIP, m_discovery->collecting()))
        return;
    if (m_discovery->collecting() && takenByDiscovery(text, peerIP)) {
        collectReply(text, peerIP);
        return;
    }
    // Only the module written to can tell an upload that it heard: a datagram from anyone
    // else, or an error line of our own, would report a write that reached no one as done.
    // It is told once the datagram is shown, so that the upload's end line follows the answer
    // that ended it.
    const bool fromActive = fromActiveModule(peerIP);
    // The guard runs at whichever return below is reached, after the handling there. It captures
    // fromActive by value, so the answer is judged by the module that was active on arrival, even
    // if a handler changes the active address. Datagrams taken by the returns above never get this
    // far, so a discovery reply does not count as an answer to an upload.
    const auto tellUploader = qScopeGuard([this, fromActive] {
        if (fromActive)
            m_uploader->moduleAnswered();
    });
    // A read or a read-back takes its answers from the selected module only: anyone else on the
    // network could otherwise write the tabs or the output boxes.
    if (fromNetPort(peerIP, peerPort)) {
        // There is no return here: the datagram goes on through the tests below and can still be
        // shown in the terminal after its state is reported.
        if (const auto state = m_gpio->takeNetPortAnswer(text))
            emit gpioStateRead(state->boxIndex, state->high);
    }
    if (m_link->readRunning()) {
        // The module's answer to the password (a late one of the link's handshake, or of a
        // Refresh) answers no query: taken for one, it would shift every field after it.
        if (fromActiveModule(peerIP) && !answersThePassword(text)) {
            m_link->ParseUdpReply(text);
            return;
        }
        // The read does not get this datagram, but the terminal still shows it, so that it does
        // not vanish from view.
        qCDebug(lcNetwork) << "datagram from" << peerIP << "ignored by the read";
        emit udpTerminalLine(text);
        return;
    }
    // These acknowledgements are kept out of the terminals. They are matched whole, and only while
    // no read is running, as the branch above returns first. The guard still tells the uploader
    // when one comes from the active module.
    if (text == QLatin1String("PWM OK") || text == QLatin1String("GPIO OK"))
        return;
    if (m_link->swallowKeepAliveAnswer(text))
        return;
    showInTerminals(text);
}

bool NetworkCore::takenByDiscovery(const QString &text, const QString &peerIP) const
{
    // Every datagram is a reply while the discovery collects, but the module of the link also
    // answers its commands meanwhile (a read, a write, the keep-alive): those are the link's.
    return !fromActiveModule(peerIP) || UdpProtocol::looksLikeDiscoveryReply(text);
}

void NetworkCore::collectReply(const QString &text, const QString &peerIP)
{
    // The same answer to the repeated request is shown once.
    if (!m_discovery->collect(text, peerIP))
        return;
    // Reached for a new or changed answer only, so a repeat neither prints a line nor checks for a
    // move.
    emit udpTerminalLine(text);
    // The row looked up is that of the link's module, whichever module has just replied; for
    // another module's reply, its address normally equals the active one and nothing happens
    // below.
    const int index = m_discovery->table().indexOfKey(m_activeKey);
    if (index < 0 || m_activeKey.isEmpty())
        return;
    const QString ip = m_discovery->table().at(index).ip;
    // The address is the one the reply states about itself, not its sender, and an empty one must
    // not replace a working address.
    if (ip.isEmpty() || ip == m_link->ActiveModuleIP())
        return;
    qCDebug(lcNetwork) << "the module of the link moved to" << ip;
    // Set before the signal, so that slots asking the link for its address already get the new
    // one.
    m_link->setActiveModuleIP(ip);
    emit activeModuleMoved(ip);
}

void NetworkCore::showInTerminals(const QString &text)
{
    emit udpTerminalLine(text);
    // The serial terminal gets a copy only while the session's pending command begins with "AT+"
    // in either case: "at+z" qualifies, an empty name does not. Empty text goes to the UDP
    // terminal alone.
    const ModuleSession &session = m_shared.session();
    if (!text.isEmpty() && session.PendingCommandName().toUpper().startsWith(QLatin1String("AT+")))
        emit rs232TerminalLine(text);
}

} // namespace zel

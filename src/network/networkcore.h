#pragma once

#include "components/tvxtcpsrv.h"
#include "discoverynote.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zel {

class ConfigCore;
class ConfigSequencer;
class GpioPwmControl;
class ModuleDiscovery;
class ModuleSessions;
class Scheduler;
class SettingsAccess;
class TvxTCPSrv;
class UdpConfigUploader;
class UdpLink;

// The UDP side of the program, made and wired in one place: the UDP server, module discovery,
// the command link to the selected module with its read sequencer, and the GPIO/PWM control.
// It shares the configuration core (session, record, scan results) with the serial side, so
// that a read over UDP fills the same tabs through the same reply rows. Every received datagram is
// routed here (vxTCPSrv1GetPacketUDP); the window binds to the signals and calls the operations.
class NetworkCore : public QObject
{
    Q_OBJECT

public:
    // The item of the local-address list that binds every interface.
    static constexpr const char *AllInterfacesItem = "0.0.0.0 All";
    // The receive buffer asked for: a thousand replies arriving at once must fit while the
    // window is busy (the system counts about 1 KB for each small datagram, and grants twice
    // what is asked where its limit allows).
    static constexpr int DiscoveryReceiveBuffer = 1 << 20;

    // `server` is the UDP server to drive (none: one of its own).
    NetworkCore(ConfigCore &shared, Scheduler &scheduler, SettingsAccess &settings,
        std::unique_ptr<TvxTCPSrv> server = {}, QObject *parent = nullptr);
    ~NetworkCore() override;

    TvxTCPSrv &server() const { return *m_server; }
    ModuleDiscovery &discovery() const { return *m_discovery; }
    UdpLink &link() const { return *m_link; }
    ConfigSequencer &reader() const { return *m_reader; }
    // "Read config" of the UDP tab: the whole read from the active module.
    void btnReadConfigByUDPClick();
    // The write of the chosen groups ("Write config" and its group choice).
    UdpConfigUploader &uploader() const { return *m_uploader; }
    GpioPwmControl &gpio() const { return *m_gpio; }
    // The modules linked beside this link (a batch), each with a record of its own: their
    // datagrams go to them, never to this link or the tabs.
    ModuleSessions &sessions() const { return *m_sessions; }

    // The start/stop button: the ports and the local address are stored when they changed,
    // then the server is started or stopped. `localItem` is the text of the chosen item of the
    // local-address list, "0.0.0.0 All" binding every interface.
    void startStop(const QString &localItem, const QString &rxPort, const QString &netPort);
    bool serverActive() const;
    // The window is closing: the server stops, nothing more arrives.
    void stopServer();
    // "Refresh": starts the server when it is stopped, then broadcasts the discovery. The
    // module of the link stays selected, and its link open; the list keeps earlier modules.
    void refresh(const QString &localItem, const QString &rxPort, const QString &netPort,
        const QString &password);
    // "Find by address": the same, asking each address of `addresses` (AddressList) directly.
    // False, with the reason in discoveryNoted, when the list does not parse.
    bool findByAddress(const QString &addresses, const QString &localItem, const QString &rxPort,
        const QString &netPort, const QString &password);
    // What the running or last discovery asked, heard and lost.
    DiscoveryNote::Facts discoveryFacts() const;
    // A double-click on a listed module opens the link to it; the module is remembered by its
    // MAC address, so that a Refresh that finds it at a new address follows it there.
    void openLink(const QString &ip, const QString &password);
    // The table key (KnownModule::key) of the module of the link; empty when none.
    QString activeModuleKey() const { return m_activeKey; }
    // The UDP password the link was last opened with.
    QString linkPassword() const { return m_linkPassword; }
    // The MAC the last discovery gave for the active module; empty when it is not listed.
    QString activeModuleMac() const;
    // Asks the modules again with `password` (the server running), without touching the link:
    // moduleListReady() follows.
    void rediscover(const QString &password);
    // "Send AT+RST?" to a listed module at the Net Port.
    void sendResetRequest(const QString &ip, const QString &netPort);
    // The module of the link was restarted over the serial link by `command` on `portName`:
    // its UDP command mode has ended, and the UDP terminal says so. False when no link was open.
    bool endLinkAfterRestart(const QString &command, const QString &portName);

    // One received datagram, whoever sent it.
    void vxTCPSrv1GetPacketUDP(const QString &packet, const QString &peerIP, quint16 peerPort);

signals:
    // A line for the UDP terminal, and one for the RS232 terminal in the UDP colour.
    void udpTerminalLine(const QString &text);
    void rs232TerminalLine(const QString &text);
    void udpTerminalCleared();
    // The server became active, failed, or stopped; `statusText` is for the status bar.
    void serverStatusChanged(bool active, const QString &statusText);
    // The server was stopped by the button: the module list empties.
    void moduleListCleared();
    // The discovery ended (discovery().table() holds the modules).
    void moduleListReady();
    // After a discovery: the summary line, and when nothing answered why it may be so. Also a
    // search by address that was not started, with the reason.
    void discoveryNoted(const QString &summary, const QStringList &silence);
    // A Refresh found the module of the link at a new address, which is now the active one.
    void activeModuleMoved(const QString &ip);
    // A read-back answer for the box at `index` (0..2 for GPIO 11, 12, 18).
    void gpioStateRead(int index, bool high);
    // A datagram arrived (the header's activity ticker).
    void activityTick();
    // A restart went out to a module over UDP while the link could carry it: `command` ("AT+Z",
    // "AT+RELD" or the Net Port's "AT+RST?") to `address`; `mac` is the module's when known
    // (canonicalMac()).
    void restartSent(const QString &mac, const QString &command, const QString &address);
    // A line of the program's own for the UDP terminal.
    void udpTerminalNote(const QString &text);

private:
    void vxTCPSrv1UDPStatus(bool active, int error, const QString &errorDesc);
    bool fromActiveModule(const QString &peerIP) const;
    bool fromNetPort(const QString &peerIP, quint16 peerPort) const;
    void showInTerminals(const QString &text);
    void commandSent(const QString &command);
    QString macAt(int tableIndex) const;
    void startIfStopped(const QString &localItem, const QString &rxPort, const QString &netPort);
    void beginDiscovery(const QStringList &targets, const QString &password, bool byAddress);
    void sendRequest(const QStringList &targets);
    bool takenByDiscovery(const QString &text, const QString &peerIP) const;
    void collectReply(const QString &text, const QString &peerIP);
    void discoveryEnded();

    ConfigCore &m_shared;
    SettingsAccess &m_settings;
    std::unique_ptr<TvxTCPSrv> m_server;
    std::unique_ptr<ModuleDiscovery> m_discovery;
    std::unique_ptr<UdpLink> m_link;
    std::unique_ptr<ConfigSequencer> m_reader;
    std::unique_ptr<UdpConfigUploader> m_uploader;
    std::unique_ptr<GpioPwmControl> m_gpio;
    std::unique_ptr<ModuleSessions> m_sessions;
    QString m_storedNetPort;
    QString m_storedRxPort;
    QString m_activeKey;
    QString m_discoveryPassword;
    bool m_byAddress = false;
    qint64 m_dropsAtBegin = -1;
    QString m_linkPassword;
};

} // namespace zel

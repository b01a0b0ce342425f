#pragma once

#include "common/closequerychain.h"
#include "common/settingsaccess.h"
#include "core/appcore.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}

class QLabel;

namespace zel {

class AbstractComPort;
class AppCore;
class ApPage;
class CommonPage;
class ConfigTabs;
class ModuleConfig;
class ModuleCore;
class ProfileBackup;
class ScanResults;
class ServiceGate;
class ConfigSequencer;
class StaPage;
class LinkGroup;
class ProgressPresenter;
class WritePresenter;
class Rs232Link;
class Rs232Panel;
class TVxFormStorage;
class TfrmAds;
class TVxOneInstance;
class PageTabBar;
class StatusBarPanel;
class StatusLamp;
class TabSheet;
class TerminalPage;
class ToolsPage;
class NetworkCore;
class UdpPage;
class UdpPanel;
class TVxTimeSync;
class NetworkTime;

// The main window: header, connection band, the six tabs and the status bar. It binds the
// components and controllers to their controls and holds no protocol rule itself.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    enum TabIndex { TabUdp, TabTerminal, TabSta, TabAp, TabCommon, TabTools };

    static constexpr const char *InstanceName = "{C77BE519-7CC3-4193-9D62-BB8071C31246}";

    // `port` is the serial port to drive (the window takes it over); without one the window
    // opens the PC's own ports.
    explicit TForm1(AbstractComPort *port = nullptr, QWidget *parent = nullptr);

    // What the window's own core talks to, for tools and tests that must stay on the PC.
    using Seams = AppCore::Seams;
    explicit TForm1(Seams seams, QWidget *parent = nullptr);
    // Binds to a core made elsewhere (main()); it must outlive the window.
    explicit TForm1(AppCore &core, QWidget *parent = nullptr);
    ~TForm1() override;

    AbstractComPort &comPort() const { return *m_comPort; }
    Rs232Link &link() const { return *m_link; }
    TVxOneInstance *oneInstance() const { return m_oneInstance; }
    TVxFormStorage *formStorage() const { return m_formStorage; }

    // The pages of the tabs are built on their first show or first use, whichever comes first:
    // a window that opens on the "UDP" tab need not lay out the others to appear.
    ToolsPage *toolsPage();
    TerminalPage *terminalPage();
    PageTabBar *tabBar() const;
    // Brings a tab to front with the window's tab-change handling (TabIndex).
    void showTab(int index);
    TabSheet *sheet(int index) const;

    // The UDP, COM and AT panels of the status bar, and its text panel.
    StatusBarPanel *pnlUDP() const { return m_pnlUDP; }
    StatusBarPanel *Panel2() const { return m_Panel2; }
    StatusBarPanel *Panel6a() const { return m_Panel6a; }
    QLabel *statusText() const { return m_statusText; }
    StatusLamp *rs232Lamp() const { return m_Panel6; }
    StatusLamp *udpLamp() const { return m_pnlUdpStat; }
    // The UDP server's lamp: aqua while it runs, silver once it has stopped.
    void setUdpServerLamp(bool active);

    // Advances the header's activity ticker; exactly one of its three labels shows.
    void StepActivityTicker();
    int tickerStep() const;

    // Components hook the window's close query here, in the order of their creation.
    CloseQueryChain &closeQueryChain() { return m_closeChain; }

    // The host the "AT+PING" button pings (the stored one, or the default when none is
    // stored), and the shift the "AT+GMT" button asks for (the one the GMT shift list shows).
    QString pingTarget() const;
    QString gmtShift() const;
    // The STA tab's scan button follows the port.
    void setScanEnabled(bool enabled);

    AppCore &appCore() const { return *m_appCore; }
    ModuleCore &core() const { return *m_core; }
    // The user's settings store, as the window reads and writes it.
    SettingsAccess &settings() { return m_appCore->settings(); }
    ModuleConfig &config() const { return *m_config; }
    NetworkCore &network() const { return *m_network; }
    UdpPage *udpPage() const { return m_udpPage; }
    // The STA tab's network port, which a newly opened UDP link takes as its Net Port.
    QString staNetPort() const;
    ScanResults &scanResults() const { return *m_scanResults; }
    StaPage *staPage();
    ApPage *apPage();
    CommonPage *commonPage();
    ConfigSequencer &serialReader() const { return *m_serialReader; }
    // The NTP server's name and VxTimeSync1a.
    NetworkTime &networkTime() const { return *m_time; }
    TVxTimeSync &VxTimeSync1a() const;
    ProfileBackup &profileBackup() const { return *m_profileBackup; }
    int currentTab() const;
    // START, as the "RS232" group's button does with the port and baud boxes.
    void startSerialLink();
    // The baud box shows the rate the port was reopened at (after a write changed the module's).
    void showSerialBaud(const QString &baud);
    ServiceGate *serviceGate() const { return m_serviceGate; }
    // "WRITE config" and the UDP "Write config": the change list, then the write.
    WritePresenter &writes() const { return *m_writes; }
    // The ads window; null when no loadable "AdsPageAddress" is set.
    TfrmAds *adsWindow() const { return m_ads; }

signals:
    // A tab was shown (the page control's change); later features extend it.
    void tabShown(int index);
    // The STA net port and the module's WiFi password changed: the UDP tab follows them.
    void udpNetPortChanged(const QString &port);
    void udpPasswordChanged(const QString &password);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupHeader();
    void setupBand();
    void setupAbout();
    void setupTabs();
    void setupStatusBar();
    static void placeOnSheet(QWidget *sheet, QWidget *page);
    void fillLocalAddresses();
    void bindConfigModel();
    void edSTANETportChange();
    void edWiFiPasswordChange();
    void build();
    void createComponents();
    void createAdsWindow();
    void buildPage(int index);
    void buildTerminalPage();
    void buildConfigPages();
    void buildToolsPage();
    // The hints of the "AT+PING" and "AT+GMT" buttons name the target and shift of the moment.
    void refreshQuickHints();
    void readSettings();
    void handleMessage(const QString &verb);
    void PCChange(int index);

    std::unique_ptr<Ui::TForm1> m_ui;
    TerminalPage *m_terminalPage = nullptr;
    ToolsPage *m_toolsPage = nullptr;
    StatusBarPanel *m_pnlUDP = nullptr;
    StatusBarPanel *m_Panel2 = nullptr;
    StatusBarPanel *m_Panel6a = nullptr;
    QLabel *m_statusText = nullptr;
    StatusLamp *m_Panel6 = nullptr;
    StatusLamp *m_pnlUdpStat = nullptr;
    CloseQueryChain m_closeChain;
    // The window's own core and its settings, when no core was handed to it.
    std::unique_ptr<UserSettings> m_ownSettings;
    std::unique_ptr<AppCore> m_ownCore;
    AppCore *m_appCore = nullptr;
    AbstractComPort *m_comPort = nullptr;
    ProgressPresenter *m_progress = nullptr;
    WritePresenter *m_writes = nullptr;
    ModuleCore *m_core = nullptr;
    // The core's parts, for short.
    Rs232Link *m_link = nullptr;
    Rs232Panel *m_rs232Panel = nullptr;
    TVxFormStorage *m_formStorage = nullptr;
    TVxOneInstance *m_oneInstance = nullptr;
    ModuleConfig *m_config = nullptr;
    ScanResults *m_scanResults = nullptr;
    StaPage *m_staPage = nullptr;
    ApPage *m_apPage = nullptr;
    CommonPage *m_commonPage = nullptr;
    ConfigTabs *m_configTabs = nullptr;
    ConfigSequencer *m_serialReader = nullptr;
    ProfileBackup *m_profileBackup = nullptr;
    NetworkCore *m_network = nullptr;
    UdpPage *m_udpPage = nullptr;
    UdpPanel *m_udpPanel = nullptr;
    NetworkTime *m_time = nullptr;
    TfrmAds *m_ads = nullptr;
    ServiceGate *m_serviceGate = nullptr;
    bool m_scanEnabled = false;
};

} // namespace zel

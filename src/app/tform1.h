#pragma once

#include "common/closequerychain.h"
#include "common/settingsaccess.h"
#include "core/appcore.h"
#include "mainview.h"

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
class BatchPresenter;
class UdpPanel;
class TVxTimeSync;
class NetworkTime;

// The main window: header, connection band, the six tabs and the status bar. It binds the
// components and controllers to their controls and holds no protocol rule itself.
class TForm1 : public QMainWindow, public MainView
{
    Q_OBJECT

public:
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

    // MainView
    QWidget *widget() override { return this; }
    StatusBarPanel *pnlUDP() const override { return m_pnlUDP; }
    StatusBarPanel *Panel2() const override { return m_Panel2; }
    StatusBarPanel *Panel6a() const override { return m_Panel6a; }
    QLabel *statusText() const override { return m_statusText; }
    StatusLamp *Panel6() const override { return m_Panel6; }
    void setUdpServerLamp(bool active) override;
    // Exactly one of the ticker's three labels shows.
    void StepActivityTicker() override;
    // The pages of the tabs are built on their first show or first use, whichever comes first:
    // a window that opens on the "UDP" tab need not lay out the others to appear.
    TerminalPage *terminalPage() override;
    void showTab(int index) override;
    void setScanEnabled(bool enabled) override;
    void startSerialLink() override;
    QString pingTarget() const override;
    QString gmtShift() const override;
    QString staNetPort() const override;

    ToolsPage *toolsPage();
    PageTabBar *tabBar() const;
    TabSheet *sheet(int index) const;
    // The UDP server's lamp in its group's caption.
    StatusLamp *pnlUdpStat() const { return m_pnlUdpStat; }
    int tickerStep() const;

    // Components hook the window's close query here, in the order of their creation.
    CloseQueryChain &closeQueryChain() { return m_closeChain; }

    AppCore &appCore() const { return *m_appCore; }
    ModuleCore &core() const { return *m_core; }
    // The user's settings store, as the window reads and writes it.
    SettingsAccess &settings() { return m_appCore->settings(); }
    ModuleConfig &config() const { return *m_config; }
    NetworkCore &network() const { return *m_network; }
    UdpPage *udpPage() const { return m_udpPage; }
    ScanResults &scanResults() const { return *m_scanResults; }
    StaPage *staPage();
    ApPage *apPage();
    CommonPage *commonPage();
    ConfigSequencer &serialReader() const { return *m_serialReader; }
    // The NTP server's name and VxTimeSync1a.
    NetworkTime &networkTime() const { return *m_time; }
    TVxTimeSync &VxTimeSync1a() const;
    int currentTab() const;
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
    BatchPresenter *m_batch = nullptr;
    NetworkTime *m_time = nullptr;
    TfrmAds *m_ads = nullptr;
    ServiceGate *m_serviceGate = nullptr;
    bool m_scanEnabled = false;
};

} // namespace zel

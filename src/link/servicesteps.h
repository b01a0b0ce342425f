#pragma once

#include "common/scheduler.h"
#include "config/writebuilders.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zel {

class ModuleCore;

// The service window's steps, on the main window's own link, read sequencer and configuration
// record: the window shows buttons and fields and calls these. Each step names the main window's
// tab it wants in front through pageRequested().
//
// "Read Config" waits for AT mode when the module is not in it yet:
//
//   [Idle] --readConfig(), AT mode--> READ config (ServiceMode on)
//     |  \--readConfig(), port closed: START / port open: "+++"--> [Waiting] Timer1 every 500 ms
//     |                                                               |  AT mode: readConfig()
//     +<------- 41 ticks without AT mode (about 20 s), silently -------+
class ServiceSteps : public QObject
{
    Q_OBJECT

public:
    enum class Page { Terminal, Sta };
    Q_ENUM(Page)

    static constexpr Millis AtModeWaitInterval { 500 };
    // Ticks of Timer1 counted without AT mode before the wait ends: above this it stops.
    static constexpr int MaxAtModeWaitTicks = 40;

    // `startLink` opens the serial link as the main window's START does (with its port and baud
    // boxes). The core must outlive the steps.
    ServiceSteps(ModuleCore &core, Scheduler &scheduler, std::function<void()> startLink,
        QObject *parent = nullptr);
    ~ServiceSteps() override;

    // "at mode" (BitBtn9, BitBtn4, BitBtn5, BitBtn6) and "restart" (BitBtn1, BitBtn2, BitBtn3).
    void enterAtMode();
    void restart();
    // "Read Config" (Button3).
    void readConfig();
    // Step 3: "up cfg" (Button1) with the firmware server's address, "up start" (Button4),
    // "check firmware" (BitBtn8). False, sending nothing, for an address holding a line break or
    // another control character, which would end the command early.
    bool sendUpgradeUrl(const QString &address);
    void startUpgrade();
    void checkFirmware();
    // "Load DEFAULT profile" (BitBtn7): the module echoes what it receives from now on, and the
    // default profile goes into the tabs (nothing is written yet).
    void loadDefaultProfile(const QString &ntpServer);
    // "Write VORAN STA Config" (Button2): with AT mode and a configuration read once (else an
    // information box), the service station profile goes into the STA tab and is written.
    // True when the write started.
    bool writeServiceStation(const QString &ssid, const QString &key);
    // " Save CUSTOMER profiles " (Button6 "STA", Button7 "AP", Button8 "COMMON"): the tab's own
    // "WRITE config". True when the write started.
    bool writeGroup(WriteGroup group);
    // "SET AS FACTROY DEFAULTS" (Button9).
    void storeFactoryDefaults();
    // The service window closed: the answers of a running read are no longer shown, the wait
    // for AT mode ends.
    void windowClosed();

    bool waitingForAtMode() const;
    int AtModeWaitTicks() const { return m_atModeWaitTicks; }

signals:
    void pageRequested(zel::ServiceSteps::Page page);
    // The window shows an information box with this text and title.
    void informationRequested(const QString &text, const QString &title);

private:
    void Timer1Timer();
    void sendService(const QString &command);

    ModuleCore &m_core;
    std::function<void()> m_startLink;
    std::unique_ptr<Timer> m_timer1;
    int m_atModeWaitTicks = 0;
};

} // namespace zel

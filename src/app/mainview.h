#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zel {

class StatusBarPanel;
class StatusLamp;
class TerminalPage;

// What the binders of the window (the RS232 and UDP panels, the service gate) may touch of the
// main window: its status bar, its lamps, the terminal tab, the tabs themselves and a few values
// shown elsewhere. The window implements it; the binders never see the rest of it.
class MainView
{
public:
    enum TabIndex { TabUdp, TabTerminal, TabSta, TabAp, TabCommon, TabTools };

    virtual ~MainView() = default;

    // The window itself: the parent of message boxes and the context of connections.
    virtual QWidget *widget() = 0;

    // The UDP, COM and AT panels of the status bar, and its text panel.
    virtual StatusBarPanel *pnlUDP() const = 0;
    virtual StatusBarPanel *Panel2() const = 0;
    virtual StatusBarPanel *Panel6a() const = 0;
    virtual QLabel *statusText() const = 0;
    // The RS232 lamp in its group's caption.
    virtual StatusLamp *Panel6() const = 0;
    // The UDP server's lamp: aqua while it runs, silver once it has stopped.
    virtual void setUdpServerLamp(bool active) = 0;
    // Advances the header's activity ticker.
    virtual void StepActivityTicker() = 0;

    // The "Terminal" tab's page, built on first use.
    virtual TerminalPage *terminalPage() = 0;
    // Brings a tab to front with the window's tab-change handling (TabIndex).
    virtual void showTab(int index) = 0;
    // The STA tab's scan button follows the port.
    virtual void setScanEnabled(bool enabled) = 0;
    // START, as the "RS232" group's button does with the port and baud boxes.
    virtual void startSerialLink() = 0;

    // The host the "AT+PING" button pings, the shift the "AT+GMT" button asks for, and the STA
    // tab's network port (a newly opened UDP link takes it as its Net Port).
    virtual QString pingTarget() const = 0;
    virtual QString gmtShift() const = 0;
    virtual QString staNetPort() const = 0;
};

} // namespace zel

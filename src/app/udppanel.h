#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zel {

class ModuleListBinder;
class NetworkCore;
class SettingsAccess;
class MainView;
class UdpPage;

// Binds the UDP side of the core to the window: the "UDP Server" group of the header, the "UDP"
// tab, the UDP panel of the status bar and the status text. It holds no rule of the protocol.
class UdpPanel : public QObject
{
    Q_OBJECT

public:
    // The controls of the window's "UDP Server" group.
    struct Controls
    {
        QPushButton *startStop;
        QComboBox *localAddress;
        QLineEdit *rxPort;
    };

    UdpPanel(NetworkCore &network, MainView &window, UdpPage &page, SettingsAccess &settings,
        const Controls &controls);

    // The button, "Refresh" and the start-up autostart.
    void startStop();
    void refresh();
    // "Find by address" of the module list.
    void findByAddress(const QString &addresses);
    ModuleListBinder &moduleList() const { return *m_moduleList; }

private:
    void connectServer();
    void connectModuleList();
    void connectLink();
    void connectGpio();
    void connectWrite();
    void showStatus(bool active, const QString &statusText);
    void openLink(const QString &ip, const QString &name);

    NetworkCore &m_network;
    MainView &m_window;
    UdpPage &m_page;
    SettingsAccess &m_settings;
    Controls m_controls;
    ModuleListBinder *m_moduleList; // a child
};

} // namespace zel

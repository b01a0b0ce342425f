#pragma once

#include "link/linkview.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zel {

class ModuleCore;
class PortComboBox;
class Rs232Link;
class MainView;
class TerminalPage;
struct QuickCommand;

// Binds the RS232 link controller to the window: the "RS232" group, the "Terminal" tab, the
// COM and AT status panels, the status text and the cursor. It holds no rule of the link.
class Rs232Panel : public QObject
{
    Q_OBJECT

public:
    // The controls of the window's "RS232" group.
    struct Controls
    {
        QPushButton *start;
        PortComboBox *port;
        QComboBox *baud;
        QCheckBox *autoCR;
        QLabel *retryDiagnostics;
        QLabel *timeoutDiagnostics;
    };

    Rs232Panel(ModuleCore &core, MainView &window, const Controls &controls);

    // The "Terminal" tab is built when it is first needed; from then on it follows the link.
    void bindTerminal(TerminalPage *terminal);

    // START with the port and baud boxes' texts.
    void start();

    // The port box as the window opens: the port stored at the last START; with none stored (a
    // first start) the first port found, which asks the system for all its ports and so waits
    // for ensurePortChosen().
    void showStartPort(const QString &stored);
    // Puts the first port found in the box if that is still owed and the box is still empty:
    // the one point where the first start's choice is made, by the window once its first frame
    // is on the screen, or earlier by START or the drop-down.
    void ensurePortChosen();

    // Everything the view shows, applied as a whole.
    void apply(const LinkView &view);

private:
    void connectRs232Group();
    void connectTerminal();
    void quickCommand(const QuickCommand &command);
    void factoryDefaults();
    void fillPortList();
    void setBusyCursor(bool busy);

    ModuleCore &m_core;
    Rs232Link &m_link;
    MainView &m_window;
    Controls m_controls;
    TerminalPage *m_terminal = nullptr;
    bool m_busyCursor = false;
    bool m_portChoiceOwed = false;
    QString m_shownStatus;
};

} // namespace zel

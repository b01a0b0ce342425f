#pragma once

#include "link/linkview.h"

#include <QObject>

class QComboBox;

namespace zel {

class Rs232Link;
class TForm1;
class TerminalPage;
struct QuickCommand;

// Binds the RS232 link controller to the window: the "RS232" group, the "Terminal" tab, the
// COM and AT status panels, the status text and the cursor. It holds no rule of the link.
class Rs232Panel : public QObject
{
    Q_OBJECT

public:
    Rs232Panel(Rs232Link &link, TForm1 &window);

    // The "Terminal" tab is built when it is first needed; from then on it follows the link.
    void bindTerminal(TerminalPage *terminal);

    // Everything the view shows, applied as a whole.
    void apply(const LinkView &view);

private:
    void connectRs232Group();
    void connectTerminal();
    void quickCommand(const QuickCommand &command);
    void factoryDefaults();
    void fillPortList();
    void applyTerminal(const LinkView &view);
    void setBusyCursor(bool busy);

    Rs232Link &m_link;
    TForm1 &m_window;
    TerminalPage *m_terminal = nullptr;
    bool m_busyCursor = false;
};

} // namespace zel

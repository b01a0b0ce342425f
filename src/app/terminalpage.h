#pragma once

#include "config/quickcommands.h"
#include "link/linkview.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TerminalPage;
}

class QGroupBox;
class QPushButton;

namespace zel {

class TerminalView;
class TerminalBar;
class CommandLineEdit;
class Terminals;

// The "Terminal" tab: the serial log, the typed and raw sends, the link buttons and the three
// groups of one-click queries.
class TerminalPage : public QWidget
{
    Q_OBJECT

public:
    explicit TerminalPage(QWidget *parent = nullptr);
    ~TerminalPage() override;

    TerminalView *terminal() const;
    TerminalBar *terminalBar() const;
    CommandLineEdit *commandLine() const;
    // The log, its switches, the history and the log file of the core's serial terminal.
    void bindTerminal(Terminals &terminals);
    QGroupBox *commandGroup(QuickCommand::Group group) const;
    QPushButton *quickButton(const QString &objectName) const;

    // Fills in the ping target and GMT shift where a button's hint names them.
    void setHintContext(const QString &pingTarget, const QString &gmtShift);
    // Enables a group's controls and gives it a colour (a tint of it on a dark palette), or
    // disables it in the window colour.
    static void setGroupActive(QGroupBox *group, bool active, const QColor &colour);
    // The groups and sends as the serial link's state allows them.
    void applyLinkView(const LinkView &view);

signals:
    void quickCommandClicked(const QuickCommand &command);
    void atModeClicked(); // Button3
    void transparentModeClicked(); // Button4
    void restartClicked(); // Button7
    void factoryDefaultsClicked(); // Button23
    void readConfigClicked(); // Button26
    // A typed line to send with CR (Button8 or Enter), and a raw string without (btnSendString).
    void lineEntered(const QString &text);
    void rawStringEntered(const QString &text);

private:
    void createQuickButtons();
    void connectButtons();

    std::unique_ptr<Ui::TerminalPage> m_ui;
};

} // namespace zel

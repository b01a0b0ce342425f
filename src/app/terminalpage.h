#pragma once

#include "config/quickcommands.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TerminalPage;
}

class QGroupBox;
class QPushButton;

namespace zel {

class TerminalView;

// The "Terminal" tab: the serial log, the typed and raw sends, the link buttons and the three
// groups of one-click queries.
class TerminalPage : public QWidget
{
    Q_OBJECT

public:
    explicit TerminalPage(QWidget *parent = nullptr);
    ~TerminalPage() override;

    Ui::TerminalPage *ui() const { return m_ui.get(); }
    TerminalView *terminal() const;
    QGroupBox *commandGroup(QuickCommand::Group group) const;
    QPushButton *quickButton(const QString &objectName) const;

    // Fills in the ping target and GMT shift where a button's hint names them.
    void setHintContext(const QString &pingTarget, const QString &gmtShift);
    // Enables a group's controls and gives it a colour, or disables it in the window colour.
    static void setGroupActive(QGroupBox *group, bool active, const QColor &colour);

signals:
    void quickCommandClicked(const QuickCommand &command);

private:
    void createQuickButtons();

    std::unique_ptr<Ui::TerminalPage> m_ui;
};

} // namespace zel

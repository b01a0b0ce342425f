#include "terminalpage.h"

#include "commandlineedit.h"
#include "config/terminallog.h"
#include "core/terminals.h"
#include "fonts.h"
#include "terminalbar.h"
#include "terminalbinding.h"
#include "terminalview.h"
#include "ui_terminalpage.h"
#include "uihelpers.h"
#include "windows/owncolours.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

namespace {
constexpr int QuickButtonColumns = 2;
}

TerminalPage::TerminalPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TerminalPage>())
{
    m_ui->setupUi(this);
    const QFont entry = designFont(QStringLiteral("Consolas"), 15);
    m_ui->Edit1a->setFont(entry);
    m_ui->edSendString->setFont(entry);
    // The palette's placeholder colour, also after the desktop's palette changes.
    m_ui->lbCommandHint->setForegroundRole(QPalette::PlaceholderText);
    m_ui->TerminalWin->setLineFont(
        QString::fromLatin1(LinkStyle::TerminalFont), LinkStyle::TerminalFontSize);
    createQuickButtons();
    connectButtons();
    // The one-click queries are made here, after the form's own order was set.
    SetTabChain(TabStopsByLayout(this));
}

// The complete Ui::TerminalPage is known only here, and unique_ptr needs it to delete the form.
TerminalPage::~TerminalPage() = default;

void TerminalPage::connectButtons()
{
    connect(m_ui->Button3, &QPushButton::clicked, this, &TerminalPage::atModeClicked);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TerminalPage::transparentModeClicked);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TerminalPage::restartClicked);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TerminalPage::factoryDefaultsClicked);
    connect(m_ui->Button26, &QPushButton::clicked, this, &TerminalPage::readConfigClicked);
    connect(m_ui->Button24, &QPushButton::clicked, m_ui->TerminalWin, &TerminalView::clearLog);
    connect(m_ui->Button8, &QPushButton::clicked, this, [this] {
        m_ui->Edit1a->commit();
        emit lineEntered(m_ui->Edit1a->text());
    });
    connect(m_ui->Edit1a, &QLineEdit::returnPressed, m_ui->Button8, &QPushButton::click);
    connect(m_ui->btnSendString, &QPushButton::clicked, this,
        [this] { emit rawStringEntered(m_ui->edSendString->text()); });
}

TerminalView *TerminalPage::terminal() const
{
    return m_ui->TerminalWin;
}

TerminalBar *TerminalPage::terminalBar() const
{
    return m_ui->tbTerminal;
}

CommandLineEdit *TerminalPage::commandLine() const
{
    return m_ui->Edit1a;
}

void TerminalPage::bindTerminal(Terminals &terminals)
{
    new TerminalBinding(terminals,
        { terminals.serialLog(), terminals.serialLogFile(), terminals.serialHistory() },
        { m_ui->TerminalWin, m_ui->tbTerminal, m_ui->Edit1a, m_ui->lbCommandHint, this }, this);
}

QGroupBox *TerminalPage::commandGroup(QuickCommand::Group group) const
{
    switch (group) {
    case QuickCommand::Group::Common:
        return m_ui->grCommonAT;
    case QuickCommand::Group::Sta:
        return m_ui->grStaAT;
    case QuickCommand::Group::Ap:
        return m_ui->grApAT;
    }
    // Reached only by a value outside the three groups; the callers use the result without a null
    // test, so a new group needs a case here.
    return nullptr;
}

QPushButton *TerminalPage::quickButton(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

void TerminalPage::createQuickButtons()
{
    QHash<QGroupBox *, int> placed;
    for (const QuickCommand &command : quickCommands()) {
        QGroupBox *group = commandGroup(command.group);
        auto *button = new QPushButton(command.shownCaption(), group);
        button->setObjectName(command.objectName);
        button->setToolTip(command.hintText(QString(), QString()));
        const int index = placed[group]++;
        static_cast<QGridLayout *>(group->layout())
            ->addWidget(button, index / QuickButtonColumns, index % QuickButtonColumns);
        connect(button, &QPushButton::clicked, this,
            [this, &command] { emit quickCommandClicked(command); });
    }
    for (QGroupBox *group : { m_ui->grCommonAT, m_ui->grStaAT, m_ui->grApAT })
        setGroupActive(group, false, {});
}

// Replaces the plain hints set at creation with texts for the given ping target and GMT shift. It
// has to be called again when either changes, as the tooltips are stored as finished text.
void TerminalPage::setHintContext(const QString &pingTarget, const QString &gmtShift)
{
    for (const QuickCommand &command : quickCommands()) {
        if (QPushButton *button = quickButton(command.objectName))
            button->setToolTip(command.hintText(pingTarget, gmtShift));
    }
}

void TerminalPage::applyLinkView(const LinkView &view)
{
    const auto colour = [](std::optional<Rgb> rgb) {
        const Rgb c = rgb.value_or(Rgb {});
        return QColor(c.red, c.green, c.blue);
    };
    setGroupActive(m_ui->grTerminal, view.terminalEnabled, colour(view.terminalGroupColour()));
    // The log stays readable, searchable, savable and clearable while the port is closed: it
    // holds what happened up to the close.
    m_ui->TerminalWin->setEnabled(true);
    m_ui->tbTerminal->setEnabled(true);
    m_ui->Button24->setEnabled(true);
    m_ui->edSendString->setEnabled(view.sendStringEnabled);
    m_ui->btnSendString->setEnabled(view.sendStringEnabled);
    const auto group = [&](QuickCommand::Group g, std::optional<Rgb> rgb) {
        setGroupActive(commandGroup(g), view.commandGroupsEnabled, colour(rgb));
    };
    group(QuickCommand::Group::Common, view.commonGroupColour());
    group(QuickCommand::Group::Sta, view.staGroupColour());
    group(QuickCommand::Group::Ap, view.apGroupColour());
}

void TerminalPage::setGroupActive(QGroupBox *group, bool active, const QColor &colour)
{
    EnableChildren(group, active);
    setTint(group, QPalette::Window, active ? colour : QColor());
}

} // namespace zel

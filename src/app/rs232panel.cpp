#include "rs232panel.h"

#include "components/tvxcomport.h"
#include "config/destructiveactions.h"
#include "config/modulesession.h"
#include "config/quickcommands.h"
#include "lamp.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "portcombobox.h"
#include "statuspanel.h"
#include "terminalpage.h"
#include "terminalview.h"
#include "tform1.h"
#include "uihelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace zel {

namespace {

QColor toColor(Rgb rgb)
{
    return { rgb.red, rgb.green, rgb.blue };
}

void showLamp(StatusLamp *lamp, Lamp state)
{
    switch (state) {
    case Lamp::Yellow:
        lamp->setState(Qt::yellow, QStringLiteral("port open"));
        return;
    case Lamp::LimeGreen:
        lamp->setState(QColor(0, 255, 0), QStringLiteral("AT command mode"));
        return;
    case Lamp::Grey:
        break;
    }
    lamp->setState(Qt::gray, QStringLiteral("closed"));
}

void applyPanel(StatusBarPanel *panel, const StatusPanel &state)
{
    panel->setHighlighted(state.white);
    panel->label()->setText(state.caption);
    panel->label()->setEnabled(state.labelEnabled);
    SetStatusIcon(StatusImageList::instance(), int(state.icon), panel);
}

} // namespace

Rs232Panel::Rs232Panel(ModuleCore &core, TForm1 &window, const Controls &controls)
    : QObject(&window)
    , m_core(core)
    , m_link(core.link())
    , m_window(window)
    , m_controls(controls)
{
    connect(&m_link, &Rs232Link::viewChanged, this, &Rs232Panel::apply);
    connect(&core.session(), &ModuleSession::moduleBusyChanged, this, &Rs232Panel::setBusyCursor);
    // A line for a terminal nobody has opened yet builds it: the log must be complete when the
    // user looks.
    connect(&m_link, &Rs232Link::terminalLine, this, [this](const QString &text) {
        m_window.terminalPage()->terminal()->appendLine(text, toColor(LinkStyle::TerminalText),
            QString::fromLatin1(LinkStyle::TerminalFont), LinkStyle::TerminalFontSize);
    });
    connect(&m_link, &Rs232Link::terminalCleared, this, [this] {
        if (m_terminal)
            m_terminal->terminal()->clear();
    });
    connect(&m_link, &Rs232Link::activityTick, &m_window, &TForm1::StepActivityTicker);
    connect(&m_link, &Rs232Link::replyParserFailed, this,
        [](const QString &message) { ShowError(message, QStringLiteral("Error")); });
    connectRs232Group();
    apply(m_link.view());
}

void Rs232Panel::bindTerminal(TerminalPage *terminal)
{
    m_terminal = terminal;
    connectTerminal();
    m_terminal->applyLinkView(m_link.view());
}

void Rs232Panel::connectRs232Group()
{
    connect(m_controls.start, &QPushButton::clicked, this, &Rs232Panel::start);
    connect(m_controls.autoCR, &QCheckBox::clicked, &m_link, &Rs232Link::setAutoCR);
    connect(m_controls.port, &PortComboBox::aboutToDropDown, this, &Rs232Panel::fillPortList);
}

void Rs232Panel::start()
{
    m_link.btnStartClick(m_controls.port->currentText(), m_controls.baud->currentText());
}

void Rs232Panel::fillPortList()
{
    QComboBox *box = m_controls.port;
    const QString typed = box->currentText();
    box->clear();
    if (auto *port = qobject_cast<TVxComPort *>(&m_link.port())) {
        for (const ComPortEntry &entry : port->AvailableComPortEntries()) {
            box->addItem(entry.name);
            box->setItemData(box->count() - 1, entry.description, Qt::ToolTipRole);
        }
    } else {
        box->addItems(m_link.port().AvailableComPorts());
    }
    // Replacing the items must not lose what the user typed.
    box->setCurrentText(typed);
}

void Rs232Panel::connectTerminal()
{
    connect(m_terminal, &TerminalPage::atModeClicked, &m_link, &Rs232Link::requestAtMode);
    connect(m_terminal, &TerminalPage::transparentModeClicked, &m_link,
        &Rs232Link::requestTransparentMode);
    connect(m_terminal, &TerminalPage::restartClicked, &m_link, &Rs232Link::restartModule);
    connect(m_terminal, &TerminalPage::factoryDefaultsClicked, this, &Rs232Panel::factoryDefaults);
    connect(m_terminal, &TerminalPage::lineEntered, this,
        [this](const QString &text) { m_link.sendDirect(text, QString(), true); });
    // The end marker of a raw send is never used: packet mode has none.
    connect(m_terminal, &TerminalPage::rawStringEntered, this,
        [this](const QString &text) { m_link.sendDirect(text, QStringLiteral(">"), false); });
    connect(m_terminal, &TerminalPage::quickCommandClicked, this, &Rs232Panel::quickCommand);
}

void Rs232Panel::quickCommand(const QuickCommand &command)
{
    const QString text = command.commandText(m_window.pingTarget(), m_window.gmtShift());
    if (command.kind == QuickCommand::Kind::Scan)
        m_link.RS232SendString(text, command.endMarker, true);
    else
        m_link.sendDirect(text, command.endMarker, true);
}

void Rs232Panel::factoryDefaults()
{
    const DestructiveActions::Question &question = DestructiveActions::FactoryDefaults;
    if (AskDestructive(QLatin1String(question.text), QLatin1String(question.caption)))
        m_core.restoreFactoryDefaults();
}

void Rs232Panel::apply(const LinkView &view)
{
    showLamp(m_window.rs232Lamp(), view.lamp);
    applyPanel(m_window.Panel2(), view.comPanel);
    applyPanel(m_window.Panel6a(), view.atPanel);
    m_controls.start->setText(view.startCaption);
    m_window.statusText()->setText(view.statusText);
    // An error with its advice is longer than the status bar is wide.
    m_window.statusText()->setToolTip(view.statusText);
    m_controls.retryDiagnostics->setText(view.retryTimerText);
    m_controls.timeoutDiagnostics->setText(view.timeoutTimerText);
    SetCheckedSilently(m_controls.autoCR, view.autoCR);
    if (m_terminal)
        m_terminal->applyLinkView(view);
    m_window.setScanEnabled(view.scanEnabled);
}

void Rs232Panel::setBusyCursor(bool busy)
{
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zel

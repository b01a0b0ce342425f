/*
 * Joins the serial link to the main window's controls and the terminal page. What the user does
 * goes from the buttons and the terminal to the link, or to the core for a factory reset. The
 * link's state comes back as a whole LinkView, which apply() spreads over the lamp, the status
 * panels, the controls and the terminal. The terminal page is added after construction with
 * bindTerminal(), so apply() also has to work without one.
 */
#include "rs232panel.h"

#include "components/tvxcomport.h"
#include "config/destructiveactions.h"
#include "config/modulesession.h"
#include "config/quickcommands.h"
#include "lamp.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "mainview.h"
#include "portcombobox.h"
#include "statuspanel.h"
#include "terminalpage.h"
#include "terminalview.h"
#include "uihelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace zel {

namespace {

void showLamp(StatusLamp *lamp, Lamp state)
{
    switch (state) {
    case Lamp::Yellow:
        lamp->setState(Qt::yellow, Rs232Panel::tr("port open"));
        return;
    case Lamp::LimeGreen:
        lamp->setState(QColor(0, 255, 0), Rs232Panel::tr("AT command mode"));
        return;
    case Lamp::Grey:
        break;
    }
    // Grey shares this ending with any value the switch does not name, so the lamp is set in every
    // case.
    lamp->setState(Qt::gray, Rs232Panel::tr("closed"));
}

void applyPanel(StatusBarPanel *panel, const StatusPanel &state)
{
    panel->setHighlighted(state.white);
    panel->label()->setText(state.caption);
    panel->label()->setEnabled(state.labelEnabled);
    SetStatusIcon(StatusImageList::instance(), int(state.icon), panel);
}

} // namespace

// Core, link and window are held by reference and have to outlive the panel, which is itself a
// child of the window's widget.
Rs232Panel::Rs232Panel(ModuleCore &core, MainView &window, const Controls &controls)
    : QObject(window.widget())
    , m_core(core)
    , m_link(core.link())
    , m_window(window)
    , m_controls(controls)
{
    connect(&m_link, &Rs232Link::viewChanged, this, &Rs232Panel::apply);
    connect(&core.session(), &ModuleSession::moduleBusyChanged, this, &Rs232Panel::setBusyCursor);
    connect(&m_link, &Rs232Link::activityTick, m_window.widget(),
        [this] { m_window.StepActivityTicker(); });
    connect(&m_link, &Rs232Link::replyParserFailed, this,
        [](const QString &message) { ShowError(message, tr("Error")); });
    connectRs232Group();
    // viewChanged reports later changes only, so the present state is shown once by hand.
    apply(m_link.view());
}

// Needs a page that is not null, and one call for each page: binding the same page twice would
// double its connections, and a typed line would be sent twice. The view is applied at once
// because the page missed the earlier ones.
void Rs232Panel::bindTerminal(TerminalPage *terminal)
{
    m_terminal = terminal;
    connectTerminal();
    m_terminal->applyLinkView(m_link.view());
}

void Rs232Panel::connectRs232Group()
{
    connect(m_controls.start, &QPushButton::clicked, this, &Rs232Panel::start);
    // QCheckBox::clicked comes from the user's clicks and not from setting the box in code, so
    // showing the link's own state in apply() does not come back here as a command.
    connect(m_controls.autoCR, &QCheckBox::clicked, &m_link, &Rs232Link::setAutoCR);
    // The signal is sent before the list opens, so the ports are looked up afresh for each
    // drop-down.
    connect(m_controls.port, &PortComboBox::aboutToDropDown, this, &Rs232Panel::fillPortList);
}

void Rs232Panel::start()
{
    // Takes the texts of the boxes, not the chosen rows, so a device path typed by hand works like
    // one from the list.
    m_link.btnStartClick(m_controls.port->currentText(), m_controls.baud->currentText());
}

void Rs232Panel::fillPortList()
{
    m_controls.port->refill(m_link.port());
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
    // The ping target and time shift are read from the window at the click, so the command uses
    // what is entered there now.
    const QString text = command.commandText(m_window.pingTarget(), m_window.gmtShift());
    // A scan goes out through RS232SendString, the other kinds through sendDirect; both get the
    // command's own end marker.
    if (command.kind == QuickCommand::Kind::Scan)
        m_link.RS232SendString(text, command.endMarker, true);
    else
        m_link.sendDirect(text, command.endMarker, true);
}

void Rs232Panel::factoryDefaults()
{
    const DestructiveActions::Question &question = DestructiveActions::FactoryDefaults;
    // The core is asked to reset only after the user has agreed; otherwise nothing is sent.
    if (AskDestructive(question.shownText(), question.shownCaption()))
        m_core.restoreFactoryDefaults();
}

// Safe to repeat with the same view: the controls are simply set again, and the status text is
// skipped when the link has nothing new to say.
void Rs232Panel::apply(const LinkView &view)
{
    showLamp(m_window.Panel6(), view.lamp);
    applyPanel(m_window.Panel2(), view.comPanel);
    applyPanel(m_window.Panel6a(), view.atPanel);
    // Qt reads the ampersand as the shortcut mark, so the caption "Start" becomes "&Start"; the
    // view's caption must therefore come without one.
    m_controls.start->setText(QLatin1Char('&') + view.startCaption); // Alt+S
    // Only news of the link: the status text may be saying how a read ended meanwhile.
    if (view.statusText != m_shownStatus) {
        // Remembers the link's last text rather than what the label shows, since other code writes
        // to that label as well. If a read's summary stands there and the link repeats its old
        // text, the summary stays.
        m_shownStatus = view.statusText;
        m_window.statusText()->setText(view.statusText);
        // An error with its advice is longer than the status bar is wide.
        m_window.statusText()->setToolTip(view.statusText);
    }
    m_controls.retryDiagnostics->setText(view.retryTimerText);
    m_controls.timeoutDiagnostics->setText(view.timeoutTimerText);
    SetCheckedSilently(m_controls.autoCR, view.autoCR);
    // There is no terminal yet when the constructor calls this; bindTerminal() catches up with the
    // current view.
    if (m_terminal)
        m_terminal->applyLinkView(view);
    m_window.setScanEnabled(view.scanEnabled);
}

void Rs232Panel::setBusyCursor(bool busy)
{
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Without
    // this test, busy reported twice and then idle once would leave the wait cursor on.
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zel

#include "rs232panel.h"

#include "components/tvxcomport.h"
#include "config/quickcommands.h"
#include "lamp.h"
#include "link/rs232link.h"
#include "portcombobox.h"
#include "statuspanel.h"
#include "terminalpage.h"
#include "terminalview.h"
#include "tform1.h"
#include "ui_terminalpage.h"
#include "ui_tform1.h"
#include "uihelpers.h"

#include <QApplication>
#include <QLabel>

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

Rs232Panel::Rs232Panel(Rs232Link &link, TForm1 &window)
    : QObject(&window)
    , m_link(link)
    , m_window(window)
{
    connect(&m_link, &Rs232Link::viewChanged, this, &Rs232Panel::apply);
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
    applyTerminal(m_link.view());
}

void Rs232Panel::connectRs232Group()
{
    Ui::TForm1 *ui = m_window.ui();
    connect(ui->btnStart, &QPushButton::clicked, this, [this, ui] {
        m_link.btnStartClick(ui->ComboBox1->currentText(), ui->ComboBox4->currentText());
    });
    connect(ui->CheckBox4, &QCheckBox::clicked, &m_link, &Rs232Link::setAutoCR);
    connect(ui->ComboBox1, &PortComboBox::aboutToDropDown, this, &Rs232Panel::fillPortList);
}

void Rs232Panel::fillPortList()
{
    QComboBox *box = m_window.ui()->ComboBox1;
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
    Ui::TerminalPage *ui = m_terminal->ui();
    connect(ui->Button3, &QPushButton::clicked, &m_link, &Rs232Link::requestAtMode);
    connect(ui->Button4, &QPushButton::clicked, &m_link, &Rs232Link::requestTransparentMode);
    connect(ui->Button7, &QPushButton::clicked, &m_link, &Rs232Link::restartModule);
    connect(ui->Button23, &QPushButton::clicked, this, &Rs232Panel::factoryDefaults);
    connect(ui->Button24, &QPushButton::clicked, m_terminal->terminal(), &TerminalView::clear);
    connect(ui->Button8, &QPushButton::clicked, this,
        [this, ui] { m_link.sendDirect(ui->Edit1a->text(), QString(), true); });
    connect(ui->Edit1a, &QLineEdit::returnPressed, ui->Button8, &QPushButton::click);
    // The end marker of a raw send is never used: packet mode has none.
    connect(ui->btnSendString, &QPushButton::clicked, this,
        [this, ui] { m_link.sendDirect(ui->edSendString->text(), QStringLiteral(">"), false); });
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
    if (AskYesNo(QStringLiteral("Are you sure ?"),
            QStringLiteral("Reset WIFI module to factory defaults"))
        == QMessageBox::Yes)
        m_link.sendDirect(QStringLiteral("AT+RELD"), QString(), true);
}

void Rs232Panel::apply(const LinkView &view)
{
    Ui::TForm1 *ui = m_window.ui();
    showLamp(m_window.rs232Lamp(), view.lamp);
    applyPanel(m_window.Panel2(), view.comPanel);
    applyPanel(m_window.Panel6a(), view.atPanel);
    ui->btnStart->setText(view.startCaption);
    m_window.statusText()->setText(view.statusText);
    // An error with its advice is longer than the status bar is wide.
    m_window.statusText()->setToolTip(view.statusText);
    ui->lbDiag1->setText(view.retryTimerText);
    ui->lbDiag2->setText(view.timeoutTimerText);
    SetCheckedSilently(ui->CheckBox4, view.autoCR);
    if (m_terminal)
        applyTerminal(view);
    m_window.setScanEnabled(view.scanEnabled);
    setBusyCursor(view.busyCursor);
}

void Rs232Panel::applyTerminal(const LinkView &view)
{
    Ui::TerminalPage *term = m_terminal->ui();
    TerminalPage::setGroupActive(term->grTerminal, view.terminalEnabled,
        toColor(view.terminalGroupColour().value_or(Rgb {})));
    term->edSendString->setEnabled(view.sendStringEnabled);
    term->btnSendString->setEnabled(view.sendStringEnabled);
    const auto group = [&](QuickCommand::Group g, std::optional<Rgb> colour) {
        TerminalPage::setGroupActive(m_terminal->commandGroup(g), view.commandGroupsEnabled,
            toColor(colour.value_or(Rgb {})));
    };
    group(QuickCommand::Group::Common, view.commonGroupColour());
    group(QuickCommand::Group::Sta, view.staGroupColour());
    group(QuickCommand::Group::Ap, view.apGroupColour());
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

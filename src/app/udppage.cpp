#include "udppage.h"

#include "commandlineedit.h"
#include "common/appsettings.h"
#include "config/terminallog.h"
#include "core/terminals.h"
#include "fonts.h"
#include "gpiopage.h"
#include "groupchoicebox.h"
#include "modulelistpanel.h"
#include "terminalbar.h"
#include "terminalbinding.h"
#include "terminalview.h"
#include "ui_udppage.h"
#include "uihelpers.h"
#include "windows/owncolours.h"

#include <QTabWidget>

namespace zel {

namespace {

const QColor NetPortMissing(255, 215, 215);
// The UDP terminal's lines are smaller than the serial one's: its panel is narrower.
constexpr int UdpTerminalPointSize = 8;

// The last control before `widget` in the focus chain that takes the focus.
QWidget *focusableBefore(QWidget *widget)
{
    for (QWidget *w = widget->previousInFocusChain(); w && w != widget;
         w = w->previousInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            return w;
    }
    return nullptr;
}

} // namespace

UdpPage::UdpPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::UdpPage>())
{
    m_ui->setupUi(this);
    setupModuleList();
    setupLink();
    connect(m_ui->pcUdp, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_ui->pcUdp->widget(index) == m_ui->tsGpio)
            gpioPage();
    });
}

UdpPage::~UdpPage() = default;

TerminalView *UdpPage::terminal() const
{
    return m_ui->TerminalUDP;
}

void UdpPage::bindTerminal(Terminals &terminals)
{
    new TerminalBinding(terminals,
        { terminals.udpLog(), terminals.udpLogFile(), terminals.udpHistory() },
        { m_ui->TerminalUDP, m_ui->tbUdpTerminal, m_ui->Edit1, m_ui->lbUdpCommandHint,
            m_ui->Panel11 },
        this);
}

void UdpPage::setupModuleList()
{
    ModuleListPanel *list = m_ui->ModuleList;
    connect(list, &ModuleListPanel::moduleActivated, this, &UdpPage::moduleActivated);
    connect(list, &ModuleListPanel::resetRequested, this, [this](const QString &ip) {
        if (netPort().trimmed().isEmpty())
            markNetPortMissing();
        else
            emit resetRequested(ip);
    });
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &UdpPage::refreshClicked);
    connect(m_ui->btnReadConfigByUDP, &QPushButton::clicked, this, &UdpPage::readConfigClicked);
    setupWriteGroups();
}

void UdpPage::setupWriteGroups()
{
    m_ComboBox2 = new GroupChoiceBox(this);
    m_ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    m_ComboBox2->setAccessibleName(tr("Groups to write"));
    m_ComboBox2->setToolTip(tr("Tick the groups that \"Write config\" sends"));
    m_ComboBox2->setMinimumWidth(96);
    m_ComboBox2->setEnabled(false);
    m_ui->layUdpConfig->insertWidget(
        m_ui->layUdpConfig->indexOf(m_ui->btnWriteUdpConfig), m_ComboBox2);
    connect(m_ComboBox2, &GroupChoiceBox::itemPicked, this, &UdpPage::writeGroupPicked);
    connect(m_ui->btnWriteUdpConfig, &QPushButton::clicked, this, &UdpPage::writeConfigClicked);
}

void UdpPage::setWriteGroups(const QStringList &names)
{
    m_ComboBox2->clear();
    m_ComboBox2->addItems(names);
}

void UdpPage::showWriteGroupSelected(int index, bool selected)
{
    m_ComboBox2->setFlag(index, selected);
}

void UdpPage::setupLink()
{
    QFont bold = m_ui->lbActName->font();
    bold.setBold(true);
    m_ui->lbActName->setFont(bold);
    setTextColour(m_ui->lbActName, Qt::red);
    m_ui->Edit3->setFont(bold);
    setTextColour(m_ui->Edit3, Qt::blue);
    m_ui->Edit1->setFont(designFont(QStringLiteral("Consolas"), 13));
    m_ui->TerminalUDP->setLineFont(QStringLiteral("Consolas"), UdpTerminalPointSize);
    // The palette's placeholder colour, also after the desktop's palette changes.
    m_ui->lbUdpCommandHint->setForegroundRole(QPalette::PlaceholderText);
    setTextColour(m_ui->lbSendTo, Qt::gray);
    m_ui->Gauge1->setMaximum(CountdownMaximum);
    m_ui->layGauge->setAlignment(m_ui->lbUdpTimeout, Qt::AlignHCenter);
    m_ui->lbActiveIp->setEnabled(false);
    m_ui->Edit3->setEnabled(false);

    connect(m_ui->Edit3, &QLineEdit::textChanged, this, &UdpPage::activeIpTextChanged);
    connect(m_ui->edUdpTxPort, &QLineEdit::textChanged, this, [this](const QString &text) {
        setTint(m_ui->edUdpTxPort, QPalette::Base, QColor());
        emit netPortChanged(text);
    });
    m_ui->edUdpPass->setText(AppSettings::UdpDefaultPassword.read());
    m_ui->BitBtn2->setToolTip(QStringLiteral("UdpSend('x.x.x.255', 48899, '%1')")
                                  .arg(AppSettings::UdpDefaultPassword.read()));
    connect(m_ui->Button35, &QPushButton::clicked, this,
        [this] { m_ui->edUdpPass->setText(AppSettings::UdpDefaultPassword.read()); });
    connect(m_ui->CheckBox7, &QCheckBox::clicked, this, &UdpPage::maintainUdpClicked);
    connect(m_ui->Button38, &QPushButton::clicked, m_ui->TerminalUDP, &TerminalView::clearLog);
    const auto send = [this] {
        m_ui->Edit1->commit();
        emit sendClicked(m_ui->Edit1->text());
    };
    connect(m_ui->Button30, &QPushButton::clicked, this, send);
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, send);
}

GpioPage *UdpPage::gpioPage()
{
    if (!m_gpio)
        buildGpioPage();
    return m_gpio;
}

void UdpPage::buildGpioPage()
{
    m_gpio = new GpioPage(m_ui->tsGpio);
    m_ui->layGpioPage->addWidget(m_gpio);
    // A page added to a sheet on screen must be there at the next paint.
    m_gpio->show();
    m_gpio->setTargetEnabled(m_hasTarget);
    // Where the page's controls would stand had they been made with the tab: after the module
    // list's, before the link panel's on the right.
    const QList<QWidget *> &stops = m_gpio->tabStops();
    if (QWidget *before = focusableBefore(m_ui->tsGpio); before && !stops.isEmpty())
        setTabOrder(before, stops.first());
    SetTabChain(stops);
    emit gpioPageBuilt(m_gpio);
}

void UdpPage::activeIpTextChanged(const QString &text)
{
    m_hasTarget = !text.trimmed().isEmpty();
    // A page not built yet takes the state when it is.
    if (m_gpio)
        m_gpio->setTargetEnabled(m_hasTarget);
    m_ui->btnReadConfigByUDP->setEnabled(m_hasTarget);
    m_ui->btnWriteUdpConfig->setEnabled(m_hasTarget);
    m_ComboBox2->setEnabled(m_hasTarget);
    emit activeIpChanged(text);
}

ModuleListPanel *UdpPage::moduleList() const
{
    return m_ui->ModuleList;
}

void UdpPage::showActiveModule(const QString &ip, const QString &name)
{
    m_ui->Edit3->setText(ip);
    m_ui->lbActiveIp->setEnabled(true);
    m_ui->Edit3->setEnabled(true);
    m_ui->lbActName->setText(name);
}

QString UdpPage::netPort() const
{
    return m_ui->edUdpTxPort->text();
}

QString UdpPage::password() const
{
    return m_ui->edUdpPass->text();
}

void UdpPage::setNetPort(const QString &port)
{
    m_ui->edUdpTxPort->setText(port);
}

void UdpPage::setPassword(const QString &password)
{
    m_ui->edUdpPass->setText(password);
}

void UdpPage::setMaintainUdp(bool maintain)
{
    SetCheckedSilently(m_ui->CheckBox7, maintain);
}

void UdpPage::showCountdown(int seconds)
{
    const int shown = qMax(0, seconds);
    m_ui->Gauge1->setProgress(shown);
    holdCountdownLabelSize();
    m_ui->lbUdpTimeout->setText(tr("%1 sec").arg(shown));
    setTextColour(m_ui->lbUdpTimeout, seconds > 0 && seconds < 16 ? QColor(Qt::red) : QColor());
}

// The countdown's text changes every second. A label whose size follows its text asks the
// whole window for a new layout each time, and the window repaints its tab bar with it: one of
// a fixed size, wide enough for any count, asks nothing.
void UdpPage::holdCountdownLabelSize()
{
    QLabel *label = m_ui->lbUdpTimeout;
    if (label->font() == m_countdownFont)
        return;
    m_countdownFont = label->font();
    // Room for three digits, more than any count needs.
    const int width = label->fontMetrics().horizontalAdvance(tr("%1 sec").arg(888))
        + 2 * (label->margin() + label->frameWidth());
    label->setFixedSize(width, label->sizeHint().height());
}

void UdpPage::markNetPortMissing()
{
    setTint(m_ui->edUdpTxPort, QPalette::Base, NetPortMissing);
    m_ui->edUdpTxPort->setFocus();
}

void UdpPage::showSentTo(const QString &ip)
{
    m_ui->lbSendTo->setText(tr("send to: %1").arg(ip));
}

} // namespace zel

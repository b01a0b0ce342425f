#include "udppage.h"

#include "commandlineedit.h"
#include "common/appsettings.h"
#include "config/terminallog.h"
#include "core/terminals.h"
#include "fonts.h"
#include "groupchoicebox.h"
#include "modulelistpanel.h"
#include "noticebar.h"
#include "terminalbar.h"
#include "terminalbinding.h"
#include "terminalview.h"
#include "ui_udppage.h"
#include "uihelpers.h"
#include "windows/owncolours.h"

#include <QStyleOptionGroupBox>

namespace zel {

namespace {

const QColor NetPortMissing(255, 215, 215);
// The UDP terminal's lines are smaller than the serial one's: its panel is narrower.
constexpr int UdpTerminalPointSize = 8;

} // namespace

UdpPage::UdpPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::UdpPage>())
{
    m_ui->setupUi(this);
    setupModuleList();
    setupGpio();
    setupLink();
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

void UdpPage::setupGpio()
{
    m_ui->Button43->setToolTip(QStringLiteral("gpio 11 get\r\ngpio 12 get\r\ngpio 18 get\r\n\r\n")
        + tr("Module should be in \"UDP Server mode\""));
    m_ui->Button41->setToolTip(QStringLiteral("GPIO 11 SET\r\nGPIO 12 SET\r\nGPIO 18 SET"));
    m_ui->Button42->setToolTip(QStringLiteral("PWM 11 SET\r\nPWM 12 SET\r\nPWM 18 SET"));
    m_ui->btnGpioON->setToolTip(QStringLiteral("AT+TMODE=pwm\r\nAT+LPTIO=off\r\nAT+Z"));
    m_ui->btnGpioOFF->setToolTip(QStringLiteral("AT+TMODE=throughput\r\nAT+LPTIO=on\r\nAT+Z"));
    m_ui->cbxPwmFreq->addItems(GpioCommands::frequencyCaptions());
    m_ui->cbxPwmFreq->setCurrentIndex(GpioCommands::DefaultFrequencyIndex);

    // The PWM switch sits in the blank start of its group's caption.
    auto *pwmBox = new QCheckBox(m_ui->grGpioPwm);
    pwmBox->setObjectName(QStringLiteral("cbxGpioPWM"));
    pwmBox->setAccessibleName(tr("enable GPIO PWM"));
    pwmBox->setEnabled(false);
    pwmBox->adjustSize();
    QStyleOptionGroupBox option;
    option.initFrom(m_ui->grGpioPwm);
    option.text = m_ui->grGpioPwm->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect label = m_ui->grGpioPwm->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, m_ui->grGpioPwm);
    pwmBox->move(label.left() + 2, label.center().y() - pwmBox->height() / 2);
    connect(pwmBox, &QCheckBox::clicked, this, &UdpPage::pwmEnabledClicked);
    // Tab as the page reads; the switch in the caption comes before what it enables.
    QList<QWidget *> stops = TabStopsByLayout(m_ui->tsGpio);
    stops.insert(std::max(qsizetype(0), stops.indexOf(m_ui->TrackBar1)), pwmBox);
    SetTabChain(stops);

    for (int i = 0; i < 3; ++i) {
        const int output = GpioCommands::outputAt(i);
        connect(gpioBox(i), &QCheckBox::clicked, this,
            [this, output](bool on) { emit gpioClicked(output, on); });
        connect(slider(i), &QSlider::valueChanged, this,
            [this, output](int position) { emit sliderMoved(output, position); });
    }
    // Under the two groups, where the eye is after a click in them.
    m_gpioNotice = new NoticeBar(
        QStringLiteral("gpioNotice"), QStringLiteral("lbGpioNotice"), m_ui->grGpioMode);
    m_ui->layGpioMode->insertWidget(m_ui->layGpioMode->indexOf(m_ui->grGpioPwm) + 1, m_gpioNotice);
    connect(m_gpioNotice, &NoticeBar::dismissClicked, m_gpioNotice, &QWidget::hide);
    connect(m_ui->Button43, &QPushButton::clicked, this, &UdpPage::readAllClicked);
    connect(m_ui->Button41, &QPushButton::clicked, this, &UdpPage::saveGpioClicked);
    connect(m_ui->Button42, &QPushButton::clicked, this, &UdpPage::savePwmClicked);
    connect(m_ui->btnGpioON, &QPushButton::clicked, this, &UdpPage::switchOnClicked);
    connect(m_ui->btnGpioOFF, &QPushButton::clicked, this, &UdpPage::switchOffClicked);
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

QCheckBox *UdpPage::gpioBox(int index) const
{
    QCheckBox *const boxes[] = { m_ui->cbxGpio11, m_ui->cbxGpio12, m_ui->cbxGpio18 };
    return boxes[qBound(0, index, 2)];
}

QSlider *UdpPage::slider(int index) const
{
    QSlider *const sliders[] = { m_ui->TrackBar1, m_ui->TrackBar2, m_ui->TrackBar3 };
    return sliders[qBound(0, index, 2)];
}

void UdpPage::activeIpTextChanged(const QString &text)
{
    const bool target = !text.trimmed().isEmpty();
    findChild<QCheckBox *>(QStringLiteral("cbxGpioPWM"))->setEnabled(target);
    EnableChildren(m_ui->grGpioOut, target);
    for (QPushButton *button :
        { m_ui->btnGpioON, m_ui->btnGpioOFF, m_ui->btnReadConfigByUDP, m_ui->btnWriteUdpConfig })
        button->setEnabled(target);
    m_ComboBox2->setEnabled(target);
    emit activeIpChanged(text);
}

void UdpPage::pwmEnabledClicked(bool enabled)
{
    EnableChildren(m_ui->grGpioPwm, enabled);
    EnableChildren(m_ui->grGpioOut, !enabled);
    // The switch lives in the group it governs; it stays usable either way.
    findChild<QCheckBox *>(QStringLiteral("cbxGpioPWM"))->setEnabled(true);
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

void UdpPage::showGpioState(int index, bool high)
{
    SetCheckedSilently(gpioBox(index), high);
}

void UdpPage::showGpioNotice(bool warning, const QString &text)
{
    if (text.isEmpty())
        m_gpioNotice->hide();
    else
        m_gpioNotice->showMessage(warning, text.toHtmlEscaped());
}

void UdpPage::showPwmCommand(const QString &command)
{
    m_ui->Label74->setText(command);
}

void UdpPage::showPercentage(int output, int percentage)
{
    QLabel *const labels[] = { m_ui->lbProcGpio11, m_ui->lbProcGpio12, m_ui->lbProcGpio18 };
    for (int i = 0; i < 3; ++i) {
        if (GpioCommands::outputAt(i) == output)
            labels[i]->setText(QString::number(percentage) + QStringLiteral(" %"));
    }
}

bool UdpPage::reversePhase() const
{
    return m_ui->CheckBox6->isChecked();
}

int UdpPage::frequencyIndex() const
{
    return m_ui->cbxPwmFreq->currentIndex();
}

} // namespace zel

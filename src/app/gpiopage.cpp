/*
 * Presents the GPIO and PWM controls as a view without module logic. User actions leave as
 * signals, with output numbers taken from GpioCommands instead of row indexes, and the results
 * come back through the show methods. The constructor must run setupUi() first, then add the
 * notice bar and the PWM switch, which are built in code, and connect the controls last. The PWM
 * switch decides which of two groups is usable, the plain outputs or the sliders.
 */
#include "gpiopage.h"

#include "network/udpprotocol.h"
#include "noticebar.h"
#include "ui_gpiopage.h"
#include "uihelpers.h"

#include <QStyleOptionGroupBox>

namespace zel {

GpioPage::GpioPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::GpioPage>())
{
    m_ui->setupUi(this);
    m_ui->Button43->setToolTip(QStringLiteral("gpio 11 get\r\ngpio 12 get\r\ngpio 18 get\r\n\r\n")
        + tr("Module should be in \"UDP Server mode\""));
    m_ui->Button41->setToolTip(QStringLiteral("GPIO 11 SET\r\nGPIO 12 SET\r\nGPIO 18 SET"));
    m_ui->Button42->setToolTip(QStringLiteral("PWM 11 SET\r\nPWM 12 SET\r\nPWM 18 SET"));
    m_ui->btnGpioON->setToolTip(QStringLiteral("AT+TMODE=pwm\r\nAT+LPTIO=off\r\nAT+Z"));
    m_ui->btnGpioOFF->setToolTip(QStringLiteral("AT+TMODE=throughput\r\nAT+LPTIO=on\r\nAT+Z"));
    m_ui->cbxPwmFreq->addItems(GpioCommands::frequencyCaptions());
    // The index can only be chosen once the captions are in the list.
    m_ui->cbxPwmFreq->setCurrentIndex(GpioCommands::DefaultFrequencyIndex);
    addNotice();
    addPwmSwitch();
    connectControls();
}

GpioPage::~GpioPage() = default;

void GpioPage::addNotice()
{
    // Under the two groups, where the eye is after a click in them.
    m_notice = new NoticeBar(
        QStringLiteral("gpioNotice"), QStringLiteral("lbGpioNotice"), m_ui->grGpioMode);
    // The position is looked up in the layout, so the bar stays directly below the PWM group if
    // other items are added above.
    m_ui->layGpioMode->insertWidget(m_ui->layGpioMode->indexOf(m_ui->grGpioPwm) + 1, m_notice);
    connect(m_notice, &NoticeBar::dismissClicked, m_notice, &QWidget::hide);
}

void GpioPage::addPwmSwitch()
{
    // The PWM switch sits in the blank start of its group's caption.
    m_pwmSwitch = new QCheckBox(m_ui->grGpioPwm);
    m_pwmSwitch->setObjectName(QStringLiteral("cbxGpioPWM"));
    m_pwmSwitch->setAccessibleName(tr("enable GPIO PWM"));
    // The switch stays disabled until setTargetEnabled() reports a target.
    m_pwmSwitch->setEnabled(false);
    // The switch is in no layout, so it has to be given its size here, before its height is used
    // for centring.
    m_pwmSwitch->adjustSize();
    QStyleOptionGroupBox option;
    option.initFrom(m_ui->grGpioPwm);
    option.text = m_ui->grGpioPwm->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect label = m_ui->grGpioPwm->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, m_ui->grGpioPwm);
    // With a caption starting at x 10 and centred on y 8, a switch 16 pixels high goes to (12, 0).
    m_pwmSwitch->move(label.left() + 2, label.center().y() - m_pwmSwitch->height() / 2);
    connect(m_pwmSwitch, &QCheckBox::clicked, this, &GpioPage::pwmEnabledClicked);
    // Tab as the page reads; the switch in the caption comes before what it enables.
    m_tabStops = TabStopsByLayout(this);
    // The switch takes the place of the first slider, which moves one further: a slider at 5 ends
    // up at 6. If the slider is not in the list, indexOf() gives -1 and the switch goes to the
    // front.
    m_tabStops.insert(std::max(qsizetype(0), m_tabStops.indexOf(m_ui->TrackBar1)), m_pwmSwitch);
    SetTabChain(m_tabStops);
}

void GpioPage::connectControls()
{
    for (int i = 0; i < 3; ++i) {
        const int output = GpioCommands::outputAt(i);
        // clicked fires for user actions only, whereas valueChanged below also fires when the
        // program moves a slider.
        connect(gpioBox(i), &QCheckBox::clicked, this,
            [this, output](bool on) { emit gpioClicked(output, on); });
        connect(slider(i), &QSlider::valueChanged, this,
            [this, output](int position) { emit sliderMoved(output, position); });
    }
    connect(m_ui->Button43, &QPushButton::clicked, this, &GpioPage::readAllClicked);
    connect(m_ui->Button41, &QPushButton::clicked, this, &GpioPage::saveGpioClicked);
    connect(m_ui->Button42, &QPushButton::clicked, this, &GpioPage::savePwmClicked);
    connect(m_ui->btnGpioON, &QPushButton::clicked, this, &GpioPage::switchOnClicked);
    connect(m_ui->btnGpioOFF, &QPushButton::clicked, this, &GpioPage::switchOffClicked);
}

// An index outside 0 to 2 is clamped, so 5 gives the last box and -1 the first.
QCheckBox *GpioPage::gpioBox(int index) const
{
    QCheckBox *const boxes[] = { m_ui->cbxGpio11, m_ui->cbxGpio12, m_ui->cbxGpio18 };
    return boxes[qBound(0, index, 2)];
}

QSlider *GpioPage::slider(int index) const
{
    QSlider *const sliders[] = { m_ui->TrackBar1, m_ui->TrackBar2, m_ui->TrackBar3 };
    return sliders[qBound(0, index, 2)];
}

void GpioPage::setTargetEnabled(bool target)
{
    m_pwmSwitch->setEnabled(target);
    EnableChildren(m_ui->grGpioOut, target);
    m_ui->btnGpioON->setEnabled(target);
    m_ui->btnGpioOFF->setEnabled(target);
}

// Plain outputs and PWM exclude each other: enabling one group's children disables the other's.
void GpioPage::pwmEnabledClicked(bool enabled)
{
    EnableChildren(m_ui->grGpioPwm, enabled);
    EnableChildren(m_ui->grGpioOut, !enabled);
    // The switch lives in the group it governs; it stays usable either way.
    m_pwmSwitch->setEnabled(true);
}

void GpioPage::showGpioState(int index, bool high)
{
    // Showing a state must not look like a user's change, so the box is set silently.
    SetCheckedSilently(gpioBox(index), high);
}

void GpioPage::showGpioNotice(bool warning, const QString &text)
{
    if (text.isEmpty())
        m_notice->hide();
    else
        m_notice->showMessage(warning, text.toHtmlEscaped());
}

void GpioPage::showPwmCommand(const QString &command)
{
    m_ui->Label74->setText(command);
}

// Takes an output number, not a row; a number that matches none of the three rows changes no
// label.
void GpioPage::showPercentage(int output, int percentage)
{
    QLabel *const labels[] = { m_ui->lbProcGpio11, m_ui->lbProcGpio12, m_ui->lbProcGpio18 };
    for (int i = 0; i < 3; ++i) {
        if (GpioCommands::outputAt(i) == output)
            labels[i]->setText(QString::number(percentage) + QStringLiteral(" %"));
    }
}

bool GpioPage::reversePhase() const
{
    return m_ui->CheckBox6->isChecked();
}

int GpioPage::frequencyIndex() const
{
    // QComboBox gives -1 when no entry is current.
    return m_ui->cbxPwmFreq->currentIndex();
}

} // namespace zel

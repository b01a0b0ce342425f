#include "commonpage.h"

#include "fonts.h"
#include "passwordreveal.h"
#include "ui_commonpage.h"
#include "windows/owncolours.h"

#include <QLocale>
#include <QTime>

namespace zel {

namespace {

constexpr QColor Silver(192, 192, 192);
constexpr QColor TitleColour(41, 114, 203);
constexpr int TitlePixelSize = 22;
constexpr int SmallPixelSize = 10;

} // namespace

CommonPage::CommonPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CommonPage>())
{
    m_ui->setupUi(this);
    // The module's own NTP clock is read and written with the configuration but not shown.
    m_ui->grNTPtime->hide();
    styleDecoration();
    for (QLineEdit *secret : { m_ui->edWebPass, m_ui->edWiFiPassword })
        addPasswordReveal(secret);

    connect(m_ui->BitBtn6, &QToolButton::clicked, this, &CommonPage::refreshSignalClicked);
    connect(m_ui->BitBtn1, &QToolButton::clicked, this, &CommonPage::refreshTimeClicked);
    connect(m_ui->Button33, &QPushButton::clicked, this, &CommonPage::readConfigClicked);
    connect(m_ui->Button34, &QPushButton::clicked, this, &CommonPage::writeConfigClicked);

    m_tmrPcTime = Scheduler::instance().createTimer();
    m_tmrPcTime->setInterval(PcTimeInterval);
    m_tmrPcTime->setCallback([this] { tmrPcTimeTimer(); });
}

void CommonPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tmrPcTimeTimer();
    m_tmrPcTime->start();
}

// Nobody reads the clock of a page that is not shown.
void CommonPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_tmrPcTime->stop();
}

void CommonPage::tmrPcTimeTimer()
{
    m_ui->Label83->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
}

CommonPage::~CommonPage() = default;

void CommonPage::setNtpServerName(const QString &name)
{
    m_ui->lbNtpSer->setText(name);
}

void CommonPage::styleDecoration()
{
    // Our own picture: looking the standard one up in the icon themes costs a noticeable part
    // of the start-up.
    const QIcon refresh(QStringLiteral(":/app/refresh.svg"));
    m_ui->BitBtn1->setIcon(refresh);
    m_ui->BitBtn6->setIcon(refresh);

    QFont title = designFont(QStringLiteral("Tahoma"), TitlePixelSize);
    title.setBold(true);
    for (QLabel *label : { m_ui->Label63, m_ui->Label65 }) {
        label->setFont(title);
        setTextColour(label, TitleColour);
    }
    m_ui->lbNtpSer->setFont(designFont(QStringLiteral("Tahoma"), SmallPixelSize));
    setTextColour(m_ui->lbNtpSer, Silver.darker(130));
    setTextColour(m_ui->Label83, Silver.darker(130));

    // A light green bar without text, in a trough of the palette's base colour.
    m_ui->pbarSignal->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid palette(mid); border-radius: 2px;"
                       " background: palette(base); }"
                       "QProgressBar::chunk { background: %1; }")
            .arg(GaugeColour.name()));
}

} // namespace zel

#include "linknoticebar.h"

#include "link/seriallinkadvisor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace zel {

namespace {

constexpr int IconSize = 16;

struct Colours
{
    QColor background;
    QColor text;
    QColor border;
};

// A warning in amber, anything else in a pale blue, each with a text colour that reads on it
// whatever the desktop's theme.
Colours coloursFor(bool warning)
{
    if (warning)
        return { QColor(255, 244, 206), QColor(59, 45, 0), QColor(222, 183, 68) };
    return { QColor(229, 241, 251), QColor(0, 40, 77), QColor(120, 170, 215) };
}

} // namespace

LinkNoticeBar::LinkNoticeBar(QWidget *parent)
    : QFrame(parent)
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
    , m_findBaud(button(QStringLiteral("Find baud rate"), "btnFindBaud"))
    , m_cancel(button(QStringLiteral("Cancel"), "btnCancelSearch"))
    , m_reconnect(button(QStringLiteral("Reconnect"), "btnReconnect"))
    , m_auto(new QCheckBox(QStringLiteral("Reconnect by itself"), this))
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("linkNotice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_text->setObjectName(QStringLiteral("lbLinkNotice"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::RichText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setMinimumWidth(120);
    // Two lines always: a notice that changes its length does not move the tabs below it.
    m_text->setMinimumHeight(2 * m_text->fontMetrics().lineSpacing());
    m_icon->setAlignment(Qt::AlignTop);
    m_auto->setObjectName(QStringLiteral("cbReconnectByItself"));
    m_auto->setToolTip(QStringLiteral("Open an adapter again as soon as it is back, without "
                                      "asking (the setting ComAutoReconnect)"));
    m_close->setObjectName(QStringLiteral("btnDismissNotice"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAutoRaise(true);
    m_close->setToolTip(QStringLiteral("Dismiss"));
    m_close->setAccessibleName(QStringLiteral("Dismiss the message"));

    // One row: the sign, the words (wrapped), the actions, the close button.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(8);
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_findBaud, m_cancel, m_reconnect, m_auto })
        layout->addWidget(w, 0, Qt::AlignVCenter);
    layout->addWidget(m_close, 0, Qt::AlignTop);

    connect(m_findBaud, &QPushButton::clicked, this, &LinkNoticeBar::findBaudRateClicked);
    connect(m_cancel, &QPushButton::clicked, this, &LinkNoticeBar::cancelClicked);
    connect(m_reconnect, &QPushButton::clicked, this, &LinkNoticeBar::reconnectClicked);
    connect(m_auto, &QCheckBox::clicked, this, &LinkNoticeBar::autoReconnectClicked);
    connect(m_close, &QToolButton::clicked, this, &LinkNoticeBar::dismissClicked);
    // Only a notice of the link asks for them.
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_findBaud, m_cancel, m_reconnect, m_auto })
        w->hide();
    hide();
}

LinkNoticeBar::~LinkNoticeBar() = default;

QPushButton *LinkNoticeBar::button(const QString &text, const char *name)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    // Enter in the port box starts the link, not one of these.
    b->setAutoDefault(false);
    return b;
}

void LinkNoticeBar::showNotice(const LinkNotice &notice, bool autoReconnect)
{
    m_notice = notice;
    if (notice.kind == LinkNotice::Kind::None) {
        hide();
        return;
    }
    QString text = QStringLiteral("<b>%1</b>").arg(notice.headline.toHtmlEscaped());
    if (!notice.advice.isEmpty())
        text += QStringLiteral("<br>") + notice.advice.toHtmlEscaped();
    showMessage(notice.warning(), text);
    setToolTip(notice.detail);
    m_findBaud->setVisible(notice.actions & LinkNotice::FindBaudRate);
    m_cancel->setVisible(notice.actions & LinkNotice::CancelSearch);
    m_reconnect->setVisible(notice.actions & LinkNotice::Reconnect);
    m_auto->setVisible(notice.actions & LinkNotice::AutoReconnectChoice);
    m_auto->setChecked(autoReconnect);
}

void LinkNoticeBar::showMessage(bool warning, const QString &text)
{
    const Colours colours = coloursFor(warning);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours.background);
    pal.setColor(QPalette::WindowText, colours.text);
    pal.setColor(QPalette::Text, colours.text);
    setPalette(pal);
    setStyleSheet(QStringLiteral("#%4 { background: %1; border: 1px solid %2; "
                                 "border-radius: 3px; } #lbLinkNotice { color: %3; }")
                      .arg(colours.background.name(), colours.border.name(), colours.text.name(),
                          objectName()));
    const QStyle::StandardPixmap sign
        = warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
    m_icon->setPixmap(style()->standardIcon(sign).pixmap(IconSize, IconSize));
    m_text->setText(text);
    show();
}

LinkNoticePanel::LinkNoticePanel(
    SerialLinkAdvisor &advisor, QGroupBox *group, QComboBox *port, QComboBox *baud)
    : QObject(group)
    , m_advisor(advisor)
    , m_bar(new LinkNoticeBar(group))
{
    // Right under the band that holds START, as wide as the window, so that a message of two
    // lines stays two lines; inside the group otherwise.
    QWidget *band = group->parentWidget();
    auto *column = band && band->parentWidget()
        ? qobject_cast<QBoxLayout *>(band->parentWidget()->layout())
        : nullptr;
    if (column && column->indexOf(band) >= 0) {
        m_bar->setParent(band->parentWidget());
        column->insertWidget(column->indexOf(band) + 1, m_bar);
    } else if (auto *grid = qobject_cast<QGridLayout *>(group->layout())) {
        grid->addWidget(m_bar, grid->rowCount(), 0, 1, grid->columnCount());
    }
    connect(&advisor, &SerialLinkAdvisor::noticeChanged, this,
        [this](const LinkNotice &notice) { m_bar->showNotice(notice, m_advisor.autoReconnect()); });
    connect(m_bar, &LinkNoticeBar::findBaudRateClicked, &advisor, &SerialLinkAdvisor::findBaudRate);
    connect(m_bar, &LinkNoticeBar::cancelClicked, &advisor, &SerialLinkAdvisor::cancelSearch);
    connect(m_bar, &LinkNoticeBar::reconnectClicked, &advisor, &SerialLinkAdvisor::reconnect);
    connect(m_bar, &LinkNoticeBar::dismissClicked, &advisor, &SerialLinkAdvisor::dismiss);
    connect(m_bar, &LinkNoticeBar::autoReconnectClicked, &advisor,
        &SerialLinkAdvisor::setAutoReconnect);
    connect(&advisor, &SerialLinkAdvisor::baudFound, baud, &QComboBox::setCurrentText);
    connect(&advisor, &SerialLinkAdvisor::reconnecting, port, &QComboBox::setCurrentText);
    m_bar->showNotice(advisor.notice(), advisor.autoReconnect());
}

} // namespace zel

/*
 * Shows the serial link advisor's current notice and carries the user's answers back to it. The
 * bar only displays and emits signals; the panel finds it a place in the window and connects both
 * directions. A notice travels from noticeChanged() to showNotice(), which picks the text and the
 * buttons, and a click returns through the bar's signals to the advisor's slots.
 */
#include "linknoticebar.h"

#include "link/seriallinkadvisor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace zel {

LinkNoticeBar::LinkNoticeBar(QWidget *parent)
    : NoticeBar(QStringLiteral("linkNotice"), QStringLiteral("lbLinkNotice"), parent)
    , m_findBaud(button(tr("Find baud rate"), "btnFindBaud"))
    , m_cancel(button(tr("Cancel"), "btnCancelSearch"))
    , m_reconnect(button(tr("Reconnect"), "btnReconnect"))
    , m_auto(new QCheckBox(tr("Reconnect by itself"), this))
{
    m_auto->setObjectName(QStringLiteral("cbReconnectByItself"));
    m_auto->setToolTip(tr("Open an adapter again as soon as it is back, without asking (the "
                          "setting ComAutoReconnect)"));
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_findBaud, m_cancel, m_reconnect, m_auto })
        addAction(w);
    connect(m_findBaud, &QPushButton::clicked, this, &LinkNoticeBar::findBaudRateClicked);
    connect(m_cancel, &QPushButton::clicked, this, &LinkNoticeBar::cancelClicked);
    connect(m_reconnect, &QPushButton::clicked, this, &LinkNoticeBar::reconnectClicked);
    // Uses clicked, not toggled: setChecked() in showNotice() does not emit clicked, so displaying
    // the setting never sends it back as if the user had changed it.
    connect(m_auto, &QCheckBox::clicked, this, &LinkNoticeBar::autoReconnectClicked);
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
    // Stored before the check for None, so notice() also reports the empty notice while the bar is
    // hidden.
    m_notice = notice;
    if (notice.kind == LinkNotice::Kind::None) {
        hide();
        return;
    }
    // The message is rich text, so headline and advice are escaped before the tags go round them:
    // a headline "a < b" becomes "<b>a &lt; b</b>" and cannot be read as markup.
    QString text = QStringLiteral("<b>%1</b>").arg(notice.headline.toHtmlEscaped());
    if (!notice.advice.isEmpty())
        text += QStringLiteral("<br>") + notice.advice.toHtmlEscaped();
    showMessage(notice.warning(), text);
    setToolTip(notice.detail);
    // The actions are bit flags, each tested on its own: a notice with only Reconnect set hides
    // the other two buttons and the check box.
    m_findBaud->setVisible(notice.actions & LinkNotice::FindBaudRate);
    m_cancel->setVisible(notice.actions & LinkNotice::CancelSearch);
    m_reconnect->setVisible(notice.actions & LinkNotice::Reconnect);
    m_auto->setVisible(notice.actions & LinkNotice::AutoReconnectChoice);
    m_auto->setChecked(autoReconnect);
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
    // The index is -1 when the band is not directly in that layout, and the grid is tried instead.
    // With the band at index 2 the bar goes in at 3, directly after it.
    if (column && column->indexOf(band) >= 0) {
        m_bar->setParent(band->parentWidget());
        column->insertWidget(column->indexOf(band) + 1, m_bar);
    } else if (auto *grid = qobject_cast<QGridLayout *>(group->layout())) {
        // Rows count from 0, so rowCount() is the first row past the existing ones: in a grid of 4
        // rows and 3 columns the bar takes row 4 across all 3 columns.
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
    // On an editable box setCurrentText() replaces the text; on a fixed list it selects the
    // matching entry and changes nothing if there is none.
    connect(&advisor, &SerialLinkAdvisor::baudFound, baud, &QComboBox::setCurrentText);
    connect(&advisor, &SerialLinkAdvisor::reconnecting, port, &QComboBox::setCurrentText);
    // The signal reports only later changes, so the notice the advisor already holds is shown
    // here; with none, this call hides the bar.
    m_bar->showNotice(advisor.notice(), advisor.autoReconnect());
}

} // namespace zel

#include "noticebar.h"

#include <QHBoxLayout>
#include <QLabel>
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

NoticeBar::NoticeBar(const QString &name, const QString &textName, QWidget *parent)
    : QFrame(parent)
    , m_layout(new QHBoxLayout(this))
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
    , m_close(new QToolButton(this))
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_text->setObjectName(textName);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::RichText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setMinimumWidth(120);
    m_text->setMinimumHeight(2 * m_text->fontMetrics().lineSpacing());
    m_icon->setAlignment(Qt::AlignTop);
    m_close->setObjectName(QStringLiteral("btnDismissNotice"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAutoRaise(true);
    m_close->setToolTip(tr("Dismiss"));
    m_close->setAccessibleName(tr("Dismiss the message"));

    // One row: the sign, the words (wrapped), the actions, the close button.
    m_layout->setContentsMargins(6, 4, 2, 4);
    m_layout->setSpacing(8);
    m_layout->addWidget(m_icon, 0, Qt::AlignTop);
    m_layout->addWidget(m_text, 1);
    m_layout->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_close, &QToolButton::clicked, this, &NoticeBar::dismissClicked);
    hide();
}

NoticeBar::~NoticeBar() = default;

void NoticeBar::addAction(QWidget *action)
{
    m_layout->insertWidget(m_layout->indexOf(m_close), action, 0, Qt::AlignVCenter);
}

void NoticeBar::showMessage(bool warning, const QString &richText)
{
    const Colours colours = coloursFor(warning);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours.background);
    pal.setColor(QPalette::WindowText, colours.text);
    pal.setColor(QPalette::Text, colours.text);
    setPalette(pal);
    // The close button's sign too: the desktop's button text may be light.
    setStyleSheet(QStringLiteral("#%4 { background: %1; border: 1px solid %2; "
                                 "border-radius: 3px; } #%5, #%4 QToolButton { color: %3; }")
                      .arg(colours.background.name(), colours.border.name(), colours.text.name(),
                          objectName(), m_text->objectName()));
    const QStyle::StandardPixmap sign
        = warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
    m_icon->setPixmap(style()->standardIcon(sign).pixmap(IconSize, IconSize));
    m_text->setText(richText);
    show();
}

} // namespace zel

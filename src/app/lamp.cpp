#include "lamp.h"

#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace zel {

namespace {

constexpr int LampWidth = 22;
constexpr int LampHeight = 11;
constexpr int MinimumWidth = 8;
// Free space left and right of the lamp inside the caption's blank run.
constexpr int Gap = 4;

// The blank run that begins a caption ("          RS232 "): where the lamp goes.
QString leadingBlanks(const QString &title)
{
    qsizetype n = 0;
    while (n < title.size() && title.at(n) == u' ')
        ++n;
    return title.left(n);
}

QRect titleRect(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

} // namespace

StatusLamp::StatusLamp(const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_caption(caption)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedSize(LampWidth, LampHeight);
    setAutoFillBackground(true);
}

void StatusLamp::setState(const QColor &color, const QString &state)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, color.darker(160));
    setPalette(pal);
    const QString said = m_caption + QStringLiteral(": ") + state;
    setAccessibleName(said);
    setToolTip(said);
}

void StatusLamp::placeInCaption()
{
    const auto *box = qobject_cast<const QGroupBox *>(parentWidget());
    if (!box)
        return;
    // The caption may be drawn in a bolder face than the box's font, which only widens the
    // blank run: measured in the box's font the lamp never reaches the text.
    const int room = box->fontMetrics().horizontalAdvance(leadingBlanks(box->title()));
    const int width = qBound(MinimumWidth, room - 2 * Gap, LampWidth);
    const QRect title = titleRect(box);
    setFixedSize(width, LampHeight);
    move(title.left() + (room - width) / 2, title.center().y() - LampHeight / 2);
}

void StatusLamp::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeInCaption();
}

} // namespace zel

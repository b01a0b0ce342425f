/*
 * Measures three runs of text in the constructor and stores each one's left edge and width;
 * sizeHint and paintEvent only read those numbers, so the space asked for matches what is drawn.
 */
#include "headertitle.h"

#include "fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace zel {

namespace {

constexpr QColor Blue(126, 146, 211);
constexpr QColor PaleBlue(201, 212, 245);
constexpr int Height = 41;
constexpr int Baseline = 28;
constexpr int Left = 4;
constexpr int Gap = 8;

} // namespace

HeaderTitle::HeaderTitle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("ZEL-WIFI Config"));

    QFont name = designFont(QStringLiteral("Tahoma"), 21);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_parts = { { QStringLiteral("ZEL-WIFI"), name },
        { QStringLiteral("Config"), designFont(QStringLiteral("Tahoma"), 19) },
        { QStringLiteral("WiFi \u21c4 RS232"), designFont(QStringLiteral("Tahoma"), 10) } };
    int left = Left;
    for (Part &part : m_parts) {
        part.left = left;
        part.width = QFontMetrics(part.font).horizontalAdvance(part.text);
        // The next part starts Gap pixels after this one ends: a first part 100 pixels wide puts
        // the second at 4 + 100 + 8 = 112.
        left += part.width + Gap;
    }
}

QSize HeaderTitle::sizeHint() const
{
    const Part &last = m_parts.last();
    return { last.left + last.width + Gap, Height };
}

void HeaderTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Part &name = m_parts[0];
    // The gradient is set in widget coordinates, so it has to span the name's own extent for both
    // end colours to show.
    QLinearGradient gradient(name.left, 0, name.left + name.width, 0);
    gradient.setColorAt(0, Blue);
    gradient.setColorAt(1, PaleBlue);
    // One pen for each entry of m_parts, in the same order: the loop indexes both, so a new part
    // needs a pen here too.
    const QPen pens[] = { QPen(QBrush(gradient), 1), QPen(Qt::white), QPen(Blue) };
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        painter.setFont(m_parts[i].font);
        painter.setPen(pens[i]);
        painter.drawText(m_parts[i].left, Baseline, m_parts[i].text);
    }
}

} // namespace zel

/*
 * Draws a disc with a pie slice for the share progress / maximum; the setters store a bounded
 * value and request a repaint, and the drawing happens later in paintEvent.
 */
#include "piegauge.h"

#include <QPainter>

namespace zel {

PieGauge::PieGauge(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PieGauge::setMaximum(int maximum)
{
    // The floor of 1 keeps the division in paintEvent defined for a zero or negative maximum.
    m_maximum = qMax(1, maximum);
    update();
}

void PieGauge::setProgress(int progress)
{
    // The bound is the maximum in force now: 150 set while the maximum is 100 is stored as 100, so
    // a larger maximum has to be set first.
    progress = qBound(0, progress, m_maximum);
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}

void PieGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 2;
    const QRectF disc((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(disc);
    if (m_progress <= 0)
        return;
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
    const int span = -int(360.0 * 16 * m_progress / m_maximum);
    painter.setBrush(QColor(128, 200, 255));
    // The slice starts at 90 degrees, the top, and a negative span runs clockwise: 25 of 100 gives
    // -1440, a quarter turn.
    painter.drawPie(disc, 90 * 16, span);
}

} // namespace zel

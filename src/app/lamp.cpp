#include "lamp.h"

namespace zel {

StatusLamp::StatusLamp(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedSize(22, 11);
    setAutoFillBackground(true);
    setColor(Qt::gray);
}

void StatusLamp::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, color.darker(160));
    setPalette(pal);
}

} // namespace zel

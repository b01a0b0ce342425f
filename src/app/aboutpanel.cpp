#include "aboutpanel.h"

#include "windows/palettes.h"

#include <QLinearGradient>
#include <QPainter>

namespace zel {

namespace {
constexpr QColor Blue(126, 146, 211);
constexpr qreal Radius = 3;
} // namespace

AboutPanel::AboutPanel(QWidget *parent)
    : QFrame(parent)
{ }

AboutPanel::Colours AboutPanel::colours(const QPalette &palette)
{
    if (!isDarkPalette(palette))
        return { QColor(0xf4, 0xf7, 0xff), QColor(0xdd, 0xe6, 0xfb), QColor(0xb9, 0xc6, 0xe6) };
    const QColor window = palette.color(QPalette::Window);
    return { blend(window, Blue, 0.12), blend(window, Blue, 0.28), blend(window, Blue, 0.55) };
}

void AboutPanel::paintEvent(QPaintEvent *)
{
    const Colours c = colours(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient wash(area.topLeft(), area.bottomRight());
    wash.setColorAt(0, c.top);
    wash.setColorAt(1, c.bottom);
    painter.setPen(QPen(c.frame, 1));
    painter.setBrush(wash);
    painter.drawRoundedRect(area, Radius, Radius);
}

} // namespace zel

#include "aboutpanel.h"

#include "windows/palettes.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace zel {

namespace {
constexpr QColor Blue(126, 146, 211);
constexpr qreal Radius = 3;
} // namespace

AboutPanel::AboutPanel(QWidget *parent)
    : QFrame(parent)
{
    followPalette();
}

QPalette AboutPanel::around() const
{
    return parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
}

void AboutPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

// The wash's middle becomes the panel's window colour: what the captions' own colours are
// made legible against.
void AboutPanel::followPalette()
{
    const Colours c = colours(around());
    const QColor middle = blend(c.top, c.bottom, 0.5);
    if (palette().color(QPalette::Window) == middle)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, middle);
    setPalette(pal);
}

AboutPanel::Colours AboutPanel::colours(const QPalette &palette)
{
    if (!isDarkPalette(palette))
        return { QColor(0xf4, 0xf7, 0xff), QColor(0xdd, 0xe6, 0xfb), QColor(0xb9, 0xc6, 0xe6) };
    const QColor window = palette.color(QPalette::Window);
    return { blend(window, Blue, 0.12), blend(window, Blue, 0.28), blend(window, Blue, 0.55) };
}

void AboutPanel::paintEvent(QPaintEvent *)
{
    const Colours c = colours(around());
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

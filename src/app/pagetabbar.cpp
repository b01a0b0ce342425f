#include "pagetabbar.h"

#include "windows/palettes.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionTab>

namespace zel {

namespace {
constexpr int TextTop = 12;
}

PageTabBar::PageTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setDrawBase(true);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

void PageTabBar::setOwnerDrawn(bool ownerDrawn)
{
    if (m_ownerDrawn == ownerDrawn)
        return;
    m_ownerDrawn = ownerDrawn;
    updateGeometry();
    update();
}

QString PageTabBar::drawnText(int index) const
{
    if (index == count() - 1 && count() == 6)
        return tr("Tools\nsettings");
    return tabText(index);
}

QSize PageTabBar::tabSizeHint(int index) const
{
    const QSize styled = QTabBar::tabSizeHint(index);
    // Fixed 90 x 36 tabs, wider only where a caption would not fit in the style's own drawing.
    const int width = m_ownerDrawn ? TabWidth : std::max(TabWidth, styled.width());
    return { width, TabHeight };
}

void PageTabBar::paintEvent(QPaintEvent *event)
{
    if (!m_ownerDrawn) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    for (int i = 0; i < count(); ++i)
        paintOwnTab(painter, i);
}

void PageTabBar::paintOwnTab(QPainter &painter, int index) const
{
    const QRect rect = tabRect(index).adjusted(1, 1, -1, 0);
    const bool selected = index == currentIndex();
    // The selected tab joins its sheet: the base colour on a light palette, else the window's,
    // from which the others then stand back a shade darker.
    const bool dark = isDarkPalette(palette());
    const QColor sheet = palette().color(dark ? QPalette::Window : QPalette::Base);
    const QColor button = palette().color(QPalette::Button);
    const QColor face = selected ? sheet : dark ? button.darker(130) : button;
    painter.fillRect(rect, face);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    QFont font = this->font();
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(
        selected ? legibleOn(QColor(Qt::red), face) : palette().color(QPalette::ButtonText));

    const QString text = drawnText(index);
    const QFontMetrics fm(font);
    // One-line captions start 12 px below the top; the two-line one half a text line below it.
    const int top = text.contains(u'\n') ? fm.height() / 2 : TextTop;
    painter.drawText(rect.adjusted(0, top, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
}

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
    , m_bar(new PageTabBar(this))
{
    setTabBar(m_bar);
}

TabSheet::TabSheet(QWidget *parent)
    : QWidget(parent)
{ }

void TabSheet::setColorRole(QPalette::ColorRole role)
{
    m_role = role;
    applyColorRole();
}

void TabSheet::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColorRole();
}

void TabSheet::applyColorRole()
{
    // The colour becomes the sheet's window colour rather than its background role, which its
    // children would inherit: a group filling its own background keeps to its window colour.
    const QPalette around
        = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    const QColor window = around.color(QPalette::Window);
    const QColor fill = isDarkPalette(around) ? window : around.color(m_role);
    setAutoFillBackground(fill != window);
    if (palette().color(QPalette::Window) == fill)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fill);
    setPalette(pal);
}

} // namespace zel

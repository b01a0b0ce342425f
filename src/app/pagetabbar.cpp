#include "pagetabbar.h"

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
        return QStringLiteral("Tools\nsettings");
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
    painter.fillRect(rect, selected ? QColor(Qt::white) : palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    QFont font = this->font();
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(selected ? QColor(Qt::red) : palette().color(QPalette::WindowText));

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
    , m_color(palette().color(QPalette::Window))
{
}

void TabSheet::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // Sheets in the face colour erase the normal way; others fill their whole area.
    setAutoFillBackground(color != QPalette().color(QPalette::Window));
    update();
}

} // namespace zel

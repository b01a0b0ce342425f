#include "groupchoicebox.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zel {

namespace {

constexpr int FlagRole = Qt::UserRole + 1;

// A flat check box: a one-pixel frame, ticked with two strokes.
void drawFlatCheck(QPainter &painter, const QRect &span, bool ticked, const QPalette &palette)
{
    const int side = qMin(span.width(), span.height()) - 1;
    const QRect box(span.left(), span.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette.color(QPalette::Text));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(box);
    if (ticked) {
        QPen pen(palette.color(QPalette::Text), 2);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF in = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        const QPointF mid(in.left() + in.width() * 0.4, in.bottom());
        painter.drawPolyline(QVector<QPointF> {
            QPointF(in.left(), in.center().y()), mid, QPointF(in.right(), in.top()) });
    }
    painter.restore();
}

} // namespace

GroupChoiceBox::GroupChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new GroupChoiceDelegate(this));
    connect(this, &QComboBox::activated, this, &GroupChoiceBox::itemPicked);
}

void GroupChoiceBox::setFlag(int index, bool set)
{
    setItemData(index, set, FlagRole);
    update();
}

bool GroupChoiceBox::flag(int index) const
{
    return itemData(index, FlagRole).toBool();
}

void GroupChoiceBox::drawItem(QPainter &painter, const QRect &rect, const QString &text, bool flag,
    const QPalette &palette, bool highlighted)
{
    painter.fillRect(rect, palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    const QRect span(rect.left() + BoxLeft, rect.top(), BoxRight - BoxLeft, rect.height());
    drawFlatCheck(painter, span, flag, palette);
    painter.setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = rect.adjusted(TextLeft, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
}

void GroupChoiceBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QPalette pal = palette();
    if (!isEnabled())
        pal.setCurrentColorGroup(QPalette::Disabled);
    drawItem(painter, field, text, flag(currentIndex()), pal, false);
}

void GroupChoiceDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool highlighted = option.state & QStyle::State_Selected;
    GroupChoiceBox::drawItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
        index.data(FlagRole).toBool(), option.palette, highlighted);
}

} // namespace zel

#include "groupchoicebox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zel {

namespace {

constexpr int FlagRole = Qt::UserRole + 1;
const QString Joiner = QStringLiteral(" + ");
constexpr int RowPadding = 6;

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
    // Installed after the list's own handling, so these filters see its events first.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &GroupChoiceBox::itemPicked);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &GroupChoiceBox::announceFace);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &GroupChoiceBox::announceFace);
}

void GroupChoiceBox::setFlag(int index, bool set)
{
    setItemData(index, set, FlagRole);
    announceFace();
    update();
    view()->viewport()->update();
}

bool GroupChoiceBox::flag(int index) const
{
    return itemData(index, FlagRole).toBool();
}

QString GroupChoiceBox::faceText() const
{
    QStringList ticked;
    for (int i = 0; i < count(); ++i) {
        if (flag(i))
            ticked << itemText(i);
    }
    return ticked.isEmpty() ? tr("none") : ticked.join(Joiner);
}

// Screen readers hear the box's current item as its value; the description says what counts.
void GroupChoiceBox::announceFace()
{
    setAccessibleDescription(tr("Ticked: %1").arg(faceText()));
}

void GroupChoiceBox::drawItem(QPainter &painter, const QRect &rect, const QString &text, bool flag,
    const QPalette &palette, bool highlighted)
{
    painter.fillRect(rect, palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    const QRect span(rect.left() + BoxLeft, rect.top(), BoxRight - BoxLeft, rect.height());
    drawFlatCheck(painter, span, flag, palette);
    painter.setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = rect.adjusted(TextLeft, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void GroupChoiceBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentIcon = QIcon();
    option.currentText = fontMetrics().elidedText(faceText(), Qt::ElideRight, field.width());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize GroupChoiceBox::sizeHint() const
{
    // Room for every item ticked at once.
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << itemText(i);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(all.join(Joiner)), fontMetrics().height());
    const QSize hint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    return hint.expandedTo(QComboBox::minimumSizeHint());
}

void GroupChoiceBox::showPopup()
{
    m_pressedRow = -1;
    QComboBox::showPopup();
    placeListBelow();
}

// Below the box (above it where the screen ends), so that no item lies under the pointer that
// opened the list.
void GroupChoiceBox::placeListBelow()
{
    QWidget *list = view()->window();
    if (!list || list == window())
        return;
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *shown = screen()) {
        const QRect room = shown->availableGeometry();
        if (at.y() + list->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - list->height());
    }
    list->move(at);
}

void GroupChoiceBox::pick(int index)
{
    if (index >= 0 && index < count())
        emit itemPicked(index);
}

bool GroupChoiceBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport())
        return listMouseEvent(event) || QComboBox::eventFilter(watched, event);
    // The list's own handling takes Enter already as a shortcut, before the key press.
    if (watched == view()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return listKeyEvent(static_cast<QKeyEvent *>(event))
            || QComboBox::eventFilter(watched, event);
    return QComboBox::eventFilter(watched, event);
}

bool GroupChoiceBox::listMouseEvent(QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QModelIndex under = view()->indexAt(mouse->position().toPoint());
    // The second press of a double click comes as one: two quick clicks pick twice.
    if (type != QEvent::MouseButtonRelease) {
        m_pressedRow = under.isValid() ? under.row() : -1;
        return type == QEvent::MouseButtonDblClick;
    }
    // Only a whole click inside the list picks: press and release on the same item.
    const int pressed = std::exchange(m_pressedRow, -1);
    if (under.isValid() && under.row() == pressed && mouse->button() == Qt::LeftButton)
        pick(pressed);
    return under.isValid();
}

bool GroupChoiceBox::listKeyEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (event->type() == QEvent::KeyPress)
            pick(view()->currentIndex().row());
        return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        if (event->type() == QEvent::KeyPress)
            hidePopup();
        return true;
    default:
        return false;
    }
}

void GroupChoiceBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // These would move to another item and pick it: they open the list instead.
        showPopup();
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_F4:
        QComboBox::keyPressEvent(event); // they open the list
        return;
    default:
        // Typing a letter would pick the item it begins.
        event->ignore();
    }
}

void GroupChoiceBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling past the box moves the page, not the choice.
    event->ignore();
}

void GroupChoiceDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool highlighted = option.state & QStyle::State_Selected;
    GroupChoiceBox::drawItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
        index.data(FlagRole).toBool(), option.palette, highlighted);
}

QSize GroupChoiceDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    return { hint.width() + GroupChoiceBox::TextLeft, hint.height() + RowPadding };
}

} // namespace zel

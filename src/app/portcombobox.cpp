/*
 * Fills a combo box with ports and draws them in its list on one or two lines. setPorts keeps the
 * path as the item's text and puts the description and by-id name under roles of their own, which
 * the delegate reads back when it measures and paints. showPopup announces the drop-down before
 * the list opens, so a connected slot can call refill in time. portsOf supplies the entries, and
 * firstFound picks a starting port from them.
 */
#include "portcombobox.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zel {

namespace {

// Two lines a port: its path, then the description and the by-id name in a smaller, paler
// text.
class PortItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Must agree with paint on when there is a second line, so both ask secondLine. A 13 pixel
    // font has a 12 pixel small font, which makes the row 16 pixels higher.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!secondLine(index).isEmpty())
            size.setHeight(size.height() + smallFont(option.font).pixelSize() + 4);
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const QString second = secondLine(index);
        if (second.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem first = option;
        initStyleOption(&first, index);
        const QString path = first.text;
        // The style still draws the item's background and selection, but with the text left in it
        // would print the path once more under the two lines drawn below.
        first.text.clear();
        option.widget->style()->drawControl(
            QStyle::CE_ItemViewItem, &first, painter, option.widget);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QRect area = option.rect.adjusted(6, 2, -6, -2);
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignTop, path);
        const QFont small = smallFont(option.font);
        painter->setFont(small);
        QColor pale = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // Transparency instead of a fixed grey makes the line paler on the normal and on the
        // selected background alike.
        pale.setAlpha(170);
        painter->setPen(pale);
        const QString shown = QFontMetrics(small).elidedText(second, Qt::ElideMiddle, area.width());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignBottom, shown);
        painter->restore();
    }

private:
    static QFont smallFont(QFont font)
    {
        // QFont::pixelSize() is -1 for a font set in points, so 11 stands in and the small font
        // becomes 10 pixels. The result does not go below 9.
        const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 11;
        font.setPixelSize(std::max(9, pixels - 1));
        return font;
    }
    // An empty result means there is neither a description nor a by-id name, and sizeHint and
    // paint then fall back to the plain one-line item. Of a by-id path only the last part is
    // shown.
    static QString secondLine(const QModelIndex &index)
    {
        QStringList parts;
        const QString description = index.data(PortComboBox::DescriptionRole).toString();
        const QString byId = index.data(PortComboBox::ByIdRole).toString();
        if (!description.isEmpty())
            parts << description;
        if (!byId.isEmpty())
            parts << QFileInfo(byId).fileName();
        return parts.join(QStringLiteral("  \u00b7  "));
    }
};

} // namespace

PortComboBox::PortComboBox(QWidget *parent)
    : QComboBox(parent)
{ }

void PortComboBox::showPopup()
{
    // std::exchange returns the old flag while setting it, so the delegate is created on the first
    // drop-down and not again.
    if (!std::exchange(m_twoLineList, true))
        setItemDelegate(new PortItemDelegate(this));
    // Comes before the width is measured, so that ports put in by a connected slot count towards
    // it.
    emit aboutToDropDown();
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    QComboBox::showPopup();
}

void PortComboBox::refill(AbstractComPort &port)
{
    // Read before setPorts, because QComboBox::clear() also empties the text of an editable box.
    const QString typed = currentText();
    setPorts(portsOf(port));
    // Replacing the items must not lose what the user typed.
    setCurrentText(typed);
}

void PortComboBox::setPorts(const QList<ComPortEntry> &entries)
{
    clear();
    for (const ComPortEntry &entry : entries) {
        addItem(entry.path);
        const int row = count() - 1;
        setItemData(row, entry.description, DescriptionRole);
        setItemData(row, entry.byId, ByIdRole);
        QStringList tip { entry.path };
        if (!entry.description.isEmpty())
            tip << entry.description;
        if (!entry.byId.isEmpty())
            tip << entry.byId;
        setItemData(row, tip.join(u'\n'), Qt::ToolTipRole);
    }
    // Room for a by-id name in the list, however narrow the box.
    if (view())
        view()->setMinimumWidth(std::max(width(), 380));
}

QList<ComPortEntry> PortComboBox::portsOf(AbstractComPort &port)
{
    // A TVxComPort lists full entries itself; from another kind of port there are only names to
    // build entries from.
    if (qobject_cast<TVxComPort *>(&port))
        return TVxComPort::AvailableComPortEntries();
    QList<ComPortEntry> entries;
    for (const QString &name : port.AvailableComPorts())
        entries.append({ name, QString(), name, QString(), false });
    return entries;
}

// The order of the entries decides: with a non-USB port first and two USB ports after it, the
// first of those two is returned.
QString PortComboBox::firstFound(const QList<ComPortEntry> &entries)
{
    for (const ComPortEntry &entry : entries) {
        if (entry.usb)
            return entry.path;
    }
    return entries.isEmpty() ? QString() : entries.first().path;
}

} // namespace zel

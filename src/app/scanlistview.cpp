#include "scanlistview.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zel {

namespace {

// Grid lines between the cells of the report.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        // The cell is painted first, so its background cannot cover the lines. Only the right and
        // bottom edges are drawn, as the neighbouring cells supply the other two.
        QStyledItemDelegate::paint(painter, option, index);
        // The view uses the same painter for the following cells, so the pen is put back
        // afterwards.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

ScanListView::ScanListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(ColumnCount);
    setHeaderLabels({ tr("chn"), QStringLiteral("SSID"), QStringLiteral("BSSID"), tr("Security"),
        tr("signal") });
    headerItem()->setTextAlignment(ColSsid, Qt::AlignCenter);
    headerItem()->setTextAlignment(ColSignal, Qt::AlignRight | Qt::AlignVCenter);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new GridDelegate(this));

    QHeaderView *head = header();
    head->setStretchLastSection(false);
    head->setSectionsMovable(false);
    head->resizeSection(ColChannel, ChannelWidth);
    head->resizeSection(ColBssid, BssidWidth);
    head->resizeSection(ColSecurity, SecurityWidth);
    head->resizeSection(ColSignal, SignalWidth);
    sizeColumns(0);
}

// Nine rows still stretch the SSID column; ten switch it to 160 pixels and Security to 135.
void ScanListView::sizeColumns(int rowCount)
{
    QHeaderView *head = header();
    if (rowCount < FixedSsidFrom) {
        head->setSectionResizeMode(ColSsid, QHeaderView::Stretch);
        return;
    }
    // Must come before resizeSection(), since a section in Stretch mode takes its size from the
    // header and not from the caller.
    head->setSectionResizeMode(ColSsid, QHeaderView::Interactive);
    head->resizeSection(ColSsid, FixedSsidWidth);
    head->resizeSection(ColSecurity, FixedSecurityWidth);
}

void ScanListView::FillScanList(const QVector<ScanRow> &rows)
{
    // Deletes the old items, so item pointers and the selection do not survive a refill.
    clear();
    sizeColumns(int(rows.size()));
    QList<QTreeWidgetItem *> items;
    for (const ScanRow &row : rows) {
        auto *item = new QTreeWidgetItem(
            QStringList { row.channel, row.ssid, row.bssid, row.security, row.signal });
        item->setTextAlignment(ColSsid, Qt::AlignCenter);
        item->setTextAlignment(ColSignal, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // Added in one call, so the view handles a single insertion instead of one for each row.
    addTopLevelItems(items);
}

ScanRow ScanListView::row(int index) const
{
    const QTreeWidgetItem *item = topLevelItem(index);
    // An index outside the list gives no item, and the caller gets a default ScanRow.
    if (!item)
        return {};
    return { item->text(ColChannel), item->text(ColSsid), item->text(ColBssid),
        item->text(ColSecurity), item->text(ColSignal) };
}

std::optional<ScanRow> ScanListView::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (topLevelItemCount() == 0 || selected.isEmpty())
        return std::nullopt;
    // Single selection mode means the front item is the only one.
    return row(indexOfTopLevelItem(selected.front()));
}

void ScanListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class handles the event first, and the selection is read after it. What is emitted
    // is the selected row, not a row looked up from the pointer position.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (const std::optional<ScanRow> chosen = selectedRow())
        emit networkChosen(*chosen);
}

} // namespace zel

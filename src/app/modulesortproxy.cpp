#include "modulesortproxy.h"

#include "common/naturalorder.h"
#include "modulelistmodel.h"

namespace zel {

namespace {

int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return compareNatural(a.toString(), b.toString());
    const qlonglong x = a.toLongLong();
    const qlonglong y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

ModuleSortProxy::ModuleSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(ModuleListModel::SortRole);
    setFilterKeyColumn(-1);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

int ModuleSortProxy::compareColumn(int column, int leftRow, int rightRow) const
{
    const QAbstractItemModel *model = sourceModel();
    return compareValues(model->index(leftRow, column).data(sortRole()),
        model->index(rightRow, column).data(sortRole()));
}

bool ModuleSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    for (const int column : { left.column(), int(ModuleListModel::ColumnIp),
             int(ModuleListModel::ColumnMac), int(ModuleListModel::ColumnName) }) {
        if (const int order = compareColumn(column, left.row(), right.row()); order != 0)
            return order < 0;
    }
    // Two rows that tie on everything shown keep the order in which they were found.
    return left.row() < right.row();
}

} // namespace zel

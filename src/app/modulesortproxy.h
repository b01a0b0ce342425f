#pragma once

#include <QSortFilterProxyModel>

namespace zel {

// The module list as shown: sorted by any column in natural order (numbers as numbers,
// addresses by their value, times by time), rows that tie ordered by address and then by MAC
// address so that they keep their places from one Refresh to the next; filtered by a text that
// any column may hold, in any letter case.
class ModuleSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ModuleSortProxy(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int compareColumn(int column, int leftRow, int rightRow) const;
};

} // namespace zel

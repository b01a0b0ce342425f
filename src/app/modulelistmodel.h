#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStringList>

namespace zel {

class ModuleDiscovery;
struct KnownModule;

// The module list as a table over the discovery's modules: one row per module, in the order
// they were first found (the view sorts). It adds what only the list needs: which modules are
// ticked (kept by module, so a Refresh or a sort keeps them) and which one has the link.
class ModuleListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnMarker,
        ColumnIp,
        ColumnName,
        ColumnMac,
        ColumnLastSeen,
        ColumnState,
        ColumnCount
    };
    // What the view sorts by: numbers for addresses and times, the text otherwise.
    static constexpr int SortRole = Qt::UserRole + 1;
    // KnownModule::key of the row.
    static constexpr int KeyRole = Qt::UserRole + 2;

    explicit ModuleListModel(const ModuleDiscovery &discovery, QObject *parent = nullptr);
    ~ModuleListModel() override;

    // Follows the table: new rows are inserted, the others refreshed, an emptied table resets.
    void sync();
    // The module of the link gets the marker (empty: none).
    void setActiveKey(const QString &key);
    QString activeKey() const { return m_activeKey; }

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // Many rows at once (one checkedChanged).
    void setCheckedRows(const QList<int> &rows, bool checked);
    QStringList checkedKeys() const;
    int checkedCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A batch's state of the module with `mac` ("writing", "failed: ..."), shown in the state
    // column instead of the discovery's while the batch lasts; empty text takes it off.
    void setBatchState(const QString &mac, const QString &text);
    void clearBatchStates();

    // The state column's text of a module.
    QString stateText(const KnownModule &module) const;

signals:
    // The ticked modules changed.
    void checkedChanged();

private:
    QVariant display(const KnownModule &module, int column) const;
    QVariant sortValue(const KnownModule &module, int column) const;
    bool putCheck(int row, bool checked);

    const ModuleDiscovery &m_discovery;
    int m_rows = 0;
    QString m_activeKey;
    QSet<QString> m_checked;
    QHash<QString, QString> m_batchStates;
    QIcon m_marker;
};

} // namespace zel

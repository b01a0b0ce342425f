#include "modulelistmodel.h"

#include "config/lastread.h"
#include "network/modulediscovery.h"

#include <QHostAddress>
#include <QPainter>
#include <QPixmap>

namespace zel {

namespace {

// The marker of the active module: a small filled arrow, with the column's caption beside it
// for those who cannot tell it by its colour.
QIcon markerIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0));
    const QPointF arrow[] = { { 4, 3 }, { 13, 8 }, { 4, 13 } };
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}

quint32 addressValue(const QString &ip)
{
    bool ok = false;
    const quint32 value = QHostAddress(ip).toIPv4Address(&ok);
    return ok ? value : 0;
}

} // namespace

ModuleListModel::ModuleListModel(const ModuleDiscovery &discovery, QObject *parent)
    : QAbstractTableModel(parent)
    , m_discovery(discovery)
    , m_marker(markerIcon())
{
    sync();
}

ModuleListModel::~ModuleListModel() = default;

void ModuleListModel::sync()
{
    const int size = m_discovery.table().size();
    if (size < m_rows) {
        beginResetModel();
        m_rows = size;
        const bool hadChecks = !m_checked.isEmpty();
        m_checked.clear();
        endResetModel();
        if (hadChecks)
            emit checkedChanged();
        return;
    }
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
    if (size > m_rows) {
        beginInsertRows({}, m_rows, size - 1);
        m_rows = size;
        endInsertRows();
    }
}

void ModuleListModel::setActiveKey(const QString &key)
{
    if (key == m_activeKey)
        return;
    m_activeKey = key;
    if (m_rows > 0)
        emit dataChanged(index(0, ColumnMarker), index(m_rows - 1, ColumnMarker),
            { Qt::DecorationRole, SortRole });
}

bool ModuleListModel::isChecked(int row) const
{
    return row >= 0 && row < m_rows && m_checked.contains(m_discovery.table().at(row).key);
}

bool ModuleListModel::putCheck(int row, bool checked)
{
    if (row < 0 || row >= m_rows || isChecked(row) == checked)
        return false;
    const QString &key = m_discovery.table().at(row).key;
    if (checked)
        m_checked.insert(key);
    else
        m_checked.remove(key);
    emit dataChanged(
        index(row, ColumnMarker), index(row, ColumnMarker), { Qt::CheckStateRole, SortRole });
    return true;
}

void ModuleListModel::setChecked(int row, bool checked)
{
    if (putCheck(row, checked))
        emit checkedChanged();
}

void ModuleListModel::setCheckedRows(const QList<int> &rows, bool checked)
{
    bool changed = false;
    for (const int row : rows)
        changed = putCheck(row, checked) || changed;
    if (changed)
        emit checkedChanged();
}

QStringList ModuleListModel::checkedKeys() const
{
    QStringList keys;
    for (int row = 0; row < m_rows; ++row) {
        if (isChecked(row))
            keys << m_discovery.table().at(row).key;
    }
    return keys;
}

int ModuleListModel::checkedCount() const
{
    return int(m_checked.size());
}

int ModuleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ModuleListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

void ModuleListModel::setBatchState(const QString &mac, const QString &text)
{
    const QString key = canonicalMac(mac);
    if (text.isEmpty())
        m_batchStates.remove(key);
    else
        m_batchStates.insert(key, text);
    if (m_rows > 0)
        emit dataChanged(index(0, ColumnState), index(m_rows - 1, ColumnState));
}

void ModuleListModel::clearBatchStates()
{
    m_batchStates.clear();
    if (m_rows > 0)
        emit dataChanged(index(0, ColumnState), index(m_rows - 1, ColumnState));
}

QString ModuleListModel::stateText(const KnownModule &module) const
{
    if (!m_batchStates.isEmpty()) {
        const auto found = m_batchStates.constFind(canonicalMac(module.mac));
        if (found != m_batchStates.cend())
            return *found;
    }
    if (module.lastRefresh == m_discovery.refreshNumber())
        return tr("answered");
    return m_discovery.collecting() ? tr("asked") : tr("no answer");
}

QVariant ModuleListModel::display(const KnownModule &module, int column) const
{
    switch (column) {
    case ColumnIp:
        return module.ip;
    case ColumnName:
        return module.mid;
    case ColumnMac:
        return module.mac;
    case ColumnLastSeen:
        return module.lastSeen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case ColumnState:
        return stateText(module);
    default:
        return {};
    }
}

QVariant ModuleListModel::sortValue(const KnownModule &module, int column) const
{
    switch (column) {
    case ColumnMarker:
        return (module.key == m_activeKey ? 2 : 0) + (m_checked.contains(module.key) ? 1 : 0);
    case ColumnIp:
        return addressValue(module.ip);
    case ColumnLastSeen:
        return module.lastSeen.toMSecsSinceEpoch();
    default:
        return display(module, column);
    }
}

QVariant ModuleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const KnownModule &module = m_discovery.table().at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(module, column);
    case SortRole:
        return sortValue(module, column);
    case KeyRole:
        return module.key;
    case Qt::CheckStateRole:
        if (column == ColumnMarker)
            return m_checked.contains(module.key) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (column == ColumnMarker && !m_activeKey.isEmpty() && module.key == m_activeKey)
            return m_marker;
        return {};
    case Qt::ToolTipRole:
        if (column == ColumnMarker && module.key == m_activeKey)
            return tr("The module of the link (Active IP)");
        if (column == ColumnLastSeen)
            return tr("First seen %1").arg(module.firstSeen.toString(Qt::ISODate));
        return {};
    case Qt::TextAlignmentRole:
        if (column == ColumnIp)
            return int(Qt::AlignCenter);
        if (column == ColumnMac)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool ModuleListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != ColumnMarker || role != Qt::CheckStateRole)
        return false;
    setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModuleListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == ColumnMarker)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ModuleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    static const char *const Captions[ColumnCount]
        = { QT_TR_NOOP("act"), QT_TR_NOOP("IP address"), QT_TR_NOOP("MID / Name"),
              QT_TR_NOOP("MAC address"), QT_TR_NOOP("Last seen"), QT_TR_NOOP("State") };
    if (role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return section == ColumnMarker ? QString() : tr(Captions[section]);
    if (role == Qt::ToolTipRole && section == ColumnMarker)
        return tr("Ticked modules; the arrow marks the module of the link");
    if (role == Qt::TextAlignmentRole && section == ColumnIp)
        return int(Qt::AlignCenter);
    if (role == Qt::TextAlignmentRole && section == ColumnMac)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace zel

#include "modulelistpanel.h"

#include "fonts.h"
#include "modulelistmodel.h"
#include "modulesortproxy.h"
#include "ui_modulelistpanel.h"

#include <QHeaderView>
#include <QMenu>

namespace zel {

ModuleListPanel::ModuleListPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ModuleListPanel>())
    , m_proxy(new ModuleSortProxy(this))
{
    m_ui->setupUi(this);
    setUpView();
    connect(m_ui->edModuleFilter, &QLineEdit::textChanged, m_proxy,
        &QSortFilterProxyModel::setFilterFixedString);
    connect(m_ui->cbxSelectShown, &QCheckBox::clicked, this, &ModuleListPanel::toggleShown);
    const auto find = [this] {
        emit findRequested(m_ui->edFindAddresses->text());
    };
    connect(m_ui->btnFindByAddress, &QPushButton::clicked, this, find);
    connect(m_ui->btnApplyProfile, &QPushButton::clicked, this,
        &ModuleListPanel::applyProfileRequested);
    connect(m_ui->edFindAddresses, &QLineEdit::returnPressed, this, find);
    for (const auto signal :
        { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_proxy, signal, this, &ModuleListPanel::updateCounts);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &ModuleListPanel::updateCounts);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &ModuleListPanel::updateCounts);
    updateCounts();
}

ModuleListPanel::~ModuleListPanel() = default;

void ModuleListPanel::setUpView()
{
    QTableView *view = m_ui->lvUDP;
    view->setFont(designFont(QStringLiteral("Consolas"), 10));
    view->setModel(m_proxy);
    view->verticalHeader()->hide();
    // Rows of one height: a thousand of them lay out without measuring each.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSortIndicator(ModuleListModel::ColumnName, Qt::AscendingOrder);
    connect(view, &QAbstractItemView::doubleClicked, this, &ModuleListPanel::activateRow);
    connect(view, &QWidget::customContextMenuRequested, this, &ModuleListPanel::showMenu);
}

void ModuleListPanel::setModel(ModuleListModel *model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    m_proxy->setSourceModel(model);
    if (model)
        connect(model, &ModuleListModel::checkedChanged, this, &ModuleListPanel::updateCounts);
    QHeaderView *header = m_ui->lvUDP->horizontalHeader();
    const QFontMetrics metrics = m_ui->lvUDP->fontMetrics();
    const auto width = [&metrics](const char *sample) {
        return metrics.horizontalAdvance(QString::fromLatin1(sample)) + 16;
    };
    // The name keeps a width of its own; on a narrow window the table scrolls sideways, and on
    // a wide one the last column takes what is left.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->resizeSection(ModuleListModel::ColumnMarker, 48);
    header->resizeSection(ModuleListModel::ColumnName, width("MODSIM-1000 (x)"));
    header->resizeSection(ModuleListModel::ColumnIp, width("255.255.255.255"));
    header->resizeSection(ModuleListModel::ColumnMac, width("AA:BB:CC:DD:EE:FF"));
    header->resizeSection(ModuleListModel::ColumnLastSeen, width("2000-00-00 00:00:00"));
    header->resizeSection(ModuleListModel::ColumnState,
        metrics.horizontalAdvance(ModuleListModel::tr("no answer")) + 16);
    m_ui->lvUDP->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
    updateCounts();
}

QTableView *ModuleListPanel::view() const
{
    return m_ui->lvUDP;
}

int ModuleListPanel::shownCount() const
{
    return m_proxy->rowCount();
}

int ModuleListPanel::checkedCount() const
{
    return m_model ? m_model->checkedCount() : 0;
}

void ModuleListPanel::toggleShown()
{
    if (!m_model)
        return;
    QList<int> rows;
    bool allChecked = true;
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        rows << m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        allChecked = allChecked && m_model->isChecked(rows.last());
    }
    m_model->setCheckedRows(rows, !allChecked);
    updateCounts();
}

void ModuleListPanel::updateCounts()
{
    const int total = m_model ? m_model->rowCount() : 0;
    const int shown = shownCount();
    int shownChecked = 0;
    for (int row = 0; m_model && row < shown; ++row)
        shownChecked += m_model->isChecked(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
    m_ui->lbModuleCount->setText(
        (total == 1 ? tr("%n module, %1 shown, %2 selected", nullptr, total)
                    : tr("%n modules, %1 shown, %2 selected", nullptr, total))
            .arg(shown)
            .arg(checkedCount()));
    const Qt::CheckState state = shownChecked == 0 ? Qt::Unchecked
        : shownChecked == shown                    ? Qt::Checked
                                                   : Qt::PartiallyChecked;
    m_ui->cbxSelectShown->setCheckState(state);
    m_ui->cbxSelectShown->setEnabled(shown > 0);
    m_ui->btnApplyProfile->setEnabled(checkedCount() > 0);
}

void ModuleListPanel::showCollecting(int answered)
{
    m_ui->lbDiscoveryStatus->setText(tr("Asking for modules... %1 answered so far.").arg(answered));
}

void ModuleListPanel::showStatus(const QString &summary, const QStringList &silence)
{
    m_ui->lbDiscoveryStatus->setText(silence.isEmpty() ? summary : silence.join(u'\n'));
}

QString ModuleListPanel::textAt(const QModelIndex &index, int column) const
{
    return index.siblingAtColumn(column).data().toString();
}

void ModuleListPanel::activateRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit moduleActivated(
        textAt(index, ModuleListModel::ColumnIp), textAt(index, ModuleListModel::ColumnName));
}

void ModuleListPanel::showMenu(const QPoint &position)
{
    const QModelIndex index = m_ui->lvUDP->indexAt(position);
    QMenu menu(this);
    QAction *reset = menu.addAction(tr("Send AT+RST?"));
    reset->setObjectName(QStringLiteral("SendATRST1"));
    reset->setEnabled(index.isValid());
    if (menu.exec(m_ui->lvUDP->viewport()->mapToGlobal(position)) == reset && index.isValid())
        emit resetRequested(textAt(index, ModuleListModel::ColumnIp));
}

} // namespace zel

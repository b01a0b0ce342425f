#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class ModuleListPanel;
}

class QTableView;

namespace zel {

class ModuleListModel;
class ModuleSortProxy;

// The module list of the "UDP" tab: the table of modules found (sortable by any column), a
// filter over all its columns, ticks with "Select all shown" and the counts, the search by
// address and what the last discovery had to say. A view: the binder feeds it the model and
// the texts; it says what the user did through its signals.
class ModuleListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ModuleListPanel(QWidget *parent = nullptr);
    ~ModuleListPanel() override;

    // The rows to show (not owned; it must outlive the panel's use of it).
    void setModel(ModuleListModel *model);
    QTableView *view() const;
    ModuleSortProxy *proxy() const { return m_proxy; }

    // Rows the filter lets through, and how many modules are ticked.
    int shownCount() const;
    int checkedCount() const;
    // "Select all shown": ticks every row shown, or unticks them when all are ticked.
    void toggleShown();

    // A discovery is collecting: how many answered so far.
    void showCollecting(int answered);
    // The discovery's summary, and when nothing answered the reasons, one a line.
    void showStatus(const QString &summary, const QStringList &silence);

signals:
    // A double-click on a row.
    void moduleActivated(const QString &ip, const QString &name);
    // "Send AT+RST?" of the context menu, for the row the menu was opened on.
    void resetRequested(const QString &ip);
    // "Find" (or Enter in its field) with the field's text.
    void findRequested(const QString &addresses);
    // "Apply profile to selected...", with modules ticked.
    void applyProfileRequested();

private:
    void setUpView();
    void activateRow(const QModelIndex &index);
    void showMenu(const QPoint &position);
    void updateCounts();
    QString textAt(const QModelIndex &index, int column) const;

    std::unique_ptr<Ui::ModuleListPanel> m_ui;
    ModuleSortProxy *m_proxy; // a child
    ModuleListModel *m_model = nullptr;
};

} // namespace zel

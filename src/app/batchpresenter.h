#pragma once

#include "core/batchreport.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace zel {

class BatchDialog;
class BatchProvisioner;
class ModuleListModel;
class ModuleListPanel;
class NetworkCore;

// Binds "Apply profile to selected..." of the module list to the core's batch: the ticked
// modules become the batch's targets, the dialog's choice its options; each module's state
// shows in the list's state column and the summary in the dialog. The report is kept as the
// batch goes (in the user's data folder, zelwifi-config/batches/), so that a batch cut short by
// a closed window or a crash can be resumed from it.
class BatchPresenter : public QObject
{
    Q_OBJECT

public:
    using Password = std::function<QString()>;

    // Everything passed in must outlive the presenter.
    BatchPresenter(BatchProvisioner &batch, NetworkCore &network, ModuleListModel &model,
        ModuleListPanel &panel, QWidget *window, Password password);
    ~BatchPresenter() override;

    BatchDialog *dialog() const;
    // Where the running (or last) batch keeps its report.
    QString reportPath() const { return m_reportPath; }
    void open();

private:
    void start();
    QList<BatchModule> targets() const;
    void moduleChanged(int index);
    void showSummary();
    void saveReport();

    BatchProvisioner &m_batch;
    NetworkCore &m_network;
    ModuleListModel &m_model;
    QWidget *m_window;
    Password m_password;
    QPointer<BatchDialog> m_dialog;
    QString m_reportPath;
};

} // namespace zel

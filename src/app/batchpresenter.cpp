#include "batchpresenter.h"

#include "batchdialog.h"
#include "config/lastread.h"
#include "core/batchprovisioner.h"
#include "filedialogs.h"
#include "modulelistmodel.h"
#include "modulelistpanel.h"
#include "network/modulediscovery.h"
#include "network/moduletable.h"
#include "network/networkcore.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace zel {

namespace {

QString newReportPath()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/zelwifi-config/batches"));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("'batch-'yyyyMMdd-HHmmss'.csv'")));
}

} // namespace

BatchPresenter::BatchPresenter(BatchProvisioner &batch, NetworkCore &network,
    ModuleListModel &model, ModuleListPanel &panel, QWidget *window, Password password)
    : QObject(window)
    , m_batch(batch)
    , m_network(network)
    , m_model(model)
    , m_window(window)
    , m_password(std::move(password))
{
    connect(&panel, &ModuleListPanel::applyProfileRequested, this, &BatchPresenter::open);
    connect(&batch, &BatchProvisioner::moduleChanged, this, &BatchPresenter::moduleChanged);
    connect(&batch, &BatchProvisioner::summaryChanged, this, &BatchPresenter::showSummary);
}

BatchPresenter::~BatchPresenter() = default;

BatchDialog *BatchPresenter::dialog() const
{
    return m_dialog;
}

void BatchPresenter::open()
{
    if (!m_dialog) {
        m_dialog = new BatchDialog(m_window);
        connect(m_dialog, &BatchDialog::startRequested, this, &BatchPresenter::start);
        connect(m_dialog, &BatchDialog::cancelRequested, &m_batch, &BatchProvisioner::cancel);
        connect(m_dialog, &BatchDialog::retryRequested, this, [this] {
            if (m_batch.retryFailed())
                m_dialog->setRunning(true, false);
        });
        connect(m_dialog, &BatchDialog::saveReportRequested, this, &BatchPresenter::saveReport);
    }
    if (!m_batch.running())
        m_dialog->setModuleCount(m_model.checkedCount());
    m_dialog->show();
    m_dialog->raise();
}

QList<BatchModule> BatchPresenter::targets() const
{
    QList<BatchModule> out;
    const ModuleTable &table = m_network.discovery().table();
    for (const QString &key : m_model.checkedKeys()) {
        const int index = table.indexOfKey(key);
        if (index < 0 || canonicalMac(table.at(index).mac).isEmpty())
            continue;
        BatchModule module;
        module.mac = canonicalMac(table.at(index).mac);
        module.ip = table.at(index).ip;
        module.moduleId = table.at(index).mid;
        out << module;
    }
    return out;
}

void BatchPresenter::start()
{
    const BatchDialog::Choice choice = m_dialog->choice();
    BatchOptions options;
    QString why;
    std::optional<QList<BatchModule>> earlier = QList<BatchModule> {};
    const std::optional<BatchTemplate> profile
        = choice.profile.isEmpty() ? std::nullopt : BatchTemplate::load(choice.profile, &why);
    if (choice.profile.isEmpty())
        why = tr("choose the template profile.");
    if (profile && !choice.csv.isEmpty())
        options.csv = ModuleValuesTable::load(choice.csv, &why);
    if (profile && !choice.resume.isEmpty())
        earlier = BatchReport::load(choice.resume, &why);
    if (!profile || (!choice.csv.isEmpty() && !options.csv) || !earlier) {
        m_dialog->showNotes({ tr("Cannot start: %1").arg(why) }, true);
        return;
    }
    options.profile = *profile;
    options.groups.clear();
    if (choice.sta)
        options.groups << WriteGroup::Sta;
    if (choice.ap)
        options.groups << WriteGroup::Ap;
    if (choice.common)
        options.groups << WriteGroup::Common;
    options.parallel = choice.parallel;
    options.restart = choice.restart;
    options.password = m_password();
    m_model.clearBatchStates();
    if (!m_batch.start(options, targets(), *earlier, &why)) {
        m_dialog->showNotes({ tr("Cannot start: %1.").arg(why) }, true);
        return;
    }
    m_reportPath = newReportPath();
    m_dialog->showNotes(BatchProvisioner::planNotes(options)
            << tr("The report is kept in %1.").arg(QDir::toNativeSeparators(m_reportPath)),
        false);
    m_dialog->setRunning(m_batch.running(), false);
    for (int index = 0; index < m_batch.modules().size(); ++index)
        moduleChanged(index);
}

void BatchPresenter::moduleChanged(int index)
{
    const BatchModule &module = m_batch.modules().at(index);
    m_model.setBatchState(module.mac, BatchReport::shownState(module));
    if (module.finished() && !m_reportPath.isEmpty())
        BatchReport::save(m_batch.modules(), m_reportPath);
}

void BatchPresenter::showSummary()
{
    if (!m_dialog)
        return;
    m_dialog->showSummary(m_batch.summaryText());
    const BatchProvisioner::Summary summary = m_batch.summary();
    m_dialog->setRunning(
        m_batch.running(), summary.failed + summary.silent + summary.cancelled > 0);
}

void BatchPresenter::saveReport()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.caption = tr("Save the batch report");
    request.filter = tr("CSV ( *.csv )");
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = AskFileName(m_dialog, request);
    if (path.isEmpty())
        return;
    const QString error = BatchReport::save(m_batch.modules(), path);
    m_dialog->showNotes(
        { error.isEmpty() ? tr("The report was saved in %1.").arg(QDir::toNativeSeparators(path))
                          : tr("The report could not be saved: %1").arg(error) },
        !error.isEmpty());
}

} // namespace zel

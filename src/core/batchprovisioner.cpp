/*
 * Runs a batch of module writes as a bounded set of BatchJob objects over one list, m_modules,
 * whose index names a module in signals and in m_jobs. start() and retryFailed() mark modules
 * Queued and call fill(), which gives them jobs; each ending job comes back through jobFinished(),
 * which frees its place and fills again. finishIfIdle() ends the batch once no job is left. The
 * flags m_active, m_starting and m_cancelled keep these calls right when a job ends inside its own
 * start or cancel.
 */
#include "batchprovisioner.h"

#include "config/lastread.h"

#include <QSet>

namespace zel {

BatchProvisioner::BatchProvisioner(NetworkCore &network, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_scheduler(scheduler)
{ }

BatchProvisioner::~BatchProvisioner()
{
    // Disconnected first, because a finished signal during the delete would run jobFinished() and
    // erase from the map this loop walks.
    for (auto &[index, job] : m_jobs) {
        job->disconnect(this);
        delete job;
    }
}

bool BatchProvisioner::start(const BatchOptions &options, const QList<BatchModule> &targets,
    const QList<BatchModule> &earlier, QString *error)
{
    QString why;
    if (running())
        why = tr("a batch is running");
    else if (targets.isEmpty() && earlier.isEmpty())
        why = tr("no module is chosen");
    else if (options.groups.isEmpty())
        why = tr("no group is chosen (sta, ap, common)");
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    m_options = options;
    // Below 1 fill() would start nothing and the batch would end with its modules still queued; 0
    // becomes 1 and 200 becomes 64.
    m_options.parallel = std::clamp(options.parallel, 1, MaxParallel);
    m_modules.clear();
    QSet<QString> seen;
    // Looked up by the canonical MAC, so `earlier` must already be in that spelling, as
    // BatchReport::fromCsv() gives it.
    QHash<QString, BatchModule> before;
    for (const BatchModule &module : earlier)
        before.insert(module.mac, module);
    for (BatchModule module : targets) {
        module.mac = canonicalMac(module.mac);
        // A MAC given twice counts once, and the first target wins, so no two jobs write one
        // module.
        if (seen.contains(module.mac))
            continue;
        seen.insert(module.mac);
        const auto found = before.constFind(module.mac);
        // A done module keeps its whole earlier record and its Done state, which fill() passes
        // over; any other outcome is dropped for the fresh target and its present address.
        if (found != before.cend() && found->state == BatchState::Done) {
            module = *found;
            module.earlier = true;
        } else {
            module.state = BatchState::Queued;
        }
        m_modules << module;
    }
    // Modules the report lists without a matching target follow the targets. The done ones stay as
    // they are; the others lose their old address and are queued, so that their job reports them.
    for (const BatchModule &module : earlier) {
        if (seen.contains(module.mac))
            continue;
        BatchModule missing = module;
        missing.earlier = module.state == BatchState::Done;
        if (!missing.earlier) {
            missing.ip.clear();
            missing.state = BatchState::Queued;
        }
        m_modules << missing;
    }
    m_cancelled = false;
    // Set before fill(), since finishIfIdle() ignores an inactive batch. With nothing to write, or
    // with jobs that end at once, finished() comes before start() returns.
    m_active = true;
    m_began = m_scheduler.now();
    fill();
    return true;
}

void BatchProvisioner::fill()
{
    // A job that ends at once (a module not found) must not start the next from inside start.
    m_starting = true;
    for (int index = 0; index < m_modules.size() && !m_cancelled; ++index) {
        if (int(m_jobs.size()) >= m_options.parallel)
            break;
        // A job's module may still read Queued until its first change arrives, so the map is asked
        // too.
        if (m_modules.at(index).state == BatchState::Queued && !m_jobs.count(index))
            startJob(index);
    }
    m_starting = false;
    emit summaryChanged();
    finishIfIdle();
}

void BatchProvisioner::finishIfIdle()
{
    // Queued modules need no check here: fill() leaves none while a place is free, and cancel()
    // has already marked them. The m_active test keeps finished() to one emission when cancel()
    // gets here a second time.
    if (!m_active || !m_jobs.empty() || m_starting)
        return;
    // Cleared before the signals, so that a slot on finished() may call start() or retryFailed().
    m_active = false;
    m_ended = m_scheduler.now();
    emit summaryChanged();
    emit finished();
}

void BatchProvisioner::startJob(int index)
{
    auto *job = new BatchJob(m_network, m_scheduler, m_options, m_modules.at(index), this);
    // Entered and connected before start(), because a job that ends inside start() must be found
    // by jobFinished(). The captured index stays valid as m_modules is not rebuilt while a batch
    // runs.
    m_jobs[index] = job;
    connect(job, &BatchJob::changed, this, [this, index, job] {
        m_modules[index] = job->module();
        emit moduleChanged(index);
    });
    connect(job, &BatchJob::finished, this, [this, index] { jobFinished(index); });
    job->start();
}

void BatchProvisioner::jobFinished(int index)
{
    const auto found = m_jobs.find(index);
    if (found == m_jobs.end())
        return;
    BatchJob *job = found->second;
    m_modules[index] = job->module();
    // Erased before fill(), which counts the map to see whether a place is free.
    m_jobs.erase(found);
    job->disconnect(this);
    // This runs inside the job's own signal, so the job may not be deleted until control is back
    // in the event loop.
    job->deleteLater();
    // While fill() is on the stack its own loop goes on to the next module.
    if (!m_starting)
        fill();
}

void BatchProvisioner::cancel()
{
    // Set first, so that the fill() reached from a job ending below starts nothing new.
    m_cancelled = true;
    for (int index = 0; index < m_modules.size(); ++index) {
        BatchModule &module = m_modules[index];
        if (module.state == BatchState::Queued && !m_jobs.count(index)) {
            module.state = BatchState::Cancelled;
            const BatchText reason = BatchText::say(
                "zel::BatchProvisioner", QT_TR_NOOP("cancelled before it started"));
            module.reason = reason.english;
            module.shownReason = reason.shown;
            emit moduleChanged(index);
        }
    }
    // A copy, because a job that ends inside cancel() is erased from m_jobs by jobFinished(); its
    // pointer stays good through deleteLater().
    const std::map<int, BatchJob *> jobs = m_jobs;
    for (const auto &[index, job] : jobs)
        job->cancel();
    finishIfIdle();
}

bool BatchProvisioner::retryFailed()
{
    if (running())
        return false;
    bool any = false;
    for (int index = 0; index < m_modules.size(); ++index) {
        BatchModule &module = m_modules[index];
        if (module.state != BatchState::Failed && module.state != BatchState::Cancelled)
            continue;
        module.state = BatchState::Queued;
        module.reason.clear();
        module.shownReason.clear();
        any = true;
        emit moduleChanged(index);
    }
    if (!any)
        return false;
    m_cancelled = false;
    m_active = true;
    // The clock restarts, so the summary's time covers the retry alone, while its counts cover the
    // whole list.
    m_began = m_scheduler.now();
    fill();
    return true;
}

BatchProvisioner::Summary BatchProvisioner::summary() const
{
    Summary summary;
    summary.total = int(m_modules.size());
    for (const BatchModule &module : m_modules) {
        switch (module.state) {
        case BatchState::Done:
            ++summary.done;
            break;
        case BatchState::Failed:
            // A silent module counts as silent and not as failed, so the five counts add up to the
            // total.
            ++(module.silent ? summary.silent : summary.failed);
            break;
        case BatchState::Cancelled:
            ++summary.cancelled;
            break;
        default:
            ++summary.left;
        }
    }
    // Runs on while the batch is active and then stands still at m_ended; before the first batch
    // it is 0.
    summary.elapsedMs = ((m_active ? m_scheduler.now() : m_ended) - m_began).count();
    return summary;
}

QString BatchProvisioner::summaryText() const
{
    const Summary s = summary();
    QStringList parts { tr("%1 of %2 done and verified").arg(s.done).arg(s.total) };
    if (s.failed > 0)
        parts << tr("%1 failed").arg(s.failed);
    if (s.silent > 0)
        parts << tr("%1 did not answer").arg(s.silent);
    if (s.cancelled > 0)
        parts << tr("%1 cancelled").arg(s.cancelled);
    if (s.left > 0)
        parts << tr("%1 to go").arg(s.left);
    // Rounded before the form is chosen: 59600 ms gives 60 and reads "1 min 0 s", while 59400 ms
    // gives 59 and reads "59.4 s".
    const qint64 seconds = (s.elapsedMs + 500) / 1000;
    const QString time = seconds >= 60 ? tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60)
                                       : tr("%1 s").arg(double(s.elapsedMs) / 1000.0, 0, 'f', 1);
    return tr("%1 in %2").arg(parts.join(QLatin1String(", ")), time);
}

QStringList BatchProvisioner::planNotes(const BatchOptions &options)
{
    QStringList notes;
    if (!options.profile.stripped.isEmpty()) {
        notes << tr("Not copied from the template (each module keeps its own unless the CSV "
                    "gives it): %1.")
                     .arg(options.profile.stripped.join(QLatin1String(", ")));
    }
    if (options.csv) {
        const QStringList outside = options.csv->columnsOutside(options.groups);
        if (!outside.isEmpty())
            notes << tr("CSV columns left out, their groups are not written: %1.")
                         .arg(outside.join(QLatin1String(", ")));
    }
    return notes;
}

} // namespace zel

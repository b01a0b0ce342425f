#pragma once

#include "batchjob.h"
#include "batchreport.h"

#include <QObject>
#include <QPointer>
#include <map>

namespace zel {

class NetworkCore;

// A profile written to many modules over UDP, a bounded number at once, each module on a link
// of its own (BatchJob over a UdpModuleSession), so that one module's answers never reach
// another's record or the window's tabs. It keeps one BatchModule per module (its state, result
// and reason), a summary, and the report a later batch can resume from. No widgets: the window
// and zelwifi-cli both drive it.
//
//   BatchProvisioner batch(network, scheduler);
//   batch.start(options, targets);           // moduleChanged(index) ..., then finished()
//   batch.cancel(); batch.retryFailed();     // BatchReport::save(batch.modules(), path)
//
//   [Idle] --start()--> [Running] up to `parallel` jobs; as one ends the next queued starts
//   [Running] --none queued, none running--> [Idle] finished()
//   [Running] --cancel()--> queued ones cancelled, those writing finish --> [Idle]
class BatchProvisioner : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultParallel = 8;
    static constexpr int MaxParallel = 64;

    // `network` and `scheduler` must outlive the batch.
    BatchProvisioner(NetworkCore &network, Scheduler &scheduler, QObject *parent = nullptr);
    ~BatchProvisioner() override;

    // Starts the batch over `targets` (MAC, address and module ID as the search found them; a
    // target without an address fails as not found). Modules `earlier` reports as done are not
    // written again; those it lists that are not among the targets are reported as not found.
    // False with the reason when it cannot start (one runs, no target, no group).
    bool start(const BatchOptions &options, const QList<BatchModule> &targets,
        const QList<BatchModule> &earlier = {}, QString *error = nullptr);
    // Nothing new starts; modules being read stop, those being written finish.
    void cancel();
    // The modules that failed or were cancelled are queued again; false when none or it runs.
    bool retryFailed();
    bool running() const { return m_active; }

    const QList<BatchModule> &modules() const { return m_modules; }
    const BatchOptions &options() const { return m_options; }

    struct Summary
    {
        int total = 0;
        int done = 0;
        int failed = 0;
        int silent = 0;
        int cancelled = 0;
        int left = 0;
        qint64 elapsedMs = 0;
    };
    Summary summary() const;
    // "97 of 100 done and verified, 2 failed, 1 did not answer in 1 min 12 s".
    QString summaryText() const;
    // What the plan leaves out, for the front end to say before it starts: the identity keys
    // taken out of the template, the CSV's columns outside the groups.
    static QStringList planNotes(const BatchOptions &options);

signals:
    void moduleChanged(int index);
    void summaryChanged();
    void finished();

private:
    void fill();
    void startJob(int index);
    void jobFinished(int index);
    void finishIfIdle();

    NetworkCore &m_network;
    Scheduler &m_scheduler;
    BatchOptions m_options;
    QList<BatchModule> m_modules;
    std::map<int, BatchJob *> m_jobs;
    bool m_cancelled = false;
    bool m_starting = false;
    bool m_active = false;
    Millis m_began { 0 };
    Millis m_ended { 0 };
};

} // namespace zel

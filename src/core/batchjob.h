#pragma once

#include "batchreport.h"
#include "common/scheduler.h"
#include "config/batchvalues.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace zel {

class NetworkCore;
class SequenceRun;
class UdpFollow;
class UdpModuleSession;
struct SequenceResult;
struct WritePlan;

// What every module of a batch gets.
struct BatchOptions
{
    BatchTemplate profile;
    std::optional<ModuleValuesTable> csv;
    QList<WriteGroup> groups { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common };
    int parallel = 8;
    bool restart = false;
    QString password;
};

// One module of a batch, from its link to its verdict, over a session of its own: link, read,
// the template and its CSV values set into the module's record, the plan checked, the lines
// that change written (after the backup), read back and judged, then when asked the restart
// and the module found again by its MAC. A datagram lost on the way (a query or a set line
// unanswered) makes the module start over, up to Attempts times: the write sends only what
// still differs, so trying again never writes twice what took. Bounded in time: a module silent
// on its link fails by the first read's time-outs, and whatever happens the job ends within
// Deadline.
class BatchJob : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis Deadline { 60000 };
    static constexpr int Attempts = 3;

    // Everything passed in must outlive the job.
    BatchJob(NetworkCore &network, Scheduler &scheduler, const BatchOptions &options,
        const BatchModule &module, QObject *parent = nullptr);
    ~BatchJob() override;

    void start();
    // A module being read stops and is cancelled; one being written finishes its write.
    void cancel();
    const BatchModule &module() const { return m_module; }

signals:
    void changed();
    void finished();

private:
    void attempt();
    // Once more from the link when attempts are left, else fail.
    void tryAgain(const BatchText &reason);
    void setState(BatchState state);
    void readNow();
    void readEnded(const SequenceResult &result);
    void writeModule();
    bool startWrite(const WritePlan &plan);
    void watchRun(SequenceRun &run);
    void writeEnded(const SequenceResult &result);
    void locate();
    void succeed(const BatchText &note);
    void fail(const BatchText &reason, bool silent = false);
    void setReason(const BatchText &reason);
    void end();
    void closeSession();

    NetworkCore &m_network;
    Scheduler &m_scheduler;
    const BatchOptions &m_options;
    BatchModule m_module;
    QPointer<UdpModuleSession> m_session;
    UdpFollow *m_follow = nullptr;
    std::unique_ptr<Timer> m_deadline;
    Millis m_began { 0 };
    QString m_refusal;
    QString m_nextPassword;
    bool m_restarted = false;
    bool m_awaitingRestart = false;
    int m_attempt = 0;
};

} // namespace zel

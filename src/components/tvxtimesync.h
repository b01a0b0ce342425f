#pragma once

#include "common/scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace zel {

class TVxSyncThread;

// Fetches the time from the network at a fixed interval. Each start asks every server of its
// lists at once (one TVxSyncThread each: SNTP hosts, and web pages whose address contains
// ".php" that state the time after "sync_time:"), takes the first answer, raises OnSync with
// it as local time, optionally sets the PC's clock, and drops the other queries. OnSyncError
// follows when no answer was accepted within AnswerTimeout of a start; an answer that comes
// later in the same start is still accepted.
//
//   inactive --Active:=true--> waiting --FTimer (100 ms, then every interval)--> querying
//   querying --first answer--> synchronised (OnSync)    querying --20 s--> failed (OnSyncError)
//   failed --late answer--> synchronised                any --next FTimer tick--> querying
//
// Everything runs on the thread that made the component; every timer is the scheduler's.
class TVxTimeSync : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultSyncInterval = 30; // minutes
    static constexpr Millis FirstSyncDelay { 100 };
    static constexpr Millis SyncNowDelay { 50 };
    static constexpr Millis AnswerTimeout { 20000 };
    static constexpr Millis Minute { 60000 };

    // Sets the PC's clock to a local time, as SetPcClock does: throws std::runtime_error with
    // the system's text when the right to set the clock is refused; false on other failures.
    using ClockSetter = std::function<bool(const QDateTime &localTime)>;
    // Makes the query of one server for one start.
    using SyncThreadFactory
        = std::function<TVxSyncThread *(TVxTimeSync &parent, const QString &host)>;

    explicit TVxTimeSync(QObject *owner = nullptr, Scheduler &scheduler = Scheduler::instance());
    // Abandons the running queries; their answers are never delivered. Do not delete the
    // component from inside its own OnSync handler (deleteLater() it instead).
    ~TVxTimeSync() override;

    // Six public NTP pools, the first of them again in seventh place.
    static QStringList defaultServerList();

    bool Active() const { return m_active; }
    void setActive(bool active);
    // Minutes; 0 or below means every minute.
    int SyncInterval() const;
    void setSyncInterval(int minutes);
    QStringList TimeServerList() const { return m_timeServerList; }
    void setTimeServerList(const QStringList &servers);
    QStringList PHPsyncList() const { return m_phpSyncList; }
    void setPHPsyncList(const QStringList &pages) { m_phpSyncList = pages; }
    bool SetLocalTime() const { return m_setLocalTime; }
    void setSetLocalTime(bool set) { m_setLocalTime = set; }
    bool SyncPHP() const { return m_syncPHP; }
    void setSyncPHP(bool sync) { m_syncPHP = sync; }
    bool SyncSNTP() const { return m_syncSNTP; }
    void setSyncSNTP(bool sync) { m_syncSNTP = sync; }
    // Writing true restores the default server list; it always reads false.
    bool GetDefault() const { return false; }
    void setGetDefault(bool restore);

    // FActDateTime: the last accepted time (the creation time before any).
    QDateTime ActDateTime() const { return m_actDateTime; }
    // FSynchronized: an answer was accepted since the last start.
    bool Synchronized() const { return m_synchronized; }
    // Why the PC's clock could not be set during the current start, in the system's words;
    // empty when it was not refused.
    QString ClockError() const { return m_clockError; }
    // FThreadList: the queries still running.
    int RunningQueries() const { return int(m_threads.size()); }

    // Applies Active again, so that an instance configured as active starts.
    void Loaded();
    // Starts a synchronisation SyncNowDelay from now; while inactive it is a single one.
    void SyncNow();
    // The end handler of every query: removes it from the running ones.
    void KillThread(TVxSyncThread *sender);

    void setClockSetter(ClockSetter setter) { m_clockSetter = std::move(setter); }
    void setSyncThreadFactory(SyncThreadFactory factory) { m_threadFactory = std::move(factory); }

    Scheduler &scheduler() const { return m_scheduler; }
    // Shared by the web page queries, made on first use.
    QNetworkAccessManager &network();

signals:
    // The accepted time, a local date and time.
    void OnSync(const QDateTime &timeStamp);
    void OnSyncError();

private:
    void timerTick();
    void startQueries(const QStringList &hosts);
    void acceptTime(const QDateTime &time);
    void timeOut();
    void dropQueries();
    void purgeRetired();

    Scheduler &m_scheduler;
    bool m_active = false;
    Millis m_interval = DefaultSyncInterval * Minute;
    QStringList m_timeServerList;
    QStringList m_phpSyncList;
    bool m_setLocalTime = false;
    bool m_syncPHP = true;
    bool m_syncSNTP = true;
    QDateTime m_actDateTime; // FActDateTime
    bool m_synchronized = false; // FSynchronized
    QString m_clockError;
    std::unique_ptr<Timer> m_timer; // FTimer
    std::unique_ptr<Timer> m_timeOutTimer; // FTimeOutTimer
    ClockSetter m_clockSetter;
    SyncThreadFactory m_threadFactory;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // FThreadList, and the queries that ended or were dropped: deleted at the next start or
    // with the component, never from inside their own signals.
    std::vector<TVxSyncThread *> m_threads;
    std::vector<TVxSyncThread *> m_retired;
    int m_inOnSync = 0;
};

} // namespace zel

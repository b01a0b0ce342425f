#include "tvxtimesync.h"

#include "common/sysinfo.h"
#include "common/logging.h"
#include "components/tvxsyncthread.h"

#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace zel {

namespace {

// A timer interval is an int of milliseconds.
constexpr int MaxSyncInterval = INT_MAX / 60000;

TVxSyncThread *makeSyncThread(TVxTimeSync &parent, const QString &host)
{
    return new TVxSyncThread(parent, host);
}

} // namespace

TVxTimeSync::TVxTimeSync(QObject *owner, Scheduler &scheduler)
    : QObject(owner)
    , m_scheduler(scheduler)
    , m_timeServerList(defaultServerList())
    , m_actDateTime(QDateTime::currentDateTime())
    , m_timer(scheduler.createTimer())
    , m_timeOutTimer(scheduler.createTimer())
    , m_clockSetter(&SetPcClock)
    , m_threadFactory(&makeSyncThread)
{
    m_timer->setInterval(m_interval);
    m_timer->setCallback([this] { timerTick(); });
    m_timeOutTimer->setSingleShot(true);
    m_timeOutTimer->setInterval(AnswerTimeout);
    m_timeOutTimer->setCallback([this] { timeOut(); });
}

TVxTimeSync::~TVxTimeSync()
{
    m_timer->stop();
    m_timeOutTimer->stop();
    dropQueries();
    purgeRetired();
}

QStringList TVxTimeSync::defaultServerList()
{
    // Four zones of the volunteer NTP pool (each name answered by servers near the PC) and two
    // operator-run services (Cloudflare's anycast servers, NIST's), so that trouble with one
    // operator still leaves answers.
    return { QStringLiteral("0.pool.ntp.org"), QStringLiteral("1.pool.ntp.org"),
        QStringLiteral("2.pool.ntp.org"), QStringLiteral("3.pool.ntp.org"),
        QStringLiteral("time.cloudflare.com"), QStringLiteral("time.nist.gov"),
        QStringLiteral("0.pool.ntp.org") };
}

void TVxTimeSync::setActive(bool active)
{
    m_active = active;
    m_timer->setInterval(FirstSyncDelay);
    m_timer->stop();
    if (active)
        m_timer->start();
}

int TVxTimeSync::SyncInterval() const
{
    return int((m_interval.count() + Minute.count() / 2) / Minute.count());
}

void TVxTimeSync::setSyncInterval(int minutes)
{
    m_interval = minutes > 0 ? std::min(minutes, MaxSyncInterval) * Minute : Minute;
    m_timer->setInterval(m_interval);
    // Restarting an inactive component's timer would start synchronising it.
    m_timer->stop();
    if (m_active)
        m_timer->start();
}

void TVxTimeSync::setTimeServerList(const QStringList &servers)
{
    if (servers.join(QString()).trimmed().isEmpty())
        m_timeServerList = QStringList { defaultServerList().front() };
    else
        m_timeServerList = servers;
}

void TVxTimeSync::setGetDefault(bool restore)
{
    if (restore)
        m_timeServerList = defaultServerList();
}

void TVxTimeSync::Loaded()
{
    setActive(m_active);
}

void TVxTimeSync::SyncNow()
{
    m_timer->setInterval(SyncNowDelay);
    m_timer->stop();
    m_timer->start();
}

QNetworkAccessManager &TVxTimeSync::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

void TVxTimeSync::timerTick()
{
    m_timer->setInterval(m_interval);
    if (!m_active)
        m_timer->stop(); // a SyncNow while inactive: this start only
    purgeRetired();
    m_synchronized = false;
    m_clockError.clear();
    m_timeOutTimer->setEnabled(true);
    qCDebug(lcTime) << "time synchronisation starts";
    if (m_syncSNTP)
        startQueries(m_timeServerList);
    if (m_syncPHP)
        startQueries(m_phpSyncList);
}

void TVxTimeSync::startQueries(const QStringList &hosts)
{
    for (const QString &host : hosts) {
        if (host.trimmed().isEmpty())
            continue;
        TVxSyncThread *thread = m_threadFactory(*this, host);
        connect(thread, &TVxSyncThread::Delivered, this, &TVxTimeSync::acceptTime);
        connect(thread, &TVxSyncThread::Ended, this, [this, thread] { KillThread(thread); });
        m_threads.push_back(thread);
        thread->Execute();
    }
}

void TVxTimeSync::acceptTime(const QDateTime &time)
{
    if (m_synchronized)
        return; // a faster server already answered
    m_actDateTime = time;
    if (m_setLocalTime) {
        try {
            if (!m_clockSetter(time))
                qCWarning(lcTime) << "the PC clock was not set to" << time;
        } catch (const std::exception &refused) {
            m_clockError = QString::fromLocal8Bit(refused.what());
            qCWarning(lcTime) << "setting the PC clock was refused:" << m_clockError;
            return;
        }
    }
    // Settled before the handler runs, so that an answer arriving while it runs is ignored.
    m_timeOutTimer->stop();
    m_synchronized = true;
    m_clockError.clear();
    dropQueries();
    // The query that answered is still on the stack below the handler: keep it while the
    // handler runs, even if a nested event loop starts another synchronisation.
    ++m_inOnSync;
    const auto leave = qScopeGuard([this] { --m_inOnSync; });
    emit OnSync(m_actDateTime);
}

void TVxTimeSync::timeOut()
{
    m_timeOutTimer->stop();
    qCDebug(lcTime) << "no time server answered in time";
    emit OnSyncError();
}

void TVxTimeSync::KillThread(TVxSyncThread *sender)
{
    const auto it = std::find(m_threads.begin(), m_threads.end(), sender);
    if (it == m_threads.end())
        return;
    m_threads.erase(it);
    m_retired.push_back(sender);
}

void TVxTimeSync::dropQueries()
{
    for (TVxSyncThread *thread : m_threads) {
        thread->disconnect(this);
        thread->Terminate();
        m_retired.push_back(thread);
    }
    m_threads.clear();
}

void TVxTimeSync::purgeRetired()
{
    if (m_inOnSync > 0)
        return;
    for (TVxSyncThread *thread : m_retired)
        delete thread;
    m_retired.clear();
}

} // namespace zel

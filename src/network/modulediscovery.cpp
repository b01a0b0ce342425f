/*
 * Runs a search with three timers around the module table: one repeats the request, one ends the
 * collection, one bundles list updates. The sending is left to whoever receives requestDue(), and
 * replies come back through collect(). A non-empty m_lastUdpRequest is what marks a collection as
 * running.
 */
#include "modulediscovery.h"

#include "common/logging.h"

namespace zel {

ModuleDiscovery::ModuleDiscovery(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_tmdUDPTimeOut(scheduler.createTimer())
    , m_roundTimer(scheduler.createTimer())
    , m_listTimer(scheduler.createTimer())
{
    m_tmdUDPTimeOut->setSingleShot(true);
    m_tmdUDPTimeOut->setCallback([this] { tmdUDPTimeOutTimer(); });
    m_roundTimer->setInterval(RoundGap);
    m_roundTimer->setCallback([this] { nextRound(); });
    m_listTimer->setSingleShot(true);
    m_listTimer->setInterval(ListUpdateInterval);
    m_listTimer->setCallback([this] { emit modulesChanged(); });
}

ModuleDiscovery::~ModuleDiscovery() = default;

void ModuleDiscovery::begin(const QStringList &targets)
{
    m_lastUdpRequest = QLatin1String(GetModulesInfo);
    m_targets = targets;
    m_summary = {};
    // The table gets this number with each reply, which lets answeredIn() count the modules of
    // this Refresh alone.
    ++m_refresh;
    m_round = 0;
    m_began = m_scheduler.now();
    m_tmdUDPTimeOut->start(CollectWindow);
    m_roundTimer->start();
    // Comes last because it emits at once, and collect() ignores replies until the marker is set.
    nextRound();
}

void ModuleDiscovery::nextRound()
{
    ++m_round;
    if (m_round >= Rounds)
        m_roundTimer->stop();
    emit requestDue(m_round, m_targets);
}

bool ModuleDiscovery::collect(const QString &text, const QString &sender)
{
    if (!collecting())
        return true;
    // Done before the merge, so repeated replies and those over the cap also extend the
    // collection.
    moveEnd();
    const ModuleTable::Merge merged
        = m_table.merge(text.left(MaxReplyLength), sender, m_clock(), m_refresh);
    switch (merged) {
    case ModuleTable::Merge::OverCap:
        ++m_summary.overCap;
        return true;
    case ModuleTable::Merge::Repeated:
        return false;
    case ModuleTable::Merge::Added:
        ++m_summary.added;
        break;
    case ModuleTable::Merge::Changed:
        break;
    }
    noteChange();
    return true;
}

void ModuleDiscovery::moveEnd()
{
    const Millis sinceBegin = m_scheduler.now() - m_began;
    // A reply after 300 ms leaves the end at 1200 ms (900 to go); one after 1000 ms moves it to
    // 1400, as 400 exceeds the remaining 200.
    m_tmdUDPTimeOut->start(std::max(CollectWindow - sinceBegin, QuietGap));
}

void ModuleDiscovery::noteChange()
{
    // Not restarted while running, or a steady flow of replies would keep putting the update off.
    if (!m_listTimer->isActive())
        m_listTimer->start();
}

void ModuleDiscovery::tmdUDPTimeOutTimer()
{
    m_tmdUDPTimeOut->stop();
    m_roundTimer->stop();
    // Cleared before the signals, so their slots see collecting() as false.
    m_lastUdpRequest.clear();
    m_summary.answered = m_table.answeredIn(m_refresh);
    qCDebug(lcNetwork) << "discovery ended:" << m_summary.answered << "answered," << m_summary.added
                       << "new," << m_summary.overCap << "over the cap";
    // A bundled update still waiting goes out now, ahead of listReady().
    if (m_listTimer->isActive()) {
        m_listTimer->stop();
        emit modulesChanged();
    }
    emit listReady();
}

void ModuleDiscovery::clear()
{
    m_table.clear();
    m_summary = {};
    m_listTimer->stop();
    emit modulesChanged();
}

} // namespace zel

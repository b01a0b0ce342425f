/*
 * Decides for each datagram whether it is lost and when it leaves. Incoming ones are only counted
 * and admitted or dropped; outgoing ones wait in a map ordered by due time, which one single-shot
 * timer serves. Loss, jitter and the choice of late modules draw from the same seeded generator,
 * so the order of calls is part of what makes a run repeatable.
 */
#include "fleetrouter.h"

#include <algorithm>
#include <numeric>

namespace zel {

// The share is rounded to whole modules: 5 % of 30 is 1.5, which makes 2. Shuffled indices keep a
// module from being chosen twice.
FleetRouter::FleetRouter(int modules, const Faults &faults, Scheduler &scheduler)
    : m_faults(faults)
    , m_scheduler(scheduler)
    , m_random(faults.seed)
    , m_lateness(modules, Millis(0))
    , m_freeAt(modules, Millis(0))
    , m_timer(scheduler.createTimer())
{
    // Exactly the share asked for, spread over the fleet: a benchmark of "5 % late" has 5 %.
    const int late = int(modules * faults.lateShare / 100.0 + 0.5);
    QList<int> order(modules);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), m_random);
    const qint64 span = std::max<qint64>(0, (faults.lateMax - faults.lateMin).count());
    for (int i = 0; i < late; ++i)
        m_lateness[order[i]] = faults.lateMin + Millis(m_random.bounded(span + 1));
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { fireDue(); });
}

FleetRouter::~FleetRouter() = default;

bool FleetRouter::lost(double percent)
{
    // A rate of 0 draws no random number.
    return percent > 0 && m_random.generateDouble() * 100.0 < percent;
}

bool FleetRouter::admit(int module)
{
    Q_UNUSED(module)
    ++m_counters.received;
    if (!lost(m_faults.lossIn))
        return true;
    ++m_counters.lostIn;
    return false;
}

void FleetRouter::schedule(int module, Send send)
{
    if (lost(m_faults.lossOut)) {
        ++m_counters.lostOut;
        return;
    }
    const Millis now = m_scheduler.now();
    const qint64 jitter = m_faults.jitter.count();
    Millis due
        = now + m_lateness.at(module) + Millis(jitter > 0 ? m_random.bounded(jitter + 1) : 0);
    // Never before the module's previous datagram; with equal times the multimap keeps the order
    // of insertion.
    due = std::max(due, m_freeAt.at(module));
    m_freeAt[module] = due;
    m_due.emplace(due, std::move(send));
    fireDue();
}

void FleetRouter::fireDue()
{
    const Millis now = m_scheduler.now();
    while (!m_due.empty() && m_due.begin()->first <= now) {
        // Taken out of the map before it runs, because a send may call schedule and so enter this
        // function again.
        const Send send = std::move(m_due.begin()->second);
        m_due.erase(m_due.begin());
        ++m_counters.sent;
        send();
    }
    arm();
}

void FleetRouter::arm()
{
    if (m_due.empty()) {
        m_timer->stop();
        return;
    }
    m_timer->start(std::max(Millis(0), m_due.begin()->first - m_scheduler.now()));
}

} // namespace zel

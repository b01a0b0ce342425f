/*
 * Plays timers in virtual time. Each timer enters itself in the scheduler's list when made and
 * leaves it when destroyed, so the scheduler must outlive its timers. advanceBy() picks the
 * earliest due timer through nextDue(), moves the clock to it and triggers it, until none is due
 * within the span.
 */
#include "manualscheduler.h"

#include <algorithm>

namespace zel {

class ManualScheduler::ManualTimer final : public Timer
{
public:
    explicit ManualTimer(ManualScheduler &owner)
        : m_owner(owner)
    {
        m_owner.m_timers.push_back(this);
    }
    ~ManualTimer() override { std::erase(m_owner.m_timers, this); }

    void setInterval(Millis interval) override
    {
        m_interval = interval;
        // As QTimer: a running timer restarts with the new interval.
        if (m_active)
            start();
    }
    Millis interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    bool isSingleShot() const override { return m_singleShot; }
    void start() override
    {
        m_active = true;
        m_due = m_owner.m_now + m_interval;
        // A restart takes a new number, so the timer queues behind others already due at the same
        // moment.
        m_order = ++m_owner.m_sequence;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void trigger()
    {
        // The state is settled before fire(), so a start() or stop() made by the callback has the
        // last word.
        if (m_singleShot) {
            m_active = false;
        } else {
            // At least 1 ms, or a repeating timer with interval 0 would stay due at the same
            // instant and advanceBy() would never return.
            m_due = m_owner.m_now + std::max(m_interval, Millis(1));
            m_order = ++m_owner.m_sequence;
        }
        fire();
    }

    Millis due() const { return m_due; }
    quint64 order() const { return m_order; }

private:
    ManualScheduler &m_owner;
    Millis m_interval{0};
    Millis m_due{0};
    quint64 m_order = 0;
    bool m_singleShot = false;
    bool m_active = false;
};

ManualScheduler::ManualScheduler() = default;
ManualScheduler::~ManualScheduler()
{
    // The base class destroys its pending timers after m_timers is gone, yet each erases itself
    // from that list; so they are dropped here.
    clearPending();
}

std::unique_ptr<Timer> ManualScheduler::createTimer()
{
    return std::make_unique<ManualTimer>(*this);
}

ManualScheduler::ManualTimer *ManualScheduler::nextDue(Millis limit) const
{
    ManualTimer *best = nullptr;
    for (ManualTimer *t : m_timers) {
        if (!t->isActive() || t->due() > limit)
            continue;
        if (!best || t->due() < best->due()
            || (t->due() == best->due() && t->order() < best->order()))
            best = t;
    }
    return best;
}

void ManualScheduler::advanceBy(Millis span)
{
    const Millis target = m_now + span;
    // Searched afresh after each trigger, since a callback may start, stop or destroy timers. A
    // repeating 4 ms timer started at 0 fires at 4 and 8 in advanceBy(10), and the clock ends at
    // 10.
    while (ManualTimer *t = nextDue(target)) {
        m_now = std::max(m_now, t->due());
        t->trigger();
    }
    m_now = target;
}

bool ManualScheduler::advanceUntil(const std::function<bool()> &done, Millis limit, Millis step)
{
    // The clock moves in whole steps and may pass the limit: limit 10 with step 4 gives up at 12,
    // after a last look at done(). The step must be above zero for time to pass.
    const Millis end = m_now + limit;
    while (!done()) {
        if (m_now >= end)
            return false;
        advanceBy(step);
    }
    return true;
}

int ManualScheduler::activeTimerCount() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
        [](const ManualTimer *t) { return t->isActive(); }));
}

} // namespace zel

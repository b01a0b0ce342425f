#pragma once

#include "scheduler.h"

#include <functional>
#include <vector>

namespace zel {

// Virtual time for tests: nothing fires until the test advances the clock, and timers fire in
// due-time order (ties in the order they were started), so timing rules are deterministic.
class ManualScheduler final : public Scheduler
{
public:
    ManualScheduler();
    ~ManualScheduler() override;

    std::unique_ptr<Timer> createTimer() override;
    Millis now() const override { return m_now; }

    // Fires every timer that falls due within `span`, including those armed by callbacks.
    void advanceBy(Millis span);
    // Advances in small steps until `done` holds or `limit` has passed; true when it held.
    bool advanceUntil(const std::function<bool()> &done, Millis limit, Millis step = Millis(1));
    // Number of active timers (single shots included).
    int activeTimerCount() const;

    class ManualTimer;

private:
    friend class ManualTimer;
    ManualTimer *nextDue(Millis limit) const;

    Millis m_now{0};
    quint64 m_sequence = 0;
    std::vector<ManualTimer *> m_timers;
};

} // namespace zel

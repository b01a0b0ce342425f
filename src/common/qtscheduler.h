#pragma once

#include "scheduler.h"

namespace zel {

// Production scheduler: QTimer on the thread that creates the timer, monotonic clock.
class QtScheduler final : public Scheduler
{
public:
    std::unique_ptr<Timer> createTimer() override;
    Millis now() const override;
};

} // namespace zel

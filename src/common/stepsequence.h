#pragma once

#include "scheduler.h"

#include <QObject>

#include <functional>
#include <vector>

namespace zel {

// A short run of steps with waits between them, played on the scheduler. It stands in for the
// blocking "wait while dispatching events" of the original design: the caller returns at once,
// timers and port events keep running, and tests replay the waits in virtual time.
//
//   StepSequence(this).then(sendPlus).wait(50ms).then(sendPlus).start();
class StepSequence
{
public:
    explicit StepSequence(const QObject *context, Scheduler &scheduler = Scheduler::instance());

    StepSequence &then(std::function<void()> step);
    StepSequence &wait(Millis delay);
    // Runs the steps up to the first wait now, the rest later; the sequence copies itself.
    void start();

private:
    struct Item
    {
        Millis delay{0};
        std::function<void()> step;
    };
    static void runFrom(std::shared_ptr<const std::vector<Item>> items, size_t index,
        const QObject *context, Scheduler *scheduler);

    const QObject *m_context;
    Scheduler &m_scheduler;
    std::vector<Item> m_items;
};

} // namespace zel

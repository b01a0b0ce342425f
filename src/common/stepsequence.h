#pragma once

#include "scheduler.h"

#include <QObject>

#include <functional>
#include <vector>

namespace zel {

// A short run of steps with waits between them, played on the scheduler. A handler that must
// pause between two actions (say 50 ms between the characters of an escape sequence) queues the
// rest instead of waiting in place: it returns at once, so timers, port events and the window
// keep being served during the pauses, no nested event loop can re-enter the handler, and tests
// play the pauses in virtual time. The remaining steps are dropped once `context` is destroyed.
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

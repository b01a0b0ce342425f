/*
 * Plays queued steps in order: runFrom() calls them in a loop until it meets a wait, then has the
 * scheduler call it again for the next index.
 */
#include "stepsequence.h"

namespace zel {

StepSequence::StepSequence(const QObject *context, Scheduler &scheduler)
    : m_context(context)
    , m_scheduler(scheduler)
{
}

StepSequence &StepSequence::then(std::function<void()> step)
{
    m_items.push_back({ Millis(0), std::move(step) });
    return *this;
}

StepSequence &StepSequence::wait(Millis delay)
{
    m_items.push_back({ delay, {} });
    return *this;
}

void StepSequence::start()
{
    // The items move into a shared list that the callbacks keep alive, so a temporary sequence may
    // go at once; a second start() plays nothing.
    runFrom(std::make_shared<const std::vector<Item>>(std::move(m_items)), 0, m_context,
        &m_scheduler);
}

void StepSequence::runFrom(std::shared_ptr<const std::vector<Item>> items, size_t index,
    const QObject *context, Scheduler *scheduler)
{
    for (; index < items->size(); ++index) {
        const Item &item = (*items)[index];
        // An empty function marks a wait, so then() given one acts as a wait of 0 ms.
        if (item.step) {
            item.step();
            continue;
        }
        scheduler->singleShot(item.delay, context, [items, index, context, scheduler] {
            runFrom(items, index + 1, context, scheduler);
        });
        return;
    }
}

} // namespace zel

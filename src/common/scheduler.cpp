/*
 * Builds delayed one-time steps on the timers a derived class creates, and gives access to the
 * scheduler in use. A finished entry stays in m_pending until a later singleShot() sweeps it out.
 */
#include "scheduler.h"

#include "qtscheduler.h"

namespace zel {

namespace {
Scheduler *g_installed = nullptr;
}

Scheduler::~Scheduler() = default;

void Scheduler::singleShot(Millis delay, const QObject *context, std::function<void()> step)
{
    purgeFinished();
    // A std::list keeps its entries in place, so the reference held by the callback survives other
    // insertions and removals.
    auto &entry = m_pending.emplace_back();
    entry.timer = createTimer();
    entry.timer->setSingleShot(true);
    entry.timer->setInterval(delay);
    QPointer<const QObject> guard(context);
    // The guard is null both for no context and for a destroyed one; this flag tells them apart.
    const bool hadContext = context != nullptr;
    entry.timer->setCallback([&entry, guard, hadContext, step = std::move(step)] {
        if (!hadContext || guard)
            step();
        // The timer may not be destroyed from inside its own callback: mark it, drop it later.
        entry.done = true;
    });
    entry.timer->start();
}

void Scheduler::clearPending()
{
    m_pending.clear();
}

void Scheduler::purgeFinished()
{
    m_pending.remove_if([](const Pending &p) { return p.done; });
}

Scheduler &Scheduler::instance()
{
    if (g_installed)
        return *g_installed;
    static QtScheduler production;
    return production;
}

void Scheduler::setInstance(Scheduler *scheduler)
{
    // Not owned; null brings back the production scheduler.
    g_installed = scheduler;
}

} // namespace zel

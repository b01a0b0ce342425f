#pragma once

#include "common/scheduler.h"

#include <QList>
#include <QRandomGenerator>
#include <functional>
#include <map>
#include <memory>

namespace zel {

// The network between the program and a fleet of simulated modules, as they share one process:
// datagrams lost on the way in and on the way out, each module's datagrams held back by a
// random jitter, and a share of the modules that answer everything late (busy, far, on a mesh).
// A module's datagrams never overtake each other. Deterministic for a given seed; every wait on
// the Scheduler, so tests run it in virtual time.
class FleetRouter
{
public:
    struct Faults
    {
        // Per cent of datagrams lost on the way to a module, and on the way back.
        double lossIn = 0;
        double lossOut = 0;
        // Each datagram out leaves 0..jitter later (a burst of replies spreads over it).
        Millis jitter { 0 };
        // Per cent of modules that send everything late, each by its own time in lateMin..lateMax.
        double lateShare = 0;
        Millis lateMin { 0 };
        Millis lateMax { 0 };
        quint32 seed = 1;
    };
    struct Counters
    {
        qint64 received = 0;
        qint64 lostIn = 0;
        qint64 sent = 0;
        qint64 lostOut = 0;
    };
    using Send = std::function<void()>;

    FleetRouter(int modules, const Faults &faults, Scheduler &scheduler);
    ~FleetRouter();

    int moduleCount() const { return int(m_lateness.size()); }
    // Whether a datagram to `module` arrives.
    bool admit(int module);
    // One datagram from `module`: `send` runs when it is due, unless it is lost.
    void schedule(int module, Send send);
    // How late `module` always is (0 for most).
    Millis lateness(int module) const { return m_lateness.at(module); }
    const Counters &counters() const { return m_counters; }

private:
    bool lost(double percent);
    void fireDue();
    void arm();

    Faults m_faults;
    Scheduler &m_scheduler;
    QRandomGenerator m_random;
    QList<Millis> m_lateness;
    QList<Millis> m_freeAt;
    std::multimap<Millis, Send> m_due;
    std::unique_ptr<Timer> m_timer;
    Counters m_counters;
};

} // namespace zel

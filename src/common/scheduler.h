#pragma once

#include <QPointer>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

namespace zel {

using Millis = std::chrono::milliseconds;

// A main-thread timer made by a Scheduler. The logic never touches QTimer directly, so tests can
// swap in a manual clock and assert timing rules in virtual time.
class Timer
{
public:
    using Callback = std::function<void()>;

    virtual ~Timer() = default;

    virtual void setInterval(Millis interval) = 0;
    virtual Millis interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual bool isSingleShot() const = 0;
    // Starts the timer, or restarts it from now when it is already running.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void start(Millis interval)
    {
        setInterval(interval);
        start();
    }
    // Enabling a running timer leaves its period alone; disabling then enabling restarts it.
    void setEnabled(bool enabled)
    {
        if (enabled && !isActive())
            start();
        else if (!enabled)
            stop();
    }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

protected:
    void fire()
    {
        if (m_callback)
            m_callback();
    }

private:
    Callback m_callback;
};

class Scheduler
{
public:
    virtual ~Scheduler();

    virtual std::unique_ptr<Timer> createTimer() = 0;
    // Monotonic time since an arbitrary origin.
    virtual Millis now() const = 0;

    // Runs `step` once after `delay`, unless `context` has been destroyed by then.
    void singleShot(Millis delay, const QObject *context, std::function<void()> step);

    // The scheduler the program runs on; tests install a ManualScheduler instead.
    static Scheduler &instance();
    static void setInstance(Scheduler *scheduler);

protected:
    // Derived schedulers call this before their own timers go away.
    void clearPending();

private:
    struct Pending
    {
        std::unique_ptr<Timer> timer;
        bool done = false;
    };
    void purgeFinished();

    std::list<Pending> m_pending;
};

} // namespace zel

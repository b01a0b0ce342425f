#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace zel {

// Hands steps from a worker thread to the thread of a context object and waits until each has
// run there, as a blocking queued call would, with one difference: the context's side can
// release the worker at any time (when it stops waiting for the worker or is destroyed). From
// then on run() returns at once without posting, and steps still queued are dropped, so a
// worker can never wait on, or touch, a context that has stopped caring about it.
class MainThreadHandover
{
public:
    explicit MainThreadHandover(QObject *context);

    // Worker thread: runs `step` on the context's thread and waits until it has run. False
    // when released (the step then may not have run).
    bool run(std::function<void()> step);
    // Context's thread: stop waiting now and for good.
    void release();
    bool released() const;

private:
    struct State
    {
        mutable std::mutex lock;
        std::condition_variable changed;
        bool released = false;
        quint64 finished = 0;
    };

    QObject *m_context;
    std::shared_ptr<State> m_state;
    quint64 m_issued = 0;
};

} // namespace zel

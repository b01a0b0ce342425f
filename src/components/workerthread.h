#pragma once

#include "common/scheduler.h"
#include "components/mainthreadhandover.h"

#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>

class QEventLoop;

namespace zel {

// The base of the components' worker threads: what every worker needs to be started, stopped,
// resumed and woken by its owner, and to hand its results to the owner's thread.
//
// A worker runs work() as a loop of passes, asking keepLooping() before each. It tells its owner
// what happened only through handOver(), which runs a step on the owner's thread and waits there
// until it has run, so the owner's handlers may call back into the worker. Between passes it may
// sleep in its own event loop until woken. It frees itself when it ends.
//
//   created --start()--> running <--> sleeping (until wake(), a wake-on signal or the limit)
//                          |   ^
//          requestStop()   |   | resume()
//                          v   |
//                        stop requested --next keepLooping()--> leaving --work() returns--> ended
//
// resume() wins only until the loop has been left: once keepLooping() has said no, the worker
// ends whatever it is told, and the owner starts a new one. abandon() releases the owner for good
// from any state: nothing more is handed over (a step being waited for returns at once) and the
// worker stops at its next pass, touching nothing of the owner on its way out.
class WorkerThread : public QThread
{
    Q_OBJECT

public:
    // The owner waits for a worker's end in slices of this, dispatching its own events.
    static constexpr Millis WaitStep{10};

    // `owner` lives on the thread that hand-overs run on; the worker never touches it otherwise.
    explicit WorkerThread(QObject *owner);
    ~WorkerThread() override;

    // Any thread.
    void requestStop();
    // Clears the stop request; false when the loop has already been left (the worker is ending).
    bool resume();
    bool stopRequested() const { return m_stop.load(); }
    // Ends a sleep so that the next pass runs now; a wake-up before the sleep ends it at once.
    void wake();
    // Releases the worker from its owner for good: nothing more is handed over, and it stops.
    void abandon();

    // Owner's thread: dispatches the owner's events (the worker may be waiting on a hand-over)
    // until `worker` is null, or up to `bound` of real time. True when it is null. The owner
    // clears its pointer when the worker's finished() arrives.
    template<typename Worker>
    static bool waitForEnd(const QPointer<Worker> &worker, Millis bound)
    {
        return dispatchUntil([&worker] { return worker.isNull(); }, bound);
    }
    static bool dispatchUntil(const std::function<bool()> &done, Millis bound);

protected:
    // Worker thread: the body, run once by the thread.
    virtual void work() = 0;

    // Worker thread: false once a stop was requested (or the application is ending after an
    // interruption request); from then on the loop counts as left and resume() fails.
    bool keepLooping();
    // Worker thread: stop and count the loop as left at once.
    void leaveLoop();
    // Worker thread: stop at the next keepLooping(), without waking anything.
    void stopAtNextPass() { m_stop = true; }
    // Worker thread: sleeps until wake(), a stop request, a signal named by wakeOn(), or `limit`.
    void sleepUntilWoken(Millis limit);
    // Worker thread, inside work(): also end sleeps whenever `sender` emits `signal`, for as
    // long as work() runs and `sender` lives.
    template<typename Sender, typename Signal>
    void wakeOn(const Sender *sender, Signal signal)
    {
        connect(sender, signal, m_wakeContext, [this] { quitSleep(); });
    }
    // Worker thread: runs `step` on the owner's thread and waits until it has run there. False
    // when the worker was abandoned (the step then may not have run).
    bool handOver(std::function<void()> step);

private:
    void run() final;
    void quitSleep();

    MainThreadHandover m_handover;

    // Whether the loop was left is decided under the lock, so a resume is never lost.
    QMutex m_stopLock;
    std::atomic<bool> m_stop{false};
    bool m_leftLoop = false;

    // The wake-up path into the worker's sleep; set while run() executes.
    QMutex m_wakeLock;
    QObject *m_wakeContext = nullptr;
    std::atomic<bool> m_wakePosted{false};
    // Worker thread only.
    QEventLoop *m_sleepLoop = nullptr;
};

} // namespace zel

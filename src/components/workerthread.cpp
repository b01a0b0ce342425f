/*
 * Runs a worker's loop on its own thread and lets other threads stop, resume or wake it. Two locks
 * split the state: m_stopLock covers the decision that the loop has been left, m_wakeLock guards
 * the object through which wake-ups reach the worker's event loop. That object exists only while
 * run() executes, so a wake() before or after that posts nothing.
 */
#include "workerthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace zel {

WorkerThread::WorkerThread(QObject *owner)
    : m_handover(owner)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

WorkerThread::~WorkerThread() = default;

void WorkerThread::requestStop()
{
    m_stop = true;
    wake();
}

bool WorkerThread::resume()
{
    QMutexLocker locker(&m_stopLock);
    if (m_leftLoop)
        return false;
    m_stop = false;
    return true;
}

void WorkerThread::wake()
{
    QMutexLocker locker(&m_wakeLock);
    // One wake-up in flight is enough: it makes the next sleep return at once.
    if (!m_wakeContext || m_wakePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        m_wakeContext,
        [this] {
            // Reset before the sleep is ended, so that a wake() from here on posts a new call
            // instead of relying on this one.
            m_wakePosted = false;
            quitSleep();
        },
        Qt::QueuedConnection);
}

void WorkerThread::abandon()
{
    m_handover.release();
    requestStop();
}

bool WorkerThread::dispatchUntil(const std::function<bool()> &done, Millis bound)
{
    // Real time rather than the scheduler's: this waits for a real thread.
    const QDeadlineTimer deadline(bound);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        // Nothing quits this loop when done() turns true, so it runs in slices of at most 10 ms;
        // with 4 ms left, the slice is 4 ms.
        QTimer::singleShot(std::min<qint64>(WaitStep.count(), deadline.remainingTime()), &loop,
            &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

void WorkerThread::run()
{
    // Created here so that it belongs to the worker thread and calls queued to it run there.
    QObject wakeContext;
    {
        QMutexLocker locker(&m_wakeLock);
        m_wakeContext = &wakeContext;
    }
    work();
    QMutexLocker locker(&m_wakeLock);
    // Cleared under the lock before wakeContext is destroyed, so wake() cannot post to a dead
    // object.
    m_wakeContext = nullptr;
}

bool WorkerThread::keepLooping()
{
    QMutexLocker locker(&m_stopLock);
    // A termination request alone does not end the loop, except while the application ends.
    const bool appEnding = isInterruptionRequested() && QCoreApplication::closingDown();
    if (m_stop || appEnding)
        m_leftLoop = true;
    return !m_leftLoop;
}

void WorkerThread::leaveLoop()
{
    QMutexLocker locker(&m_stopLock);
    m_stop = true;
    m_leftLoop = true;
}

void WorkerThread::sleepUntilWoken(Millis limit)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(limit);
    m_sleepLoop = &loop;
    // A wake-up posted earlier and still queued runs inside exec(), where m_sleepLoop is already
    // set, and so quits this loop at once.
    loop.exec();
    m_sleepLoop = nullptr;
}

void WorkerThread::quitSleep()
{
    if (m_sleepLoop)
        m_sleepLoop->quit();
}

bool WorkerThread::handOver(std::function<void()> step)
{
    return m_handover.run(std::move(step));
}

} // namespace zel

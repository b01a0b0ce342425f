#include "components/workerthread.h"

#include <QPointer>
#include <QTest>

#include <atomic>
#include <functional>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// Far longer than any QTRY bound: a pass that follows a sleep came from a wake-up.
constexpr Millis LongSleep = 60s;

// Each pass hands its number to the owner's thread, then sleeps. `onPass` runs there, while the
// worker waits for it; `onEnd` runs there after the loop has been left.
class PassWorker final : public WorkerThread
{
public:
    using WorkerThread::WorkerThread;

    std::function<void(int pass)> onPass;
    std::function<void()> onEnd;
    std::atomic<int> passes = 0;
    std::atomic<bool> handOverRefused = false;
    // Lives in the worker thread while work() runs; its objectNameChanged ends a sleep.
    std::atomic<QObject *> wakeSource = nullptr;

protected:
    void work() override
    {
        QObject source;
        wakeOn(&source, &QObject::objectNameChanged);
        wakeSource = &source;
        while (keepLooping()) {
            const int pass = ++passes;
            if (!handOver([this, pass] { onPass ? onPass(pass) : void(); }))
                handOverRefused = true;
            sleepUntilWoken(LongSleep);
        }
        handOver([this] { onEnd ? onEnd() : void(); });
        wakeSource = nullptr;
    }
};

} // namespace

// The worker base: stop, resume, wake-ups and the blocking hand-over, with real threads.
class TstWorkerThread : public QObject
{
    Q_OBJECT

    QObject m_owner;

    // Stops a worker that is still running and waits until it has freed itself.
    static bool endWorker(QPointer<PassWorker> worker)
    {
        if (worker)
            worker->requestStop();
        return WorkerThread::waitForEnd(worker, 5s);
    }

private slots:
    void stepsRunOnTheOwnersThreadWhileTheWorkerWaits()
    {
        QPointer worker = new PassWorker(&m_owner);
        bool onOwnersThread = false;
        int passesSeen = 0;
        worker->onPass = [&](int) {
            onOwnersThread = QThread::currentThread() == m_owner.thread();
            passesSeen = worker->passes;
        };
        worker->start();
        QTRY_COMPARE(passesSeen, 1);
        QVERIFY(onOwnersThread);
        QVERIFY(endWorker(worker));
    }

    void wakeEndsASleep()
    {
        QPointer worker = new PassWorker(&m_owner);
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 1);
        worker->wake();
        QTRY_COMPARE(worker->passes.load(), 2);
        QVERIFY(endWorker(worker));
    }

    void wakeBeforeTheSleepIsNotLost()
    {
        // Woken while it waits for the owner: the sleep right after returns at once.
        QPointer worker = new PassWorker(&m_owner);
        worker->onPass = [&](int pass) {
            if (pass == 1)
                worker->wake();
        };
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 2);
        QVERIFY(endWorker(worker));
    }

    void wakeOnSignalEndsASleep()
    {
        QPointer worker = new PassWorker(&m_owner);
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 1);
        QObject *source = worker->wakeSource;
        QVERIFY(source);
        QMetaObject::invokeMethod(source, [source] { source->setObjectName(QStringLiteral("x")); });
        QTRY_COMPARE(worker->passes.load(), 2);
        QVERIFY(endWorker(worker));
    }

    void resumeWinsUntilTheLoopIsLeft()
    {
        QPointer worker = new PassWorker(&m_owner);
        bool resumedInTime = false;
        bool resumedLate = true;
        worker->onPass = [&](int pass) {
            if (pass != 1)
                return;
            // A stop and a resume before the next pass: the worker carries on.
            worker->requestStop();
            resumedInTime = worker->resume();
        };
        worker->onEnd = [&] { resumedLate = worker->resume(); };
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 2);
        QVERIFY(resumedInTime);
        QVERIFY(!worker->stopRequested());
        QVERIFY(endWorker(worker)); // frees itself once ended
        QVERIFY(!resumedLate); // the loop was left: it ends whatever it is told
    }

    void abandonReleasesAWorkerWaitingForItsOwner()
    {
        // An owner whose thread never runs the steps: the worker waits until it is abandoned.
        QThread idleThread;
        QObject owner;
        owner.moveToThread(&idleThread);
        QPointer worker = new PassWorker(&owner);
        std::atomic<bool> finished = false;
        std::atomic<bool> refused = false;
        connect(
            worker, &QThread::finished, this,
            [&, raw = worker.data()] {
                refused = raw->handOverRefused.load();
                finished = true;
            },
            Qt::DirectConnection);
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 1);
        QVERIFY(!worker->isFinished());
        worker->abandon();
        QTRY_VERIFY(finished);
        QVERIFY(refused);
        QTRY_VERIFY(!worker); // frees itself
    }

    void abandonedWorkerHandsNothingOver()
    {
        QPointer worker = new PassWorker(&m_owner);
        bool ran = false;
        worker->onPass = [&](int pass) {
            if (pass == 1)
                worker->abandon();
            else
                ran = true;
        };
        worker->onEnd = [&] { ran = true; };
        worker->start();
        QVERIFY(WorkerThread::waitForEnd(worker, 5s));
        QVERIFY(!ran);
    }

    void waitForEndGivesUpAtItsBound()
    {
        QThread idleThread;
        QObject owner;
        owner.moveToThread(&idleThread);
        QPointer worker = new PassWorker(&owner);
        worker->start();
        QTRY_COMPARE(worker->passes.load(), 1);
        worker->requestStop(); // it still waits for its owner's step
        QVERIFY(!WorkerThread::waitForEnd(worker, 50ms));
        worker->abandon();
        QVERIFY(WorkerThread::waitForEnd(worker, 5s));
    }
};

QTEST_GUILESS_MAIN(TstWorkerThread)
#include "tst_workerthread.moc"

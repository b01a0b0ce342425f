/*
 * Drives timers, single shots and step sequences on a clock that moves only when a test advances
 * it, so times can be compared exactly and no test really waits. Callbacks run inside the advance
 * calls and see the virtual time at which they were due. The tests record those times and compare
 * them with the expected series.
 */
#include "common/manualscheduler.h"
#include "common/stepsequence.h"

#include <QTest>

using namespace zel;
using namespace std::chrono_literals;

class TstScheduler : public QObject
{
    Q_OBJECT

private slots:
    void timersFireInDueOrder()
    {
        ManualScheduler clock;
        QStringList log;
        auto fast = clock.createTimer();
        auto slow = clock.createTimer();
        fast->setCallback([&] { log << QStringLiteral("fast@%1").arg(clock.now().count()); });
        slow->setCallback([&] { log << QStringLiteral("slow@%1").arg(clock.now().count()); });
        fast->start(200ms);
        slow->start(500ms);
        clock.advanceBy(1000ms);
        // Both timers are due at 1000 ms; slow, whose period began at 500, is expected before
        // fast, whose period began at 800.
        QCOMPARE(log, QStringList({ "fast@200", "fast@400", "slow@500", "fast@600", "fast@800",
                          "slow@1000", "fast@1000" }));
        QCOMPARE(clock.now(), 1000ms);
    }

    void restartAndRearmFromCallback()
    {
        ManualScheduler clock;
        QList<qint64> fired;
        auto t = clock.createTimer();
        t->setCallback([&] {
            fired << clock.now().count();
            t->stop();
            t->setInterval(10ms);
            t->start();
        });
        t->start(500ms);
        clock.advanceBy(250ms);
        t->start(); // restart: due again 500 ms from now
        clock.advanceBy(515ms);
        // The restart at 250 moves the first shot to 250 + 500 = 750. The callback then sets 10
        // ms, giving 760 and next 770, while the clock stops at 765.
        QCOMPARE(fired, QList<qint64>({ 750, 760 }));
        t->setEnabled(true); // already running: period untouched
        // The clock reaches 774, past the shot due at 770. Had setEnabled() restarted the period
        // at 765, the shot would be due at 775 and missed.
        clock.advanceBy(9ms);
        QCOMPARE(fired.size(), 3);
    }

    void singleShotRespectsContext()
    {
        ManualScheduler clock;
        int runs = 0;
        auto context = std::make_unique<QObject>();
        clock.singleShot(50ms, context.get(), [&] { ++runs; });
        clock.singleShot(60ms, context.get(), [&] { ++runs; });
        clock.advanceBy(55ms);
        QCOMPARE(runs, 1);
        // The second shot is still pending at 55 ms; destroying its context must cancel it and
        // leave no active timer.
        context.reset();
        clock.advanceBy(100ms);
        QCOMPARE(runs, 1);
        QCOMPARE(clock.activeTimerCount(), 0);
    }

    void stepSequencePlaysWaitsInVirtualTime()
    {
        ManualScheduler clock;
        QObject owner;
        QStringList sent;
        auto send = [&](const char *text) {
            return [&sent, &clock, text] {
                sent << QStringLiteral("%1@%2").arg(QLatin1String(text)).arg(clock.now().count());
            };
        };
        // The sequence object is a temporary, gone after this statement, yet its later steps must
        // still run.
        StepSequence(&owner, clock)
            .then(send("+"))
            .wait(50ms)
            .then(send("+"))
            .wait(50ms)
            .then(send("+"))
            .wait(50ms)
            .then(send("a"))
            .start();
        // Steps before the first wait run within start() itself, without the clock moving.
        QCOMPARE(sent, QStringList({ "+@0" }));
        clock.advanceBy(200ms);
        QCOMPARE(sent, QStringList({ "+@0", "+@50", "+@100", "a@150" }));
    }

    void advanceUntilStopsAtCondition()
    {
        ManualScheduler clock;
        int ticks = 0;
        auto t = clock.createTimer();
        t->setCallback([&] { ++ticks; });
        t->start(100ms);
        // The condition holds at the third tick, so the clock stays at 300 ms and does not run on
        // to the limit.
        QVERIFY(clock.advanceUntil([&] { return ticks == 3; }, 1000ms));
        QCOMPARE(clock.now(), 300ms);
        QVERIFY(!clock.advanceUntil([] { return false; }, 50ms));
    }
};

QTEST_GUILESS_MAIN(TstScheduler)
#include "tst_scheduler.moc"

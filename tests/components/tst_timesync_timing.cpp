/*
 * Runs the time synchronisation against a virtual clock, so that waits of minutes or weeks cost
 * nothing. Each test builds its own Rig, scripts the servers that should reply, drives the
 * component through its setters, and then moves the clock. Deadlines are mostly pinned from both
 * sides: one step ends 1 ms before the expected moment and must show no effect, and the next adds
 * the last millisecond. Starts are seen through the script's list of queried servers, outcomes
 * through the counts of errors and synced.
 */
#include "components/tvxtimesync.h"
#include "timesyncrig.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

// When the component starts, times out and starts again, in virtual time with scripted
// servers.
class TstTimeSyncTiming : public QObject
{
    Q_OBJECT

private slots:
    void firstStartAfterActivation()
    {
        // Without arguments the rig has three servers, A, B and C. None has a scripted answer
        // here, so all three queries are still running at the end.
        Rig rig;
        rig.sync.setActive(true);
        rig.time.advanceBy(99ms);
        QCOMPARE(rig.script.queried(), QStringList());
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.script.queried(), QStringList({ "A", "B", "C" }));
        QCOMPARE(rig.sync.RunningQueries(), 3);
    }

    void noAnswerGivesErrorAfter20s_data()
    {
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("silent servers") << QStringList { "A", "B" };
        QTest::newRow("failing servers") << QStringList { "F" };
        QTest::newRow("empty lists") << QStringList { "  " };
    }

    // The error 20 s after the start; the next start a full interval after the previous one.
    void noAnswerGivesErrorAfter20s()
    {
        QFETCH(QStringList, servers);
        Rig rig(servers);
        // The failure comes 1 s after the query, yet no error may be seen before 20 s: a failed
        // server does not bring the time-out forward.
        rig.script.fail("F", 1s);
        // The row of blanks switches SNTP off, and the error is expected all the same.
        rig.sync.setSyncSNTP(!servers.join(QString()).trimmed().isEmpty());
        rig.sync.setSyncInterval(1);
        rig.sync.setActive(true);
        // The start is at 100 ms, so this stops 19999 ms after it, 1 ms short of the time-out.
        rig.time.advanceBy(100ms + 19999ms);
        QCOMPARE(rig.errors.count(), 0);
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.errors.count(), 1);
        QCOMPARE(rig.synced.count(), 0);
        QVERIFY(!rig.sync.Synchronized());
        const int queriedBefore = int(rig.script.queried().size());
        // 19999 + 1 + 39999 = 59999 ms after the first start, 1 ms before the one-minute interval
        // ends. Doubling the count below also holds for a row that queries nobody.
        rig.time.advanceBy(60000ms - 20000ms - 1ms);
        QCOMPARE(rig.script.queried().size(), queriedBefore);
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.script.queried().size(), queriedBefore * 2);
        rig.time.advanceBy(20s);
        QCOMPARE(rig.errors.count(), 2);
    }

    void lateAnswerStillCounts()
    {
        Rig rig;
        // C answers 25 s after its query, 5 s after the error. The time-out reports but does not
        // drop the running queries.
        rig.script.answer("C", 25s, Noon);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms + 20s);
        QCOMPARE(rig.errors.count(), 1);
        rig.time.advanceBy(5s);
        QCOMPARE(rig.synced.count(), 1);
        QVERIFY(rig.sync.Synchronized());
    }

    void syncInterval_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("periodMinutes");
        // Values below 1 read back as 1 minute.
        QTest::newRow("zero") << 0 << 1 << 1;
        QTest::newRow("negative") << -5 << 1 << 1;
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("default") << 30 << 30 << 30;
        QTest::newRow("a day") << 1440 << 1440 << 1440;
        // 35791 minutes are 2147460000 ms, the last whole minute within a signed 32-bit count of
        // milliseconds (2147483647). One minute more would be 2147520000.
        QTest::newRow("beyond a timer") << 100000 << 35791 << 35791;
    }

    void syncInterval()
    {
        QFETCH(int, minutes);
        QFETCH(int, periodMinutes);
        Rig rig({ "A" });
        rig.sync.setActive(true);
        // The order matters: set after the activation, the interval replaces the pending 100 ms
        // start. Set before it, as in the other tests, it leaves that start alone.
        rig.sync.setSyncInterval(minutes);
        QTEST(rig.sync.SyncInterval(), "reads");
        const Millis period = periodMinutes * TVxTimeSync::Minute;
        // Setting the interval restarts the timer: the next start comes a full interval later.
        rig.time.advanceBy(period - 1ms);
        QCOMPARE(rig.script.queried().size(), 0);
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.script.queried().size(), 1);
        rig.time.advanceBy(period);
        QCOMPARE(rig.script.queried().size(), 2);
    }

    void intervalChangeWhileInactiveStartsNothing()
    {
        Rig rig({ "A" });
        rig.sync.setSyncInterval(1);
        rig.time.advanceBy(10min);
        QCOMPARE(rig.script.queried().size(), 0);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms);
        QCOMPARE(rig.script.queried().size(), 1);
        rig.time.advanceBy(1min);
        QCOMPARE(rig.script.queried().size(), 2);
    }

    void deactivationStopsStarts()
    {
        Rig rig({ "A" });
        rig.sync.setSyncInterval(1);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms);
        rig.sync.setActive(false);
        rig.time.advanceBy(10min);
        QCOMPARE(rig.script.queried().size(), 1);
        rig.sync.Loaded(); // applies the stored Active again: still inactive
        rig.time.advanceBy(10min);
        QCOMPARE(rig.script.queried().size(), 1);
        // Three switches in a row must leave a single pending start, so the count grows by one,
        // not two.
        rig.sync.setActive(true);
        rig.sync.setActive(false);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms);
        QCOMPARE(rig.script.queried().size(), 2);
    }

    void loadedStartsAnActiveInstance()
    {
        Rig rig({ "A" });
        rig.sync.setActive(true);
        rig.time.advanceBy(50ms);
        // Had the first activation kept its timer, a query would show up 50 ms into the next step.
        rig.sync.Loaded(); // starts over: the first start 100 ms from now
        rig.time.advanceBy(99ms);
        QCOMPARE(rig.script.queried().size(), 0);
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.script.queried().size(), 1);
    }

    void syncNow()
    {
        Rig rig({ "A" });
        rig.sync.setSyncInterval(1);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms + 30s);
        // The regular start is still about 30 s away; the request brings it to 50 ms from now.
        rig.sync.SyncNow();
        rig.time.advanceBy(49ms);
        QCOMPARE(rig.script.queried().size(), 1);
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.script.queried().size(), 2);
        // Then the configured interval again.
        rig.time.advanceBy(1min);
        QCOMPARE(rig.script.queried().size(), 3);
    }

    void syncNowWhileInactiveIsOneStart()
    {
        Rig rig({ "A" });
        rig.script.answer("A", 10ms, Noon);
        rig.sync.SyncNow();
        // 50 ms until the start plus 10 ms for the answer.
        rig.time.advanceBy(60ms);
        QCOMPARE(rig.synced.count(), 1);
        rig.time.advanceBy(2h);
        QCOMPARE(rig.script.queried().size(), 1);
    }

    // A second start within 20 s keeps the running answer time-out.
    void timeOutIsNotRestartedByAnotherStart()
    {
        Rig rig;
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms + 10s);
        rig.sync.SyncNow();
        // Now 20 s after the first start and 9.95 s after the second, which came at 10.05 s. A
        // restarted time-out would end only at 30.05 s; the next step passes that moment to show
        // that no second error follows.
        rig.time.advanceBy(10s);
        QCOMPARE(rig.errors.count(), 1);
        rig.time.advanceBy(30s);
        QCOMPARE(rig.errors.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstTimeSyncTiming)
#include "tst_timesync_timing.moc"

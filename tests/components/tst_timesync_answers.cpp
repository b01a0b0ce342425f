/*
 * Exercises TVxTimeSync without sockets: a script decides which server answers, when and with
 * what, and virtual time moves in exact steps. Activating the component leads to a first start 100
 * ms later, which opens one query per usable entry; the first accepted answer ends the start with
 * OnSync, and a start without one ends in OnSyncError. Times in the tests are therefore 100 ms
 * plus the scripted delay. Several tests also count the query objects still alive, to pin down
 * when they are freed.
 */
#include "components/tvxtimesync.h"
#include "timesyncrig.h"

#include <QTest>
#include <stdexcept>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

// The component's properties, which servers it asks, and what it does with their answers, in
// virtual time with scripted servers.
class TstTimeSyncAnswers : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const QDateTime before = QDateTime::currentDateTime();
        VirtualTime time;
        TVxTimeSync sync(nullptr, time.scheduler());
        QCOMPARE(sync.Active(), false);
        // The interval is in minutes.
        QCOMPARE(sync.SyncInterval(), 30);
        QCOMPARE(sync.TimeServerList(), TVxTimeSync::defaultServerList());
        QCOMPARE(sync.PHPsyncList(), QStringList());
        QCOMPARE(sync.SetLocalTime(), false);
        QCOMPARE(sync.SyncPHP(), true);
        QCOMPARE(sync.SyncSNTP(), true);
        QCOMPARE(sync.GetDefault(), false);
        QCOMPARE(sync.Synchronized(), false);
        // The initial time is the PC's clock at construction, with 1 ms of slack at the lower end.
        QVERIFY(sync.ActDateTime() >= before.addMSecs(-1));
        QVERIFY(sync.ActDateTime() <= QDateTime::currentDateTime());
        // Nothing starts while inactive.
        time.advanceBy(2h);
        // The two hours cover four intervals of 30 minutes, so neither a first nor a repeated
        // start came due.
        QCOMPARE(sync.RunningQueries(), 0);
    }

    // The seventh entry repeats the first and the other six differ, so a start with this list asks
    // the first server twice.
    void defaultServerList()
    {
        const QStringList list = TVxTimeSync::defaultServerList();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.at(6), list.at(0));
        QStringList six = list.mid(0, 6);
        six.removeDuplicates();
        QCOMPARE(six.size(), 6);
    }

    // Blank lines are kept as long as one entry has text. A list with no text at all is replaced
    // by the first default server, so the stored server list is never without a name.
    void serverLists_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("stored");
        const QString first = TVxTimeSync::defaultServerList().front();
        QTest::newRow("copied") << QStringList { "a", "", "b" } << QStringList { "a", "", "b" };
        QTest::newRow("empty") << QStringList() << QStringList { first };
        QTest::newRow("blank lines") << QStringList { " ", "\t", "" } << QStringList { first };
    }

    void serverLists()
    {
        QFETCH(QStringList, given);
        VirtualTime time;
        TVxTimeSync sync(nullptr, time.scheduler());
        sync.setTimeServerList(given);
        QTEST(sync.TimeServerList(), "stored");
        sync.setPHPsyncList(given);
        // The page list has no such fallback: it is stored as given, even when empty or blank.
        QCOMPARE(sync.PHPsyncList(), given);
        // Works as a command rather than a setting: it restores the server list and reads back as
        // false. The page list is left alone.
        sync.setGetDefault(true);
        QCOMPARE(sync.TimeServerList(), TVxTimeSync::defaultServerList());
        QCOMPARE(sync.GetDefault(), false);
        QCOMPARE(sync.PHPsyncList(), given);
    }

    // "p.php" follows the SNTP switch and "q.php" the page switch, because the list an entry
    // stands in decides, not its ending.
    void whichEntriesAreQueried_data()
    {
        QTest::addColumn<bool>("sntp");
        QTest::addColumn<bool>("php");
        QTest::addColumn<QStringList>("queried");
        QTest::newRow("both") << true << true << QStringList { "A", "A", "p.php", "q.php" };
        QTest::newRow("SNTP only") << true << false << QStringList { "A", "A", "p.php" };
        QTest::newRow("pages only") << false << true << QStringList { "q.php" };
        QTest::newRow("none") << false << false << QStringList();
    }

    // In list order, blank entries skipped, a name listed twice asked twice; a ".php" entry
    // of the server list belongs to the server list.
    void whichEntriesAreQueried()
    {
        QFETCH(bool, sntp);
        QFETCH(bool, php);
        Rig rig({ "A", "  ", "A", "p.php" });
        rig.sync.setPHPsyncList({ "", "q.php" });
        rig.sync.setSyncSNTP(sntp);
        rig.sync.setSyncPHP(php);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms);
        QTEST(rig.script.queried(), "queried");
    }

    void firstAnswerWins()
    {
        // B answers first although it is second in the list, so the order of arrival decides and
        // not the order of the entries.
        Rig rig;
        rig.script.answer("A", 2ms, Noon.addSecs(1));
        rig.script.answer("B", 1ms, Noon);
        rig.script.answer("C", 3ms, Noon.addSecs(2));
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms);
        // 100 ms to the start and 1 ms to B's answer. A is due at 102 ms and C at 103 ms, so both
        // are still open when B wins.
        rig.time.advanceBy(1ms);
        QCOMPARE(rig.synced.count(), 1);
        QCOMPARE(rig.synced.at(0).at(0).toDateTime(), Noon);
        QCOMPARE(rig.sync.ActDateTime(), Noon);
        QVERIFY(rig.sync.Synchronized());
        // The others are dropped: nothing more arrives, and no error follows.
        QCOMPARE(rig.sync.RunningQueries(), 0);
        // Runs past the moments when A and C would have answered, and past the time-out of the
        // start.
        rig.time.advanceBy(30s);
        QCOMPARE(rig.synced.count(), 1);
        QCOMPARE(rig.errors.count(), 0);
    }

    void sameHostTwiceGivesOneSync()
    {
        Rig rig({ "A", "A" });
        rig.script.answer("A", 5ms, Noon);
        rig.sync.setActive(true);
        // Both queries are due at 105 ms. The first to be handled ends the start, so the second
        // must not sync again.
        rig.time.advanceBy(105ms);
        QCOMPARE(rig.script.queried(), QStringList({ "A", "A" }));
        QCOMPARE(rig.synced.count(), 1);
    }

    // A query of an earlier start may answer for the current one.
    void earlierQueryAnswersTheCurrentStart()
    {
        Rig rig({ "A" });
        // Asked at 100 ms, this query answers at 15.1 s.
        rig.script.answer("A", 15s, Noon);
        rig.sync.setActive(true);
        rig.time.advanceBy(100ms + 5s);
        // Applies to queries made from now on: the second start's own query would take an hour, so
        // a sync at 15.1 s can only come from the first.
        rig.script.answer("A", 1h, Noon.addSecs(60));
        rig.sync.SyncNow();
        rig.time.advanceBy(10s);
        QCOMPARE(rig.synced.count(), 1);
        QCOMPARE(rig.synced.at(0).at(0).toDateTime(), Noon);
        // The sync also drops the second start's query, which still had most of its hour to wait.
        QCOMPARE(rig.sync.RunningQueries(), 0);
    }

    // Returning false still counts as a sync, while an exception turns the answer down and leaves
    // the start open for the next one. That is why "refused" sees three calls and one error.
    void setLocalTime_data()
    {
        QTest::addColumn<bool>("setLocalTime");
        QTest::addColumn<QString>("setterDoes"); // "set", "fail" or "refuse"
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("syncs");
        QTest::addColumn<int>("errors");
        QTest::newRow("off") << false << "set" << 0 << 1 << 0;
        QTest::newRow("set") << true << "set" << 1 << 1 << 0;
        QTest::newRow("returns false") << true << "fail" << 1 << 1 << 0;
        // Each answer tries again and is refused; the start ends in OnSyncError.
        QTest::newRow("refused") << true << "refuse" << 3 << 0 << 1;
    }

    void setLocalTime()
    {
        QFETCH(bool, setLocalTime);
        QFETCH(QString, setterDoes);
        Rig rig;
        rig.script.answer("A", 1ms, Noon);
        rig.script.answer("B", 2ms, Noon.addSecs(1));
        rig.script.answer("C", 3ms, Noon.addSecs(2));
        QList<QDateTime> setTo;
        // The time is recorded before the outcome is decided, so refused calls are counted too.
        rig.sync.setClockSetter([&](const QDateTime &time) {
            setTo << time;
            if (setterDoes == u"refuse")
                throw std::runtime_error("Operation not permitted");
            return setterDoes == u"set";
        });
        rig.sync.setSetLocalTime(setLocalTime);
        rig.sync.setActive(true);
        // 20 s after the start, one that has accepted no answer has ended in its error.
        rig.time.advanceBy(100ms + 20s);
        QTEST(int(setTo.size()), "calls");
        QTEST(int(rig.synced.count()), "syncs");
        QTEST(int(rig.errors.count()), "errors");
        if (!setTo.isEmpty())
            QCOMPARE(setTo.front(), Noon);
        const bool refused = setterDoes == u"refuse";
        // The exception's text is kept for the user. A setter that merely returns false leaves no
        // text.
        QCOMPARE(
            rig.sync.ClockError(), refused ? QStringLiteral("Operation not permitted") : QString());
        QCOMPARE(rig.sync.Synchronized(), !refused);
    }

    void destroyedWithQueriesRunning()
    {
        VirtualTime time;
        // Declared outside the block so that it outlives the component and can still count queries
        // after the destructor has run.
        TimeScript script;
        int synced = 0;
        {
            TVxTimeSync sync(nullptr, time.scheduler());
            script.install(sync);
            sync.setTimeServerList({ "A", "B" });
            script.answer("A", 1s, Noon);
            connect(&sync, &TVxTimeSync::OnSync, this, [&] { ++synced; });
            sync.setActive(true);
            time.advanceBy(100ms);
            QCOMPARE(script.alive(), 2);
        }
        QCOMPARE(script.alive(), 0);
        // A's answer was due 1 s after the start. Passing that moment shows that nothing still
        // calls into the destroyed component.
        time.advanceBy(30s);
        QCOMPARE(synced, 0);
    }

    void endedQueriesAreFreedByTheNextStart()
    {
        Rig rig({ "A", "B" });
        rig.script.fail("A", 1ms);
        rig.script.fail("B", 2ms);
        rig.sync.setSyncInterval(1);
        rig.sync.setActive(true);
        // Both queries have failed by now but their objects remain until the next start clears
        // them.
        rig.time.advanceBy(100ms + 2ms);
        QCOMPARE(rig.sync.RunningQueries(), 0);
        // The interval runs from start to start, so the second one is at 60.1 s and this step ends
        // at 60.102 s. Without the clean-up four queries would be alive.
        rig.time.advanceBy(1min);
        QCOMPARE(rig.script.alive(), 2); // this start's two; the first start's are gone
    }

    // A handler that runs a nested event loop (a message box) while another start begins.
    void nestedStartInsideOnSync()
    {
        Rig rig({ "A", "B" });
        rig.script.answer("A", 1ms, Noon);
        rig.script.answer("B", 2ms, Noon.addSecs(1));
        bool nested = false;
        int aliveInside = 0;
        connect(&rig.sync, &TVxTimeSync::OnSync, this, [&] {
            // The nested start syncs as well and re-enters this handler. The flag lets that second
            // call return, where it would otherwise start again without end.
            if (std::exchange(nested, true))
                return;
            rig.sync.SyncNow();
            // Moves time from inside the handler, as a nested event loop would, so the new start
            // is answered before the outer signal has returned.
            rig.time.advanceBy(100ms);
            aliveInside = rig.script.alive();
        });
        rig.sync.setActive(true);
        rig.time.advanceBy(101ms);
        QCOMPARE(rig.synced.count(), 2);
        QCOMPARE(rig.synced.at(1).at(0).toDateTime(), Noon);
        // The first start's queries, the answering one among them still on the stack, were
        // not freed by the nested start.
        QCOMPARE(aliveInside, 4);
    }
};

QTEST_GUILESS_MAIN(TstTimeSyncAnswers)
#include "tst_timesync_answers.moc"

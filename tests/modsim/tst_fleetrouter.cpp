// The fleet's network in virtual time: losses near the rate asked for, in both directions, the
// jitter within its bound, the exact share of late modules each within its range, and a
// module's datagrams in the order it sent them.
#include "fleetrouter.h"
#include "testenvironment.h"

#include <QTest>

using namespace zel;
using namespace zel::test;

// Puts a FleetRouter on the scheduler of a VirtualTime, so that delays cost no real waiting. The
// loss test asks admit() for the fate of each incoming datagram and gets its answer at once;
// schedule() takes a callback that runs when an outgoing one arrives, and not at all if it is
// lost. What the callbacks record is then compared with the router's counters, with lateness() or
// with the order of sending.
class TstFleetRouter : public QObject
{
    Q_OBJECT

private slots:
    void lossesComeNearTheRate_data()
    {
        QTest::addColumn<double>("lossIn");
        QTest::addColumn<double>("lossOut");
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("1 % each way") << 1.0 << 1.0;
        QTest::newRow("5 % out only") << 0.0 << 5.0;
        QTest::newRow("all in") << 100.0 << 0.0;
    }
    void lossesComeNearTheRate()
    {
        QFETCH(double, lossIn);
        QFETCH(double, lossOut);
        VirtualTime time;
        FleetRouter router(100, { lossIn, lossOut, Millis(0), 0, {}, {}, 7 }, time.scheduler());
        constexpr int Datagrams = 20000;
        int admitted = 0;
        int delivered = 0;
        for (int i = 0; i < Datagrams; ++i) {
            admitted += router.admit(i % 100);
            // The clock stands still in this test, so without jitter or lateness the callback must
            // have run before `delivered` is read.
            router.schedule(i % 100, [&delivered] { ++delivered; });
        }
        // Within five standard deviations of the rate, and exact at 0 and 100 %.
        const auto near = [](int kept, double percent) {
            const double expected = Datagrams * (1 - percent / 100);
            // Binomial spread: at 1 % it is sqrt(20000 * 0.01 * 0.99), about 14, so 19730 to 19870
            // kept datagrams pass. At 0 and 100 % it is 0, which leaves no tolerance.
            const double sigma = std::sqrt(Datagrams * percent / 100 * (1 - percent / 100));
            return std::abs(kept - expected) <= 5 * sigma;
        };
        QVERIFY2(near(admitted, lossIn), qPrintable(QString::number(admitted)));
        QVERIFY2(near(delivered, lossOut), qPrintable(QString::number(delivered)));
        QCOMPARE(router.counters().lostIn, Datagrams - admitted);
        QCOMPARE(router.counters().lostOut, Datagrams - delivered);
        QCOMPARE(router.counters().sent, delivered);
    }

    void lateModulesAndJitter()
    {
        VirtualTime time;
        const FleetRouter::Faults faults { 0, 0, Millis(5), 5, Millis(500), Millis(900), 3 };
        FleetRouter router(1000, faults, time.scheduler());
        int late = 0;
        for (int m = 0; m < 1000; ++m) {
            const Millis lateness = router.lateness(m);
            if (lateness == Millis(0))
                continue;
            ++late;
            QVERIFY(lateness >= Millis(500) && lateness <= Millis(900));
        }
        // 5 % of 1000 modules, with no tolerance: the share is a fixed count, not a chance taken
        // per module.
        QCOMPARE(late, 50);

        QList<QPair<int, qint64>> arrivals; // module, virtual ms
        for (int m = 0; m < 1000; ++m)
            router.schedule(m, [&arrivals, &time, m] {
                arrivals.append({ m, time.now().count() });
            });
        // The latest arrival allowed is 900 + 5 = 905 ms, so these steps outlast them all.
        for (int ms = 0; ms <= 1000; ++ms)
            time.advanceBy(Millis(1));
        QCOMPARE(arrivals.size(), 1000);
        for (const auto &[module, at] : arrivals) {
            const qint64 from = router.lateness(module).count();
            // Jitter comes on top of lateness: a module 620 ms late may arrive from 620 to 625 ms,
            // a punctual one from 0 to 5.
            QVERIFY2(at >= from && at <= from + 5,
                qPrintable(QStringLiteral("%1 at %2").arg(module).arg(at)));
        }
    }

    // However the jitter falls, one module's datagrams keep their order.
    void aModulesDatagramsKeepTheirOrder()
    {
        VirtualTime time;
        // A module sends every 2 ms, far less than the 50 ms of jitter, so its datagrams would
        // overtake each other if nothing held them in order.
        FleetRouter router(2, { 0, 0, Millis(50), 0, {}, {}, 11 }, time.scheduler());
        QList<int> order;
        for (int i = 0; i < 200; ++i) {
            router.schedule(i % 2, [&order, i] { order << i; });
            time.advanceBy(Millis(1));
        }
        time.advanceBy(Millis(100));
        QCOMPARE(order.size(), 200);
        for (int module = 0; module < 2; ++module) {
            QList<int> own;
            for (const int i : order) {
                // The parity of the number tells which module sent it, as in the schedule() call
                // above.
                if (i % 2 == module)
                    own << i;
            }
            QVERIFY(std::is_sorted(own.begin(), own.end()));
        }
        // Without this check a router that ignored the jitter would pass too.
        QVERIFY(!std::is_sorted(order.begin(), order.end())); // the jitter did reorder the two
    }
};

QTEST_GUILESS_MAIN(TstFleetRouter)
#include "tst_fleetrouter.moc"

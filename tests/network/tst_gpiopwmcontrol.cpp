// The PWM sliders' debounce in virtual time: what reaches the module when several sliders move
// at once, and what "save state" stores.
#include "network/gpiopwmcontrol.h"
#include "networkrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

QStringList sentCommands(const QSignalSpy &sent)
{
    QStringList commands;
    for (const QList<QVariant> &signal : sent)
        commands << signal.at(0).toString();
    return commands;
}

} // namespace

class TstGpioPwmControl : public QObject
{
    Q_OBJECT

private slots:
    // Moves, each `afterMs` after the one before, as "output position": the commands that go out
    // once the sliders rest. The latest of every output that moved, in the outputs' order.
    void latestValueOfEveryMovedOutput_data()
    {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("one slider dragged")
            << QStringList { "11 10", "11 20", "11 30" } << 3 << QStringList { "pwm 11 1000 70" };
        QTest::newRow("two sliders within 10 ms") << QStringList { "12 40",
            "11 30" } << 5 << QStringList { "pwm 11 1000 70", "pwm 12 1000 60" };
        QTest::newRow("three sliders, one twice") << QStringList { "18 0", "11 100", "18 25",
            "12 50" } << 2 << QStringList { "pwm 11 1000 0", "pwm 12 1000 50", "pwm 18 1000 75" };
        QTest::newRow("sliders that rest in between") << QStringList { "11 30",
            "12 40" } << 10 << QStringList { "pwm 11 1000 70", "pwm 12 1000 60" };
    }

    void latestValueOfEveryMovedOutput()
    {
        QFETCH(QStringList, moves);
        QFETCH(int, afterMs);
        QFETCH(QStringList, sent);
        NetworkRig rig;
        GpioPwmControl &gpio = rig.network.gpio();
        QSignalSpy spy(&gpio, &GpioPwmControl::pwmSent);
        for (qsizetype i = 0; i < moves.size(); ++i) {
            if (i > 0)
                rig.advanceBy(afterMs);
            const QStringList move = moves[i].split(u' ');
            gpio.sliderMoved(move[0].toInt(), move[1].toInt(), false, 1);
        }
        rig.advanceBy(10);
        QCOMPARE(sentCommands(spy), sent);
        QVERIFY(gpio.PendingPwmCommands().isEmpty());
        rig.advanceBy(100);
        QCOMPARE(sentCommands(spy), sent);
    }

    // "save state" right after a drag stores what the sliders show: what still waits goes out
    // first, and not again after it.
    void saveStateSendsWhatWaitsFirst()
    {
        NetworkRig rig;
        GpioPwmControl &gpio = rig.network.gpio();
        QSignalSpy spy(&gpio, &GpioPwmControl::pwmSent);
        gpio.sliderMoved(11, 30, false, 1);
        gpio.sliderMoved(12, 40, true, 1);
        QCOMPARE(gpio.PendingPwmCommands(), QStringList({ "pwm 11 1000 70", "pwm 12 1000 40" }));
        gpio.savePwmState();
        QCOMPARE(sentCommands(spy), QStringList({ "pwm 11 1000 70", "pwm 12 1000 40" }));
        rig.advanceBy(100);
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TstGpioPwmControl)
#include "tst_gpiopwmcontrol.moc"

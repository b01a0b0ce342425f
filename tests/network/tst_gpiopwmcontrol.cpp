// The PWM sliders' debounce in virtual time: what reaches the module when several sliders move
// at once, and what "save state" stores. What the page is told of the module's answers on its
// Net Port: silence, another answer or a refusal say that the module is not in GPIO mode (or
// would not), and a box the module did not take shows its state again.
#include "network/gpioanswerwatch.h"
#include "network/gpiopwmcontrol.h"
#include "network/udplink.h"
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

constexpr quint16 NetPort = 6789;

// The GPIO page's side of the control: the notices it is shown and the boxes it is told.
struct GpioRig
{
    GpioRig()
    {
        gpio.setTargetAddress(NetworkRig::ModuleIp);
        gpio.setNetPort(QString::number(NetPort));
        QObject::connect(&gpio.answers(), &GpioAnswerWatch::noticeChanged, &gpio,
            [this](const GpioNotice &notice) { notices << notice; });
        QObject::connect(
            &gpio.answers(), &GpioAnswerWatch::boxRestored, &gpio, [this](int index, bool state) {
                restored << QStringLiteral("%1=%2").arg(index).arg(state);
            });
        QObject::connect(
            &rig.network, &NetworkCore::gpioStateRead, &gpio, [this](int index, bool high) {
                states << QStringLiteral("%1=%2").arg(index).arg(high);
            });
    }

    // `script` is what the user does and what the module's Net Port sends, in order:
    // "click 11 on", "read all", "save", "switch on", "answer TEXT", "wait MS".
    void play(const QStringList &script)
    {
        for (const QString &step : script) {
            const QStringList words = step.split(u' ');
            const QString rest = step.section(u' ', 1);
            if (words[0] == "click")
                gpio.SendGpioOut(words[1].toInt(), words[2] == "on");
            else if (step == "read all")
                gpio.readAll();
            else if (step == "save")
                gpio.saveGpioState();
            else if (step == "switch on")
                gpio.switchOn();
            else if (words[0] == "answer")
                rig.receive(rest, NetworkRig::ModuleIp, NetPort);
            else if (words[0] == "wait")
                rig.advanceBy(words[1].toInt());
        }
    }

    GpioNotice::Kind lastKind() const
    {
        return notices.isEmpty() ? GpioNotice::Kind::None : notices.last().kind;
    }

    NetworkRig rig;
    GpioPwmControl &gpio = rig.network.gpio();
    QList<GpioNotice> notices;
    QStringList restored;
    QStringList states;
};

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

    // What the page says after `script`, which boxes show their old state again, and which
    // states the read-back gave.
    void answersSayWhatTheModuleDid_data()
    {
        using Kind = GpioNotice::Kind;
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<Kind>("notice");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("acknowledged")
            << QStringList { "click 12 on", "answer GPIO OK", "wait 5000" } << Kind::None
            << QStringList {} << QStringList {};
        QTest::newRow("nothing said before the answer wait") << QStringList { "click 12 on",
            "wait 1999" } << Kind::None << QStringList {} << QStringList {};
        QTest::newRow("silence for the answer wait")
            << QStringList { "click 12 on", "wait 2000" } << Kind::NoAnswer << QStringList { "1=0" }
            << QStringList {};
        QTest::newRow("two clicks of one box unanswered")
            << QStringList { "click 11 on", "click 11 off", "click 18 on", "wait 2000" }
            << Kind::NoAnswer << QStringList { "0=0", "2=0" } << QStringList {};
        QTest::newRow("another answer")
            << QStringList { "click 11 on", "answer hello from the serial side" }
            << Kind::NotGpioMode << QStringList { "0=0" } << QStringList {};
        QTest::newRow("refused") << QStringList { "click 18 off", "answer GPIO ERROR" }
                                 << Kind::Refused << QStringList { "2=1" } << QStringList {};
        QTest::newRow("read all unanswered")
            << QStringList { "read all", "wait 2000", "answer 1" } << Kind::ReadAllUnanswered
            << QStringList {} << QStringList {};
        QTest::newRow("read all answered") << QStringList {
            "read all", "answer 1", "wait 1500", "answer 0", "wait 1500", "answer 1", "wait 5000"
        } << Kind::None << QStringList {} << QStringList { "0=1", "1=0", "2=1" };
        // The acknowledgement of the click before is no output's state.
        QTest::newRow("read all after a click") << QStringList {
            "click 12 on", "read all", "answer GPIO OK", "answer 1", "answer 1", "answer 0"
        } << Kind::None << QStringList {} << QStringList { "0=1", "1=1", "2=0" };
        QTest::newRow("save state unanswered")
            << QStringList { "save", "answer GPIO OK", "wait 2000" } << Kind::NoAnswer
            << QStringList {} << QStringList {};
        QTest::newRow("an answer after silence clears the notice")
            << QStringList { "click 12 on", "wait 2000", "click 12 on", "answer GPIO OK" }
            << Kind::None << QStringList { "1=0" } << QStringList {};
        QTest::newRow("switch on without a link")
            << QStringList { "click 12 on", "switch on", "wait 5000" } << Kind::NoLink
            << QStringList {} << QStringList {};
    }

    void answersSayWhatTheModuleDid()
    {
        QFETCH(QStringList, script);
        QFETCH(GpioNotice::Kind, notice);
        QFETCH(QStringList, restored);
        QFETCH(QStringList, states);
        GpioRig rig;
        rig.play(script);
        QCOMPARE(rig.lastKind(), notice);
        QCOMPARE(rig.restored, restored);
        QCOMPARE(rig.states, states);
        if (notice == GpioNotice::Kind::None)
            return;
        QCOMPARE(rig.gpio.answers().notice(), rig.notices.last());
        QVERIFY(rig.notices.last().warning());
    }

    // The notices in the user's words: what happened and what to do.
    void noticesSayWhatToDo_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("no answer")
            << QStringList { "click 12 on", "wait 2000" }
            << QStringList { "No answer", "switch the module to GPIO mode first", "\"Switch ON\"" };
        QTest::newRow("read all") << QStringList { "read all", "wait 2000" }
                                  << QStringList { "\"read all\" got no answer",
                                         "switch to GPIO mode first" };
        QTest::newRow("another answer")
            << QStringList { "click 11 on", "answer hello" }
            << QStringList { "\"hello\" came back, not \"GPIO OK\"", "GPIO mode first" };
        // Whatever the module's serial side sends, a few words of it are shown.
        QTest::newRow("a long answer")
            << QStringList { "click 11 on", "answer a long line of data from the serial side" }
            << QStringList { "\"a long line\u2026\" came back" };
        QTest::newRow("refused") << QStringList { "click 11 on", "answer GPIO ERROR" }
                                 << QStringList { "refused \"gpio 11 out 1\" (GPIO ERROR)" };
    }

    void noticesSayWhatToDo()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, words);
        GpioRig rig;
        rig.play(script);
        QVERIFY(!rig.notices.isEmpty());
        for (const QString &word : words)
            QVERIFY2(rig.notices.last().text.contains(word), qPrintable(rig.notices.last().text));
    }

    // A drag sends many PWM commands: silence is said once, and the answers to the latest
    // commands are what is waited for.
    void pwmUnansweredIsSaidOnce()
    {
        GpioRig rig;
        for (int position = 0; position <= 100; position += 1) {
            rig.gpio.sliderMoved(11, position, false, 1);
            rig.rig.advanceBy(11);
        }
        QCOMPARE(rig.notices.size(), 0);
        rig.rig.advanceBy(GpioAnswerWatch::AnswerWait.count());
        QCOMPARE(rig.notices.size(), 1);
        QCOMPARE(rig.lastKind(), GpioNotice::Kind::NoAnswer);
        QVERIFY(rig.restored.isEmpty());
    }

    // With an open link "Switch ON" restarts the module: the page says so, and the module's first
    // answer afterwards takes the word back.
    void switchOnSaysTheModuleRestarts()
    {
        GpioRig rig;
        rig.rig.network.link().openLink(NetworkRig::ModuleIp, QStringLiteral("pass"));
        rig.rig.advanceBy(500);
        rig.play({ "click 12 on", "switch on", "wait 5000" });
        QCOMPARE(rig.lastKind(), GpioNotice::Kind::Switching);
        QVERIFY(!rig.notices.last().warning());
        QVERIFY(rig.restored.isEmpty()); // the click before the switch is no longer waited for
        rig.play({ "click 12 on", "answer GPIO OK" });
        QCOMPARE(rig.lastKind(), GpioNotice::Kind::None);
    }

    // An empty Net Port sends nothing anywhere: the page says so instead of waiting for answers.
    void emptyNetPortIsSaid()
    {
        GpioRig rig;
        rig.gpio.setNetPort(QStringLiteral(" "));
        rig.play({ "read all", "wait 5000" });
        QCOMPARE(rig.lastKind(), GpioNotice::Kind::NoNetPort);
        QCOMPARE(rig.notices.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstGpioPwmControl)
#include "tst_gpiopwmcontrol.moc"

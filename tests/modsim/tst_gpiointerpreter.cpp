// The texts of the module's network data port: GPIO and PWM outputs, and what a restart keeps.
#include "gpiointerpreter.h"

#include <QJsonArray>
#include <QTest>

using namespace zel;

namespace {

// Runs texts through GpioInterpreter on a ModuleState and checks the answer apart from what
// happened to the outputs. Every output has a running setting, which out and pwm texts change, and
// a saved one, which SET fills from it and powerOn() copies back. The interpreter works on the
// state it was built with, so the tests look at that same state afterwards, by way of output().
// That helper returns a reference into the state, which must outlive it, and ends the program for
// an unknown pin, since there is no output it could refer to. The last test takes the outputs
// through JSON.
const GpioOutput &output(const ModuleState &state, int pin)
{
    for (const GpioOutput &candidate : state.outputs) {
        if (candidate.pin == pin)
            return candidate;
    }
    qFatal("no output %d", pin);
}

} // namespace

// The tests share nothing: each makes its own ModuleState, and the interpreter is built on that.
class TstGpioInterpreter : public QObject
{
    Q_OBJECT

private slots:
    // The name column is what commandName() gives for the text. It does not depend on success:
    // "gpio 13 out 1" is answered with an error and is still a GPIO command. In rows with pin 0
    // the last three columns are not looked at.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer"); // "-" for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pin"); // the output that changes, 0 for none
        QTest::addColumn<bool>("high");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("duty");

        QTest::newRow("switch on") << "gpio 12 out 1"
                                   << "GPIO OK"
                                   << "GPIO" << 12 << true << 0 << 0;
        // Low is a setting like any other, so the pin is named and the test checks the output
        // instead of expecting an untouched state.
        QTest::newRow("switch off") << "gpio 11 out 0"
                                    << "GPIO OK"
                                    << "GPIO" << 11 << false << 0 << 0;
        // Blanks at the start, at the end and in runs are skipped, and letter case does not
        // matter.
        QTest::newRow("blanks and case") << "  GPIO   18 OUT 1 "
                                         << "GPIO OK"
                                         << "GPIO" << 18 << true << 0 << 0;
        // While PWM runs, the level is false: an output is either plain, with frequency and duty
        // 0, or PWM.
        QTest::newRow("pwm") << "pwm 11 1000 70"
                             << "PWM OK"
                             << "PWM" << 11 << false << 1000 << 70;
        // A duty of 0 is valid and still leaves the output in PWM, because the frequency of 60000
        // is kept.
        QTest::newRow("pwm bounds") << "pwm 12 60000 0"
                                    << "PWM OK"
                                    << "PWM" << 12 << false << 60000 << 0;
        // The other end of both ranges: 500 and 100 are accepted, while a frequency of 100 and a
        // duty of 101 are refused below.
        QTest::newRow("pwm slowest") << "pwm 18 500 100"
                                     << "PWM OK"
                                     << "PWM" << 18 << false << 500 << 100;
        // A read is answered with the bare level and no OK. The text names pin 12, but the column
        // is 0 because nothing changes.
        QTest::newRow("read low") << "gpio 12 get"
                                  << "0"
                                  << "GPIO" << 0 << false << 0 << 0;
        // The pins used with success here are 11, 12 and 18; a number between them is not enough.
        QTest::newRow("no such pin") << "gpio 13 out 1"
                                     << "GPIO ERROR"
                                     << "GPIO" << 0 << false << 0 << 0;
        QTest::newRow("bad level") << "gpio 11 out 2"
                                   << "GPIO ERROR"
                                   << "GPIO" << 0 << false << 0 << 0;
        QTest::newRow("missing level") << "gpio 11 out"
                                       << "GPIO ERROR"
                                       << "GPIO" << 0 << false << 0 << 0;
        QTest::newRow("unknown verb") << "gpio 11 toggle"
                                      << "GPIO ERROR"
                                      << "GPIO" << 0 << false << 0 << 0;
        // The first word alone decides that this is a GPIO command, so it gets an error and not
        // silence.
        QTest::newRow("word alone") << "gpio"
                                    << "GPIO ERROR"
                                    << "GPIO" << 0 << false << 0 << 0;
        // The error carries the word of the command, PWM here, just as the OK does.
        QTest::newRow("frequency too high") << "pwm 11 70000 50"
                                            << "PWM ERROR"
                                            << "PWM" << 0 << false << 0 << 0;
        QTest::newRow("frequency too low") << "pwm 11 100 50"
                                           << "PWM ERROR"
                                           << "PWM" << 0 << false << 0 << 0;
        QTest::newRow("duty above 100") << "pwm 11 1000 101"
                                        << "PWM ERROR"
                                        << "PWM" << 0 << false << 0 << 0;
        QTest::newRow("negative duty") << "pwm 11 1000 -5"
                                       << "PWM ERROR"
                                       << "PWM" << 0 << false << 0 << 0;
        // A text that starts with no known word gets no answer at all, which is different from an
        // error, and its name is empty.
        QTest::newRow("not a command") << "hello"
                                       << "-"
                                       << "" << 0 << false << 0 << 0;
        // Also left unanswered, but the name tells it from other silent texts. The question mark
        // is not part of the name.
        QTest::newRow("reset request") << "AT+RST?"
                                       << "-"
                                       << "AT+RST" << 0 << false << 0 << 0;
    }
    // Compares the answer, the name and then the state. A text with no effect must leave the whole
    // state equal to the copy taken before; otherwise the named output is checked, running and
    // saved apart.
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QFETCH(int, pin);
        QFETCH(bool, high);
        QFETCH(int, frequency);
        QFETCH(int, duty);
        ModuleState state = ModuleState::factoryDefaults();
        // Copied before execute(), which changes the state in place.
        const ModuleState before = state;
        const std::optional<QString> reply = GpioInterpreter(state).execute(text);
        // No answer becomes "-", so the column can stay a plain string.
        QCOMPARE(reply.value_or(QStringLiteral("-")), answer);
        QCOMPARE(GpioInterpreter::commandName(text), name);
        if (pin == 0) {
            QCOMPARE(state, before);
            return;
        }
        // Positional, in the order level, frequency, duty; it has to match the order of the fields
        // in Setting.
        const GpioOutput::Setting expected { high, frequency, duty };
        QCOMPARE(output(state, pin).running, expected);
        // Switching an output does not save it: only a SET text does that.
        QCOMPARE(output(state, pin).saved, GpioOutput::Setting());
    }

    // One pin goes from plain to PWM and back, with the same interpreter throughout, so each step
    // starts from what the last one left.
    void readBackFollowsTheOutputs()
    {
        ModuleState state = ModuleState::factoryDefaults();
        GpioInterpreter gpio(state);
        QCOMPARE(gpio.execute("gpio 11 out 1"), QStringLiteral("GPIO OK"));
        QCOMPARE(gpio.execute("gpio 11 get"), QStringLiteral("1"));
        // An output running PWM is not a high plain output.
        QCOMPARE(gpio.execute("pwm 11 2000 40"), QStringLiteral("PWM OK"));
        QCOMPARE(gpio.execute("gpio 11 get"), QStringLiteral("0"));
        QCOMPARE(gpio.execute("gpio 11 out 1"), QStringLiteral("GPIO OK"));
        // Frequency and duty are back to 0 after 2000 and 40, so a plain out ends PWM completely.
        // The extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(output(state, 11).running, (GpioOutput::Setting { true, 0, 0 }));
    }

    // Covers three cases at one power-on: pin 11 is saved high and then switched low, pin 12 is
    // switched high and never saved, and pin 18 is saved while running PWM.
    void savedSettingsComeBackAtPowerOn()
    {
        ModuleState state = ModuleState::factoryDefaults();
        GpioInterpreter gpio(state);
        QCOMPARE(gpio.execute("gpio 11 out 1"), QStringLiteral("GPIO OK"));
        // Saves what the output is running at this moment, so it has to follow the out text and
        // come before the change below.
        QCOMPARE(gpio.execute("GPIO 11 SET"), QStringLiteral("GPIO OK"));
        QCOMPARE(gpio.execute("pwm 18 3000 25"), QStringLiteral("PWM OK"));
        QCOMPARE(gpio.execute("PWM 18 SET"), QStringLiteral("PWM OK"));
        // Changed after saving: lost at power-on.
        QCOMPARE(gpio.execute("gpio 11 out 0"), QStringLiteral("GPIO OK"));
        QCOMPARE(gpio.execute("gpio 12 out 1"), QStringLiteral("GPIO OK"));
        // Needs no interpreter, only the state. Pin 11 goes back to high, pin 12 to the default
        // setting and pin 18 to a frequency of 3000 with a duty of 25.
        GpioInterpreter::powerOn(state);
        QCOMPARE(output(state, 11).running, (GpioOutput::Setting { true, 0, 0 }));
        QCOMPARE(output(state, 12).running, GpioOutput::Setting());
        QCOMPARE(output(state, 18).running, (GpioOutput::Setting { false, 3000, 25 }));
    }

    // Goes from a full round trip to a file that names one output only, and then to entries that
    // must be refused.
    void outputsInTheStateFile()
    {
        ModuleState state = ModuleState::factoryDefaults();
        // Gives one output values unlike the defaults, so that losing them on the way through JSON
        // would show.
        GpioInterpreter(state).execute("pwm 12 1000 30");
        const std::optional<ModuleState> back = ModuleState::fromJson(state.toJson());
        QVERIFY(back);
        QCOMPARE(back->outputs, state.outputs);

        QString error;
        // One output with one key. Its other values take their defaults, giving a saved setting of
        // high, 0, 0, and outputs that are not listed stay as they are from the factory.
        const QJsonObject one { { "outputs",
            QJsonArray { QJsonObject { { "pin", 18 }, { "savedHigh", true } } } } };
        const std::optional<ModuleState> partial = ModuleState::fromJson(one, &error);
        QVERIFY2(partial, qPrintable(error));
        QCOMPARE(output(*partial, 18).saved, (GpioOutput::Setting { true, 0, 0 }));
        // The first factory output is pin 11, so the two can be compared as a whole.
        QCOMPARE(output(*partial, 11), GpioOutput::factoryOutputs().first());
        // Three ways to be wrong: a pin that does not exist, a string where a boolean belongs, and
        // a duty without the frequency it needs.
        for (const QJsonObject &bad :
            { QJsonObject { { "pin", 13 } }, QJsonObject { { "pin", 11 }, { "high", "yes" } },
                QJsonObject { { "pin", 11 }, { "duty", 5 } } }) {
            QVERIFY(!ModuleState::fromJson({ { "outputs", QJsonArray { bad } } }, &error));
            QVERIFY(!error.isEmpty());
        }
    }
};

// The tests need no window system, only a core application.
QTEST_GUILESS_MAIN(TstGpioInterpreter)
#include "tst_gpiointerpreter.moc"

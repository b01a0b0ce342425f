/*
 * Reads short pin commands and applies them to the outputs of the ModuleState it was given.
 * execute splits the text into upper-case words, finds the output by its pin and passes both to
 * gpio or pwm, depending on the first word. Those change the running setting or copy it to the
 * saved one, which powerOn later copies back. The interpreter keeps a reference, so the state must
 * outlive it.
 */
#include "gpiointerpreter.h"

#include "atinterpreter.h"

#include <QRegularExpression>

namespace zel {

namespace {

const auto GpioWord = QLatin1StringView("GPIO");
const auto PwmWord = QLatin1StringView("PWM");
const auto ResetName = QLatin1StringView("AT+RST");

const auto GpioOk = QLatin1StringView("GPIO OK");
const auto GpioError = QLatin1StringView("GPIO ERROR");
const auto PwmOk = QLatin1StringView("PWM OK");
const auto PwmError = QLatin1StringView("PWM ERROR");

// Changing the case here lets the later comparisons be exact. Skipping empty parts drops blanks at
// either end, and a blank text gives an empty list.
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return text.toUpper().split(blanks, Qt::SkipEmptyParts);
}

// A decimal number from `minimum` to `maximum`, or nothing.
std::optional<int> number(const QString &word, int minimum, int maximum)
{
    // Six digits are enough for the highest frequency and cannot overflow toInt; a sign or a
    // decimal point fails the pattern.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(word).hasMatch())
        return std::nullopt;
    const int value = word.toInt();
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

GpioInterpreter::GpioInterpreter(ModuleState &state)
    : m_state(state)
{ }

// The reset request is named here for counting, but execute gives it no answer.
QString GpioInterpreter::commandName(const QString &text)
{
    if (AtInterpreter::commandName(text) == ResetName)
        return ResetName;
    const QStringList words = wordsOf(text);
    if (!words.isEmpty() && (words.first() == GpioWord || words.first() == PwmWord))
        return words.first();
    return {};
}

std::optional<QString> GpioInterpreter::execute(const QString &text)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty() || (words.first() != GpioWord && words.first() != PwmWord))
        return std::nullopt;
    const bool isGpio = words.first() == GpioWord;
    // A missing pin and an unknown one both end as null and get the error text of their command
    // word.
    GpioOutput *target = words.size() > 1 ? output(words[1]) : nullptr;
    if (!target)
        return isGpio ? QString(GpioError) : QString(PwmError);
    return isGpio ? gpio(*target, words) : pwm(*target, words);
}

std::optional<QString> GpioInterpreter::gpio(GpioOutput &output, const QStringList &words)
{
    // value() returns an empty string when the word is absent, so a text with just a pin falls
    // through to the error.
    const QString verb = words.value(2);
    if (words.size() == 4 && verb == QLatin1StringView("OUT")) {
        const std::optional<int> level = number(words[3], 0, 1);
        if (!level)
            return QString(GpioError);
        // The zero frequency also ends PWM on this pin.
        output.running = { *level == 1, 0, 0 };
        return QString(GpioOk);
    }
    if (words.size() == 3 && verb == QLatin1StringView("GET"))
        return output.running.high && !output.running.isPwm() ? QStringLiteral("1")
                                                              : QStringLiteral("0");
    if (words.size() == 3 && verb == QLatin1StringView("SET")) {
        // An output running as PWM counts as low here, as it does for GET, so this saves a plain
        // low level and replaces a saved PWM setting.
        output.saved = { output.running.high && !output.running.isPwm(), 0, 0 };
        return QString(GpioOk);
    }
    return QString(GpioError);
}

std::optional<QString> GpioInterpreter::pwm(GpioOutput &output, const QStringList &words)
{
    if (words.size() == 3 && words[2] == QLatin1StringView("SET")) {
        output.saved = output.running;
        return QString(PwmOk);
    }
    if (words.size() != 4)
        return QString(PwmError);
    // Both numbers are checked before the output changes: "pwm 11 499 50" is an error and leaves
    // it running as before.
    const std::optional<int> frequency = number(words[2], MinPwmFrequency, MaxPwmFrequency);
    const std::optional<int> duty = number(words[3], 0, 100);
    if (!frequency || !duty)
        return QString(PwmError);
    output.running = { false, *frequency, *duty };
    return QString(PwmOk);
}

// The pointer leads into the state's own list, so it must not be kept across a change of that
// list.
GpioOutput *GpioInterpreter::output(const QString &pin)
{
    const std::optional<int> wanted = number(pin, 0, 99);
    for (GpioOutput &candidate : m_state.outputs) {
        if (wanted && candidate.pin == *wanted)
            return &candidate;
    }
    return nullptr;
}

void GpioInterpreter::powerOn(ModuleState &state)
{
    for (GpioOutput &output : state.outputs)
        output.running = output.saved;
}

} // namespace zel

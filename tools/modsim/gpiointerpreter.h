#pragma once

#include "modulestate.h"

#include <QString>
#include <optional>

namespace zel {

// The texts the module obeys on its network data port while it runs in GPIO mode, one datagram
// each, words separated by blanks, case ignored:
//
//   gpio <pin> out <1|0>     switch a plain output            "GPIO OK"
//   gpio <pin> get           read a plain output's level      "1" high, "0" low or PWM
//   gpio <pin> set           keep the running level at power-on   "GPIO OK"
//   pwm <pin> <hz> <duty>    run the output as PWM            "PWM OK"
//   pwm <pin> set            keep the running PWM at power-on "PWM OK"
//
// <pin> is 11, 12 or 18, <hz> MinPwmFrequency..MaxPwmFrequency, <duty> 0..100. A "gpio" or "pwm"
// text of any other form is answered "GPIO ERROR" or "PWM ERROR"; other texts get no answer.
class GpioInterpreter
{
public:
    static constexpr int MinPwmFrequency = 500;
    static constexpr int MaxPwmFrequency = 60000;

    explicit GpioInterpreter(ModuleState &state);

    // The name a data-port text is counted under: "GPIO" or "PWM" after its first word,
    // "AT+RST" for the reset request "AT+RST?", empty for anything else.
    static QString commandName(const QString &text);

    // The answer to one text (without CR or LF), or nothing.
    std::optional<QString> execute(const QString &text);

    // Power-on: every output takes its saved setting.
    static void powerOn(ModuleState &state);

private:
    std::optional<QString> gpio(GpioOutput &output, const QStringList &words);
    std::optional<QString> pwm(GpioOutput &output, const QStringList &words);
    GpioOutput *output(const QString &pin);

    ModuleState &m_state;
};

} // namespace zel

#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace zel {

// One output pin of the module that the network data port drives, either as a plain on/off
// output or as a PWM output, with the setting it takes at power-on ("GPIO <pin> SET" and
// "PWM <pin> SET" store the running one there).
//
// JSON form: {"pin": 11, "high": false, "pwmFrequency": 0, "pwmDuty": 0, "savedHigh": false,
//             "savedPwmFrequency": 0, "savedPwmDuty": 0}; every key but "pin" optional.
struct GpioOutput
{
    struct Setting
    {
        bool high = false;
        int pwmFrequency = 0; // Hz; 0: a plain on/off output
        int pwmDuty = 0; // percent of the period the output is high

        bool isPwm() const { return pwmFrequency > 0; }
        bool operator==(const Setting &) const = default;
    };

    int pin = 0;
    Setting running;
    Setting saved;

    bool operator==(const GpioOutput &) const = default;

    // The pins the module has, in order.
    static QList<GpioOutput> factoryOutputs();

    QJsonObject toJson() const;
    // Applies `json` to the output with the same pin in `outputs`; an unknown pin, key or a
    // value of the wrong type is an error.
    static bool applyJson(const QJsonObject &json, QList<GpioOutput> &outputs, QString *error);
};

} // namespace zel

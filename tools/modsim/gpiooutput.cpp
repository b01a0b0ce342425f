/*
 * Converts outputs to and from JSON through two tables that tie a key to a value inside the
 * running or the saved setting. toJson and applyKey walk the same tables, so a new key needs one
 * new row to be both written and read. The pin is handled apart, since it selects the output and
 * is not changed.
 */
#include "gpiooutput.h"

#include <array>

namespace zel {

namespace {

const auto PinKey = QLatin1StringView("pin");

// Two steps lead to a value: `setting` picks running or saved, and `member` the field within it.
struct BoolKey
{
    const char *key;
    bool GpioOutput::Setting::*member;
    GpioOutput::Setting GpioOutput::*setting;
};

struct IntKey
{
    const char *key;
    int GpioOutput::Setting::*member;
    GpioOutput::Setting GpioOutput::*setting;
};

using S = GpioOutput::Setting;
using O = GpioOutput;

const std::array<BoolKey, 2> BoolKeys { {
    { "high", &S::high, &O::running },
    { "savedHigh", &S::high, &O::saved },
} };

const std::array<IntKey, 4> IntKeys { {
    { "pwmFrequency", &S::pwmFrequency, &O::running },
    { "pwmDuty", &S::pwmDuty, &O::running },
    { "savedPwmFrequency", &S::pwmFrequency, &O::saved },
    { "savedPwmDuty", &S::pwmDuty, &O::saved },
} };

// Returns false for an unknown key and for a known one with the wrong type; the caller reports
// both alike.
bool applyKey(const QString &key, const QJsonValue &value, GpioOutput &output)
{
    for (const BoolKey &k : BoolKeys) {
        if (QLatin1StringView(k.key) == key && value.isBool()) {
            (output.*k.setting).*k.member = value.toBool();
            return true;
        }
    }
    for (const IntKey &k : IntKeys) {
        // toInt(-1) yields -1 for a fraction such as 1.5, so the one test refuses fractions and
        // negative numbers.
        if (QLatin1StringView(k.key) == key && value.isDouble() && value.toInt(-1) >= 0) {
            (output.*k.setting).*k.member = value.toInt();
            return true;
        }
    }
    // The caller has already used the pin to find the output, so it is accepted with nothing to
    // store.
    return key == PinKey;
}

} // namespace

QList<GpioOutput> GpioOutput::factoryOutputs()
{
    QList<GpioOutput> outputs;
    for (int pin : { 11, 12, 18 })
        outputs.append(GpioOutput { pin, {}, {} });
    return outputs;
}

QJsonObject GpioOutput::toJson() const
{
    QJsonObject json { { PinKey, pin } };
    for (const BoolKey &k : BoolKeys)
        json.insert(QLatin1StringView(k.key), (this->*k.setting).*k.member);
    for (const IntKey &k : IntKeys)
        json.insert(QLatin1StringView(k.key), (this->*k.setting).*k.member);
    return json;
}

// Keys missing from `json` leave their values as they were. Keys are applied one by one, so those
// before a bad one are already set when this returns false. `error` must not be null.
bool GpioOutput::applyJson(const QJsonObject &json, QList<GpioOutput> &outputs, QString *error)
{
    // A missing or non-numeric pin becomes -1, which matches none of the factory pins.
    const int pin = json.value(PinKey).toInt(-1);
    GpioOutput *output = nullptr;
    for (GpioOutput &candidate : outputs) {
        if (candidate.pin == pin)
            output = &candidate;
    }
    if (!output) {
        *error = QStringLiteral("each output needs \"pin\": 11, 12 or 18");
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!applyKey(it.key(), it.value(), *output)) {
            *error = QStringLiteral("output %1: unknown key or wrong type: \"%2\"")
                         .arg(QString::number(pin), it.key());
            return false;
        }
    }
    return true;
}

} // namespace zel

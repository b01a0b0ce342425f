/*
 * Converts the simulator's fault settings to and from JSON. loadFile() reads an object and passes
 * it to fromJson(), which copies the base settings and lets applyKey() change one field per key.
 * The helpers check a whole value before they assign it, and the first bad key discards the copy,
 * so a caller gets either a complete result or none. toJson() writes every field under the same
 * key constants, so its output restores the same settings on top of any base.
 */
#include "simfaults.h"

#include "jsonfile.h"

#include <QJsonArray>

namespace zel {

namespace {

const auto SilentKey = QLatin1StringView("silent");
const auto ErrorsKey = QLatin1StringView("errorCommands");
const auto DelayKey = QLatin1StringView("delayMs");
const auto GarbageKey = QLatin1StringView("garbage");
const auto EchoKey = QLatin1StringView("echo");
const auto UnplugKey = QLatin1StringView("unplugAfter");
const auto CommandDelaysKey = QLatin1StringView("commandDelayMs");
const auto PaceKey = QLatin1StringView("paceMs");
const auto CommandPacesKey = QLatin1StringView("commandPaceMs");
const auto DropCommandsKey = QLatin1StringView("dropCommands");
const auto DropEveryKey = QLatin1StringView("dropEvery");
const auto KeepValuesKey = QLatin1StringView("keepValues");

// Fills a map of its own and assigns it at the end, so `kept` is untouched when a value is not a
// string. The new map replaces the old one instead of being merged into it; an empty object
// therefore clears it.
bool applyKeptValues(const QJsonValue &value, QMap<QString, QString> &kept)
{
    if (!value.isObject())
        return false;
    QMap<QString, QString> parsed;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return false;
        // Names are brought to the upper-case form used for lookups, so " at+wsssid" is stored as
        // "AT+WSSSID". The value is an argument and keeps its case and spaces.
        parsed.insert(it.key().trimmed().toUpper(), it.value().toString());
    }
    kept = parsed;
    return true;
}
const auto SetAnswerKey = QLatin1StringView("setAnswer");
const auto SplitKey = QLatin1StringView("splitMs");
const auto KeepCommandsKey = QLatin1StringView("keepCommands");
const auto UartAtRestartKey = QLatin1StringView("uartAtRestart");

// toInt(-1) falls back to -1 for fractions and for numbers beyond int, so 1.5 and 3000000000 are
// refused along with negative ones, while 0 passes. applyKey() uses it for plain counts too.
bool isMillis(const QJsonValue &value)
{
    return value.isDouble() && value.toInt(-1) >= 0;
}

// Replaces the whole map: applying {"AT+WMODE": 50} over {"AT+WSCAN": 1200} leaves AT+WMODE alone,
// and AT+WSCAN goes back to the general time. If two spellings become the same name, the one
// visited last wins.
bool applyCommandTimes(const QJsonValue &value, QMap<QString, Millis> &times)
{
    if (!value.isObject())
        return false;
    QMap<QString, Millis> parsed;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!isMillis(it.value()))
            return false;
        parsed.insert(it.key().trimmed().toUpper(), Millis(it.value().toInt()));
    }
    times = parsed;
    return true;
}

QJsonObject commandTimesJson(const QMap<QString, Millis> &times)
{
    QJsonObject object;
    for (auto it = times.begin(); it != times.end(); ++it)
        object.insert(it.key(), qint64(it.value().count()));
    return object;
}

bool applyGarbage(const QJsonValue &value, SimFaults &faults)
{
    if (value.isBool()) {
        faults.garbage = value.toBool() ? SimFaults::defaultGarbage() : QByteArray();
        return true;
    }
    if (!value.isString())
        return false;
    const QString text = value.toString();
    // Each character has to stand for one byte. Above U+00FF toLatin1() has no byte to give and
    // would substitute another character, so such text is refused.
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    faults.garbage = text.toLatin1();
    return true;
}

// As with the maps, the list given becomes the whole set, and an empty array clears it. Names that
// differ in case or outer spaces become one entry.
bool applyCommandNames(const QJsonValue &value, QSet<QString> &names)
{
    if (!value.isArray())
        return false;
    QSet<QString> parsed;
    for (const QJsonValue &name : value.toArray()) {
        if (!name.isString())
            return false;
        parsed.insert(name.toString().trimmed().toUpper());
    }
    names = parsed;
    return true;
}

// A QSet has no dependable order; sorting makes equal settings give equal JSON.
QJsonArray sortedNames(const QSet<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return QJsonArray::fromStringList(list);
}

// Keys are compared exactly, case included. A known key whose value has the wrong type fails its
// own test, matches none of the later ones and ends in the last branch: "silent": 1 is refused
// just like an unknown key. A new setting needs a branch here and an entry in toJson().
bool applyKey(const QString &key, const QJsonValue &value, SimFaults &faults)
{
    if (key == SilentKey && value.isBool())
        faults.silent = value.toBool();
    else if (key == EchoKey && value.isBool())
        faults.echo = value.toBool();
    else if (key == DelayKey && isMillis(value))
        faults.replyDelay = Millis(value.toInt());
    else if (key == PaceKey && isMillis(value))
        faults.linePace = Millis(value.toInt());
    else if (key == UnplugKey && isMillis(value))
        faults.unplugAfter = value.toInt();
    else if (key == DropEveryKey && isMillis(value))
        faults.dropEvery = value.toInt();
    else if (key == SetAnswerKey && value.isString())
        faults.setAnswer = value.toString();
    else if (key == SplitKey && isMillis(value))
        faults.splitPause = Millis(value.toInt());
    else if (key == CommandDelaysKey)
        return applyCommandTimes(value, faults.commandDelays);
    else if (key == CommandPacesKey)
        return applyCommandTimes(value, faults.commandPaces);
    else if (key == ErrorsKey)
        return applyCommandNames(value, faults.errorCommands);
    else if (key == DropCommandsKey)
        return applyCommandNames(value, faults.dropCommands);
    else if (key == KeepCommandsKey)
        return applyCommandNames(value, faults.keepCommands);
    else if (key == UartAtRestartKey && value.isBool())
        faults.uartAtRestart = value.toBool();
    else if (key == GarbageKey)
        return applyGarbage(value, faults);
    else if (key == KeepValuesKey)
        return applyKeptValues(value, faults.keptValues);
    else
        return false;
    return true;
}

// Only a bridge to QJsonObject::fromVariantMap(), which takes a QVariantMap.
QVariantMap keptValuesVariant(const QMap<QString, QString> &kept)
{
    QVariantMap map;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// The length is passed explicitly because the pattern contains a NUL: taken as a C string it would
// end after three of its nine bytes.
QByteArray SimFaults::defaultGarbage()
{
    // Bytes a noisy line produces: high bytes, a NUL, a stray "+ok" fragment; ends in CR LF so
    // it arrives as a line of its own.
    return QByteArray("\xff\xfe#\x00~+o\r\n", 9);
}

// Garbage is written as Latin-1 text, one character per byte, which applyGarbage() turns back into
// the same bytes. Times are written as whole milliseconds.
QJsonObject SimFaults::toJson() const
{
    return { { SilentKey, silent }, { ErrorsKey, sortedNames(errorCommands) },
        { DelayKey, qint64(replyDelay.count()) }, { GarbageKey, QString::fromLatin1(garbage) },
        { EchoKey, echo }, { UnplugKey, unplugAfter },
        { CommandDelaysKey, commandTimesJson(commandDelays) },
        { PaceKey, qint64(linePace.count()) }, { CommandPacesKey, commandTimesJson(commandPaces) },
        { DropCommandsKey, sortedNames(dropCommands) }, { DropEveryKey, dropEvery },
        { KeepValuesKey, QJsonObject::fromVariantMap(keptValuesVariant(keptValues)) },
        { SetAnswerKey, setAnswer }, { SplitKey, qint64(splitPause.count()) },
        { KeepCommandsKey, sortedNames(keepCommands) }, { UartAtRestartKey, uartAtRestart } };
}

std::optional<SimFaults> SimFaults::fromJson(
    const QJsonObject &json, const SimFaults &base, QString *error)
{
    // Work is done on a copy, so keys applied before a bad one leave no trace in `base`.
    SimFaults faults = base;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!applyKey(it.key(), it.value(), faults)) {
            if (error)
                *error = QStringLiteral("unknown key or bad value: \"%1\"").arg(it.key());
            return std::nullopt;
        }
    }
    return faults;
}

std::optional<SimFaults> SimFaults::loadFile(
    const QString &path, const SimFaults &base, QString *error)
{
    const std::optional<QJsonObject> json = readJsonObjectFile(path, error);
    if (!json)
        return std::nullopt;
    return fromJson(*json, base, error);
}

} // namespace zel

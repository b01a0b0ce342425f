/*
 * Converts the simulated module's state between memory, JSON and a file, and supplies its factory
 * values. One table ties each text setting to its JSON key and its member, and the same loop over
 * it serves the defaults and the writing; reading looks keys up in it. Networks, clients, signal
 * level, ping flag and outputs are not plain texts and go through their own helpers. Reading
 * starts from the factory state and lays the JSON over it, so the defaults must be complete before
 * any key is applied.
 */
#include "modulestate.h"

#include "jsonfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>
#include <array>

namespace zel {

namespace {

// One row of the table below. The array's size is written out as 49: a row added without raising
// it does not compile, and a row removed without lowering it leaves a zeroed row whose null member
// pointer factoryDefaults() would use.
struct TextField
{
    // The name in the saved JSON too. Renaming it makes fromJson() refuse files written with the
    // old name, as an unknown key.
    const char *key;
    // Only QString members fit here; a setting of another type needs its own key constant, a line
    // in toJson() and a branch in surroundingsFromJson().
    QString ModuleState::*member;
    const char *factoryValue;
};

// Every text of the state, with its factory value.
const std::array<TextField, 49> TextFields { {
    { "workMode", &ModuleState::workMode, "AP" },
    { "staSsid", &ModuleState::staSsid, "ZEL-OFFICE" },
    { "staAuth", &ModuleState::staAuth, "OPEN" },
    { "staEncryption", &ModuleState::staEncryption, "NONE" },
    { "staKey", &ModuleState::staKey, "" },
    { "wanMode", &ModuleState::wanMode, "DHCP" },
    { "wanAddress", &ModuleState::wanAddress, "0.0.0.0" },
    { "wanMask", &ModuleState::wanMask, "0.0.0.0" },
    { "wanGateway", &ModuleState::wanGateway, "0.0.0.0" },
    { "staDns", &ModuleState::staDns, "10.10.100.254" },
    { "staMac", &ModuleState::staMac, "025A454C0001" },
    { "netProtocol", &ModuleState::netProtocol, "TCP" },
    { "netMode", &ModuleState::netMode, "SERVER" },
    { "netPort", &ModuleState::netPort, "8899" },
    { "netAddress", &ModuleState::netAddress, "10.10.100.100" },
    { "apWifiMode", &ModuleState::apWifiMode, "11BGN" },
    { "apSsid", &ModuleState::apSsid, "ZEL-WIFI232-T" },
    { "apChannel", &ModuleState::apChannel, "CH1" },
    { "apAuth", &ModuleState::apAuth, "OPEN" },
    { "apEncryption", &ModuleState::apEncryption, "NONE" },
    { "apKey", &ModuleState::apKey, "" },
    { "apMac", &ModuleState::apMac, "025A454C0002" },
    { "lanAddress", &ModuleState::lanAddress, "10.10.100.254" },
    { "lanMask", &ModuleState::lanMask, "255.255.255.0" },
    { "dhcpState", &ModuleState::dhcpState, "ON" },
    { "dhcpFrom", &ModuleState::dhcpFrom, "150" },
    { "dhcpTo", &ModuleState::dhcpTo, "200" },
    { "uartBaud", &ModuleState::uartBaud, "115200" },
    { "uartDataBits", &ModuleState::uartDataBits, "8" },
    { "uartStopBits", &ModuleState::uartStopBits, "1" },
    { "uartParity", &ModuleState::uartParity, "NONE" },
    { "uartFlowControl", &ModuleState::uartFlowControl, "NFC" },
    { "uartAutoFrame", &ModuleState::uartAutoFrame, "Disable" },
    { "uartFrameTime", &ModuleState::uartFrameTime, "100" },
    { "uartFrameLength", &ModuleState::uartFrameLength, "1000" },
    { "uartTimeBetweenBytes", &ModuleState::uartTimeBetweenBytes, "NORMAL" },
    { "webLanguage", &ModuleState::webLanguage, "EN" },
    { "webUser", &ModuleState::webUser, "admin" },
    { "webPassword", &ModuleState::webPassword, "admin" },
    { "moduleId", &ModuleState::moduleId, "ZEL-WIFI232-T" },
    // The program's default UDP password, so that discovery finds a factory-fresh module.
    { "udpPassword", &ModuleState::udpPassword, "KV-B27NOVELMIXTER" },
    { "txPower", &ModuleState::txPower, "0" },
    { "ntpEnabled", &ModuleState::ntpEnabled, "OFF" },
    { "ntpServer", &ModuleState::ntpServer, "192.0.2.123" },
    { "transferMode", &ModuleState::transferMode, "throughput" },
    { "gpioLowPower", &ModuleState::gpioLowPower, "on" },
    { "upgradeUrl", &ModuleState::upgradeUrl, "" },
    { "firmware", &ModuleState::firmware, "ZEL-WIFI232-T V1.0.04 May 19 2015 09:03:51" },
    // The code the program quotes by default (its setting "MacChangeCode").
    { "macChangeCode", &ModuleState::macChangeCode, "1234" },
} };

// Shared by toJson() and surroundingsFromJson(), so that what is written is found again under the
// same key.
const auto NetworksKey = QLatin1StringView("networks");
const auto ClientsKey = QLatin1StringView("clients");
const auto SignalKey = QLatin1StringView("signalLevel");
const auto PingKey = QLatin1StringView("pingReachable");
const auto OutputsKey = QLatin1StringView("outputs");

ScannedNetwork network(
    const char *channel, const char *ssid, const char *bssid, const char *security, int signal)
{
    return { QLatin1StringView(channel), QLatin1StringView(ssid), QLatin1StringView(bssid),
        QLatin1StringView(security), signal };
}

// The five names here must match the ones networksFromJson() looks up; the signal is written as a
// number, which that function insists on.
QJsonObject networkToJson(const ScannedNetwork &n)
{
    return { { QStringLiteral("channel"), n.channel }, { QStringLiteral("ssid"), n.ssid },
        { QStringLiteral("bssid"), n.bssid }, { QStringLiteral("security"), n.security },
        { QStringLiteral("signal"), n.signal } };
}

bool networksFromJson(const QJsonValue &value, QList<ScannedNetwork> &out, QString *error)
{
    if (!value.isArray()) {
        *error = QStringLiteral("\"networks\" must be an array");
        return false;
    }
    // The list still holds the three factory networks. Without the clear, a file with one network
    // would give four; with it, an empty array means no networks at all.
    out.clear();
    for (const QJsonValue &item : value.toArray()) {
        // toObject() gives an empty object for any other type, so it can run before the isObject()
        // test.
        const QJsonObject o = item.toObject();
        if (!item.isObject() || !o.value(QLatin1StringView("signal")).isDouble()) {
            *error = QStringLiteral("each network needs channel, ssid, bssid, security, signal");
            return false;
        }
        out.append({ o.value(QLatin1StringView("channel")).toString(),
            o.value(QLatin1StringView("ssid")).toString(),
            o.value(QLatin1StringView("bssid")).toString(),
            o.value(QLatin1StringView("security")).toString(),
            o.value(QLatin1StringView("signal")).toInt() });
    }
    return true;
}

// Unlike the networks, the outputs are not cleared first: each item is applied to the list already
// there, so an empty array leaves the factory outputs as they are.
bool outputsFromJson(const QJsonValue &value, QList<GpioOutput> &outputs, QString *error)
{
    if (!value.isArray()) {
        *error = QStringLiteral("\"outputs\" must be an array");
        return false;
    }
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject()) {
            *error = QStringLiteral("each output must be an object");
            return false;
        }
        if (!GpioOutput::applyJson(item.toObject(), outputs, error))
            return false;
    }
    return true;
}

// Takes the keys that are not in the text table. The last three branches test the type together
// with the key, so a known key with a wrong value falls through to the final message:
// "signalLevel" given as the string "75" is refused just like an unknown key.
bool surroundingsFromJson(
    const QString &key, const QJsonValue &value, ModuleState &state, QString *error)
{
    if (key == NetworksKey)
        return networksFromJson(value, state.networks, error);
    if (key == OutputsKey)
        return outputsFromJson(value, state.outputs, error);
    if (key == ClientsKey && value.isArray()) {
        state.clients.clear();
        for (const QJsonValue &client : value.toArray())
            state.clients.append(client.toString());
        return true;
    }
    if (key == SignalKey && value.isDouble()) {
        state.signalLevel = value.toInt();
        return true;
    }
    if (key == PingKey && value.isBool()) {
        state.pingReachable = value.toBool();
        return true;
    }
    *error = QStringLiteral("unknown key or wrong type: \"%1\"").arg(key);
    return false;
}

} // namespace

// Sets every text and list of the tables here, but not pingReachable, which keeps the value
// ModuleState itself gives it.
ModuleState ModuleState::factoryDefaults()
{
    ModuleState s;
    for (const TextField &field : TextFields)
        s.*field.member = QString::fromLatin1(field.factoryValue);
    s.networks = { network("6", "ZEL-OFFICE", "02:5A:45:10:00:01", "WPA2PSK/AES", 78),
        network("11", "Workshop", "02:5A:45:10:00:02", "WPAPSK/TKIP", 45),
        network("1", "Guest", "02:5A:45:10:00:03", "OPEN/NONE", 20) };
    s.clients = { QStringLiteral("02:5A:45:20:00:01"), QStringLiteral("02:5A:45:20:00:02") };
    s.signalLevel = 75;
    s.outputs = GpioOutput::factoryOutputs();
    return s;
}

// Writes every setting, those at their factory value included, so a saved file does not depend on
// later changes to the defaults. QJsonObject orders its keys itself; the order of the table does
// not show.
QJsonObject ModuleState::toJson() const
{
    QJsonObject json;
    for (const TextField &field : TextFields)
        json.insert(QLatin1StringView(field.key), this->*field.member);
    QJsonArray networkArray;
    for (const ScannedNetwork &n : networks)
        networkArray.append(networkToJson(n));
    json.insert(NetworksKey, networkArray);
    json.insert(ClientsKey, QJsonArray::fromStringList(clients));
    json.insert(SignalKey, signalLevel);
    json.insert(PingKey, pingReachable);
    QJsonArray outputArray;
    for (const GpioOutput &output : outputs)
        outputArray.append(output.toJson());
    json.insert(OutputsKey, outputArray);
    return json;
}

// A partial object is enough: one holding only "apChannel" gives the factory state with that
// channel. The first bad key ends the reading, and the half-filled state is dropped, not returned.
std::optional<ModuleState> ModuleState::fromJson(const QJsonObject &json, QString *error)
{
    ModuleState state = factoryDefaults();
    // The helpers write their message without a null check, while `error` may be null here, so
    // they get this local string instead.
    QString problem;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto field = std::find_if(TextFields.begin(), TextFields.end(),
            [&](const TextField &f) { return QLatin1StringView(f.key) == it.key(); });
        if (field != TextFields.end() && it.value().isString()) {
            state.*(field->member) = it.value().toString();
            continue;
        }
        // The test for a table key comes first, so a text setting with a wrong type never reaches
        // the helper and `problem` stays empty. "netPort" given as the number 8899 thus ends with
        // the message that it must be a string.
        if (field == TextFields.end()
            && surroundingsFromJson(it.key(), it.value(), state, &problem))
            continue;
        if (error)
            *error = problem.isEmpty() ? QStringLiteral("\"%1\" must be a string").arg(it.key())
                                       : problem;
        return std::nullopt;
    }
    return state;
}

// Fails either because the file yields no JSON object or because fromJson() refuses a key; both
// report through the same `error`.
std::optional<ModuleState> ModuleState::loadFile(const QString &path, QString *error)
{
    const std::optional<QJsonObject> json = readJsonObjectFile(path, error);
    if (!json)
        return std::nullopt;
    return fromJson(*json, error);
}

bool ModuleState::saveFile(const QString &path, QString *error) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If any step
    // fails, the chain stops and the file already at `path` keeps its old content.
    if (file.open(QIODevice::WriteOnly)
        && file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented)) >= 0
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace zel

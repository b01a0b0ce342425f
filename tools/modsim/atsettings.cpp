/*
 * Holds the table of configuration commands the simulated module understands, with the code that
 * checks, stores and reads back their values. findAtSetting picks an entry by name; its query
 * joins state fields into a reply, while its set splits the argument text, brings the parts into
 * canonical form, runs an optional check across them and only then writes to the ModuleState.
 * Entries reach the fields through member pointers, so one constant table serves whichever state
 * is passed in.
 */
#include "atsettings.h"

#include "common/fetch.h"

#include <QRegularExpression>

namespace zel {

namespace {

using Kind = AtValueRule::Kind;
using S = ModuleState;

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out.append(QString::fromLatin1(w));
    return out;
}

// This and the next three builders pair a state field with its rule. Minimum and maximum stay 0
// for the kinds that do not read them.
AtParam choice(QString S::*field, std::initializer_list<const char *> entries)
{
    return { field, { Kind::Choice, words(entries), 0, 0 } };
}
AtParam text(QString S::*field, int minLength, int maxLength)
{
    return { field, { Kind::Text, {}, minLength, maxLength } };
}
AtParam number(QString S::*field, int minimum, int maximum)
{
    return { field, { Kind::Number, {}, minimum, maximum } };
}
AtParam ipv4(QString S::*field)
{
    return { field, { Kind::Ipv4, {}, 0, 0 } };
}

bool isIpv4(const QString &value)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = form.match(value);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

// An empty string passes too, so callers check the length beside it.
bool isHex(const QString &value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    return hex.match(value).hasMatch();
}

// The length limit also guards the conversions that follow: a caller that allows five digits gets
// at most 99999, which toInt can hold. Signs and blanks are refused.
bool isDigits(const QString &value, int minLength, int maxLength)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return value.size() >= minLength && value.size() <= maxLength && digits.match(value).hasMatch();
}

// Takes twelve bare digits or six pairs parted by ":" or "-". Only the case is made uniform and
// the separators stay as sent, so "ac-cf-23-00-00-01" becomes "AC-CF-23-00-00-01".
std::optional<QString> canonicalMac(const QString &value)
{
    static const QRegularExpression grouped(
        QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"));
    if ((value.size() == 12 && isHex(value)) || grouped.match(value).hasMatch())
        return value.toUpper();
    return std::nullopt;
}

// One to 64 characters, the first a letter or a digit. Names are checked for form only and not
// looked up.
bool isHostName(const QString &value)
{
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,63}$"));
    return host.match(value).hasMatch();
}

// A key that fits its encryption: hex digits for WEP-H, a fixed length for WEP-A, a pass
// phrase for WPA.
bool keyFits(const QString &encryption, const QString &key, int maxLength)
{
    // 10 or 26 hex digits spell the same 5 or 13 bytes that WEP-A takes as plain characters.
    if (encryption == QLatin1StringView("WEP-H"))
        return (key.size() == 10 || key.size() == 26) && isHex(key);
    if (encryption == QLatin1StringView("WEP-A"))
        return key.size() == 5 || key.size() == 13;
    if (encryption == QLatin1StringView("TKIP") || encryption == QLatin1StringView("AES"))
        return key.size() >= 8 && key.size() <= maxLength;
    // What is left is "NONE", where the key may be empty or any text up to the limit.
    return key.size() <= maxLength;
}

// Gets authentication, encryption and key, in that order. The choice rule has already limited the
// encryption to the full list; this narrows it by authentication, so "WPA2PSK,AES" with an
// eight-character key passes and "OPEN,AES" does not.
AtError checkStaKey(const QStringList &v, const ModuleState &)
{
    const bool wpa = v[0].startsWith(QLatin1StringView("WPA"));
    const QStringList allowed
        = wpa ? words({ "TKIP", "AES" }) : words({ "NONE", "WEP-H", "WEP-A" });
    if (!allowed.contains(v[1]) || !keyFits(v[1], v[2], 64))
        return AtError::InvalidParameter;
    return AtError::None;
}

// Two pairs pass: OPEN with NONE, and WPA2PSK with AES and a key of 8 to 20 characters.
AtError checkApKey(const QStringList &v, const ModuleState &)
{
    const QString allowed
        = v[0] == QLatin1StringView("OPEN") ? QStringLiteral("NONE") : QStringLiteral("AES");
    if (v[1] != allowed || !keyFits(v[1], v[2], 20))
        return AtError::InvalidParameter;
    return AtError::None;
}

// Compares the first and last host number, which are canonical numbers by now. Equal ends are a
// valid range of one address, and the order is checked even when the state sent is "OFF".
AtError checkDhcpRange(const QStringList &v, const ModuleState &)
{
    return v[1].toInt() <= v[2].toInt() ? AtError::None : AtError::InvalidParameter;
}

// The parameter's own rule checks only the length, so the digits are checked here. As long as the
// state holds no code, any four digits will do; otherwise they must equal it.
AtError checkMacCode(const QStringList &v, const ModuleState &state)
{
    if (!isDigits(v[0], 4, 4) || (!state.macChangeCode.isEmpty() && v[0] != state.macChangeCode))
        return AtError::InvalidParameter;
    return AtError::None;
}

using CrossCheck = AtError (*)(const QStringList &, const ModuleState &);
enum class Last { Field, Rest };

// The reply is derived from the parameters, so a query shows the fields in the order in which the
// set form takes them.
AtSetting settable(const char *name, const QList<AtParam> &params, Last last = Last::Field,
    CrossCheck check = nullptr)
{
    AtSetting setting;
    setting.name = QString::fromLatin1(name);
    setting.params = params;
    setting.lastTakesRest = last == Last::Rest;
    setting.crossCheck = check;
    for (const AtParam &param : params)
        setting.reply.append(param.field);
    return setting;
}

// Without parameters the entry is read-only: set answers NotAllowed before it looks at the
// arguments.
AtSetting readOnly(const char *name, QString S::*field)
{
    AtSetting setting;
    setting.name = QString::fromLatin1(name);
    setting.reply = { field };
    return setting;
}

// A MAC change quotes the module's security code first; the reply shows the MAC only.
AtSetting macSetting()
{
    // The null field marks a value that is checked but never stored.
    const AtParam code { nullptr, { Kind::Text, {}, 4, 4 } };
    const AtParam mac { &S::staMac, { Kind::Mac, {}, 0, 0 } };
    AtSetting setting = settable("AT+WSMAC", { code, mac }, Last::Rest, checkMacCode);
    // Replaces the reply settable has made, which holds the null field of the code; query would
    // dereference it.
    setting.reply = { &S::staMac };
    return setting;
}

// Names are written in upper case because findAtSetting compares them exactly. Entries whose last
// value may contain commas need Last::Rest, or such a value is answered with ParameterCount.
QList<AtSetting> buildTable()
{
    const AtParam host { &S::netAddress, { Kind::Host, {}, 0, 0 } };
    return {
        settable("AT+WMODE", { choice(&S::workMode, { "AP", "STA", "APSTA" }) }),
        settable("AT+WSSSID", { text(&S::staSsid, 1, 32) }, Last::Rest),
        settable("AT+WSKEY",
            { choice(&S::staAuth, { "OPEN", "SHARED", "WPAPSK", "WPA2PSK" }),
                choice(&S::staEncryption, { "NONE", "WEP-H", "WEP-A", "TKIP", "AES" }),
                text(&S::staKey, 0, 64) },
            Last::Rest, checkStaKey),
        settable("AT+WANN",
            { choice(&S::wanMode, { "static", "DHCP" }), ipv4(&S::wanAddress), ipv4(&S::wanMask),
                ipv4(&S::wanGateway) }),
        settable("AT+NETP",
            { choice(&S::netProtocol, { "TCP", "UDP" }),
                choice(&S::netMode, { "SERVER", "CLIENT" }), number(&S::netPort, 1, 65535), host }),
        settable("AT+WSDNS", { ipv4(&S::staDns) }),
        macSetting(),
        settable("AT+WAP",
            { choice(&S::apWifiMode, { "11B", "11BG", "11BGN" }), text(&S::apSsid, 1, 32),
                choice(&S::apChannel,
                    { "AUTO", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9", "CH10",
                        "CH11" }) }),
        settable("AT+LANN", { ipv4(&S::lanAddress), ipv4(&S::lanMask) }),
        settable("AT+WADHCP",
            { choice(&S::dhcpState, { "ON", "OFF" }), number(&S::dhcpFrom, 1, 254),
                number(&S::dhcpTo, 1, 254) },
            Last::Field, checkDhcpRange),
        settable("AT+WAKEY",
            { choice(&S::apAuth, { "OPEN", "WPA2PSK" }),
                choice(&S::apEncryption, { "NONE", "WEP", "TKIP", "AES" }),
                text(&S::apKey, 0, 20) },
            Last::Rest, checkApKey),
        readOnly("AT+WAMAC", &S::apMac),
        settable("AT+NTPEN", { choice(&S::ntpEnabled, { "ON", "OFF" }) }),
        settable("AT+TXPWR", { number(&S::txPower, 0, 24) }),
        settable("AT+UART",
            { choice(&S::uartBaud,
                  { "600", "1200", "1800", "2400", "4800", "9600", "19200", "38400", "57600",
                      "115200", "230400", "380400", "460800" }),
                choice(&S::uartDataBits, { "5", "6", "7", "8" }),
                choice(&S::uartStopBits, { "1", "2" }),
                choice(&S::uartParity, { "NONE", "EVEN", "ODD" }),
                choice(&S::uartFlowControl, { "NFC", "FC" }) }),
        settable("AT+UARTF", { choice(&S::uartAutoFrame, { "Disable", "Enable" }) }),
        settable("AT+UARTFT", { number(&S::uartFrameTime, 0, 9999) }),
        settable("AT+UARTFL", { number(&S::uartFrameLength, 0, 9999) }),
        settable("AT+UARTTE", { choice(&S::uartTimeBetweenBytes, { "FAST", "NORMAL" }) }),
        settable("AT+PLANG", { choice(&S::webLanguage, { "EN", "PL" }) }),
        // The password is the rest of the line: it may hold ",".
        settable("AT+WEBU", { text(&S::webUser, 1, 15), text(&S::webPassword, 1, 15) }, Last::Rest),
        readOnly("AT+MID", &S::moduleId),
        settable("AT+WRMID", { text(&S::moduleId, 1, 20) }, Last::Rest),
        settable("AT+ASWD", { text(&S::udpPassword, 1, 20) }, Last::Rest),
        settable("AT+NTPSER", { ipv4(&S::ntpServer) }),
        settable("AT+TMODE", { choice(&S::transferMode, { "throughput", "pwm" }) }),
        settable("AT+LPTIO", { choice(&S::gpioLowPower, { "on", "off" }) }),
        settable("AT+UPURL", { text(&S::upgradeUrl, 1, 100) }, Last::Rest),
    };
}

} // namespace

// Apart from texts, values are judged without the blanks around them. A choice comes back in the
// spelling of the table, so " wpa2psk " is stored as "WPA2PSK" and the cross checks can compare
// exactly.
std::optional<QString> AtValueRule::canonical(const QString &value) const
{
    const QString trimmed = trimSpaces(value);
    switch (kind) {
    case Kind::Choice:
        for (const QString &entry : choices) {
            if (entry.compare(trimmed, Qt::CaseInsensitive) == 0)
                return entry;
        }
        return std::nullopt;
    case Kind::Text:
        // Texts are taken as sent: blanks around an SSID or a key are part of it.
        if (value.size() >= minimum && value.size() <= maximum)
            return value;
        return std::nullopt;
    case Kind::Number:
        // Five digits are enough for the largest port, 65535. Converting back drops leading zeros:
        // "00080" becomes "80".
        if (isDigits(trimmed, 1, 5) && trimmed.toInt() >= minimum && trimmed.toInt() <= maximum)
            return QString::number(trimmed.toInt());
        return std::nullopt;
    case Kind::Ipv4:
        if (isIpv4(trimmed))
            return trimmed;
        return std::nullopt;
    case Kind::Mac:
        return canonicalMac(trimmed);
    case Kind::Host:
        if (isIpv4(trimmed) || isHostName(trimmed))
            return trimmed;
        return std::nullopt;
    }
    return std::nullopt;
}

// Values are joined as they are, without quoting, so a comma inside an SSID or a key looks like a
// separator in the reply.
QString AtSetting::query(const ModuleState &state) const
{
    QStringList values;
    for (QString S::*field : reply)
        values.append(state.*field);
    return values.join(u',');
}

// Works on a copy of the values and writes to the state in a last loop that cannot fail, which is
// what leaves the state untouched on error.
AtError AtSetting::set(const QString &arguments, ModuleState &state) const
{
    if (params.isEmpty())
        return AtError::NotAllowed;
    // Empty arguments still give one empty value. For a single text with a minimum length of 1 the
    // answer is therefore InvalidParameter, not ParameterCount.
    QStringList values = arguments.split(u',');
    // Puts back together what the split cut too far. For the three parameters of AT+WSKEY,
    // "WPA2PSK,AES,pass,word1" gives four parts; the first two stay and the others are joined
    // again to "pass,word1".
    if (lastTakesRest && values.size() > params.size())
        values = values.mid(0, params.size() - 1) << values.mid(params.size() - 1).join(u',');
    if (values.size() != params.size())
        return AtError::ParameterCount;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const std::optional<QString> value = params[i].rule.canonical(values[i]);
        if (!value)
            return AtError::InvalidParameter;
        // From here on the canonical form replaces what was sent, both for the cross check and for
        // storing.
        values[i] = *value;
    }
    // The state still holds its old values here, so a check can compare the new ones with what is
    // in force.
    if (crossCheck) {
        if (const AtError error = crossCheck(values, state); error != AtError::None)
            return error;
    }
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params[i].field)
            state.*(params[i].field) = values[i];
    }
    return AtError::None;
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer. The comparison is case-sensitive.
const AtSetting *findAtSetting(QStringView name)
{
    static const QList<AtSetting> table = buildTable();
    for (const AtSetting &setting : table) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

} // namespace zel

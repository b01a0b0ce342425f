#include "atcatalogue.h"

#include "atnames.h"
#include "common/fetch.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace zel {

namespace {

using F = Field;
using R = FillRule;
// Marks a reply value that has no form field of its own, as in AT+WALK and AT+WSLQ.
constexpr Field None = Field::Count;

QStringList params(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QLatin1String(name);
    return list;
}

// With `rest` true the last reply field takes all the remaining text, delimiters included. `set`
// lists the set line's parameters in sending order and stays empty where the table defines none.
AtCommand command(const char *name, QVector<ReplyField> reply, bool rest,
    std::initializer_list<const char *> set, const char *meaning,
    ReplySplit split = ReplySplit::Comma)
{
    AtCommand c;
    c.name = QLatin1String(name);
    c.split = split;
    c.reply = std::move(reply);
    c.lastTakesRest = rest;
    c.setParams = params(set);
    c.meaning = meaning;
    return c;
}

QVector<AtCommand> staCommands()
{
    return {
        command("AT+WMODE", { { "mode", F::cbxWorkMode, R::ChoiceOrKeep } }, false, { "mode" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "work mode")),
        command("AT+WSSSID", { { "ssid", F::edSSID, R::Text } }, true, { "ssid" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA: network to join")),
        command("AT+WSKEY",
            { { "auth", F::cbxAuth, R::StaAuth }, { "encry", F::cbxEncrypt, R::Choice },
                { "key", F::edSTApass, R::Text } },
            true, { "auth", "encry", "key" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA security")),
        command("AT+WANN",
            { { "mode", F::rbSTADHCP, R::IpMode }, { "address", F::edIPadr, R::Text },
                { "mask", F::edIPmask, R::Text }, { "gateway", F::edGateway, R::Text } },
            false, { "mode", "address", "mask", "gateway" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA IP settings")),
        command("AT+NETP",
            { { "protocol", F::cbxSTAprotocol, R::Choice },
                { "net_mode", F::cbxSTAnetmode, R::Choice }, { "port", F::edSTANETport, R::Text },
                { "dest_ip", F::edSTANETipaddress, R::Text } },
            false, { "protocol", "net_mode", "port", "dest_ip" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "network protocol parameters")),
        command("AT+WSDNS", { { "address", F::edDNSserver, R::Text } }, false, { "address" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA DNS server")),
        command("AT+WSMAC", { { "mac", F::edWSMAC, R::Text } }, true, { "code", "mac" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA MAC address")),
    };
}

QVector<AtCommand> apCommands()
{
    return {
        command("AT+WAP",
            { { "wifi_mode", F::cbxWiFimode, R::Choice }, { "ssid", F::edAPssid, R::Text },
                { "channel", F::cbxChannel, R::Choice } },
            false, { "wifi_mode", "ssid", "channel" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "access point")),
        command("AT+LANN",
            { { "ipaddress", F::edAPipaddress, R::Text }, { "mask", F::edAPsubnetmask, R::Text } },
            false, { "ipaddress", "mask" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "access point's IP address and mask")),
        command("AT+WADHCP",
            { { "status", F::cbxAPDHCP, R::Choice }, { "from", F::edAPDHCPfrom, R::Text },
                { "to", F::edAPDHCPto, R::Text } },
            false, { "status", "from", "to" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "access point DHCP server")),
        command("AT+WAKEY",
            { { "auth", F::cbxAPauth, R::ApAuth }, { "encry", F::cbxAPencrypt, R::Choice },
                { "key", F::edAPpass, R::Text } },
            true, { "auth", "encry", "key" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "access point security")),
        command("AT+WAMAC", { { "mac", F::edAPMAC, R::Text } }, true, {},
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "access point MAC address")),
        command("AT+WSCAN", {}, false, {},
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "scan for networks in reach"), ReplySplit::Lines),
        command("AT+WALK", { { "client", None, R::Clients } }, false, {},
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "stations connected to the access point"),
            ReplySplit::List),
    };
}

QVector<AtCommand> commonCommands()
{
    return {
        command("AT+NTPEN", { { "state", F::cbxNTPEN, R::ChoiceUpper } }, true, { "state" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "NTP time function")),
        command("AT+NTPTM",
            { { "date", F::edNTPDate, R::Text }, { "time", F::edNTPTime, R::Text },
                { "day", F::edNTPDay, R::Text } },
            false, {}, QT_TRANSLATE_NOOP("zel::AtCatalogue", "the module's NTP date, time and day"),
            ReplySplit::Space),
        command("AT+TXPWR", { { "num", F::cbxTXPWR, R::TxPower } }, true, { "num" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "transmit power step")),
        command("AT+WSLQ", { { "level", None, R::Signal } }, false, {},
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "STA link quality"), ReplySplit::Signal),
        command("AT+UART",
            { { "baudrate", F::cbxUartBaud, R::Choice },
                { "data_bits", F::cbxUartDataBits, R::Choice },
                { "stop_bit", F::cbxUartStopBits, R::Choice },
                { "parity", F::cbxUartParity, R::ChoiceUpper },
                { "flowctl", F::cbxUartFlowControl, R::ChoiceUpper } },
            false, { "baudrate", "data_bits", "stop_bit", "parity", "flowctl" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "serial port of the module")),
        command("AT+UARTF", { { "mode", F::cbxUartAutoFrame, R::ChoiceUpper } }, true, { "mode" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "UART auto-frame")),
        command("AT+UARTFT", { { "time", F::edUartTriggerTime, R::Text } }, true, { "time" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "auto-frame trigger time")),
        command("AT+UARTFL", { { "len", F::edTriggerLength, R::Text } }, true, { "len" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "auto-frame trigger length")),
        command("AT+UARTTE", { { "mode", F::cbxUartTimeBetwBytes, R::ChoiceUpper } }, true,
            { "mode" }, QT_TRANSLATE_NOOP("zel::AtCatalogue", "time between bytes")),
        command("AT+PLANG", { { "language", F::cbxWebLang, R::WebLanguage } }, true, { "language" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "language of the internal web page")),
        // The password is everything after the user name: a password holding "," must come
        // back whole, or writing it back would change the module's login.
        command("AT+WEBU",
            { { "username", F::edWebUser, R::Text }, { "password", F::edWebPass, R::Text } }, true,
            { "username", "password" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "login of the internal web page")),
        command("AT+MID", { { "mid", F::edModuleID, R::Text } }, true, {},
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "module ID")),
        // Answered like a set line; the serial parser still writes its value into the ID.
        command("AT+WRMID", { { "mid", F::edModuleID, R::Text } }, true, { "mid" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "writes the module ID")),
        command("AT+ASWD", { { "aswd", F::edWiFiPassword, R::Text } }, true, { "aswd" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "the module's UDP password")),
        command("AT+NTPSER", { { "ip_addr", F::edNtpSer, R::Text } }, true, { "ip_addr" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "NTP server address")),
        command("AT+GMT", { { "date", F::edGmtDate, R::Text }, { "time", F::edGmtTime, R::Text } },
            false, { "shift" },
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "date and time for an hour shift"),
            ReplySplit::Space),
    };
}

// The commands that set nothing in the configuration but are typed all the same.
QVector<AtCompletion> maintenanceCompletions()
{
    const auto c = [](const char *name, const char *syntax, const char *meaning) {
        return AtCompletion { QLatin1String(name), QLatin1String(syntax), QLatin1String(meaning),
            {} };
    };
    return {
        c("AT+", "AT+",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "is the module in AT command mode? (+ok)")),
        c("AT+ENTM", "AT+ENTM",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "leave AT mode for transparent data mode")),
        c("AT+Z", "AT+Z", QT_TRANSLATE_NOOP("zel::AtCatalogue", "restart the module")),
        c("AT+RELD", "AT+RELD",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "restore the factory defaults")),
        { QStringLiteral("AT+TMODE"), QStringLiteral("AT+TMODE=<throughput|pwm>"),
            QLatin1String(QT_TRANSLATE_NOOP("zel::AtCatalogue", "data transfer mode")),
            QStringLiteral("AT+TMODE") },
        c("AT+LPTIO", "AT+LPTIO=<on|off>",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "GPIO low-power mode")),
        c("AT+PING", "AT+PING=<host>",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "ping a host from the module")),
        c("AT+ECHO", "AT+ECHO=<ON|OFF>",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "echo the commands received")),
        c("AT+CUSTOMER", "AT+CUSTOMER",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "firmware version check")),
        c("AT+UPURL", "AT+UPURL=<address>",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "firmware upgrade address")),
        c("AT+UPST", "AT+UPST",
            QT_TRANSLATE_NOOP("zel::AtCatalogue", "start the firmware upgrade")),
        c("AT+CFGTF", "AT+CFGTF",
            QT_TRANSLATE_NOOP(
                "zel::AtCatalogue", "keep the configuration as the factory defaults")),
    };
}

// Returns one string for each reply field of the command, in order, and an empty list when it has
// none. Fetch takes each piece off the front of `value`, which is why `value` is passed as a copy.
QStringList splitFields(const AtCommand &command, QString value, QStringView delimiter)
{
    QStringList fields;
    const qsizetype count = command.reply.size();
    for (qsizetype i = 0; i < count; ++i) {
        // For AT+WEBU, "user,a,b" gives "user" and "a,b". Without the flag the last field would be
        // just "a" and the remainder would be dropped.
        if (i == count - 1 && command.lastTakesRest)
            fields << value;
        else
            fields << Fetch(value, delimiter);
    }
    return fields;
}

} // namespace

namespace AtCatalogue {

const QVector<AtCommand> &commands()
{
    // Built on the first call and kept until the program ends, so the pointers that find() returns
    // stay valid.
    static const QVector<AtCommand> table = staCommands() + apCommands() + commonCommands();
    return table;
}

const AtCommand *find(const QString &commandName)
{
    for (const AtCommand &c : commands()) {
        // The whole name must match, case included: "AT+UART" does not find "AT+UARTF", and
        // "at+uart" finds nothing. Callers must be ready for a null result.
        if (c.name == commandName)
            return &c;
    }
    return nullptr;
}

QString replyValue(const QString &reply)
{
    QString value = reply;
    // Only the text up to the first "=" goes, so a value that itself holds one survives: "x=a=b"
    // gives "a=b".
    Fetch(value, u"=");
    return value;
}

// Expects the value without its prefix, as replyValue() returns it. The number of strings follows
// the reply fields for Comma and Space, is one for Signal, and depends on the text for List.
QStringList splitValue(const AtCommand &command, const QString &value)
{
    switch (command.split) {
    case ReplySplit::Comma:
        return splitFields(command, value, u",");
    case ReplySplit::Space:
        return splitFields(command, value, u" ");
    case ReplySplit::Signal: {
        QString rest = value;
        // Drops the part before the comma and keeps the number before the percent sign: "a,75%"
        // gives "75".
        Fetch(rest, u",");
        return { Fetch(rest, u"%") };
    }
    case ReplySplit::List: {
        QStringList items;
        QString rest = value;
        // The first empty item ends the list, so "a,b" gives two items but "a,,b" gives only "a".
        for (QString item = Fetch(rest, u","); !item.isEmpty(); item = Fetch(rest, u","))
            items << item;
        return items;
    }
    // No splitting is done for these, so the caller gets an empty list. AT+WSCAN is the one table
    // entry split by lines.
    case ReplySplit::Lines:
    case ReplySplit::None:
        break;
    }
    return {};
}

int txPowerStep(int dBm)
{
    // Steps count downwards from full power in halves of a dBm: the maximum is step 0 and 3 dBm
    // below it is step 6. The range is not checked here, and a power above the maximum gives a
    // negative step.
    return (TxPowerMaxDbm - dBm) * 2;
}

int txPowerDbm(const QString &step)
{
    bool ok = false;
    int num = trimSpaces(step).toInt(&ok);
    // Text that is not a whole number counts as step 0, which is full power.
    if (!ok)
        num = 0;
    // std::nearbyint rounds halves to even in the default rounding mode.
    return int(std::nearbyint(TxPowerMaxDbm - num * 0.5));
}

QString txPowerEntry(const QString &step)
{
    const int dBm = txPowerDbm(step);
    // Anything out of range becomes the maximum, on both sides: step -2 would be 1 dBm above it,
    // and a step too large falls below the minimum, yet both give the maximum entry.
    if (dBm < TxPowerMinDbm || dBm > TxPowerMaxDbm)
        return QString::number(TxPowerMaxDbm);
    return QString::number(dBm);
}

// The entry must match exactly, case included; an entry that is neither language gives a null
// string.
QString webLanguageParam(const QString &entry)
{
    if (entry == QLatin1String("Polski"))
        return QStringLiteral("PL");
    if (entry == QLatin1String("English"))
        return QStringLiteral("EN");
    return QString();
}

std::optional<QString> webLanguageEntry(const QString &value)
{
    // Unlike webLanguageParam(), this ignores case, so "en" and "EN" both give "English". Other
    // values give nullopt, which keeps an unknown language apart from a real entry.
    const QString upper = value.toUpper();
    if (upper == QLatin1String("EN"))
        return QStringLiteral("English");
    if (upper == QLatin1String("PL"))
        return QStringLiteral("Polski");
    return std::nullopt;
}

QString setLine(QLatin1String command, const QStringList &params)
{
    // Parameters are joined as they are, without quoting, so their order must be that of setParams
    // and a comma inside one looks like a separator. "AT+WADHCP" with "on", "x" and "y" gives
    // "AT+WADHCP=on,x,y"; no line ending is added, and an empty list still leaves the "=".
    return command + QLatin1Char('=') + params.join(QLatin1Char(','));
}

QString syntax(const AtCommand &command)
{
    if (command.setParams.isEmpty())
        return command.name;
    QStringList params;
    for (const QString &param : command.setParams)
        params << QLatin1Char('<') + param + QLatin1Char('>');
    return command.name + QLatin1Char('=') + params.join(QLatin1Char(','));
}

const QVector<AtCompletion> &completions()
{
    static const QVector<AtCompletion> table = [] {
        QVector<AtCompletion> all = maintenanceCompletions();
        for (const AtCommand &c : commands()) {
            // AT+GMT=<shift> is itself the query.
            const bool query
                = !c.reply.isEmpty() && !c.setParams.isEmpty() && c.name != AtNames::Gmt;
            all.append({ c.name, syntax(c), QLatin1String(c.meaning), query ? c.name : QString() });
        }
        std::sort(all.begin(), all.end(),
            [](const AtCompletion &a, const AtCompletion &b) { return a.name < b.name; });
        return all;
    }();
    return table;
}

const AtCompletion *completionFor(const QString &typed)
{
    const QString name = typed.section(QLatin1Char('='), 0, 0).section(QLatin1Char('?'), 0, 0);
    for (const AtCompletion &c : completions()) {
        if (c.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace AtCatalogue

QString AtCompletion::hint() const
{
    QString text = syntax;
    if (!query.isEmpty())
        text += QCoreApplication::translate("zel::AtCatalogue", "   query: %1").arg(query);
    return text + QStringLiteral("   \u2014 ") + shownMeaning();
}

QString AtCompletion::shownMeaning() const
{
    return QCoreApplication::translate("zel::AtCatalogue", meaning.toUtf8().constData());
}

} // namespace zel

#include "moduleconfig.h"

#include <QMetaEnum>
#include <QVector>

namespace zel {

namespace {

// Both ends are included, so the entry for n sits at index n - from. numberRange(4, 16) gives 13
// entries with "10" at index 6; numberRange(-12, 12) gives 25, and index 14 is "2". A start above
// the end gives an empty list.
QStringList numberRange(int from, int to)
{
    QStringList entries;
    for (int n = from; n <= to; ++n)
        entries << QString::number(n);
    return entries;
}

// Members not set here keep the defaults of FieldInfo: no entries, no selection, no length limit,
// no command and initially enabled. The other helpers start from this and add what their kind
// needs.
FieldInfo base(Field field, FieldKind kind, FieldGroup group)
{
    FieldInfo info;
    info.field = field;
    info.kind = kind;
    info.group = group;
    return info;
}

FieldInfo choice(Field field, FieldGroup group, QStringList entries, int initialIndex,
    const char *command, const char *label, const char *hint)
{
    FieldInfo info = base(field, FieldKind::Choice, group);
    info.entries = std::move(entries);
    info.initialIndex = initialIndex;
    info.command = QLatin1String(command);
    info.label = QLatin1String(label);
    info.hint = QLatin1String(hint);
    return info;
}

FieldInfo choice(Field field, FieldGroup group, std::initializer_list<const char *> entries,
    int initialIndex, const char *command, const char *label, const char *hint)
{
    QStringList list;
    for (const char *entry : entries)
        list << QLatin1String(entry);
    return choice(field, group, list, initialIndex, command, label, hint);
}

FieldInfo text(Field field, FieldGroup group, int maxLength, const char *command, const char *label,
    const char *hint, bool enabled = true)
{
    FieldInfo info = base(field, FieldKind::Text, group);
    info.maxLength = maxLength;
    info.command = QLatin1String(command);
    info.label = QLatin1String(label);
    info.hint = QLatin1String(hint);
    info.initiallyEnabled = enabled;
    return info;
}

FieldInfo display(Field field, FieldGroup group, const char *command, const char *label,
    const char *initial = "", bool enabled = true)
{
    FieldInfo info = base(field, FieldKind::Display, group);
    info.command = QLatin1String(command);
    info.label = QLatin1String(label);
    info.initialText = QLatin1String(initial);
    info.initiallyEnabled = enabled;
    return info;
}

constexpr auto Sta = FieldGroup::Sta;
constexpr auto Ap = FieldGroup::Ap;
constexpr auto Common = FieldGroup::Common;

// Fields that travel in one command share its hint, so the parameter order is written down once
// for all of them.
const char *const WskeyHint = "AT+WSKEY=<auth,encry,key>";
const char *const WannHint = "AT+WANN=<mode,address,mask,gateway>";
const char *const NetpHint = "AT+NETP=<protocol,net_mode,port,dest_ip>";
const char *const WapHint = "AT+WAP=<wifi_mode,ssid,channel>";
const char *const WakeyHint = "AT+WAKEY=<auth,encry,key>";
const char *const LannHint = "AT+LANN=<ipaddress,mask>";
const char *const WadhcpHint = "AT+WADHCP=<status,from,to>";
const char *const UartHint = "AT+UART=<baudrate,data_bits,stop_bit,parity>";
const char *const WebuHint = "AT+WEBU=<username,password>";

QVector<FieldInfo> staFields()
{
    QVector<FieldInfo> t;
    t << choice(Field::cbxWorkMode, Sta, { "AP", "STA", "APSTA" }, -1, "AT+WMODE",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Work mode:"), "AT+WMODE=<mode>");
    t << text(Field::edSSID, Sta, 32, "AT+WSSSID", QT_TRANSLATE_NOOP("zel::ModuleConfig", "SSID:"),
        "AT+WSSSID=<ssid>");
    t << choice(Field::cbxAuth, Sta, { "OPEN", "SHARED", "WPAPSK", "WPA2PSK" }, 0, "AT+WSKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Authentication:"), WskeyHint);
    t << choice(Field::cbxEncrypt, Sta, { "NONE", "WEP-H", "WEP-A" }, -1, "AT+WSKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Encryption:"), WskeyHint);
    FieldInfo pass = text(Field::edSTApass, Sta, 0, "AT+WSKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Password:"), WskeyHint);
    pass.masked = true;
    t << pass;
    t << text(Field::edWSMAC, Sta, 0, "AT+WSMAC",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "MAC Address:"), "AT+WSMAC", false);
    FieldInfo ipMode = base(Field::rbSTADHCP, FieldKind::RadioPair, Sta);
    ipMode.command = QStringLiteral("AT+WANN");
    ipMode.hint = QLatin1String(WannHint);
    ipMode.secondObjectName = "rbSTAstaticIP";
    ipMode.firstCaption
        = QLatin1String(QT_TRANSLATE_NOOP("zel::ModuleConfig", "Get IP address from DHCP"));
    ipMode.secondCaption
        = QLatin1String(QT_TRANSLATE_NOOP("zel::ModuleConfig", "Use static IP address"));
    t << ipMode;
    t << text(Field::edIPadr, Sta, 0, "AT+WANN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "IP Address:"), WannHint, false);
    t << text(Field::edIPmask, Sta, 0, "AT+WANN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Subnet mask:"), WannHint, false);
    t << text(Field::edGateway, Sta, 0, "AT+WANN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Gateway:"), WannHint, false);
    t << text(Field::edDNSserver, Sta, 0, "AT+WSDNS",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "DNS server:"), "AT+WSDNS=<address>");
    FieldInfo autoFill = base(Field::cbxAutoFill, FieldKind::Check, Sta);
    autoFill.label = QLatin1String(QT_TRANSLATE_NOOP("zel::ModuleConfig", "auto fill"));
    autoFill.initiallyEnabled = false;
    t << autoFill;
    t << choice(Field::cbxSTAprotocol, Sta, { "TCP", "UDP" }, 0, "AT+NETP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Protocol:"), NetpHint);
    t << choice(Field::cbxSTAnetmode, Sta, { "SERVER", "CLIENT" }, 0, "AT+NETP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Network mode:"), NetpHint);
    t << text(Field::edSTANETport, Sta, 0, "AT+NETP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Port:"), NetpHint);
    t << text(Field::edSTANETipaddress, Sta, 0, "AT+NETP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "IP Address:"), NetpHint);
    return t;
}

QVector<FieldInfo> apFields()
{
    QVector<FieldInfo> t;
    t << choice(Field::cbxWiFimode, Ap, { "11B", "11BG", "11BGN" }, -1, "AT+WAP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "WiFi mode:"), WapHint);
    QStringList channels { QStringLiteral("AUTO") };
    for (int ch = 1; ch <= 11; ++ch)
        channels << QStringLiteral("CH%1").arg(ch);
    t << choice(Field::cbxChannel, Ap, channels, -1, "AT+WAP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "channel:"), WapHint);
    t << text(
        Field::edAPssid, Ap, 0, "AT+WAP", QT_TRANSLATE_NOOP("zel::ModuleConfig", "SSID:"), WapHint);
    t << choice(Field::cbxAPauth, Ap, { "OPEN", "WPA2PSK" }, -1, "AT+WAKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Authentication:"), WakeyHint);
    t << choice(Field::cbxAPencrypt, Ap, { "NONE", "WEP", "TKIP", "AES" }, -1, "AT+WAKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Encryption:"), WakeyHint);
    t << text(Field::edAPpass, Ap, 20, "AT+WAKEY",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Password:"), WakeyHint);
    t << text(Field::edAPipaddress, Ap, 0, "AT+LANN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "IP Address:"), LannHint);
    t << text(Field::edAPsubnetmask, Ap, 0, "AT+LANN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Subnet mask:"), LannHint);
    t << display(Field::edAPMAC, Ap, "AT+WAMAC",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "MAC Address:"), "", false);
    t << choice(Field::cbxAPDHCP, Ap, { "ON", "OFF" }, -1, "AT+WADHCP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "DHCP:"), WadhcpHint);
    t << text(Field::edAPDHCPfrom, Ap, 0, "AT+WADHCP",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "from:"), WadhcpHint);
    t << text(Field::edAPDHCPto, Ap, 0, "AT+WADHCP", QT_TRANSLATE_NOOP("zel::ModuleConfig", "to:"),
        WadhcpHint);
    t << display(Field::edAPDHCPFromPref, Ap, "AT+LANN", "", "", false);
    t << display(Field::edAPDHCPToPref, Ap, "AT+LANN", "", "", false);
    return t;
}

QVector<FieldInfo> uartFields()
{
    QVector<FieldInfo> t;
    t << choice(Field::cbxUartBaud, Common,
        { "600", "1200", "1800", "2400", "4800", "9600", "19200", "38400", "57600", "115200",
            "230400", "380400", "460800" },
        -1, "AT+UART", QT_TRANSLATE_NOOP("zel::ModuleConfig", "Baud rate:"), UartHint);
    t << choice(Field::cbxUartDataBits, Common, { "5", "6", "7", "8" }, -1, "AT+UART",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Data bits:"), UartHint);
    t << choice(Field::cbxUartStopBits, Common, { "1", "2" }, -1, "AT+UART",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Stop bits:"), UartHint);
    t << choice(Field::cbxUartParity, Common, { "NONE", "EVEN", "ODD" }, -1, "AT+UART",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Parity:"), UartHint);
    t << choice(Field::cbxUartFlowControl, Common, { "NFC", "FC" }, -1, "AT+UART",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Flow control:"), UartHint);
    t << choice(Field::cbxUartAutoFrame, Common, { "Disable", "Enable" }, 0, "AT+UARTF",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Auto-Frame:"), "AT+UARTF");
    t << text(Field::edUartTriggerTime, Common, 4, "AT+UARTFT",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Trigger time:"), "AT+UARTFT=<time>", false);
    t << text(Field::edTriggerLength, Common, 4, "AT+UARTFL",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Trigger length:"), "AT+UARTFL=<len>", false);
    t << choice(Field::cbxUartTimeBetwBytes, Common, { "FAST", "NORMAL" }, 1, "AT+UARTTE",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Time betw. bytes:"), "AT+UARTTE");
    return t;
}

QVector<FieldInfo> commonFields()
{
    QVector<FieldInfo> t;
    t << choice(Field::cbxWebLang, Common, { "Polski", "English" }, -1, "AT+PLANG",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Language:"), "AT+PLANG=<language>");
    t << text(Field::edWebUser, Common, 15, "AT+WEBU",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Username:"), WebuHint);
    t << text(Field::edWebPass, Common, 15, "AT+WEBU",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Password:"), WebuHint);
    t << text(Field::edModuleID, Common, 20, "AT+WRMID",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Module ID:"), "AT+WRMID=<mid>");
    t << text(Field::edWiFiPassword, Common, 20, "AT+ASWD",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "WiFi pass:"), "AT+ASWD=<aswd>");
    // Thirteen power steps in dBm, "10" initially.
    t << choice(Field::cbxTXPWR, Common, numberRange(4, 16), 6, "AT+TXPWR",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "TX Power dBm:"), "AT+TXPWR=<num>");
    t << choice(Field::cbxNTPEN, Common, { "ON", "OFF" }, 1, "AT+NTPEN",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Enabled:"), "AT+NTPEN");
    t << text(Field::edNtpSer, Common, 0, "AT+NTPSER",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "NTP server IP:"), "AT+NTPSER=<ip_addr>");
    // The initial selection comes from the setting "GmtShift" (ModuleConfig's constructor).
    t << choice(Field::cbxGmtShift, Common, numberRange(-12, 12), 14, "AT+GMT",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "Shift:"), "AT+GMT=<num>");
    t << display(Field::edNTPDate, Common, "AT+NTPTM", "");
    t << display(Field::edNTPTime, Common, "AT+NTPTM", "");
    t << display(Field::edNTPDay, Common, "AT+NTPTM", "");
    t << display(Field::edGmtDate, Common, "AT+GMT", "");
    t << display(Field::edGmtTime, Common, "AT+GMT", "");
    t << display(Field::lbSignal, Common, "AT+WSLQ", "",
        QT_TRANSLATE_NOOP("zel::ModuleConfig", "signal level 0%"));
    t << display(Field::pbarSignal, Common, "AT+WSLQ", "", "0");
    return t;
}

QVector<FieldInfo> buildTable()
{
    QVector<FieldInfo> table = staFields() + apFields() + uartFields() + commonFields();
    // The size is compared first, then each row's position. With assertions enabled, a missing,
    // doubled or misplaced row stops the program at the first lookup; without them, info() would
    // return the description of a different field.
    Q_ASSERT(table.size() == int(Field::Count));
    for (int i = 0; i < table.size(); ++i)
        Q_ASSERT(int(table[i].field) == i);
    return table;
}

} // namespace

// The reference stays valid until the program ends, as the table is a function-local static.
// Field::Count has no row and must not be passed.
const FieldInfo &ModuleConfig::info(Field field)
{
    static const QVector<FieldInfo> table = buildTable();
    return table[int(field)];
}

const QVector<Field> &ModuleConfig::allFields()
{
    static const QVector<Field> fields = [] {
        QVector<Field> all;
        for (int i = 0; i < int(Field::Count); ++i)
            all << Field(i);
        return all;
    }();
    return fields;
}

// The name comes from Qt's meta-object data for the enum, so renaming an enumerator also changes
// the object name of its control.
QString ModuleConfig::objectName(Field field)
{
    return QLatin1String(QMetaEnum::fromType<Field>().valueToKey(int(field)));
}

std::optional<Field> ModuleConfig::fieldForObjectName(const QString &objectName)
{
    bool known = false;
    // "Count" is a valid key of the enum as well, so a successful lookup is not enough; the range
    // test below rejects it.
    const int value = QMetaEnum::fromType<Field>().keyToValue(objectName.toLatin1(), &known);
    if (known && value >= 0 && value < int(Field::Count))
        return Field(value);
    // Second radio buttons have no enumerator, so they are searched for in the table:
    // "rbSTAstaticIP" gives Field::rbSTADHCP. The caller can't tell from the result which button
    // of the pair was named.
    for (Field field : allFields()) {
        const char *second = info(field).secondObjectName;
        if (second && objectName == QLatin1String(second))
            return field;
    }
    return std::nullopt;
}

} // namespace zel

#include "profileformat.h"

#include "moduleconfig.h"
#include "profilelines.h"

// The INI text goes through SimpleIni as UTF-8 bytes, decoded and encoded by ProfileText: none of
// its own converters is needed (the generic one would need a source file the package lacks).
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION; this is the one source
// that uses them, so they are instantiated here rather than taken from the shared library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <string>

namespace zel::ProfileFormat {

namespace {

using Role = ProfileKeyRole;

constexpr const char *Sta = "STA";
constexpr const char *Ap = "AP";
constexpr const char *Common = "COMMON";

// "1" / "0" as the Windows INI API writes a Boolean.
constexpr const char *True = "1";
constexpr const char *False = "0";

QVector<ProfileKey> buildKeys()
{
    return {
        { Sta, "wmode", Field::cbxWorkMode },
        { Sta, "SSID", Field::edSSID },
        { Sta, "AUTH", Field::cbxAuth, Role::StaAuth },
        { Sta, "ENCRYPT", Field::cbxEncrypt },
        { Sta, "PASS", Field::edSTApass },
        { Sta, "STATICIP", Field::rbSTADHCP, Role::IpMode },
        { Sta, "IPaddr", Field::edIPadr, Role::StaticAddress },
        { Sta, "IPmask", Field::edIPmask, Role::StaticAddress },
        { Sta, "Gateway", Field::edGateway, Role::StaticAddress },
        { Sta, "DNS", Field::edDNSserver, Role::StaticAddress },
        { Sta, "protocol", Field::cbxSTAprotocol },
        { Sta, "netmode", Field::cbxSTAnetmode },
        { Sta, "nrtport", Field::edSTANETport },
        { Sta, "netip", Field::edSTANETipaddress },

        { Ap, "wmode", Field::cbxWorkMode, Role::WrittenOnly },
        { Ap, "wifiwmode", Field::cbxWiFimode },
        { Ap, "channel", Field::cbxChannel },
        { Ap, "SSID", Field::edAPssid },
        // Read without rebuilding the AP encryption entries: "encrypt" is looked up among the
        // entries the list has at that moment.
        { Ap, "auth", Field::cbxAPauth },
        { Ap, "encrypt", Field::cbxAPencrypt },
        { Ap, "pass", Field::edAPpass },
        { Ap, "ipaddr", Field::edAPipaddress },
        { Ap, "ipmask", Field::edAPsubnetmask },
        { Ap, "dhcp", Field::cbxAPDHCP },
        { Ap, "dhcpfrom", Field::edAPDHCPfrom },
        { Ap, "dhcpto", Field::edAPDHCPto },

        { Common, "baudrate", Field::cbxUartBaud },
        { Common, "databits", Field::cbxUartDataBits },
        { Common, "stopbits", Field::cbxUartStopBits },
        { Common, "parity", Field::cbxUartParity },
        { Common, "flowcontrol", Field::cbxUartFlowControl },
        { Common, "autoframe", Field::cbxUartAutoFrame },
        { Common, "uarttimebb", Field::cbxUartTimeBetwBytes },
        { Common, "uarttrigtime", Field::edUartTriggerTime },
        { Common, "uarttriglen", Field::edTriggerLength },
        { Common, "lang", Field::cbxWebLang },
        { Common, "webuser", Field::edWebUser },
        { Common, "webpass", Field::edWebPass },
        { Common, "moduleid", Field::edModuleID },
        { Common, "wifipass", Field::edWiFiPassword },
        { Common, "txpwr", Field::cbxTXPWR },
        { Common, "ntpser", Field::edNtpSer },
        { Common, "ntpshift", Field::cbxGmtShift },
    };
}

bool isStatic(const ModuleConfig &config)
{
    return config.radio(Field::rbSTADHCP) == ModuleConfig::Radio::Second;
}

// Case-insensitive names; values as they stand; "key=value" as the Windows INI API writes it.
// The text has passed ProfileLines::check: its broken lines are comments here.
class Ini
{
public:
    explicit Ini(const QString &checkedText)
    {
        m_ini.SetUnicode(true);
        m_ini.SetSpaces(false);
        const QByteArray utf8 = checkedText.toUtf8();
        m_ini.LoadData(utf8.constData(), size_t(utf8.size()));
    }

    QString value(const ProfileKey &key) const
    {
        return QString::fromUtf8(m_ini.GetValue(key.section, key.key, ""));
    }

    bool has(const ProfileKey &key) const
    {
        return m_ini.GetValue(key.section, key.key, nullptr) != nullptr;
    }

    void setValue(const ProfileKey &key, const QString &value)
    {
        m_ini.SetValue(key.section, key.key, value.toUtf8().constData());
    }

    QString text() const
    {
        std::string out;
        m_ini.Save(out);
        QString text = QString::fromUtf8(out.data(), qsizetype(out.size()));
        // SimpleIni puts two blank lines before each section; one is enough to read by, and none
        // before the first (an empty unnamed section leaves them at the start, where the next
        // load drops them and the save after it would differ).
        while (text.contains(QLatin1String("\n\n\n")))
            text.replace(QLatin1String("\n\n\n"), QLatin1String("\n\n"));
        qsizetype start = 0;
        while (start < text.size() && text[start] == u'\n')
            ++start;
        return text.mid(start);
    }

private:
    CSimpleIniA m_ini;
};

// The INI API's Boolean: a stored integer other than 0 is true; anything else gives `fallback`.
bool readBool(const QString &value, bool fallback)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? number != 0 : fallback;
}

void readKey(const ProfileKey &key, const QString &value, ModuleConfig &config)
{
    switch (key.role) {
    case Role::Value:
        config.setText(key.field, value);
        break;
    case Role::StaAuth:
        config.setText(key.field, value);
        config.cbxAuthChange();
        break;
    case Role::IpMode:
        config.setRadio(key.field,
            readBool(value, isStatic(config)) ? ModuleConfig::Radio::Second
                                              : ModuleConfig::Radio::First);
        break;
    case Role::StaticAddress:
        if (isStatic(config)) {
            config.setText(key.field, value);
        } else if (key.field != Field::edDNSserver) {
            // A DHCP profile empties the address fields, whatever the file still holds for them;
            // the DNS server, which the module needs with DHCP as well (the STA group always
            // sends it), stays as the tabs have it, so that a profile saved from a module can
            // be written back.
            config.setText(key.field, QString());
        }
        break;
    case Role::WrittenOnly:
        break;
    }
}

} // namespace

const QVector<ProfileKey> &keys()
{
    static const QVector<ProfileKey> table = buildKeys();
    return table;
}

std::optional<QString> valueOf(const ProfileKey &key, const ModuleConfig &config)
{
    const bool staticAddress = isStatic(config);
    if (key.role == Role::IpMode)
        return QLatin1String(staticAddress ? True : False);
    if (key.role == Role::StaticAddress && !staticAddress)
        return std::nullopt;
    return config.text(key.field);
}

QVector<std::pair<ProfileKey, QString>> valuesIn(const QString &text)
{
    const Ini ini(text);
    QVector<std::pair<ProfileKey, QString>> values;
    for (const ProfileKey &key : keys()) {
        if (ini.has(key))
            values.append({ key, ini.value(key) });
    }
    return values;
}

QString write(const ModuleConfig &config, const QString &existing)
{
    Ini ini(ProfileLines::check(existing).text);
    for (const ProfileKey &key : keys()) {
        if (const std::optional<QString> value = valueOf(key, config))
            ini.setValue(key, *value);
    }
    return ini.text();
}

void read(const QString &text, ModuleConfig &config)
{
    const ProfileLines::Check checked = ProfileLines::check(text);
    if (!checked.ok())
        return;
    const Ini ini(checked.text);
    for (const ProfileKey &key : keys())
        readKey(key, ini.value(key), config);
}

void applyValues(const QVector<std::pair<ProfileKey, QString>> &values, ModuleConfig &config)
{
    for (const ProfileKey &key : keys()) {
        for (const auto &[given, value] : values) {
            if (qstrcmp(given.section, key.section) != 0 || qstrcmp(given.key, key.key) != 0)
                continue;
            if (key.role == Role::StaticAddress && !isStatic(config))
                continue;
            readKey(key, value, config);
            config.setReadGap(key.field, std::nullopt);
        }
    }
}

std::optional<ProfileKey> keyNamed(const QString &section, const QString &name)
{
    for (const ProfileKey &key : keys()) {
        if (section.compare(QLatin1String(key.section), Qt::CaseInsensitive) == 0
            && name.compare(QLatin1String(key.key), Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

QStringList keysThatCannotBeWritten(const ModuleConfig &config)
{
    QStringList bad;
    const bool staticAddress = isStatic(config);
    for (const ProfileKey &key : keys()) {
        if (key.role == Role::IpMode || (key.role == Role::StaticAddress && !staticAddress))
            continue;
        const QString value = config.text(key.field);
        if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(0)))
            bad << QLatin1String(key.section) + u' ' + QLatin1String(key.key);
    }
    return bad;
}

} // namespace zel::ProfileFormat

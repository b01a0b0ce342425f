#include "writebuilders.h"

#include "atcatalogue.h"
#include "common/fetch.h"
#include "common/settingsaccess.h"
#include "moduleconfig.h"

namespace zel {

namespace {

using F = Field;

constexpr const char *ApWorkModeText
    = QT_TRANSLATE_NOOP("zel::WriteBuilders", "Please set \"AP Work mode\"  ");
constexpr const char *ApWifiModeText
    = QT_TRANSLATE_NOOP("zel::WriteBuilders", "Please set \"AP WiFi mode\"  ");
constexpr const char *ApChannelText
    = QT_TRANSLATE_NOOP("zel::WriteBuilders", "Please set \"AP Channel\"  ");
constexpr const char *ApAuthText = QT_TRANSLATE_NOOP(
    "zel::WriteBuilders", "Please set right \"AP Authentication\" and/or \"Encryption\"  ");
constexpr const char *ApDhcpText
    = QT_TRANSLATE_NOOP("zel::WriteBuilders", "Please set \"AP DHCP mode\"  ");
constexpr const char *StaAuthText = QT_TRANSLATE_NOOP(
    "zel::WriteBuilders", "Please set right \"STA Authentication\" and/or \"Encryption\"  ");
constexpr const char *NetProtocolText = QT_TRANSLATE_NOOP(
    "zel::WriteBuilders", "Please right network \"Protocol\" and/or \"Mode\"  ");

// The work mode line of the STA group when no work mode is chosen.
constexpr QLatin1String FallbackWorkMode("AP");
constexpr QLatin1String StaticMode("static");

QLatin1String cmd(const char *name)
{
    return QLatin1String(name);
}

// The field's label without its colon, as the user reads it beside the edit.
QString labelOf(Field field)
{
    QString label = ModuleConfig::tr(qUtf8Printable(ModuleConfig::info(field).label)).trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.isEmpty() ? ModuleConfig::objectName(field) : label;
}

} // namespace

// One build in progress: its checks stop it at the first failure, and a stopped build appends
// nothing more.
class WriteBuilders::Build
{
public:
    Build(WriteBuilders &owner)
        : m_owner(owner)
        , m_config(owner.m_config)
    { }

    bool ok() const { return m_ok; }
    QString v(Field field) const { return m_config.text(field); }
    bool isChosen(Field field) const { return m_config.choiceIndex(field) != -1; }

    // Every selection made, else the warning box.
    bool chosen(std::initializer_list<Field> fields, const char *message)
    {
        for (Field field : fields) {
            if (m_ok && !isChosen(field)) {
                m_ok = false;
                emit m_owner.warningRequested(
                    WriteBuilders::tr(message), WriteBuilders::tr(WarningCaption));
            }
        }
        return m_ok;
    }

    // A required edit, tested on its trimmed text (or as it stands), else its mark.
    bool present(Field field, bool trimmed = true)
    {
        const QString text = v(field);
        if (m_ok && (trimmed ? trimSpaces(text).isEmpty() : text.isEmpty()))
            mark(field);
        return m_ok;
    }

    void mark(Field field)
    {
        m_ok = false;
        // Set afresh, so that an edit still marked from the last attempt takes the focus again.
        m_config.setWarning(field, false);
        m_config.setWarning(field, true);
    }

    void line(QLatin1String command, const QStringList &values)
    {
        if (m_ok)
            m_owner.m_writeList << AtCatalogue::setLine(command, values);
    }
    void fixedLine(const QString &text)
    {
        if (m_ok)
            m_owner.m_writeList << text;
    }

private:
    WriteBuilders &m_owner;
    ModuleConfig &m_config;
    bool m_ok = true;
};

WriteBuilders::WriteBuilders(ModuleConfig &config, const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_settings(settings)
{ }

WriteBuilders::~WriteBuilders() = default;

bool WriteBuilders::BuildRS232WriteList(const QString &group)
{
    m_writeList.clear();
    if (group == QLatin1String("STA"))
        return build(WriteGroup::Sta);
    if (group == QLatin1String("AP"))
        return build(WriteGroup::Ap);
    return false;
}

bool WriteBuilders::BuildRS232CommonWriteList()
{
    m_writeList.clear();
    return build(WriteGroup::Common);
}

bool WriteBuilders::BuildUdpWriteList(int group)
{
    if (group < int(WriteGroup::Ap) || group > int(WriteGroup::Common))
        return false;
    return build(WriteGroup(group));
}

QString WriteBuilders::TxPowerParam() const
{
    bool readable = false;
    const int dBm = trimSpaces(m_config.text(F::cbxTXPWR)).toInt(&readable);
    const int step = readable ? AtCatalogue::txPowerStep(dBm) : -1;
    return step < 0 || step > 24 ? QStringLiteral("0") : QString::number(step);
}

bool WriteBuilders::holdsControlCharacter(const QString &value)
{
    for (QChar c : value) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QVector<Field> WriteBuilders::sentEdits(WriteGroup group) const
{
    QVector<Field> edits;
    switch (group) {
    case WriteGroup::Sta:
        edits << F::edSSID;
        if (m_config.isEnabled(F::edWSMAC))
            edits << F::edWSMAC;
        edits << F::edSTApass;
        if (m_config.radio(F::rbSTADHCP) != ModuleConfig::Radio::First)
            edits << F::edIPadr << F::edIPmask << F::edGateway;
        edits << F::edDNSserver << F::edSTANETport << F::edSTANETipaddress;
        break;
    case WriteGroup::Ap:
        edits << F::edAPssid << F::edAPpass << F::edAPDHCPfrom << F::edAPDHCPto << F::edAPipaddress
              << F::edAPsubnetmask << F::edSTANETport << F::edSTANETipaddress;
        break;
    case WriteGroup::Common:
        edits << F::edUartTriggerTime << F::edTriggerLength << F::edWebUser << F::edWebPass
              << F::edModuleID << F::edWiFiPassword << F::edNtpSer;
        break;
    }
    return edits;
}

bool WriteBuilders::refuseControlCharacters(WriteGroup group)
{
    for (Field field : sentEdits(group)) {
        if (!holdsControlCharacter(m_config.text(field)))
            continue;
        Build(*this).mark(field);
        emit warningRequested(tr(ControlCharacterText).arg(labelOf(field)), tr(WarningCaption));
        return true;
    }
    return false;
}

bool WriteBuilders::build(WriteGroup group)
{
    if (refuseControlCharacters(group))
        return false;
    Build b(*this);
    switch (group) {
    case WriteGroup::Ap:
        buildAp(b);
        break;
    case WriteGroup::Sta:
        buildSta(b);
        break;
    case WriteGroup::Common:
        buildCommon(b);
        break;
    }
    return b.ok();
}

void WriteBuilders::buildAp(Build &b)
{
    if (!b.chosen({ F::cbxWorkMode }, ApWorkModeText))
        return;
    b.line(cmd("AT+WMODE"), { b.v(F::cbxWorkMode) });
    if (!b.present(F::edAPssid) || !b.chosen({ F::cbxWiFimode }, ApWifiModeText)
        || !b.chosen({ F::cbxChannel }, ApChannelText))
        return;
    b.line(cmd("AT+WAP"), { b.v(F::cbxWiFimode), b.v(F::edAPssid), b.v(F::cbxChannel) });
    if (!b.chosen({ F::cbxAPauth, F::cbxAPencrypt }, ApAuthText))
        return;
    b.line(cmd("AT+WAKEY"), { b.v(F::cbxAPauth), b.v(F::cbxAPencrypt), b.v(F::edAPpass) });
    if (!b.chosen({ F::cbxAPDHCP }, ApDhcpText))
        return;
    b.line(cmd("AT+WADHCP"), { b.v(F::cbxAPDHCP), b.v(F::edAPDHCPfrom), b.v(F::edAPDHCPto) });
    if (!b.present(F::edAPipaddress) || !b.present(F::edAPsubnetmask))
        return;
    b.line(cmd("AT+LANN"), { b.v(F::edAPipaddress), b.v(F::edAPsubnetmask) });
    buildNetProtocol(b);
}

void WriteBuilders::buildSta(Build &b)
{
    b.line(cmd("AT+WMODE"),
        { b.isChosen(F::cbxWorkMode) ? b.v(F::cbxWorkMode) : QString(FallbackWorkMode) });
    // An SSID of blanks is a valid network name.
    if (!b.present(F::edSSID, false))
        return;
    b.line(cmd("AT+WSSSID"), { b.v(F::edSSID) });
    if (m_config.isEnabled(F::edWSMAC)) {
        if (!b.present(F::edWSMAC))
            return;
        const QString code = trimSpaces(m_settings.read(AppSettings::MacChangeCode));
        b.line(cmd("AT+WSMAC"), { code, b.v(F::edWSMAC) });
        // One MAC change per unlocking, even when a later step fails.
        m_config.setEnabled(F::edWSMAC, false);
    }
    if (!b.chosen({ F::cbxAuth, F::cbxEncrypt }, StaAuthText))
        return;
    b.line(cmd("AT+WSKEY"), { b.v(F::cbxAuth), b.v(F::cbxEncrypt), b.v(F::edSTApass) });
    const bool dhcp = m_config.radio(F::rbSTADHCP) == ModuleConfig::Radio::First;
    if (dhcp) {
        b.fixedLine(AtCatalogue::WannDhcpLine);
    } else {
        if (!b.present(F::edIPadr) || !b.present(F::edIPmask) || !b.present(F::edGateway))
            return;
        b.line(
            cmd("AT+WANN"), { StaticMode, b.v(F::edIPadr), b.v(F::edIPmask), b.v(F::edGateway) });
    }
    // With DHCP the network gives the DNS server, and a DHCP profile holds none (loading one
    // empties the field): an empty one is left as the module has it rather than refused.
    if (dhcp && trimSpaces(b.v(F::edDNSserver)).isEmpty()) {
        buildNetProtocol(b);
        return;
    }
    if (!b.present(F::edDNSserver))
        return;
    b.line(cmd("AT+WSDNS"), { b.v(F::edDNSserver) });
    buildNetProtocol(b);
}

void WriteBuilders::buildNetProtocol(Build &b)
{
    if (!b.chosen({ F::cbxSTAprotocol, F::cbxSTAnetmode }, NetProtocolText)
        || !b.present(F::edSTANETipaddress))
        return;
    b.line(cmd("AT+NETP"),
        { b.v(F::cbxSTAprotocol), b.v(F::cbxSTAnetmode), b.v(F::edSTANETport),
            b.v(F::edSTANETipaddress) });
}

void WriteBuilders::buildUart(Build &b)
{
    b.line(cmd("AT+UART"),
        { b.v(F::cbxUartBaud), b.v(F::cbxUartDataBits), b.v(F::cbxUartStopBits),
            b.v(F::cbxUartParity), b.v(F::cbxUartFlowControl) });
    b.line(cmd("AT+UARTF"), { b.v(F::cbxUartAutoFrame) });
    if (!b.present(F::edUartTriggerTime))
        return;
    b.line(cmd("AT+UARTFT"), { b.v(F::edUartTriggerTime) });
    if (!b.present(F::edTriggerLength))
        return;
    b.line(cmd("AT+UARTFL"), { b.v(F::edTriggerLength) });
    b.line(cmd("AT+UARTTE"), { b.v(F::cbxUartTimeBetwBytes) });
}

void WriteBuilders::buildCommon(Build &b)
{
    buildUart(b);
    if (!b.ok())
        return;
    b.line(cmd("AT+PLANG"), { AtCatalogue::webLanguageParam(b.v(F::cbxWebLang)) });
    if (!b.present(F::edWebUser) || !b.present(F::edWebPass))
        return;
    b.line(cmd("AT+WEBU"), { b.v(F::edWebUser), b.v(F::edWebPass) });
    if (!b.present(F::edModuleID))
        return;
    b.line(cmd("AT+WRMID"), { b.v(F::edModuleID) });
    if (!b.present(F::edWiFiPassword))
        return;
    b.line(cmd("AT+ASWD"), { b.v(F::edWiFiPassword) });
    b.line(cmd("AT+TXPWR"), { TxPowerParam() });
    b.line(cmd("AT+NTPEN"), { b.v(F::cbxNTPEN) });
    b.line(cmd("AT+NTPSER"), { b.v(F::edNtpSer) });
}

} // namespace zel

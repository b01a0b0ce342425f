#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace zel {

// The fields in a namespace of their own, so that their names are known at run time: the
// control bound to a field has the enumerator's name as its objectName.
namespace ConfigFields {
Q_NAMESPACE

// Every field of ModuleConfig, named after its control (see ModuleConfig::objectName()).
enum class Field {
    // STA
    cbxWorkMode,
    edSSID,
    cbxAuth,
    cbxEncrypt,
    edSTApass,
    edWSMAC,
    rbSTADHCP, // radio pair: rbSTADHCP / rbSTAstaticIP
    edIPadr,
    edIPmask,
    edGateway,
    edDNSserver,
    cbxAutoFill,
    // Net protocol (shown on the STA and the AP tab, sent with both groups)
    cbxSTAprotocol,
    cbxSTAnetmode,
    edSTANETport,
    edSTANETipaddress,
    // AP
    cbxWiFimode,
    cbxChannel,
    edAPssid,
    cbxAPauth,
    cbxAPencrypt,
    edAPpass,
    edAPipaddress,
    edAPsubnetmask,
    edAPMAC,
    cbxAPDHCP,
    edAPDHCPfrom,
    edAPDHCPto,
    edAPDHCPFromPref,
    edAPDHCPToPref,
    // COMMON
    cbxUartBaud,
    cbxUartDataBits,
    cbxUartStopBits,
    cbxUartParity,
    cbxUartFlowControl,
    cbxUartAutoFrame,
    edUartTriggerTime,
    edTriggerLength,
    cbxUartTimeBetwBytes,
    cbxWebLang,
    edWebUser,
    edWebPass,
    edModuleID,
    edWiFiPassword,
    cbxTXPWR,
    cbxNTPEN,
    edNtpSer,
    cbxGmtShift,
    // COMMON display fields, filled from replies only
    edNTPDate,
    edNTPTime,
    edNTPDay,
    edGmtDate,
    edGmtTime,
    lbSignal, // "signal level <n> %"
    pbarSignal, // the gauge position 0..100, as text
    Count
};
Q_ENUM_NS(Field)

} // namespace ConfigFields

using ConfigFields::Field;

enum class FieldKind { Choice, Text, RadioPair, Display, Check };
enum class FieldGroup { Sta, Ap, Common };

// One row of the descriptor table.
struct FieldInfo
{
    Field field = Field::Count;
    // The second control of a radio pair is named here; the first is named after the field.
    FieldKind kind = FieldKind::Text;
    FieldGroup group = FieldGroup::Sta;
    // Choice: the initial entries; initialIndex selects one (-1: none).
    QStringList entries;
    int initialIndex = -1;
    // Text, Display: the initial text.
    QString initialText;
    // Text: at most this many characters can be typed (0: no limit).
    int maxLength = 0;
    // The command that carries the field ("AT+WMODE"); empty for none.
    QString command;
    QString label;
    QString hint;
    bool initiallyEnabled = true;
    // edSTApass: shown masked with "*" unless "show password" is ticked.
    bool masked = false;
    // RadioPair: the second control's objectName and the two captions.
    const char *secondObjectName = nullptr;
    QString firstCaption;
    QString secondCaption;
};

} // namespace zel

Q_DECLARE_METATYPE(zel::Field)

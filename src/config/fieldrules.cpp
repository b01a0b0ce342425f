/*
 * Answers what a field accepts, when two of its values are the same and how a value is shown, from
 * one table with a row for each Field. rule() builds the table on first use; problem() picks a
 * check by the row's form, and same() picks a comparison by its sameness. A check returns nothing
 * for a good value and a translated phrase for a bad one. Some checks need the whole record: a key
 * is judged by the encryption chosen beside it, and a choice by the record's selection instead of
 * the text passed in.
 */
#include "fieldrules.h"

#include "common/fetch.h"
#include "moduleconfig.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QVector>

namespace zel::FieldRules {

namespace {

using F = Field;
using V = ValueForm;
using S = Sameness;

// Gives the free functions here a tr() whose context is the one used in the table's
// QT_TRANSLATE_NOOP marks, so that name() finds the translations of the row names.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::FieldRules)
};

// The zero limits have no meaning for a choice: choiceProblem() asks only whether an entry is
// selected.
FieldRule choice(Field field, const char *name)
{
    return { field, name, V::Choice, 0, 0, false, S::IgnoreCase, false };
}

// The limits count QString characters (UTF-16 units), not encoded bytes.
FieldRule text(Field field, const char *name, int minimum, int maximum, bool secret = false)
{
    return { field, name, V::Text, minimum, maximum, secret, S::Exact, false };
}

// staticOnly is only carried in the row. problem() judges the address under DHCP too, so a caller
// that wants to pass over unused static addresses must look at the flag itself.
FieldRule address(Field field, const char *name, ValueForm form = V::Ipv4, bool staticOnly = false)
{
    return { field, name, form, 0, 0, false, S::Address, staticOnly };
}

FieldRule number(Field field, const char *name, int minimum, int maximum)
{
    return { field, name, V::Number, minimum, maximum, false, S::Number, false };
}

QVector<FieldRule> buildTable()
{
    // The order of these rows is free, since each is stored by its field's number. The key rows
    // carry limits as well, but keyProblem() takes its lengths from the encryption.
    QVector<FieldRule> sent {
        choice(F::cbxWorkMode, QT_TRANSLATE_NOOP("zel::FieldRules", "Work mode")),
        text(F::edSSID, QT_TRANSLATE_NOOP("zel::FieldRules", "STA SSID"), 1, 32),
        choice(F::cbxAuth, QT_TRANSLATE_NOOP("zel::FieldRules", "STA authentication")),
        choice(F::cbxEncrypt, QT_TRANSLATE_NOOP("zel::FieldRules", "STA encryption")),
        { F::edSTApass, QT_TRANSLATE_NOOP("zel::FieldRules", "STA password"), V::StaKey, 0, 64,
            true, S::Exact, false },
        { F::edWSMAC, QT_TRANSLATE_NOOP("zel::FieldRules", "STA MAC address"), V::Mac, 0, 0, false,
            S::Mac, false },
        choice(F::rbSTADHCP, QT_TRANSLATE_NOOP("zel::FieldRules", "IP address mode")),
        address(F::edIPadr, QT_TRANSLATE_NOOP("zel::FieldRules", "STA IP address"), V::Ipv4, true),
        address(
            F::edIPmask, QT_TRANSLATE_NOOP("zel::FieldRules", "STA subnet mask"), V::Mask, true),
        address(F::edGateway, QT_TRANSLATE_NOOP("zel::FieldRules", "Gateway"), V::Ipv4, true),
        address(F::edDNSserver, QT_TRANSLATE_NOOP("zel::FieldRules", "DNS server")),
        choice(F::cbxSTAprotocol, QT_TRANSLATE_NOOP("zel::FieldRules", "Net protocol")),
        choice(F::cbxSTAnetmode, QT_TRANSLATE_NOOP("zel::FieldRules", "Network mode")),
        { F::edSTANETport, QT_TRANSLATE_NOOP("zel::FieldRules", "Net port"), V::Port, 0, 65535,
            false, S::Number, false },
        { F::edSTANETipaddress, QT_TRANSLATE_NOOP("zel::FieldRules", "Destination IP address"),
            V::Host, 0, 0, false, S::IgnoreCase, false },
        choice(F::cbxWiFimode, QT_TRANSLATE_NOOP("zel::FieldRules", "AP WiFi mode")),
        choice(F::cbxChannel, QT_TRANSLATE_NOOP("zel::FieldRules", "AP channel")),
        text(F::edAPssid, QT_TRANSLATE_NOOP("zel::FieldRules", "AP SSID"), 1, 32),
        choice(F::cbxAPauth, QT_TRANSLATE_NOOP("zel::FieldRules", "AP authentication")),
        choice(F::cbxAPencrypt, QT_TRANSLATE_NOOP("zel::FieldRules", "AP encryption")),
        { F::edAPpass, QT_TRANSLATE_NOOP("zel::FieldRules", "AP password"), V::ApKey, 0, 20, true,
            S::Exact, false },
        address(F::edAPipaddress, QT_TRANSLATE_NOOP("zel::FieldRules", "AP IP address")),
        address(F::edAPsubnetmask, QT_TRANSLATE_NOOP("zel::FieldRules", "AP subnet mask"), V::Mask),
        { F::edAPMAC, QT_TRANSLATE_NOOP("zel::FieldRules", "AP MAC address"), V::Derived, 0, 0,
            false, S::Mac, false },
        choice(F::cbxAPDHCP, QT_TRANSLATE_NOOP("zel::FieldRules", "AP DHCP server")),
        number(F::edAPDHCPfrom, QT_TRANSLATE_NOOP("zel::FieldRules", "DHCP range from"), 1, 254),
        number(F::edAPDHCPto, QT_TRANSLATE_NOOP("zel::FieldRules", "DHCP range to"), 1, 254),
        choice(F::cbxUartBaud, QT_TRANSLATE_NOOP("zel::FieldRules", "Baud rate")),
        choice(F::cbxUartDataBits, QT_TRANSLATE_NOOP("zel::FieldRules", "Data bits")),
        choice(F::cbxUartStopBits, QT_TRANSLATE_NOOP("zel::FieldRules", "Stop bits")),
        choice(F::cbxUartParity, QT_TRANSLATE_NOOP("zel::FieldRules", "Parity")),
        choice(F::cbxUartFlowControl, QT_TRANSLATE_NOOP("zel::FieldRules", "Flow control")),
        choice(F::cbxUartAutoFrame, QT_TRANSLATE_NOOP("zel::FieldRules", "Auto-frame")),
        number(F::edUartTriggerTime, QT_TRANSLATE_NOOP("zel::FieldRules", "Trigger time"), 0, 9999),
        number(F::edTriggerLength, QT_TRANSLATE_NOOP("zel::FieldRules", "Trigger length"), 0, 9999),
        choice(F::cbxUartTimeBetwBytes, QT_TRANSLATE_NOOP("zel::FieldRules", "Time between bytes")),
        choice(F::cbxWebLang, QT_TRANSLATE_NOOP("zel::FieldRules", "Web page language")),
        text(F::edWebUser, QT_TRANSLATE_NOOP("zel::FieldRules", "Web page user name"), 1, 15),
        text(F::edWebPass, QT_TRANSLATE_NOOP("zel::FieldRules", "Web page password"), 1, 15, true),
        text(F::edModuleID, QT_TRANSLATE_NOOP("zel::FieldRules", "Module ID"), 1, 20),
        text(F::edWiFiPassword, QT_TRANSLATE_NOOP("zel::FieldRules", "UDP password"), 1, 20, true),
        choice(F::cbxTXPWR, QT_TRANSLATE_NOOP("zel::FieldRules", "TX power")),
        choice(F::cbxNTPEN, QT_TRANSLATE_NOOP("zel::FieldRules", "NTP")),
        address(F::edNtpSer, QT_TRANSLATE_NOOP("zel::FieldRules", "NTP server")),
    };
    QVector<FieldRule> table;
    table.resize(int(Field::Count));
    // Every field first gets a row that finds no problem and has an empty name. Fields not listed
    // above, such as lbSignal, keep it, and name() then falls back to their label.
    for (int i = 0; i < table.size(); ++i)
        table[i] = { Field(i), "", V::Derived, 0, 0, false, S::Exact, false };
    for (const FieldRule &row : std::as_const(sent))
        table[int(row.field)] = row;
    return table;
}

// The plus sign asks for at least one digit, so an empty text is not hex.
bool isHex(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    return hex.match(text).hasMatch();
}

// Takes digits only: no sign, no blanks, not empty. The length is checked before toInt(), and
// callers pass at most 9 digits, so the number fits an int. Leading zeros count as digits: "007"
// passes with a limit of 3 and gives 7.
std::optional<int> decimal(const QString &text, int maxDigits)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (text.size() > maxDigits || !digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<quint32> ipv4Value(const QString &text)
{
    const QStringList parts = trimSpaces(text).split(u'.');
    // split() keeps empty parts, so "10.0.0." also has four; its empty last part is refused by
    // decimal() below.
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        const std::optional<int> n = decimal(part, 3);
        if (!n || *n > 255)
            return std::nullopt;
        value = (value << 8) | quint32(*n);
    }
    return value;
}

QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

// A WPA pass phrase, or the key of a WEP encryption.
std::optional<QString> keyProblem(const QString &encryption, const QString &key)
{
    // The length is taken untrimmed, as blanks belong to a key. Encryption names are compared
    // exactly, and a name not listed here puts no demand on the key.
    const qsizetype n = key.size();
    if (encryption == u"TKIP" || encryption == u"AES") {
        // 63 characters is the longest pass phrase; 64 is the raw 256-bit key in hex, so at that
        // length only hex digits pass.
        if ((n >= 8 && n <= 63) || (n == 64 && isHex(key)))
            return std::nullopt;
        return Texts::tr("a WPA key needs 8 to 63 characters or 64 hex digits (it has %1)").arg(n);
    }
    if (encryption == u"WEP-H") {
        // 10 and 26 hex digits stand for 5 and 13 key bytes, the same two key sizes WEP-A takes as
        // characters.
        if ((n == 10 || n == 26) && isHex(key))
            return std::nullopt;
        return Texts::tr("a WEP-H key needs 10 or 26 hex digits (it has %1)").arg(n);
    }
    if (encryption == u"WEP-A") {
        if (n == 5 || n == 13)
            return std::nullopt;
        return Texts::tr("a WEP-A key needs 5 or 13 characters (it has %1)").arg(n);
    }
    if (encryption == u"WEP") {
        // The length decides how the key is read: 5 or 13 characters may be anything, while 10 or
        // 26 must be hex digits.
        if (n == 5 || n == 13 || ((n == 10 || n == 26) && isHex(key)))
            return std::nullopt;
        return Texts::tr("a WEP key needs 5 or 13 characters, or 10 or 26 hex digits (it has %1)")
            .arg(n);
    }
    return std::nullopt; // NONE: the key is not used
}

std::optional<QString> textProblem(const FieldRule &rule, const QString &value)
{
    // An AP SSID or a user name of blanks is refused as empty; an STA SSID of blanks names a
    // network.
    const bool blanksCount = rule.field == Field::edSSID;
    const qsizetype n = (blanksCount ? value : trimSpaces(value)).size();
    if (n == 0)
        return Texts::tr("empty; it needs %1 to %2 characters").arg(rule.minimum).arg(rule.maximum);
    // The upper limit counts the whole value, blanks included: a web user name of 15 letters and a
    // trailing blank has 16 characters and is refused, though its trimmed length would fit.
    if (n < rule.minimum || value.size() > rule.maximum)
        return Texts::tr("%1 characters; it takes %2 to %3")
            .arg(value.size())
            .arg(rule.minimum)
            .arg(rule.maximum);
    return std::nullopt;
}

std::optional<QString> numberProblem(const FieldRule &rule, const QString &value)
{
    // Five digits are enough for 65535. "99999" gets through here and fails the range test;
    // "000080" has six digits and is refused whatever its value.
    const std::optional<int> n = decimal(trimSpaces(value), 5);
    if (rule.form == V::Port) {
        if (n && *n <= 65535)
            return std::nullopt;
        return Texts::tr("%1 is not a port number (0 to 65535)").arg(quoted(value));
    }
    if (n && *n >= rule.minimum && *n <= rule.maximum)
        return std::nullopt;
    return Texts::tr("%1 is not a number from %2 to %3")
        .arg(quoted(value))
        .arg(rule.minimum)
        .arg(rule.maximum);
}

std::optional<QString> addressProblem(const FieldRule &rule, const QString &value)
{
    const QString trimmed = trimSpaces(value);
    if (rule.form == V::Mask) {
        if (isMask(value))
            return std::nullopt;
        return Texts::tr("%1 is not a subnet mask (ones first, as in 255.255.255.0)")
            .arg(quoted(value));
    }
    if (rule.form == V::Host) {
        static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,63}$"));
        static const QRegularExpression numeric(QStringLiteral("^[0-9.]*$"));
        // Digits and dots only are an address, and must be a whole one ("10.44.0." is not).
        const bool looksNumeric = numeric.match(trimmed).hasMatch();
        if (isIpv4(value)
            || (!looksNumeric && host.match(trimmed).hasMatch() && !trimmed.endsWith(u'.')))
            return std::nullopt;
        return Texts::tr("%1 is neither an IPv4 address nor a host name").arg(quoted(value));
    }
    if (isIpv4(value))
        return std::nullopt;
    if (trimmed.isEmpty())
        return Texts::tr("empty; the module needs an IPv4 address here");
    return Texts::tr("%1 is not a complete IPv4 address (four numbers from 0 to 255)")
        .arg(quoted(value));
}

std::optional<QString> choiceProblem(const FieldRule &rule, const ModuleConfig &record)
{
    // A radio pair has no list index; its unset state is Radio::None.
    if (rule.field == Field::rbSTADHCP) {
        if (record.radio(rule.field) != ModuleConfig::Radio::None)
            return std::nullopt;
        return Texts::tr("choose DHCP or a static address");
    }
    // A negative index means that no entry is selected.
    if (record.choiceIndex(rule.field) >= 0)
        return std::nullopt;
    return Texts::tr("not chosen");
}

// Leads each form to its check. value is ignored for V::Choice, and record is used only for
// choices and keys.
std::optional<QString> formProblem(
    const FieldRule &rule, const QString &value, const ModuleConfig &record)
{
    switch (rule.form) {
    case V::Choice:
        return choiceProblem(rule, record);
    case V::Text:
        return textProblem(rule, value);
    case V::Number:
    case V::Port:
        return numberProblem(rule, value);
    case V::Ipv4:
    case V::Mask:
    case V::Host:
        return addressProblem(rule, value);
    case V::Mac:
        if (isMac(value))
            return std::nullopt;
        return Texts::tr("%1 is not a MAC address (12 hex digits, as AC:CF:23:00:11:22)")
            .arg(quoted(value));
    case V::StaKey:
        // The key is judged with the encryption of the same record, so a change of encryption
        // alone can turn a good key into a problem. The STA and the AP key each look at their own
        // encryption field.
        return keyProblem(record.text(Field::cbxEncrypt), value);
    case V::ApKey:
        return keyProblem(record.text(Field::cbxAPencrypt), value);
    // A derived value is not the user's to correct, so it never has a problem.
    case V::Derived:
        break;
    }
    return std::nullopt;
}

// Brings the accepted spellings to one: "ac:cf:23:00:11:22" and "AC-CF-23-00-11-22" both become
// "ACCF23001122". It does not check that the text is a MAC address.
QString canonicalMac(const QString &text)
{
    QString hex = trimSpaces(text).toUpper();
    hex.remove(u':');
    hex.remove(u'-');
    return hex;
}

} // namespace

const FieldRule &rule(Field field)
{
    // Built once, at the first call, and kept to the program's end, so the returned reference
    // stays valid. The field is used as an index: Field::Count lies past the end and must not be
    // passed.
    static const QVector<FieldRule> table = buildTable();
    return table[int(field)];
}

QString name(Field field)
{
    // The row's name comes first, then the control's label without its closing colon, then the
    // object name, so the result is not blank for a field without a label. Translation happens at
    // each call and follows the current language.
    const char *given = rule(field).name;
    if (*given)
        return Texts::tr(given);
    QString label = ModuleConfig::tr(qUtf8Printable(ModuleConfig::info(field).label)).trimmed();
    if (label.endsWith(u':'))
        label.chop(1);
    return label.isEmpty() ? ModuleConfig::objectName(field) : label;
}

bool isSecret(Field field)
{
    return rule(field).secret;
}

std::optional<QString> problem(Field field, const ModuleConfig &record)
{
    return problem(field, record.text(field), record);
}

// Judges a value that need not be in the record yet, against the record's other fields. For a
// choice the record's own selection is still what counts.
std::optional<QString> problem(Field field, const QString &value, const ModuleConfig &record)
{
    return formProblem(rule(field), value, record);
}

bool same(Field field, const QString &a, const QString &b)
{
    // Equal texts are the same even where they do not parse: two empty addresses match here, while
    // the Address case below would call them different.
    if (a == b)
        return true;
    switch (rule(field).sameness) {
    case S::Exact:
        return false;
    case S::IgnoreCase:
        return a.compare(b, Qt::CaseInsensitive) == 0;
    case S::Number: {
        // "080" and "80" are the same number. A text that is not a number of at most 9 digits
        // matches nothing but its exact copy.
        const std::optional<int> x = decimal(trimSpaces(a), 9);
        const std::optional<int> y = decimal(trimSpaces(b), 9);
        return x && y && *x == *y;
    }
    case S::Address: {
        const std::optional<quint32> x = ipv4Value(a);
        const std::optional<quint32> y = ipv4Value(b);
        return x && y && *x == *y;
    }
    case S::Mac:
        return canonicalMac(a) == canonicalMac(b);
    }
    return false;
}

QString shown(Field field, const QString &value)
{
    // Tested before the secret, so a password that is not set reads as empty and not as dots.
    if (value.isEmpty())
        return Texts::tr("(empty)");
    // Only the exact text "static" gives the second caption; any other value that is not empty
    // gives the first.
    if (ModuleConfig::info(field).kind == FieldKind::RadioPair)
        return ModuleConfig::tr(
            qUtf8Printable(value == u"static" ? ModuleConfig::info(field).secondCaption
                                              : ModuleConfig::info(field).firstCaption));
    // The number of dots is fixed, so it does not give away the length of the secret.
    if (isSecret(field))
        return QStringLiteral("\u25cf\u25cf\u25cf\u25cf");
    return value;
}

bool isIpv4(const QString &text)
{
    return ipv4Value(text).has_value();
}

bool isMask(const QString &text)
{
    const std::optional<quint32> mask = ipv4Value(text);
    if (!mask || *mask == 0)
        return false;
    // Ones first: the inverted mask plus one is a power of two.
    const quint32 hostBits = ~*mask;
    return (hostBits & (hostBits + 1)) == 0;
}

bool isMac(const QString &text)
{
    // Six pairs joined by colons or hyphens, which may be mixed; twelve digits without separators
    // are accepted by the other test below.
    static const QRegularExpression grouped(
        QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"));
    const QString trimmed = trimSpaces(text);
    return (trimmed.size() == 12 && isHex(trimmed)) || grouped.match(trimmed).hasMatch();
}

} // namespace zel::FieldRules

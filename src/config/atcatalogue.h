#pragma once

#include "configfield.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zel {

// How a query's reply value is taken apart into fields.
enum class ReplySplit {
    Comma, // fields with Fetch and ","; the last (rest) field keeps its commas
    Space, // date and time replies: fields with Fetch and " "
    Signal, // AT+WSLQ: Fetch ",", the first field dropped, then the text before "%"
    List, // AT+WALK: fields with Fetch and "," up to the first empty one
    Lines, // AT+WSCAN: several lines, collected by the reply parser
    None, // nothing used (AT+WRMID is acknowledged like a set line)
};

// What a reply field does to the configuration.
enum class FillRule {
    Text, // the field's text := value
    Choice, // select the entry equal to the value, ignoring case (-1 when none)
    ChoiceUpper, // the same with the value upper-cased first
    ChoiceOrKeep, // upper-cased; a value matching no entry leaves the selection alone
    StaAuth, // select cbxAuth, then cbxAuthChange
    ApAuth, // select cbxAPauth, then cbxAPauthChange
    IpMode, // "static" (case ignored) sets rbSTAstaticIP, anything else rbSTADHCP
    TxPower, // the step -> dBm entry, "16" outside the list
    WebLanguage, // "EN" -> "English", "PL" -> "Polski", anything else keeps the selection
    Signal, // lbSignal / pbarSignal from the level
    Clients, // the AP's client list
    Ignore, // not used
};

struct ReplyField
{
    // The module's own name of the field ("auth"), as the hints show it.
    const char *name;
    // The configuration field it fills; Field::Count for none.
    Field target;
    FillRule rule;
};

// One command of the catalogue: the reply fields of its query and the parameters of its set
// form. Each command has exactly one row, so every piece of code that reads a reply or builds a
// set line takes the same field order and splitting from it.
struct AtCommand
{
    QLatin1String name;
    ReplySplit split = ReplySplit::Comma;
    QVector<ReplyField> reply;
    // The last reply field takes the whole remainder, commas included ("(rest)").
    bool lastTakesRest = false;
    // The set parameters in order; empty for a read-only command.
    QStringList setParams;
    // A short description of what the command is for.
    const char *meaning = "";
};

// A command the terminals complete as it is typed, with its syntax as the hint.
struct AtCompletion
{
    QString name; // "AT+WSKEY"
    QString syntax; // "AT+WSKEY=<auth>,<encry>,<key>"
    QString meaning; // "STA security", as written (shownMeaning() in the window's language)
    // The query of a command that also has a set form ("AT+WSKEY"); empty otherwise.
    QString query;
    // The hint: the syntax, the query where there is a set form, and the meaning.
    QString hint() const;
    QString shownMeaning() const;
};

namespace AtCatalogue {

// Every command with reply fields or set parameters, in the catalogue's order.
const QVector<AtCommand> &commands();
// The row of a command name ("AT+WSKEY"), nullptr when it has none.
const AtCommand *find(const QString &commandName);

// The reply value: everything after the first "=", trimmed of blanks ("+ok= STA" -> "STA").
QString replyValue(const QString &reply);
// The value taken apart as the command's row says. Missing fields come back empty; the list
// always has one entry per reply field (Lines and None give an empty list, List its items).
QStringList splitValue(const AtCommand &command, const QString &value);

// AT+TXPWR: the set parameter for a power in dBm, (16 - dBm) * 2.
int txPowerStep(int dBm);
// AT+TXPWR: the power of a reply step, 16 - step / 2 rounded to the nearest integer with an
// exact half going to the even neighbour; an unreadable step counts as 0.
int txPowerDbm(const QString &step);
// The cbxTXPWR entry a reply step selects: the dBm text when it lies from 4 to 16, else "16".
QString txPowerEntry(const QString &step);
inline constexpr int TxPowerMinDbm = 4;
inline constexpr int TxPowerMaxDbm = 16;

// AT+PLANG: the parameter for a cbxWebLang entry ("Polski" -> "PL", "English" -> "EN") and the
// entry of a reply value (nullopt for anything but EN and PL, case ignored).
QString webLanguageParam(const QString &entry);
std::optional<QString> webLanguageEntry(const QString &value);

// AT+WANN's DHCP form is one fixed line.
inline constexpr QLatin1String WannDhcpLine("AT+WANN=dhcp,0.0.0.0,0.0.0.0,0.0.0.0");

// The set line: "AT+X=" and the parameters joined by "," with no blanks added.
QString setLine(QLatin1String command, const QStringList &params);

// The set form with its parameters in angle brackets, or the bare name of a read-only command.
QString syntax(const AtCommand &command);
// The catalogue's commands, then the link and maintenance commands, sorted by name.
const QVector<AtCompletion> &completions();
// The completion whose name is the name of `typed` (its text before "=" or "?", case
// ignored); nullptr when none is.
const AtCompletion *completionFor(const QString &typed);

} // namespace AtCatalogue

} // namespace zel

#pragma once

#include "configfield.h"

#include <QString>
#include <optional>

namespace zel {

class ModuleConfig;

// The form a value must have for the module to take it.
enum class ValueForm {
    Choice, // an entry (or one of the radio buttons) chosen
    Text, // minimum..maximum characters, as typed
    Number, // decimal digits, minimum..maximum
    Port, // 0..65535
    Ipv4, // four numbers 0..255 joined by "."
    Mask, // an IPv4 subnet mask: ones first, then zeros
    Host, // an IPv4 address or a host name
    Mac, // 12 hex digits, or six pairs joined by ":" or "-"
    StaKey, // the STA key for the chosen encryption (NONE, WEP-H, WEP-A, TKIP, AES)
    ApKey, // the AP key for the chosen encryption (NONE, WEP, TKIP, AES)
    Derived, // not sent as typed (the auto fill box, display fields)
};

// How a value read back is compared with the one written.
enum class Sameness { Exact, IgnoreCase, Number, Address, Mac };

// One field with its rules: the name messages give it, the form its value must have, whether it
// is a secret (never shown, in a message, a difference or a verdict), how two values of it are
// compared, and whether it counts only with the static address chosen.
struct FieldRule
{
    Field field = Field::Count;
    const char *name = "";
    ValueForm form = ValueForm::Derived;
    int minimum = 0;
    int maximum = 0;
    bool secret = false;
    Sameness sameness = Sameness::Exact;
    bool staticAddressOnly = false;
};

// The table of every field of ModuleConfig (DESIGN: values with their rules). The command that
// carries a field and how its answer reads back are the command catalogue's (AtCatalogue); the
// checks before a write (WriteCheck), the change lists (ConfigDiff, WritePlan) and the
// verification after it (Verification) all take the field's name, form and sameness from here.
//
//   if (auto why = FieldRules::problem(Field::edDNSserver, record)) ...  // "is not a complete..."
//   FieldRules::same(Field::edIPadr, "10.0.0.07", "10.0.0.7")             // true
namespace FieldRules {

const FieldRule &rule(Field field);
// The name messages give the field ("STA SSID", "DNS server").
QString name(Field field);
bool isSecret(Field field);

// Why the field's value in `record` would be refused, or nothing when it is fine. Keys are
// judged against the encryption chosen in `record`. A secret's value is never quoted.
std::optional<QString> problem(Field field, const ModuleConfig &record);
// The same for a value given apart from the record (`record` gives the context only).
std::optional<QString> problem(Field field, const QString &value, const ModuleConfig &record);

// Whether two values of the field mean the same to the module.
bool same(Field field, const QString &a, const QString &b);
// A value as a message or a change list may show it: a secret as dots, empty as "(empty)".
QString shown(Field field, const QString &value);

// Form checks, for the CLI and the tests.
bool isIpv4(const QString &text);
bool isMask(const QString &text);
bool isMac(const QString &text);

} // namespace FieldRules

} // namespace zel

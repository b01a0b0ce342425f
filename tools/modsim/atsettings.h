#pragma once

#include "modulestate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

// The codes the simulated module puts after "+ERR=".
enum class AtError {
    None = 0,
    UnknownCommand = -1, // not an AT+ line, or a command word the module does not know
    InvalidParameter = -2, // a value outside its list, range or form
    ParameterCount = -3, // too few or too many comma-separated parameters
    NotAllowed = -4, // the command has no such form (set of a read-only value, query of an
                     // action) or its precondition is missing
};

// The form one set parameter must have.
struct AtValueRule
{
    enum class Kind { Choice, Text, Ipv4, Number, Mac, Host };
    Kind kind = Kind::Text;
    QStringList choices; // Choice: the canonical entries, matched without regard to case
    int minimum = 0; // Text: shortest length; Number: smallest value
    int maximum = 0; // Text: longest length; Number: largest value

    // The canonical form of `value`, or nothing when it breaks the rule.
    std::optional<QString> canonical(const QString &value) const;
};

struct AtParam
{
    QString ModuleState::*field = nullptr; // null: checked, not stored
    AtValueRule rule;
};

// One configuration command: the parameters of its set form, in order, and the fields of its
// query reply. Where the last parameter takes the rest, commas belong to its value (keys, SSIDs).
struct AtSetting
{
    QString name;
    QList<AtParam> params; // empty: read-only
    QList<QString ModuleState::*> reply;
    bool lastTakesRest = false;
    // Rules between parameters, given the canonical values; may be empty.
    AtError (*crossCheck)(const QStringList &values, const ModuleState &state) = nullptr;

    // "+ok=" reply value: the reply fields joined by ",".
    QString query(const ModuleState &state) const;
    // Checks and stores `arguments` (the text after "="); the state is untouched on error.
    AtError set(const QString &arguments, ModuleState &state) const;
};

// The configuration command named `name` (upper case, "AT+WMODE"), or null.
const AtSetting *findAtSetting(QStringView name);

} // namespace zel

#pragma once

#include "configfield.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <utility>

namespace zel {

class ModuleConfig;

// What a key of a profile does.
enum class ProfileKeyRole {
    Value, // the field's value text, written and read
    StaAuth, // like Value; reading it rebuilds the STA encryption entries (cbxAuthChange)
    WrittenOnly, // AP "wmode": the work mode again, never read back
    IpMode, // STA "STATICIP": "1" for rbSTAstaticIP, else "0"
    StaticAddress, // written only with the static address chosen; read only then
};

struct ProfileKey
{
    const char *section;
    const char *key;
    Field field;
    ProfileKeyRole role = ProfileKeyRole::Value;
};

// The profile: ModuleConfig as INI text with the sections STA, AP and COMMON, values as they
// stand (no quoting, no escaping), names matched without regard to case when read. Choice
// fields are kept as their entry text, never as an index.
namespace ProfileFormat {

// Every key in the order it is written and read.
const QVector<ProfileKey> &keys();

// The text a save writes for `key` from the record, or nothing when the save leaves the key out
// (the static address of a DHCP record).
std::optional<QString> valueOf(const ProfileKey &key, const ModuleConfig &config);

// The value each key of keys() has in a profile's text, as it stands there; keys the text lacks
// are left out.
QVector<std::pair<ProfileKey, QString>> valuesIn(const QString &text);

// `existing` (the file being saved over, or empty) with the record's keys set: the keys this
// save does not write, the static-address keys of a DHCP record among them, stay as they were.
// Lines end in "\n". A line of `existing` that ProfileLines::check refuses is kept as a comment.
QString write(const ModuleConfig &config, const QString &existing);

// Fills the record from a profile. A missing key reads as an empty text (a choice loses its
// selection); a missing or non-numeric STATICIP keeps the current IP mode. A text that
// ProfileLines::check refuses changes nothing.
void read(const QString &text, ModuleConfig &config);

// Sets only the keys of `values` into the record, in the profile's key order whatever their order
// here (the IP mode before the addresses, the STA authentication before its encryption). Unlike
// read(), a key left out keeps the field as it is, and a record in DHCP keeps its static-address
// fields rather than emptying them. Each field set is no longer marked as not read.
void applyValues(const QVector<std::pair<ProfileKey, QString>> &values, ModuleConfig &config);

// The key of `section` and `name`, matched without regard to case; none when the profile has no
// such key.
std::optional<ProfileKey> keyNamed(const QString &section, const QString &name);

// The keys ("STA PASS") whose values hold a line break or a NUL, which an INI line cannot
// keep: written as they stand they would end the line and start keys of their own.
QStringList keysThatCannotBeWritten(const ModuleConfig &config);

} // namespace ProfileFormat

} // namespace zel

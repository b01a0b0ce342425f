#pragma once

#include "configfield.h"
#include "profileformat.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zel {

class ModuleConfig;

// One value of a record as a profile holds it: the profile's section and key, and the text the
// profile writer writes for it.
struct ProfileValue
{
    QString section;
    QString key;
    Field field = Field::Count;
    QString value;

    bool operator==(const ProfileValue &) const = default;
};

// One key whose value differs between the module (as read) and a profile. A key one side
// leaves out (the static address of a DHCP record) has an empty value there.
struct ProfileDifference
{
    QString section;
    QString key;
    Field field = Field::Count;
    QString module;
    QString profile;
};

// The record compared with a profile key by key, with the names and the values of the profile
// file, so that a diff, a read-back verification and their reports agree on what "the same" is.
// Only what the module holds is compared: the work mode repeated in the AP section and the
// clock shift, which the PC keeps for itself, are not.
namespace ConfigDifferences {

inline const QStringList &sections()
{
    static const QStringList all { QStringLiteral("STA"), QStringLiteral("AP"),
        QStringLiteral("COMMON") };
    return all;
}

// The values the module holds, as the profile writer would write them from `config` now.
QVector<ProfileValue> snapshot(const ModuleConfig &config);

// The keys of `sections` (all when empty) whose values differ, in the profile's key order.
QVector<ProfileDifference> between(const QVector<ProfileValue> &module,
    const QVector<ProfileValue> &profile, const QSet<QString> &sections = {});

// The fields that hold a password or a key; reports show them only when asked to.
bool isSecret(Field field);

// "STA PASS": how reports name a key.
QString keyName(const QString &section, const QString &key);

// The profile keys carried by a command line or name ("AT+WSKEY" -> STA AUTH, ENCRYPT, PASS).
QStringList keysOfCommand(const QString &commandName);

} // namespace ConfigDifferences

} // namespace zel

/*
 * Turns a configuration record into the section, key and text entries a profile would hold, and
 * compares two such lists key by key. snapshot() and between() walk ProfileFormat::keys() through
 * the same compared() filter, so they skip the same keys and keep the same order. Entries of the
 * two lists meet through identity(), and their values are compared as exact text.
 */
#include "configdifferences.h"

#include "moduleconfig.h"

#include <QHash>

namespace zel::ConfigDifferences {

namespace {

// Kept by the PC or written twice: not a value of the module to compare.
bool compared(const ProfileKey &key)
{
    return key.role != ProfileKeyRole::WrittenOnly && key.field != Field::cbxGmtShift;
}

QString identity(const QString &section, const QString &key)
{
    // The line break keeps section and key apart, and only the key is folded: "AP" with "SSID"
    // gives "AP\nssid". Sections must therefore match in case.
    return section + u'\n' + key.toLower();
}

} // namespace

QVector<ProfileValue> snapshot(const ModuleConfig &config)
{
    QVector<ProfileValue> values;
    for (const ProfileKey &key : ProfileFormat::keys()) {
        if (!compared(key))
            continue;
        // A key without a value for this record gets no entry; between() then reads it as empty.
        if (const std::optional<QString> value = ProfileFormat::valueOf(key, config)) {
            values.append(
                { QLatin1String(key.section), QLatin1String(key.key), key.field, *value });
        }
    }
    return values;
}

QVector<ProfileDifference> between(const QVector<ProfileValue> &module,
    const QVector<ProfileValue> &profile, const QSet<QString> &sections)
{
    QHash<QString, QString> held;
    // insert() replaces, so of two entries for one key the last counts.
    for (const ProfileValue &value : module)
        held.insert(identity(value.section, value.key), value.value);
    QHash<QString, QString> wanted;
    for (const ProfileValue &value : profile)
        wanted.insert(identity(value.section, value.key), value.value);

    QVector<ProfileDifference> differences;
    for (const ProfileKey &key : ProfileFormat::keys()) {
        const QString section = QLatin1String(key.section);
        if (!compared(key) || (!sections.isEmpty() && !sections.contains(section)))
            continue;
        const QString id = identity(section, QLatin1String(key.key));
        // A key missing on one side reads as a null string, which equals an empty one: absent
        // against empty is no difference.
        if (!held.contains(id) && !wanted.contains(id))
            continue;
        const QString mine = held.value(id);
        const QString theirs = wanted.value(id);
        if (mine != theirs)
            differences.append({ section, QLatin1String(key.key), key.field, mine, theirs });
    }
    return differences;
}

bool isSecret(Field field)
{
    switch (field) {
    case Field::edSTApass:
    case Field::edAPpass:
    case Field::edWebPass:
    case Field::edWiFiPassword:
        return true;
    default:
        return false;
    }
}

QString keyName(const QString &section, const QString &key)
{
    return section + u' ' + key;
}

QStringList keysOfCommand(const QString &commandName)
{
    QStringList names;
    for (const ProfileKey &key : ProfileFormat::keys()) {
        if (compared(key) && ModuleConfig::info(key.field).command == commandName)
            names << keyName(QLatin1String(key.section), QLatin1String(key.key));
    }
    return names;
}

} // namespace zel::ConfigDifferences

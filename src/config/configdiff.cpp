#include "configdiff.h"

#include "fieldrules.h"
#include "moduleconfig.h"
#include "profileformat.h"

#include <QCoreApplication>

namespace zel {

namespace {

WriteGroup groupOfSection(const char *section)
{
    const QLatin1String name(section);
    if (name == QLatin1String("AP"))
        return WriteGroup::Ap;
    if (name == QLatin1String("COMMON"))
        return WriteGroup::Common;
    return WriteGroup::Sta;
}

QString quotedOrShown(Field field, const QString &value)
{
    const QString shown = FieldRules::shown(field, value);
    return shown == value ? u'"' + value + u'"' : shown;
}

} // namespace

QString FieldChange::text() const
{
    const QString before = fromUnknown
        ? QCoreApplication::translate("zel::ConfigDiff", "(not read)")
        : quotedOrShown(field, from);
    return QStringLiteral("%1: %2 -> %3")
        .arg(FieldRules::name(field), before, quotedOrShown(field, to));
}

QList<ConfigDiff::GroupFields> ConfigDiff::profileFields()
{
    QList<GroupFields> groups { { WriteGroup::Sta, {} }, { WriteGroup::Ap, {} },
        { WriteGroup::Common, {} } };
    QVector<Field> seen;
    for (const ProfileKey &key : ProfileFormat::keys()) {
        if (seen.contains(key.field))
            continue;
        seen << key.field;
        for (GroupFields &group : groups) {
            if (group.group == groupOfSection(key.section))
                group.fields << key.field;
        }
    }
    return groups;
}

ConfigDiff ConfigDiff::between(
    const ModuleConfig &from, const ModuleConfig &to, const QList<GroupFields> &fields)
{
    ConfigDiff diff;
    for (const GroupFields &group : fields) {
        for (Field field : group.fields) {
            const QString before = from.text(field);
            const QString after = to.text(field);
            if (!FieldRules::same(field, before, after))
                diff.m_changes << FieldChange { field, group.group, before, after, false };
        }
    }
    return diff;
}

QList<FieldChange> ConfigDiff::inGroup(WriteGroup group) const
{
    QList<FieldChange> changes;
    for (const FieldChange &change : m_changes) {
        if (change.group == group)
            changes << change;
    }
    return changes;
}

QList<WriteGroup> ConfigDiff::groups() const
{
    QList<WriteGroup> groups;
    for (const FieldChange &change : m_changes) {
        if (!groups.contains(change.group))
            groups << change.group;
    }
    return groups;
}

QStringList ConfigDiff::lines() const
{
    QStringList lines;
    for (const FieldChange &change : m_changes)
        lines << change.text();
    return lines;
}

QString ConfigDiff::groupName(WriteGroup group)
{
    switch (group) {
    case WriteGroup::Sta:
        return QStringLiteral("STA");
    case WriteGroup::Ap:
        return QStringLiteral("AP");
    case WriteGroup::Common:
        break;
    }
    return QStringLiteral("COMMON");
}

} // namespace zel

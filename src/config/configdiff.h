#pragma once

#include "configfield.h"
#include "writebuilders.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zel {

class ModuleConfig;

// One field that differs between two records: its group, its value before and after.
struct FieldChange
{
    Field field = Field::Count;
    WriteGroup group = WriteGroup::Sta;
    QString from;
    QString to;
    // The value before is unknown: the last read could not read the field.
    bool fromUnknown = false;
    bool operator==(const FieldChange &) const = default;

    // "STA SSID: "Old" -> "New"", secrets as dots.
    QString text() const;
};

// What differs between two configuration records, field by field and by group, compared as the
// fields' rules say (FieldRules::same). The profile "Load" shows the difference between the tabs
// and the profile with it; a write's change list is made of the same changes per line.
//
//   const ConfigDiff diff = ConfigDiff::between(tabs, profile, ConfigDiff::profileFields());
//   for (const FieldChange &change : diff.inGroup(WriteGroup::Sta)) ...
class ConfigDiff
{
public:
    struct GroupFields
    {
        WriteGroup group;
        QVector<Field> fields;
    };

    // The fields a profile holds, by its sections (STA, AP, COMMON).
    static QList<GroupFields> profileFields();
    static ConfigDiff between(
        const ModuleConfig &from, const ModuleConfig &to, const QList<GroupFields> &fields);

    const QList<FieldChange> &changes() const { return m_changes; }
    QList<FieldChange> inGroup(WriteGroup group) const;
    QList<WriteGroup> groups() const;
    bool isEmpty() const { return m_changes.isEmpty(); }
    QStringList lines() const;

    // The group's name as the tabs and profiles name it ("STA", "AP", "COMMON").
    static QString groupName(WriteGroup group);

private:
    QList<FieldChange> m_changes;
};

} // namespace zel

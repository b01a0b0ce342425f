#pragma once

#include "profileformat.h"
#include "writebuilders.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

// Profile keys with their values, as a batch sets them into a module's record.
using ProfileValues = QVector<std::pair<ProfileKey, QString>>;

// The template of a batch: a profile's keys without the module's identity (its module ID and its
// STA static address), which are never copied from one module to many; the CSV may give them per
// module. `stripped` names the keys taken out, for the plan to say so.
struct BatchTemplate
{
    ProfileValues values;
    QStringList stripped;

    // The keys that identify one module: COMMON moduleid, STA IPaddr.
    static bool isIdentity(const ProfileKey &key);
    // The group whose write carries the key's section.
    static WriteGroup groupOf(const ProfileKey &key);

    // A template from a profile file; none, with the reason, when it cannot be read or a line
    // of it is refused.
    static std::optional<BatchTemplate> load(const QString &path, QString *error);
    static std::optional<BatchTemplate> fromText(const QString &text, QString *error);

    // What one module gets: the template's values of `groups`, then that module's own (`own`,
    // from the CSV) of those groups over them.
    ProfileValues forModule(const ProfileValues &own, const QList<WriteGroup> &groups) const;
};

// The CSV of per-module values: a header line naming a "MAC" column and profile keys, as
// "SECTION KEY" or "SECTION.KEY" ("COMMON moduleid", "STA.IPaddr"), names matched without
// regard to case; then one line per module. An empty cell leaves that key as the template and
// the module have it.
//
//   MAC,COMMON moduleid,STA IPaddr
//   AC:CF:23:00:00:01,LINE-1,10.0.5.11
struct ModuleValuesTable
{
    QList<ProfileKey> columns;
    // Canonical MAC ("AC:CF:23:00:00:01") -> its values (the cells that hold something).
    QHash<QString, ProfileValues> values;
    // The MACs in the order of the file.
    QStringList macs;

    // The keys given for a module outside `groups` ("STA IPaddr"), which the batch leaves out.
    QStringList columnsOutside(const QList<WriteGroup> &groups) const;

    // Nothing, with the reason naming the line or column, when a line does not parse, a column
    // names no profile key or comes twice, a MAC is not one or comes twice.
    static std::optional<ModuleValuesTable> parse(const QString &text, QString *error);
    static std::optional<ModuleValuesTable> load(const QString &path, QString *error);
};

} // namespace zel

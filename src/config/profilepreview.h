#pragma once

#include "configdiff.h"
#include "writecheck.h"

#include <QList>
#include <QString>
#include <memory>

namespace zel {

class ModuleConfig;
class ScratchRecord;

// A profile looked at before it is applied: what the tabs would hold after loading it (read into
// a copy of the record as a load reads it), the difference with the tabs by group, and the
// fields a write of a group needs that the profile leaves empty (a DHCP profile keeps no DNS
// server). Applying puts only the chosen groups into the record.
//
//   const ProfilePreview preview = ProfilePreview::ofFile(record, path);
//   if (preview.ok()) { show(preview.diff(), preview.emptyNeeded()); preview.apply(record, groups);
//   }
class ProfilePreview
{
public:
    static ProfilePreview ofFile(const ModuleConfig &record, const QString &path);

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    const ConfigDiff &diff() const { return m_diff; }
    const QList<FieldProblem> &emptyNeeded() const { return m_emptyNeeded; }
    // One line per empty field, naming the group whose write needs it.
    QStringList emptyNeededText() const;

    // The fields of `groups` as the profile has them go into `record`; they are no longer marked
    // as not read, since the user chose them.
    void apply(ModuleConfig &record, const QList<WriteGroup> &groups) const;

private:
    QString m_path;
    QString m_error;
    std::shared_ptr<ScratchRecord> m_profile;
    ConfigDiff m_diff;
    QList<FieldProblem> m_emptyNeeded;
};

} // namespace zel

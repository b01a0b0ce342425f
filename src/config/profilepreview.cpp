#include "profilepreview.h"

#include "common/fetch.h"
#include "fieldrules.h"
#include "moduleconfig.h"
#include "profilefile.h"
#include "scratchrecord.h"

#include <QCoreApplication>

namespace zel {

namespace {

// A write of the group needs a value here, and the profile gives none.
bool leftEmpty(const ModuleConfig &profile, Field field)
{
    switch (ModuleConfig::info(field).kind) {
    case FieldKind::Text:
        return trimSpaces(profile.text(field)).isEmpty();
    case FieldKind::Choice:
        return profile.choiceIndex(field) < 0;
    default:
        return false;
    }
}

} // namespace

ProfilePreview ProfilePreview::ofFile(const ModuleConfig &record, const QString &path)
{
    ProfilePreview preview;
    preview.m_path = path;
    preview.m_profile = std::make_shared<ScratchRecord>(record);
    ModuleConfig &profile = preview.m_profile->record();
    const ProfileResult loaded = ProfileFile::load(profile, path);
    if (!loaded.ok()) {
        preview.m_error = loaded.error;
        return preview;
    }
    preview.m_diff = ConfigDiff::between(record, profile, ConfigDiff::profileFields());
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common }) {
        for (const FieldProblem &problem : WriteCheck::check(profile, group)) {
            if (leftEmpty(profile, problem.field))
                preview.m_emptyNeeded << problem;
        }
    }
    return preview;
}

QStringList ProfilePreview::emptyNeededText() const
{
    QStringList lines;
    for (const FieldProblem &problem : m_emptyNeeded) {
        lines << QCoreApplication::translate("zel::ProfilePreview",
            "%1: the profile leaves it empty, and a write of %2 needs it (%3)")
                     .arg(FieldRules::name(problem.field), ConfigDiff::groupName(problem.group),
                         problem.reason);
    }
    return lines;
}

void ProfilePreview::apply(ModuleConfig &record, const QList<WriteGroup> &groups) const
{
    if (!m_profile)
        return;
    for (const ConfigDiff::GroupFields &group : ConfigDiff::profileFields()) {
        if (!groups.contains(group.group))
            continue;
        for (Field field : group.fields) {
            record.copyFieldFrom(m_profile->record(), field);
            record.setReadGap(field, std::nullopt);
        }
    }
}

} // namespace zel

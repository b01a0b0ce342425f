#include "profilespanel.h"

#include "config/profilebackup.h"
#include "filedialogs.h"
#include "uihelpers.h"

#include <QAbstractButton>

namespace zel {

namespace {

FileDialogRequest profileDialog(FileDialogRequest::Mode mode, const QString &folder)
{
    const bool save = mode == FileDialogRequest::Mode::Save;
    return { mode, save ? ProfilesPanel::tr("Save profile") : ProfilesPanel::tr("Load profile"),
        folder,
        QLatin1String(ProfileBackup::FileFilter),
        save ? QLatin1String(ProfileBackup::Extension) : QString() };
}

} // namespace

ProfilesPanel::ProfilesPanel(
    ProfileBackup &backup, QAbstractButton *save, QAbstractButton *load, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_backup(backup)
    , m_dialogParent(dialogParent)
{
    connect(save, &QAbstractButton::clicked, this, &ProfilesPanel::SaveProfile);
    connect(load, &QAbstractButton::clicked, this, &ProfilesPanel::LoadProfile);
}

ProfilesPanel::~ProfilesPanel() = default;

void ProfilesPanel::SaveProfile()
{
    if (refusedBeforeRead())
        return;
    const QString path = AskFileName(
        m_dialogParent, profileDialog(FileDialogRequest::Mode::Save, m_backup.saveFolder()));
    if (!path.isEmpty())
        report(m_backup.SaveProfile(path));
}

void ProfilesPanel::LoadProfile()
{
    if (refusedBeforeRead())
        return;
    const QString path = AskFileName(
        m_dialogParent, profileDialog(FileDialogRequest::Mode::Open, m_backup.loadFolder()));
    if (!path.isEmpty())
        report(m_backup.LoadProfile(path));
}

bool ProfilesPanel::refusedBeforeRead() const
{
    if (m_backup.mayRun())
        return false;
    ShowInfo(
        QLatin1String(ProfileBackup::NotReadText), QLatin1String(ProfileBackup::InformationTitle));
    return true;
}

void ProfilesPanel::report(const ProfileResult &result) const
{
    if (!result.ok())
        ShowError(result.error, tr("Error"));
}

} // namespace zel

#include "profilebackup.h"

#include "common/appsettings.h"
#include "common/settingsaccess.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "profilename.h"

namespace zel {

ProfileBackup::ProfileBackup(const ModuleSession &session, ModuleConfig &config,
    SettingsAccess &settings, const ConfigBackups *backups, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_config(config)
    , m_settings(settings)
    , m_backups(backups ? *backups : m_ownBackups)
    , m_recent(settings)
{ }

ProfileBackup::~ProfileBackup() = default;

bool ProfileBackup::mayRun() const
{
    return m_session.ConfigReadOnce();
}

QString ProfileBackup::saveFolder() const
{
    return AppSettings::folderOrHome(m_settings.read(AppSettings::SaveProfileDir));
}

QString ProfileBackup::loadFolder() const
{
    return AppSettings::folderOrHome(m_settings.read(AppSettings::LoadProfileDir));
}

QString ProfileBackup::proposedFileName(const QDate &day) const
{
    return ProfileName::proposed(
        m_config.text(Field::edModuleID), m_config.text(Field::edWSMAC), day);
}

ProfileResult ProfileBackup::SaveProfile(const QString &path)
{
    m_settings.write(AppSettings::SaveProfileDir, AppSettings::folderOf(path));
    return ProfileFile::save(m_config, path);
}

ProfileResult ProfileBackup::LoadProfile(const QString &path)
{
    m_settings.write(AppSettings::LoadProfileDir, AppSettings::folderOf(path));
    ProfileResult result = ProfileFile::load(m_config, path);
    if (result.ok())
        emit profileLoaded();
    return result;
}

ProfilePreview ProfileBackup::previewProfile(const QString &path)
{
    m_settings.write(AppSettings::LoadProfileDir, AppSettings::folderOf(path));
    return ProfilePreview::ofFile(m_config, path);
}

void ProfileBackup::applyProfile(const ProfilePreview &preview, const QList<WriteGroup> &groups)
{
    preview.apply(m_config, groups);
    emit profileLoaded();
}

QList<BackupEntry> ProfileBackup::backups() const
{
    return m_backups.list();
}

ProfilePreview ProfileBackup::previewBackup(const BackupEntry &entry) const
{
    return ProfilePreview::ofFile(m_config, entry.path);
}

} // namespace zel

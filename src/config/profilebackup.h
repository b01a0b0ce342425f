#pragma once

#include "configbackups.h"
#include "profilefile.h"
#include "profilepreview.h"
#include "recentprofiles.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace zel {

class ModuleConfig;
class ModuleSession;
class SettingsAccess;

// The " Profiles Backup " operations of the "Tools / settings" tab: saving the configuration
// record into a profile file and loading one into it, with the folders the file dialogs open
// in ("SaveProfileDir", "LoadProfileDir"), and the backups taken before every write. A load can
// be looked at first (previewProfile(), previewBackup(): the difference with the tabs and the
// fields left empty) and then applied by group. The window asks for the file name and shows the
// messages; the rules are here.
class ProfileBackup : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *NotReadText
        = QT_TR_NOOP("You have to read the configuration at least once    ");
    static constexpr const char *InformationTitle = QT_TR_NOOP("Information");
    // The one entry of the file dialogs' filter, and the extension a typed name without one gets.
    static constexpr const char *FileFilter = QT_TR_NOOP("Profile ( *.ini )");
    static constexpr const char *Extension = "ini";

    // `backups` is where the backups before writes are (none: the user's folder).
    ProfileBackup(const ModuleSession &session, ModuleConfig &config, SettingsAccess &settings,
        const ConfigBackups *backups = nullptr, QObject *parent = nullptr);
    ~ProfileBackup() override;

    // Both operations are refused until a configuration has been read once (NotReadText).
    bool mayRun() const;

    // The folders the dialogs open in: the stored one, or the home folder.
    QString saveFolder() const;
    QString loadFolder() const;
    // The name the save dialog proposes: the module's ID and MAC from the tabs and `day`.
    QString proposedFileName(const QDate &day) const;
    // The files saved and loaded last in the window.
    RecentProfiles &recent() { return m_recent; }

    // The user chose `path`: its folder is stored, then the profile is written or read.
    ProfileResult SaveProfile(const QString &path);
    ProfileResult LoadProfile(const QString &path);

    // Load in two steps: the profile at `path` beside the tabs (its folder is stored), then the
    // chosen groups of it into the tabs.
    ProfilePreview previewProfile(const QString &path);
    void applyProfile(const ProfilePreview &preview, const QList<WriteGroup> &groups);
    // "Restore...": the backups by module and time, newest first, and one of them beside the
    // tabs (applied with applyProfile()).
    QList<BackupEntry> backups() const;
    ProfilePreview previewBackup(const BackupEntry &entry) const;

signals:
    // A profile was read into the record (whether or not a value changed).
    void profileLoaded();

private:
    const ModuleSession &m_session;
    ModuleConfig &m_config;
    SettingsAccess &m_settings;
    ConfigBackups m_ownBackups;
    const ConfigBackups &m_backups;
    RecentProfiles m_recent;
};

} // namespace zel

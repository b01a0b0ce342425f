#pragma once

#include "profilefile.h"

#include <QObject>
#include <QString>

namespace zel {

class ModuleConfig;
class ModuleSession;
class SettingsAccess;

// The " Profiles Backup " operations of the "Tools / settings" tab: saving the configuration
// record into a profile file and loading one into it, with the folders the file dialogs open
// in ("SaveProfileDir", "LoadProfileDir"). The window asks for the file name and shows the
// messages; the rules are here.
class ProfileBackup : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *NotReadText
        = "You have to read the configuration at least once    ";
    static constexpr const char *InformationTitle = "Information";
    // The one entry of the file dialogs' filter, and the extension a typed name without one gets.
    static constexpr const char *FileFilter = "Profile ( *.ini )";
    static constexpr const char *Extension = "ini";

    ProfileBackup(const ModuleSession &session, ModuleConfig &config, SettingsAccess &settings,
        QObject *parent = nullptr);
    ~ProfileBackup() override;

    // Both operations are refused until a configuration has been read once (NotReadText).
    bool mayRun() const;

    // The folders the dialogs open in: the stored one, or the home folder.
    QString saveFolder() const;
    QString loadFolder() const;

    // The user chose `path`: its folder is stored, then the profile is written or read.
    ProfileResult SaveProfile(const QString &path);
    ProfileResult LoadProfile(const QString &path);

signals:
    // A profile was read into the record (whether or not a value changed).
    void profileLoaded();

private:
    const ModuleSession &m_session;
    ModuleConfig &m_config;
    SettingsAccess &m_settings;
};

} // namespace zel

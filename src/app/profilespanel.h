#pragma once

#include "config/configbackups.h"
#include "config/profilepreview.h"

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

namespace zel {

class ProfileBackup;
struct ProfileResult;

// The " Profiles Backup " group of the "Tools / settings" tab: "Save" (BitBtn7) asks for a file
// and saves; "Load" (BitBtn8) asks for a file and "Restore..." for one of the backups taken
// before writes, then both show the difference with the tabs (with the choice of groups, and a
// word on fields the profile leaves empty) before anything is applied.
class ProfilesPanel : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QAbstractButton *save;
        QAbstractButton *load;
        QAbstractButton *restore;
    };

    ProfilesPanel(ProfileBackup &backup, const Controls &controls, QWidget *dialogParent);
    ~ProfilesPanel() override;

    void SaveProfile();
    void LoadProfile();
    void RestoreBackup();

    // Picks one of the backups (index, -1 for none): a list dialog, or what a test answers.
    using BackupChooser = std::function<int(const QList<BackupEntry> &)>;
    static void setBackupChooser(BackupChooser chooser);

private:
    bool refusedBeforeRead() const;
    void report(const ProfileResult &result) const;
    void review(const ProfilePreview &preview, const QString &title);
    int chooseBackup(const QList<BackupEntry> &entries) const;

    ProfileBackup &m_backup;
    QWidget *m_dialogParent;
};

} // namespace zel

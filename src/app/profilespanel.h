#pragma once

#include "config/configbackups.h"
#include "config/profilepreview.h"

#include <QObject>
#include <functional>

class QAbstractButton;
class QMenu;
class QPushButton;
class QWidget;

namespace zel {

class ProfileBackup;
struct ProfileResult;

// The " Profiles Backup " group of the "Tools / settings" tab: "Save" (BitBtn7) asks for a file
// (proposing a name made of the module's ID, MAC and the day) and saves; "Load" (BitBtn8) asks
// for a file, "Recent" offers the files saved and loaded last, and "Restore..." one of the
// backups taken before writes; then each shows the difference with the tabs (with the choice of
// groups, and a word on fields the profile leaves empty) before anything is applied. Each ends
// with a line for the status bar (ended()) that says what happened or why not; a cancelled
// dialog says nothing.
class ProfilesPanel : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QAbstractButton *save;
        QAbstractButton *load;
        QAbstractButton *restore;
        QPushButton *recent;
    };

    ProfilesPanel(ProfileBackup &backup, const Controls &controls, QWidget *dialogParent);
    ~ProfilesPanel() override;

    void SaveProfile();
    void LoadProfile();
    void RestoreBackup();
    // Loads `path` as "Load" does once a file is chosen (an item of "Recent").
    void loadFile(const QString &path);
    // The "Recent" list: one item per file, newest first, then "Clear the list".
    QMenu *recentMenu() const { return m_recentMenu; }

    // Picks one of the backups (index, -1 for none): a list dialog, or what a test answers.
    using BackupChooser = std::function<int(const QList<BackupEntry> &)>;
    static void setBackupChooser(BackupChooser chooser);

signals:
    // How a save, a load or a restore ended, for the status bar.
    void ended(const QString &text);

private:
    // How a profile looked at before loading was taken.
    struct Taken
    {
        bool applied = false;
        // The groups taken, when not all.
        QStringList groups;
        QString error;
    };
    bool refusedBeforeRead(const QString &notDone);
    void report(const ProfileResult &result) const;
    Taken review(const ProfilePreview &preview, const QString &title);
    void endReview(const Taken &taken, const QString &done, const QString &notDone);
    int chooseBackup(const QList<BackupEntry> &entries) const;
    void fillRecentMenu();

    ProfileBackup &m_backup;
    QWidget *m_dialogParent;
    QPushButton *m_recent;
    QMenu *m_recentMenu;
};

} // namespace zel

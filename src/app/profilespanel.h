#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace zel {

class ProfileBackup;
struct ProfileResult;

// The " Profiles Backup " group of the "Tools / settings" tab: "Save" (BitBtn7) and "Load"
// (BitBtn8) ask for a file and hand it to the profile core, and show what it reports.
class ProfilesPanel : public QObject
{
    Q_OBJECT

public:
    ProfilesPanel(
        ProfileBackup &backup, QAbstractButton *save, QAbstractButton *load, QWidget *dialogParent);
    ~ProfilesPanel() override;

    void SaveProfile();
    void LoadProfile();

private:
    bool refusedBeforeRead() const;
    void report(const ProfileResult &result) const;

    ProfileBackup &m_backup;
    QWidget *m_dialogParent;
};

} // namespace zel

#include "profilespanel.h"

#include "config/fieldrules.h"
#include "config/profilebackup.h"
#include "filedialogs.h"
#include "uihelpers.h"
#include "windows/changelistdialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QInputDialog>

namespace zel {

namespace {

FileDialogRequest profileDialog(FileDialogRequest::Mode mode, const QString &folder)
{
    const bool save = mode == FileDialogRequest::Mode::Save;
    return { mode, save ? QStringLiteral("Save profile") : QStringLiteral("Load profile"), folder,
        QLatin1String(ProfileBackup::FileFilter),
        save ? QLatin1String(ProfileBackup::Extension) : QString() };
}

ProfilesPanel::BackupChooser &chooser()
{
    static ProfilesPanel::BackupChooser current;
    return current;
}

QString entryText(const BackupEntry &entry)
{
    return QStringLiteral("%1   %2").arg(
        entry.mac, entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

ChangeListRequest profileRequest(const ProfilePreview &preview, const QString &title)
{
    ChangeListRequest request;
    request.kind = ChangeListRequest::Kind::Profile;
    request.title = title;
    request.intro = preview.diff().isEmpty()
        ? QStringLiteral("The profile holds what the tabs show already.")
        : QStringLiteral("Loading changes these settings in the tabs (nothing is written to the "
                         "module until \"WRITE config\"):");
    for (const FieldChange &change : preview.diff().changes()) {
        request.rows << ChangeListRow { ConfigDiff::groupName(change.group),
            FieldRules::name(change.field), FieldRules::shown(change.field, change.from),
            FieldRules::shown(change.field, change.to), false };
    }
    request.notes = preview.emptyNeededText();
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common })
        request.groups << ConfigDiff::groupName(group);
    return request;
}

} // namespace

ProfilesPanel::ProfilesPanel(ProfileBackup &backup, const Controls &controls, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_backup(backup)
    , m_dialogParent(dialogParent)
{
    connect(controls.save, &QAbstractButton::clicked, this, &ProfilesPanel::SaveProfile);
    connect(controls.load, &QAbstractButton::clicked, this, &ProfilesPanel::LoadProfile);
    connect(controls.restore, &QAbstractButton::clicked, this, &ProfilesPanel::RestoreBackup);
}

ProfilesPanel::~ProfilesPanel() = default;

void ProfilesPanel::setBackupChooser(BackupChooser c)
{
    chooser() = std::move(c);
}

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
        review(m_backup.previewProfile(path), QStringLiteral("Load profile"));
}

void ProfilesPanel::RestoreBackup()
{
    const QList<BackupEntry> entries = m_backup.backups();
    if (entries.isEmpty()) {
        ShowInfo(QStringLiteral("No backup yet: one is taken before every write."),
            QStringLiteral("Information"));
        return;
    }
    const int index = chooseBackup(entries);
    if (index < 0 || index >= entries.size())
        return;
    review(m_backup.previewBackup(entries.at(index)),
        QStringLiteral("Restore backup ") + entryText(entries.at(index)));
}

int ProfilesPanel::chooseBackup(const QList<BackupEntry> &entries) const
{
    if (chooser())
        return chooser()(entries);
    QStringList items;
    for (const BackupEntry &entry : entries)
        items << entryText(entry);
    bool ok = false;
    const QString item = QInputDialog::getItem(m_dialogParent, QStringLiteral("Restore a backup"),
        QStringLiteral("Backups by module (MAC) and time, newest first:"), items, 0, false, &ok);
    return ok ? int(items.indexOf(item)) : -1;
}

void ProfilesPanel::review(const ProfilePreview &preview, const QString &title)
{
    if (!preview.ok()) {
        report({ preview.error() });
        return;
    }
    const ChangeListAnswer answer = AskChangeList(m_dialogParent, profileRequest(preview, title));
    if (!answer.accepted)
        return;
    QList<WriteGroup> groups;
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common }) {
        if (answer.groups.contains(ConfigDiff::groupName(group)))
            groups << group;
    }
    m_backup.applyProfile(preview, groups);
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
        ShowError(result.error, QStringLiteral("Error"));
}

} // namespace zel

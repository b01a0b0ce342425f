/*
 * Carries saving, loading and restoring of profiles from the button click to the closing line sent
 * with ended(). Loading a file and restoring a backup both go through review(), which previews,
 * lets the user choose groups in a change list and only then applies; endReview() turns its
 * outcome into text. Save and load stop early in refusedBeforeRead() while the backup object may
 * not run. The list of recent files belongs to m_backup, and the menu is rebuilt from it after
 * changes made here and whenever it is about to show.
 */
#include "profilespanel.h"

#include "config/fieldrules.h"
#include "config/profilebackup.h"
#include "filedialogs.h"
#include "uihelpers.h"
#include "windows/changelistdialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>

namespace zel {

namespace {

// Serves both directions: the default extension is passed on for a save only, and a proposed file
// name is optional.
FileDialogRequest profileDialog(
    FileDialogRequest::Mode mode, const QString &folder, const QString &fileName = QString())
{
    const bool save = mode == FileDialogRequest::Mode::Save;
    return { mode, save ? ProfilesPanel::tr("Save profile") : ProfilesPanel::tr("Load profile"),
        folder, ProfileBackup::tr(ProfileBackup::FileFilter),
        save ? QLatin1String(ProfileBackup::Extension) : QString(), fileName };
}

// How wide the folder of a recent file may be drawn in the list.
constexpr int RecentFolderWidth = 260;

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// One chooser shared by all panels, created empty on first use. While it is empty, chooseBackup
// shows its own dialog.
ProfilesPanel::BackupChooser &chooser()
{
    static ProfilesPanel::BackupChooser current;
    return current;
}

// Besides being shown, this text is how chooseBackup finds the index of the picked item again, so
// the list and the lookup must use the same format.
QString entryText(const BackupEntry &entry)
{
    return QStringLiteral("%1   %2").arg(
        entry.mac, entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Builds the change list's content from a preview: one row for each changed field with its old and
// new value, or an intro that says nothing differs. The groups are offered even when there are no
// rows.
ChangeListRequest profileRequest(const ProfilePreview &preview, const QString &title)
{
    ChangeListRequest request;
    request.kind = ChangeListRequest::Kind::Profile;
    request.title = title;
    request.intro = preview.diff().isEmpty()
        ? ProfilesPanel::tr("The profile holds what the tabs show already.")
        : ProfilesPanel::tr("Loading changes these settings in the tabs (nothing is written to "
                            "the module until \"WRITE config\"):");
    for (const FieldChange &change : preview.diff().changes()) {
        request.rows << ChangeListRow { ConfigDiff::groupName(change.group),
            FieldRules::name(change.field), FieldRules::shown(change.field, change.from),
            FieldRules::shown(change.field, change.to), false };
    }
    request.notes = preview.emptyNeededText();
    // review() looks for these same names in the answer, so a group added here has to be added to
    // its loop too.
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common })
        request.groups << ConfigDiff::groupName(group);
    return request;
}

} // namespace

// The panel is a child of the dialog parent, and the menu a child of the "Recent" button, so
// neither needs deleting by hand.
ProfilesPanel::ProfilesPanel(ProfileBackup &backup, const Controls &controls, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_backup(backup)
    , m_dialogParent(dialogParent)
    , m_recent(controls.recent)
    , m_recentMenu(new QMenu(controls.recent))
{
    connect(controls.save, &QAbstractButton::clicked, this, &ProfilesPanel::SaveProfile);
    connect(controls.load, &QAbstractButton::clicked, this, &ProfilesPanel::LoadProfile);
    connect(controls.restore, &QAbstractButton::clicked, this, &ProfilesPanel::RestoreBackup);
    m_recentMenu->setObjectName(QStringLiteral("mnuRecentProfiles"));
    m_recentMenu->setToolTipsVisible(true);
    m_recent->setMenu(m_recentMenu);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &ProfilesPanel::fillRecentMenu);
    // Filled now as well as on aboutToShow, because filling also enables or disables the button: a
    // button disabled for want of files could not open the menu that would refresh it.
    fillRecentMenu();
}

ProfilesPanel::~ProfilesPanel() = default;

// Passing an empty function brings the list dialog back.
void ProfilesPanel::setBackupChooser(BackupChooser c)
{
    chooser() = std::move(c);
}

void ProfilesPanel::SaveProfile()
{
    if (refusedBeforeRead(tr("Profile not saved: %1")))
        return;
    const QString path = AskFileName(m_dialogParent,
        profileDialog(FileDialogRequest::Mode::Save, m_backup.saveFolder(),
            m_backup.proposedFileName(QDate::currentDate())));
    // An empty path means the dialog was cancelled, which ends without a status line.
    if (path.isEmpty())
        return;
    const ProfileResult result = m_backup.SaveProfile(path);
    report(result);
    if (!result.ok()) {
        emit ended(tr("Profile not saved: %1").arg(result.error));
        return;
    }
    // Reached after a successful save only, so a file that could not be written does not enter the
    // recent list.
    m_backup.recent().add(path);
    fillRecentMenu();
    emit ended(tr("Profile saved: %1").arg(shownPath(path)));
}

void ProfilesPanel::LoadProfile()
{
    // Checked before the dialog opens, so the user does not pick a file in vain.
    if (refusedBeforeRead(tr("Profile not loaded: %1")))
        return;
    const QString path = AskFileName(
        m_dialogParent, profileDialog(FileDialogRequest::Mode::Open, m_backup.loadFolder()));
    if (!path.isEmpty())
        loadFile(path);
}

void ProfilesPanel::loadFile(const QString &path)
{
    // Checked here too, because items of the recent menu come straight to this method without
    // passing LoadProfile.
    if (refusedBeforeRead(tr("Profile not loaded: %1")))
        return;
    const Taken taken = review(m_backup.previewProfile(path), tr("Load profile"));
    // An applied profile is added to the recent list. A failed one is dropped only if its file no
    // longer exists; after a cancel, or an error with the file still there, the list stays as it
    // is.
    if (taken.applied)
        m_backup.recent().add(path);
    else if (!taken.error.isEmpty() && !QFileInfo::exists(path))
        m_backup.recent().remove(path); // gone: no use offering it again
    fillRecentMenu();
    endReview(taken, tr("Profile loaded: %1").arg(shownPath(path)), tr("Profile not loaded: %1"));
}

void ProfilesPanel::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = m_backup.recent().files();
    for (const QString &path : files) {
        const QFileInfo info(path);
        // The folder in its middle cut short: its ends tell folders apart.
        const QString folder = m_recentMenu->fontMetrics().elidedText(
            shownPath(info.path()), Qt::ElideMiddle, RecentFolderWidth);
        QAction *item
            = m_recentMenu->addAction(QStringLiteral("%1   (%2)").arg(info.fileName(), folder));
        item->setToolTip(shownPath(path));
        item->setData(path);
        // The path is captured by value, since the list it comes from is gone by the time the item
        // is clicked.
        connect(item, &QAction::triggered, this, [this, path] { loadFile(path); });
    }
    if (!files.isEmpty()) {
        m_recentMenu->addSeparator();
        QAction *clear = m_recentMenu->addAction(tr("Clear the list"));
        connect(clear, &QAction::triggered, this, [this] {
            m_backup.recent().clear();
            fillRecentMenu();
        });
    }
    m_recent->setEnabled(!files.isEmpty());
}

void ProfilesPanel::RestoreBackup()
{
    const QList<BackupEntry> entries = m_backup.backups();
    if (entries.isEmpty()) {
        ShowInfo(tr("No backup yet: one is taken before every write."), tr("Information"));
        return;
    }
    const int index = chooseBackup(entries);
    // The index may come from a chooser set from outside, so besides -1 for "none" a number past
    // the end is also turned away, without a status line.
    if (index < 0 || index >= entries.size())
        return;
    const QString entry = entryText(entries.at(index));
    const Taken taken
        = review(m_backup.previewBackup(entries.at(index)), tr("Restore backup %1").arg(entry));
    // The first text is already complete, while the second still holds its %1 for endReview to
    // fill with the error.
    endReview(taken, tr("Backup restored: %1").arg(entry), tr("Backup not restored: %1"));
}

int ProfilesPanel::chooseBackup(const QList<BackupEntry> &entries) const
{
    if (chooser())
        return chooser()(entries);
    QStringList items;
    for (const BackupEntry &entry : entries)
        items << entryText(entry);
    bool ok = false;
    const QString item = QInputDialog::getItem(m_dialogParent, tr("Restore a backup"),
        tr("Backups by module (MAC) and time, newest first:"), items, 0, false, &ok);
    // The dialog returns the text, not the row, so the row is looked up; a cancelled dialog gives
    // -1, which RestoreBackup treats as no choice.
    return ok ? int(items.indexOf(item)) : -1;
}

// Has three kinds of outcome: applied; not applied with an error; and not applied without one,
// which means the user cancelled and endReview stays silent. The tabs are not touched before the
// user has accepted.
ProfilesPanel::Taken ProfilesPanel::review(const ProfilePreview &preview, const QString &title)
{
    Taken taken;
    if (!preview.ok()) {
        report({ preview.error() });
        taken.error = preview.error();
        return taken;
    }
    const ChangeListAnswer answer = AskChangeList(m_dialogParent, profileRequest(preview, title));
    if (!answer.accepted)
        return taken;
    QList<WriteGroup> groups;
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common }) {
        if (answer.groups.contains(ConfigDiff::groupName(group))) {
            groups << group;
            taken.groups << ConfigDiff::groupName(group);
        }
    }
    // Accepting with no group ticked counts as a failure with a reason, not as a cancel, so the
    // status bar explains why nothing was loaded.
    if (groups.isEmpty()) {
        taken.error = tr("no group was chosen");
        return taken;
    }
    m_backup.applyProfile(preview, groups);
    taken.applied = true;
    // 3 is the number of groups in the loop above. When all are taken the names are cleared, which
    // endReview reads as "everything"; with two taken it adds both names and "only".
    if (groups.size() == 3)
        taken.groups.clear();
    return taken;
}

// A cancelled change list ends as it began: nothing to say.
void ProfilesPanel::endReview(const Taken &taken, const QString &done, const QString &notDone)
{
    // The two-argument arg() below fills both places in one pass, so a "%2" that happens to be in
    // a file's path is not mistaken for a placeholder.
    if (taken.applied && taken.groups.isEmpty())
        emit ended(done);
    else if (taken.applied)
        emit ended(tr("%1 (%2 only)").arg(done, taken.groups.join(QStringLiteral(", "))));
    else if (!taken.error.isEmpty())
        emit ended(notDone.arg(taken.error));
}

// Returns true when the action must not go on; the user has then been told and ended() sent, so
// callers just return. `notDone` needs a %1 for the reason.
bool ProfilesPanel::refusedBeforeRead(const QString &notDone)
{
    if (m_backup.mayRun())
        return false;
    ShowInfo(ProfileBackup::tr(ProfileBackup::NotReadText),
        ProfileBackup::tr(ProfileBackup::InformationTitle));
    emit ended(notDone.arg(tr("the configuration has not been read yet")));
    return true;
}

// Shows a message box on failure and does nothing on success, so callers can pass any result.
void ProfilesPanel::report(const ProfileResult &result) const
{
    if (!result.ok())
        ShowError(result.error, tr("Error"));
}

} // namespace zel

// The " Profiles Backup " group of the "Tools / settings" tab in the main window: its layout, the
// guard before a read, Save and Load through the file dialogs (answered through their presenter),
// the difference shown before a load applies anything (by group, with the fields a profile
// leaves empty), "Restore..." of the backups taken before writes, cancelling, the errors shown,
// and the UDP tab following a loaded profile. Save proposes a name, "Recent" offers the files of
// late, and each ends with a line in the status bar.
#include "app/filedialogs.h"
#include "app/profilespanel.h"
#include "app/stapage.h"
#include "app/tform1.h"
#include "app/uihelpers.h"
#include "common/appsettings.h"
#include "config/configbackups.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/profilefile.h"
#include "link/rs232link.h"
#include "testenvironment.h"
#include "windows/changelistdialog.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zel;

class TstProfilesPanel : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    QList<FileDialogRequest> m_dialogs;
    QStringList m_answers; // one per dialog, "" for Cancel
    QList<MessageRequest> m_messages;
    QList<ChangeListRequest> m_lists;
    // The groups the change list is answered with (all offered when empty); cancel with none.
    QStringList m_groups;
    bool m_accept = true;

    template<typename T> static T *child(const QWidget &w, const char *name)
    {
        auto *found = w.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    static void click(TForm1 &w, const char *button)
    {
        w.toolsPage();
        child<QPushButton>(w, button)->click();
    }

    // One row for each button of the group.
    static void addButtonRows()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "BitBtn7";
        QTest::newRow("Load") << "BitBtn8";
    }

    QString file(const QString &name) const { return m_env.path() + u'/' + name; }

    static QString statusText(const TForm1 &w) { return child<QLabel>(w, "lbStatusText")->text(); }

    // The items of "Recent" as the user opens it: the files, then "Clear the list".
    static QList<QAction *> recentItems(TForm1 &w)
    {
        w.toolsPage();
        QMenu *menu = child<QPushButton>(w, "btnRecentProfiles")->menu();
        emit menu->aboutToShow();
        return menu->actions();
    }

    static QStringList recentFiles(TForm1 &w)
    {
        QStringList files;
        for (QAction *item : recentItems(w)) {
            if (item->data().isValid())
                files << item->data().toString();
        }
        return files;
    }

    // A window whose record was read, with a module ID and MAC in the tabs.
    static void readModule(TForm1 &w)
    {
        w.link().session().markConfigRead();
        w.config().setText(Field::edModuleID, QStringLiteral("Bench 7"));
        w.config().setText(Field::edWSMAC, QStringLiteral("ACCF23112233"));
    }

private slots:
    void init()
    {
        m_env.clearSettings();
        m_dialogs.clear();
        m_answers.clear();
        m_messages.clear();
        setFileDialogPresenter([this](const FileDialogRequest &request) {
            m_dialogs << request;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
        setMessagePresenter([this](const MessageRequest &request) {
            m_messages << request;
            return QMessageBox::Ok;
        });
        m_lists.clear();
        m_groups.clear();
        m_accept = true;
        setChangeListPresenter([this](const ChangeListRequest &request) {
            m_lists << request;
            ChangeListAnswer answer;
            answer.accepted = m_accept;
            answer.groups = m_groups.isEmpty() ? request.groups : m_groups;
            return answer;
        });
    }

    void cleanup()
    {
        setFileDialogPresenter({});
        setMessagePresenter({});
        setChangeListPresenter({});
        ProfilesPanel::setBackupChooser({});
    }

    void groupBetweenOptionsAndTools()
    {
        TForm1 w;
        w.toolsPage();
        auto *group = child<QGroupBox>(w, "grProfiles");
        QCOMPARE(group->title(), QStringLiteral(" Profiles Backup "));
        QCOMPARE(child<QPushButton>(w, "BitBtn7")->text(), QStringLiteral("Save"));
        QCOMPARE(child<QPushButton>(w, "BitBtn8")->text(), QStringLiteral("Load"));
        QCOMPARE(child<QPushButton>(w, "BitBtn7")->parentWidget(), group);
        auto *column
            = qobject_cast<QVBoxLayout *>(group->parentWidget()->layout()->itemAt(0)->layout());
        QVERIFY(column);
        QCOMPARE(column->indexOf(group), column->indexOf(child<QGroupBox>(w, "grOptions")) + 1);
        QCOMPARE(column->indexOf(child<QGroupBox>(w, "grTools")), column->indexOf(group) + 1);
    }

    void refusedBeforeARead_data() { addButtonRows(); }

    void refusedBeforeARead()
    {
        QFETCH(QString, button);
        TForm1 w;
        click(w, qPrintable(button));
        QCOMPARE(m_dialogs.size(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].icon, QMessageBox::Information);
        QCOMPARE(m_messages[0].text,
            QStringLiteral("You have to read the configuration at least once    "));
        QCOMPARE(m_messages[0].caption, QStringLiteral("Information"));
    }

    void saveThenLoad()
    {
        TForm1 w;
        w.link().session().markConfigRead();
        ModuleConfig &config = w.config();
        config.setText(Field::edSSID, QStringLiteral("Żółta łódź"));
        config.setText(Field::edWiFiPassword, QStringLiteral("tajne"));
        config.setText(Field::edSTANETport, QStringLiteral("8899"));
        config.setText(Field::cbxWorkMode, QStringLiteral("STA"));

        const QString path = file(QStringLiteral("mine.ini"));
        m_answers << path;
        click(w, "BitBtn7");
        QCOMPARE(m_messages.size(), 0);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].mode, FileDialogRequest::Mode::Save);
        QCOMPARE(m_dialogs[0].filter, QStringLiteral("Profile ( *.ini )"));
        QCOMPARE(m_dialogs[0].defaultSuffix, QStringLiteral("ini"));
        QCOMPARE(m_dialogs[0].folder, QDir::homePath());
        QVERIFY(QFile::exists(path));
        const QString folder = QDir::toNativeSeparators(m_env.path() + u'/');
        QCOMPARE(AppSettings::SaveProfileDir.read(), folder);

        // Edits after the save, on the STA tab and on the UDP tab itself.
        w.staPage();
        child<QLineEdit>(w, "edSSID")->setText(QStringLiteral("changed"));
        config.setText(Field::cbxWorkMode, QStringLiteral("AP"));
        child<QLineEdit>(w, "edUdpPass")->setText(QStringLiteral("other"));
        child<QLineEdit>(w, "edUdpTxPort")->setText(QStringLiteral("1"));

        m_answers << path;
        click(w, "BitBtn8");
        QCOMPARE(m_messages.size(), 0);
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(m_dialogs[1].mode, FileDialogRequest::Mode::Open);
        QCOMPARE(m_dialogs[1].filter, QStringLiteral("Profile ( *.ini )"));
        QCOMPARE(m_dialogs[1].folder, QDir::homePath()); // nothing loaded before
        QCOMPARE(AppSettings::LoadProfileDir.read(), folder);
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("Żółta łódź"));
        QCOMPARE(child<QLineEdit>(w, "edSSID")->text(), QStringLiteral("Żółta łódź"));
        QCOMPARE(config.text(Field::cbxWorkMode), QStringLiteral("STA"));
        // The UDP tab takes the profile's password and port even though the record held them.
        QCOMPARE(child<QLineEdit>(w, "edUdpPass")->text(), QStringLiteral("tajne"));
        QCOMPARE(child<QLineEdit>(w, "edUdpTxPort")->text(), QStringLiteral("8899"));

        // The next dialogs open where the last ones went.
        click(w, "BitBtn7");
        click(w, "BitBtn8");
        QCOMPARE(m_dialogs[2].folder, folder);
        QCOMPARE(m_dialogs[3].folder, folder);
    }

    // Load shows what it would change, by group, before it applies anything; only the groups
    // chosen are taken, and cancelling the list takes none.
    void loadShowsTheDifferenceFirst_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("staSsid");
        QTest::addColumn<QString>("apSsid");
        QTest::newRow("all") << QStringList {} << true << "saved STA"
                             << "saved AP";
        QTest::newRow("AP only") << QStringList { "AP" } << true << "edited STA"
                                 << "saved AP";
        QTest::newRow("cancelled") << QStringList {} << false << "edited STA"
                                   << "edited AP";
    }
    void loadShowsTheDifferenceFirst()
    {
        QFETCH(QStringList, groups);
        QFETCH(bool, accept);
        QFETCH(QString, staSsid);
        QFETCH(QString, apSsid);
        TForm1 w;
        w.link().session().markConfigRead();
        ModuleConfig &config = w.config();
        config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
        config.setText(Field::edSSID, QStringLiteral("saved STA"));
        config.setText(Field::edAPssid, QStringLiteral("saved AP"));
        const QString path = file(QStringLiteral("two.ini"));
        m_answers << path;
        click(w, "BitBtn7");
        config.setText(Field::edSSID, QStringLiteral("edited STA"));
        config.setText(Field::edAPssid, QStringLiteral("edited AP"));

        m_groups = groups;
        m_accept = accept;
        m_answers << path;
        click(w, "BitBtn8");
        QCOMPARE(m_lists.size(), 1);
        const ChangeListRequest &list = m_lists.first();
        QCOMPARE(list.kind, ChangeListRequest::Kind::Profile);
        QCOMPARE(list.groups, (QStringList { "STA", "AP", "COMMON" }));
        QCOMPARE(list.rows.size(), 2);
        QCOMPARE(list.rows[0].group, QStringLiteral("STA"));
        QCOMPARE(list.rows[0].setting, QStringLiteral("STA SSID"));
        QCOMPARE(list.rows[0].now, QStringLiteral("edited STA"));
        QCOMPARE(list.rows[0].next, QStringLiteral("saved STA"));
        QCOMPARE(list.rows[1].setting, QStringLiteral("AP SSID"));
        QCOMPARE(config.text(Field::edSSID), staSsid);
        QCOMPARE(config.text(Field::edAPssid), apSsid);
    }

    // A DHCP profile keeps no DNS server, and the STA write needs one: loading it says so.
    void emptyFieldTheModuleNeedsIsNamed()
    {
        TForm1 w;
        w.link().session().markConfigRead();
        QFile profile(file(QStringLiteral("dhcp.ini")));
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.write("[STA]\r\nwmode=STA\r\nSSID=Home\r\nSTATICIP=0\r\n");
        profile.close();
        m_answers << profile.fileName();
        click(w, "BitBtn8");
        QCOMPARE(m_lists.size(), 1);
        const QString notes = m_lists.first().notes.join(u'\n');
        QVERIFY2(notes.contains(QStringLiteral(
                     "DNS server: the profile leaves it empty, and a write of STA needs it")),
            qPrintable(notes));
        QCOMPARE(w.config().text(Field::edDNSserver), QString());
    }

    // "Restore..." lists the backups by module and time and loads the one chosen like a profile.
    void restoreLoadsABackup()
    {
        TForm1 w;
        w.toolsPage();
        QCOMPARE(child<QPushButton>(w, "btnRestoreBackup")->text(), QStringLiteral("Restore..."));
        click(w, "btnRestoreBackup");
        QCOMPARE(m_messages.size(), 1); // none yet
        QVERIFY(m_messages[0].text.startsWith(QStringLiteral("No backup yet")));

        w.config().setText(Field::edSSID, QStringLiteral("backed up"));
        ConfigBackups backups;
        const QDateTime older(QDate(2027, 1, 2), QTime(10, 0));
        QVERIFY(backups.save(w.config(), QStringLiteral("ac:cf:23:00:11:22"), older).ok());
        w.config().setText(Field::edSSID, QStringLiteral("newer"));
        QVERIFY(
            backups.save(w.config(), QStringLiteral("ac:cf:23:00:11:22"), older.addSecs(60)).ok());
        w.config().setText(Field::edSSID, QStringLiteral("now"));
        QList<BackupEntry> offered;
        ProfilesPanel::setBackupChooser([&](const QList<BackupEntry> &entries) {
            offered = entries;
            return 1; // the older one
        });
        click(w, "btnRestoreBackup");
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0].mac, QStringLiteral("ACCF23001122"));
        QCOMPARE(offered[0].time, older.addSecs(60));
        QCOMPARE(m_lists.size(), 1);
        QVERIFY(m_lists.first().title.contains(QStringLiteral("ACCF23001122")));
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("backed up"));
    }

    void cancelChangesNothing_data() { addButtonRows(); }

    void cancelChangesNothing()
    {
        QFETCH(QString, button);
        TForm1 w;
        w.link().session().markConfigRead();
        w.config().setText(Field::edSSID, QStringLiteral("kept"));
        click(w, qPrintable(button)); // no answer queued: Cancel
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_messages.size(), 0);
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("kept"));
        QCOMPARE(
            AppSettings::SaveProfileDir.read(), QString::fromLatin1(AppSettings::DefaultFolder));
        QCOMPARE(
            AppSettings::LoadProfileDir.read(), QString::fromLatin1(AppSettings::DefaultFolder));
    }

    // The save dialog proposes the module's ID, MAC and the day, in the folder of the last save.
    void saveProposesAName()
    {
        TForm1 w;
        readModule(w);
        const QString before = QDate::currentDate().toString(Qt::ISODate);
        click(w, "BitBtn7"); // cancelled
        const QString after = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].folder, QDir::homePath());
        QVERIFY2(m_dialogs[0].fileName == "Bench_7_ACCF23112233_" + before + ".ini"
                || m_dialogs[0].fileName == "Bench_7_ACCF23112233_" + after + ".ini",
            qPrintable(m_dialogs[0].fileName));
        // Load proposes nothing: the user picks a file that is there.
        click(w, "BitBtn8");
        QVERIFY(m_dialogs[1].fileName.isEmpty());
    }

    // Each way a save or a load ends, and the line it leaves in the status bar; a cancelled
    // dialog leaves the line as it was.
    void endingLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer"); // the file chosen, "" for Cancel
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("line"); // "%1" the file; empty: unchanged
        QTest::newRow("saved") << "BitBtn7"
                               << "p.ini" << true << QStringList {} << true << "Profile saved: %1";
        QTest::newRow("save cancelled") << "BitBtn7"
                                        << "" << true << QStringList {} << true << "";
        QTest::newRow("not saved") << "BitBtn7"
                                   << "folder.ini" << true << QStringList {} << true
                                   << "Profile not saved: Cannot write %1: ";
        QTest::newRow("save before a read")
            << "BitBtn7"
            << "p.ini" << false << QStringList {} << true
            << "Profile not saved: the configuration has not been read yet";
        QTest::newRow("loaded") << "BitBtn8"
                                << "saved.ini" << true << QStringList {} << true
                                << "Profile loaded: %1";
        QTest::newRow("loaded in part") << "BitBtn8"
                                        << "saved.ini" << true << QStringList { "STA", "COMMON" }
                                        << true << "Profile loaded: %1 (STA, COMMON only)";
        QTest::newRow("load cancelled") << "BitBtn8"
                                        << "" << true << QStringList {} << true << "";
        QTest::newRow("change list cancelled")
            << "BitBtn8"
            << "saved.ini" << true << QStringList {} << false << "";
        QTest::newRow("not loaded") << "BitBtn8"
                                    << "none.ini" << true << QStringList {} << true
                                    << "Profile not loaded: Cannot read %1: ";
        QTest::newRow("load before a read")
            << "BitBtn8"
            << "saved.ini" << false << QStringList {} << true
            << "Profile not loaded: the configuration has not been read yet";
    }

    void endingLines()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(bool, read);
        QFETCH(QStringList, groups);
        QFETCH(bool, accept);
        QFETCH(QString, line);
        QDir().mkpath(file(QStringLiteral("folder.ini")));
        TForm1 w;
        w.config().setText(Field::edSSID, QStringLiteral("saved"));
        QVERIFY(ProfileFile::save(w.config(), file(QStringLiteral("saved.ini"))).ok());
        w.config().setText(Field::edSSID, QStringLiteral("edited"));
        if (read)
            readModule(w);
        const QString before = QStringLiteral("what was there");
        child<QLabel>(w, "lbStatusText")->setText(before);

        m_groups = groups;
        m_accept = accept;
        m_answers << (answer.isEmpty() ? QString() : file(answer));
        click(w, qPrintable(button));
        if (line.isEmpty()) {
            QCOMPARE(statusText(w), before);
            return;
        }
        const QString expected
            = line.contains(u'%') ? line.arg(QDir::toNativeSeparators(file(answer))) : line;
        QVERIFY2(statusText(w).startsWith(expected), qPrintable(statusText(w)));
        QCOMPARE(child<QLabel>(w, "lbStatusText")->toolTip(), statusText(w));
    }

    // "Recent" offers the files saved and loaded, newest first; one of them loads as "Load"
    // would, a file gone is said and dropped, the list outlives the window and can be cleared.
    void recentFiles()
    {
        const QString a = QDir::toNativeSeparators(file(QStringLiteral("a.ini")));
        const QString b = QDir::toNativeSeparators(file(QStringLiteral("b.ini")));
        {
            TForm1 w;
            readModule(w);
            w.toolsPage();
            auto *recent = child<QPushButton>(w, "btnRecentProfiles");
            QCOMPARE(recent->text(), QStringLiteral("Recent"));
            QVERIFY(!recent->isEnabled());
            w.config().setText(Field::edSSID, QStringLiteral("in a"));
            m_answers << a;
            click(w, "BitBtn7");
            w.config().setText(Field::edSSID, QStringLiteral("in b"));
            m_answers << b;
            click(w, "BitBtn7");
            QVERIFY(recent->isEnabled());
            QCOMPARE(recentFiles(w), (QStringList { b, a }));
            QCOMPARE(recentItems(w).last()->text(), QStringLiteral("Clear the list"));
        }
        TForm1 w;
        readModule(w);
        QCOMPARE(recentFiles(w), (QStringList { b, a }));
        QAction *itemA = recentItems(w).at(1);
        QVERIFY(itemA->text().startsWith(QStringLiteral("a.ini")));
        QCOMPARE(itemA->toolTip(), a);
        itemA->trigger();
        QCOMPARE(m_dialogs.size(), 2); // the two saves: no dialog for a recent file
        QCOMPARE(m_lists.size(), 1);
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("in a"));
        QCOMPARE(statusText(w), QStringLiteral("Profile loaded: ") + a);
        QCOMPARE(recentFiles(w), (QStringList { a, b }));

        QVERIFY(QFile::remove(b));
        recentItems(w).at(1)->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].icon, QMessageBox::Critical);
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Profile not loaded: Cannot read ") + b),
            qPrintable(statusText(w)));
        QCOMPARE(recentFiles(w), (QStringList { a }));

        recentItems(w).last()->trigger();
        QVERIFY(recentFiles(w).isEmpty());
        QVERIFY(!child<QPushButton>(w, "btnRecentProfiles")->isEnabled());
    }

    void failuresShowTheSystemsReason_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Save into a folder's name") << "BitBtn7"
                                                   << "folder.ini"
                                                   << "Cannot write ";
        QTest::newRow("Save under a file") << "BitBtn7"
                                           << "plain/p.ini"
                                           << "Cannot write ";
        QTest::newRow("Load a missing file") << "BitBtn8"
                                             << "none.ini"
                                             << "Cannot read ";
    }

    void failuresShowTheSystemsReason()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QDir().mkpath(file(QStringLiteral("folder.ini")));
        QFile plain(file(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        TForm1 w;
        w.link().session().markConfigRead();
        w.config().setText(Field::edSSID, QStringLiteral("kept"));
        m_answers << file(name);
        click(w, qPrintable(button));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].icon, QMessageBox::Critical);
        QCOMPARE(m_messages[0].caption, QStringLiteral("Error"));
        const QString shown = prefix + QDir::toNativeSeparators(file(name)) + QStringLiteral(": ");
        QVERIFY2(m_messages[0].text.startsWith(shown) && m_messages[0].text.size() > shown.size(),
            qPrintable(m_messages[0].text));
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("kept"));
        QVERIFY(QFileInfo(file(QStringLiteral("folder.ini"))).isDir());
    }
};

QTEST_MAIN(TstProfilesPanel)
#include "tst_profilespanel.moc"

// The " Profiles Backup " group of the "Tools / settings" tab in the main window: its layout, the
// guard before a read, Save and Load through the file dialogs (answered through their presenter),
// the difference shown before a load applies anything (by group, with the fields a profile
// leaves empty), "Restore..." of the backups taken before writes, cancelling, the errors shown,
// and the UDP tab following a loaded profile.
#include "app/filedialogs.h"
#include "app/profilespanel.h"
#include "app/stapage.h"
#include "app/tform1.h"
#include "app/uihelpers.h"
#include "common/appsettings.h"
#include "config/configbackups.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "profilesfixture.h"
#include "testenvironment.h"
#include "windows/changelistdialog.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zel;

// Drives the profile buttons of a real TForm1 window and checks the outcome in the configuration
// record, the widgets, the stored folders and the requests the fixture captured. A test queues
// file choices in m_answers, sets m_groups and m_accept for the change list, clicks, and then
// reads m_dialogs, m_lists and m_messages. The answers have to be queued before the click, because
// the whole save or load has run by the time the click returns. Tests that go through a file
// dialog mark the configuration as read first, otherwise the panel refuses. Restoring a backup has
// its own chooser and needs no such mark.
class TstProfilesPanel : public test::ProfilesFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The tests compare absolute
    // counts, such as one dialog or no message, so a row relies on starting with nothing recorded.
    void init() { installPresenters(); }
    void cleanup() { removePresenters(); }

    void groupBetweenOptionsAndTools()
    {
        TForm1 w;
        w.toolsPage();
        auto *group = child<QGroupBox>(w, "grProfiles");
        QCOMPARE(group->title(), QStringLiteral(" Profiles Backup "));
        QCOMPARE(child<QPushButton>(w, "BitBtn7")->text(), QStringLiteral("Save"));
        QCOMPARE(child<QPushButton>(w, "BitBtn8")->text(), QStringLiteral("Load"));
        QCOMPARE(child<QPushButton>(w, "BitBtn7")->parentWidget(), group);
        // Reaches the column through the layout tree: the first item of the parent's layout has to
        // be a QVBoxLayout itself. The cast gives null for another kind of layout, and the check
        // below turns that into a plain failure.
        auto *column
            = qobject_cast<QVBoxLayout *>(group->parentWidget()->layout()->itemAt(0)->layout());
        QVERIFY(column);
        // indexOf() gives a position in the column, so a difference of one means directly below,
        // with nothing between. With the options at 0, the profiles have to be at 1 and the tools
        // at 2.
        QCOMPARE(column->indexOf(group), column->indexOf(child<QGroupBox>(w, "grOptions")) + 1);
        QCOMPARE(column->indexOf(child<QGroupBox>(w, "grTools")), column->indexOf(group) + 1);
    }

    void refusedBeforeARead_data() { addButtonRows(); }

    // Nothing marks the configuration as read here, so the guard has to act before the file
    // dialog: no dialog is recorded and one message is.
    void refusedBeforeARead()
    {
        QFETCH(QString, button);
        TForm1 w;
        click(w, qPrintable(button));
        QCOMPARE(m_dialogs.size(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].icon, QMessageBox::Information);
        // The blanks at the end belong to the message and are compared with it.
        QCOMPARE(m_messages[0].text,
            QStringLiteral("You have to read the configuration at least once    "));
        QCOMPARE(m_messages[0].caption, QStringLiteral("Information"));
    }

    void saveThenLoad()
    {
        TForm1 w;
        // Takes the place of a real read, as no module answers in this test. Without it the click
        // would end in the message that refusedBeforeARead expects.
        w.link().session().markConfigRead();
        ModuleConfig &config = w.config();
        // Letters outside ASCII show that the text survives being written to the file and read
        // back.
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
        // No save has stored a folder yet, so the dialog starts in the home folder.
        QCOMPARE(m_dialogs[0].folder, QDir::homePath());
        QVERIFY(QFile::exists(path));
        // The stored folder uses the platform's separators and ends with one, so the expected text
        // is built the same way.
        const QString folder = QDir::toNativeSeparators(m_env.path() + u'/');
        QCOMPARE(AppSettings::SaveProfileDir.read(), folder);

        // Edits after the save, on the STA tab and on the UDP tab itself.
        w.staPage();
        // The SSID is edited through its widget and the work mode through the record. After the
        // load both record and widget have to show the profile's SSID again.
        child<QLineEdit>(w, "edSSID")->setText(QStringLiteral("changed"));
        config.setText(Field::cbxWorkMode, QStringLiteral("AP"));
        // These two edits leave "tajne" and "8899" in the record, so the load finds no difference
        // there. A tab refreshed only by changes of the record would keep "other" and "1".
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
        // Both queued answers are used up by now, so these two dialogs are cancelled. Their
        // requests are recorded all the same, at places 2 and 3.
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
        // An accepted list with no group named takes the whole profile, so both SSIDs return to
        // their saved values.
        QTest::newRow("all") << QStringList {} << true << "saved STA"
                             << "saved AP";
        // With one group chosen the other must stay as edited: the AP name comes from the file,
        // the STA name does not.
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
        // From here the record differs from the file in these two fields and no others, which is
        // why the list below has exactly two rows.
        config.setText(Field::edSSID, QStringLiteral("edited STA"));
        config.setText(Field::edAPssid, QStringLiteral("edited AP"));

        m_groups = groups;
        m_accept = accept;
        m_answers << path;
        click(w, "BitBtn8");
        QCOMPARE(m_lists.size(), 1);
        const ChangeListRequest &list = m_lists.first();
        QCOMPARE(list.kind, ChangeListRequest::Kind::Profile);
        // The groups are those the profile holds, not just those with a difference: COMMON is
        // offered although no row belongs to it.
        QCOMPARE(list.groups, (QStringList { "STA", "AP", "COMMON" }));
        QCOMPARE(list.rows.size(), 2);
        QCOMPARE(list.rows[0].group, QStringLiteral("STA"));
        QCOMPARE(list.rows[0].setting, QStringLiteral("STA SSID"));
        // "now" is the value in the record and "next" the one in the file, so swapping them would
        // tell the user the opposite of what the load does.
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
        // Written by hand to hold one group with three keys. STATICIP=0 selects DHCP, and no key
        // gives a DNS server.
        profile.write("[STA]\r\nwmode=STA\r\nSSID=Home\r\nSTATICIP=0\r\n");
        // Closing flushes the buffered text, so the load finds the complete file.
        profile.close();
        m_answers << profile.fileName();
        click(w, "BitBtn8");
        QCOMPARE(m_lists.size(), 1);
        // Joined so that the check does not depend on which note carries the text or how many
        // there are.
        const QString notes = m_lists.first().notes.join(u'\n');
        QVERIFY2(notes.contains(QStringLiteral(
                     "DNS server: the profile leaves it empty, and a write of STA needs it")),
            qPrintable(notes));
        // The note is a warning and does not stop the load: the field ends up empty, as the
        // profile leaves it.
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
        // Fixed times a minute apart make the order of the two backups certain, whatever the clock
        // says when the test runs.
        const QDateTime older(QDate(2027, 1, 2), QTime(10, 0));
        QVERIFY(backups.save(w.config(), QStringLiteral("ac:cf:23:00:11:22"), older).ok());
        w.config().setText(Field::edSSID, QStringLiteral("newer"));
        QVERIFY(
            backups.save(w.config(), QStringLiteral("ac:cf:23:00:11:22"), older.addSecs(60)).ok());
        w.config().setText(Field::edSSID, QStringLiteral("now"));
        QList<BackupEntry> offered;
        // The chooser gets the entries and returns the index of the one to load. They come newest
        // first, so 0 is the backup of 10:01 and 1 the one of 10:00.
        ProfilesPanel::setBackupChooser([&](const QList<BackupEntry> &entries) {
            offered = entries;
            return 1; // the older one
        });
        click(w, "btnRestoreBackup");
        QCOMPARE(offered.size(), 2);
        // The address was given as "ac:cf:23:00:11:22"; the backup carries it in capitals and
        // without colons.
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
        // A cancelled dialog stores no folder either, so both settings still read as their
        // default.
        QCOMPARE(
            AppSettings::SaveProfileDir.read(), QString::fromLatin1(AppSettings::DefaultFolder));
        QCOMPARE(
            AppSettings::LoadProfileDir.read(), QString::fromLatin1(AppSettings::DefaultFolder));
    }

    void failuresShowTheSystemsReason_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        // folder.ini is made as a directory below, so it cannot be opened as a file for writing.
        QTest::newRow("Save into a folder's name") << "BitBtn7"
                                                   << "folder.ini"
                                                   << "Cannot write ";
        // "plain" is made as an ordinary file, so no file can be created beneath it.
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
        // The obstacles are made for every row, and the row's name decides which one is met.
        // none.ini is deliberately not created, so that the load finds nothing.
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
        // The text must go on after the path and the colon. The reason itself comes from the
        // system and may differ between platforms, so only its presence is checked.
        QVERIFY2(m_messages[0].text.startsWith(shown) && m_messages[0].text.size() > shown.size(),
            qPrintable(m_messages[0].text));
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("kept"));
        // A failed save must not have replaced the directory with a file.
        QVERIFY(QFileInfo(file(QStringLiteral("folder.ini"))).isDir());
    }
};

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TstProfilesPanel)
#include "tst_profilespanel.moc"

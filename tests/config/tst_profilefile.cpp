// Profile files on disk: a saved profile loads into the same record, a static profile saved over
// with DHCP keeps its old address keys, new files are the owner's only, a save that fails (a
// folder for a file, a path under a file, a missing folder, a read-only folder, a full disk)
// reports the system's reason and leaves the old file as it was, and the Save / Load operations
// with their guard and folders.
#include "common/appsettings.h"
#include "common/manualscheduler.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/profilebackup.h"
#include "config/profilefile.h"
#include "config/profileformat.h"
#include "fieldexpect.h"
#include "memorysettings.h"
#include "profileproperty.h"
#include "scratchmount.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace zel;

namespace {

// Saves and loads profiles in a temporary folder and compares records, bytes, permissions and
// messages. The helpers here read and write raw bytes past ProfileFile, so that a test sees what
// is really on disk. Most failure tests follow one pattern: put a known file or value in place,
// let the operation fail, then check the message and that the known content is still there. The
// last two tests go through ProfileBackup, which adds the guard and the remembered folders to the
// same files. The temporary folder is shared by all tests, so their file names must differ.
QByteArray readBytes(const QString &path)
{
    // A file that cannot be opened gives the same empty result as an empty file, so compare with
    // content that is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. A failure ends the run, because the test that called it would go on
// from a wrong starting point. The file is closed on return, so the bytes are on disk for the next
// step.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString fixture(const char *name)
{
    // Looks the file up among the test data, so the tests do not depend on the folder they are
    // started from. If it is not found the path is empty and the copy or load that follows fails.
    return QFINDTESTDATA(QStringLiteral("profiles/") + QLatin1String(name));
}

unsigned modeOf(const QString &path)
{
    // Keeps the permission bits with setuid, setgid and sticky, and cuts off the file type. If
    // stat fails the result is 0, which matches none of the modes expected here.
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The content of an old file before a save. Its SSID differs from the values the tests save, so
// that a file written over by mistake shows.
const QByteArray OldProfile("[STA]\r\nSSID=old\r\n");

} // namespace

class TstProfileFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("presets");
        // With no preset the record holds no IP mode and no selection; loading must bring that
        // back over the values put in beforehand.
        QTest::newRow("nothing selected") << QStringList();
        QTest::newRow("static address, Polish text") << QStringList { "cbxWorkMode=APSTA",
            "edSSID=Żółta łódź", "cbxAuth=WPA2PSK", "edSTApass=zażółć gęślą", "rbSTADHCP=static",
            "edIPadr=192.168.1.20", "edIPmask=255.255.255.0", "edGateway=192.168.1.1",
            "edDNSserver=8.8.8.8", "cbxSTAprotocol=UDP", "cbxSTAnetmode=CLIENT",
            "edSTANETport=8899", "edSTANETipaddress=10.0.0.2", "cbxWiFimode=11BGN",
            "cbxChannel=CH11", "edAPssid=Biuro", "cbxAPauth=WPA2PSK", "cbxAPencrypt=AES",
            "edAPpass=12345678", "edAPipaddress=10.10.100.254", "edAPsubnetmask=255.255.255.0",
            "cbxAPDHCP=ON", "edAPDHCPfrom=100", "edAPDHCPto=200", "cbxUartBaud=460800",
            "cbxUartDataBits=5", "cbxUartStopBits=2", "cbxUartParity=ODD", "cbxUartFlowControl=FC",
            "cbxUartAutoFrame=Enable", "cbxUartTimeBetwBytes=FAST", "edUartTriggerTime=9999",
            "edTriggerLength=1", "cbxWebLang=English", "edWebUser=admin", "edWebPass=hasło",
            "edModuleID=Pompa-1", "edWiFiPassword=tajne", "cbxTXPWR=4", "edNtpSer=pool.ntp.org",
            "cbxGmtShift=12" };
        QTest::newRow("DHCP") << QStringList { "rbSTADHCP=dhcp", "edSSID=dom", "cbxAuth=SHARED" };
        // These values cannot all be stored in windows-1250, so the file has to keep them in some
        // other way than the Polish text above.
        QTest::newRow("characters windows-1250 lacks")
            << QStringList { "edSSID=Жук 🐞", "edAPssid=Kraków", "edModuleID=€" };
        // Signs that mean something in an INI file: separators, comment marks, section brackets,
        // quotes, and spaces around "=". They must come back as part of the value.
        QTest::newRow("signs a value may hold") << QStringList { "edSTApass=a=b;c #d [e] \"f\"",
            "edWebPass=x = y", "edModuleID=;comment?" };
    }

    void roundTrip()
    {
        QFETCH(QStringList, presets);
        test::MemorySettings settings;
        ModuleConfig saved(settings);
        const QString preset = presetFields(saved, presets);
        QVERIFY2(preset.isEmpty(), qPrintable(preset));
        // The presets name no encryption. The handler for a changed authentication runs first and
        // AES is chosen after it, so that the handler cannot undo the choice.
        if (saved.text(Field::cbxAuth) == u"WPA2PSK") {
            saved.cbxAuthChange();
            saved.setText(Field::cbxEncrypt, QStringLiteral("AES"));
        }
        // The row's name is part of the file name, so each row saves a new file and not over the
        // one before.
        const QString file = path(QStringLiteral("roundtrip-%1.ini").arg(QTest::currentDataTag()));
        QVERIFY(ProfileFile::save(saved, file).ok());

        // Loaded into a record that holds other values everywhere.
        ModuleConfig loaded(settings);
        for (const ProfileKey &key : ProfileFormat::keys()) {
            // A key that load passed over would keep "other" or the first choice and show up in
            // the comparison at the end. Fields of another kind, such as the IP mode, stay as they
            // are.
            if (ModuleConfig::info(key.field).kind == FieldKind::Text)
                loaded.setText(key.field, QStringLiteral("other"));
            else if (ModuleConfig::info(key.field).kind == FieldKind::Choice)
                loaded.setChoiceIndex(key.field, 0);
        }
        QVERIFY(ProfileFile::load(loaded, file).ok());
        // A record with neither IP mode set is saved as DHCP (STATICIP=0) and loads so.
        if (saved.radio(Field::rbSTADHCP) == ModuleConfig::Radio::None)
            saved.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
        // A DHCP profile holds no DNS server: the record keeps the one it had.
        if (saved.radio(Field::rbSTADHCP) == ModuleConfig::Radio::First)
            saved.setText(Field::edDNSserver, QStringLiteral("other"));
        // Compares the whole profile, not just the presets, so a field changed by accident fails
        // too.
        QCOMPARE(profileFields(loaded), profileFields(saved));
    }

    void staticProfileSavedOverWithDhcp()
    {
        // A profile made on Windows, loaded, switched to DHCP and saved over: the file
        // keeps its address keys in place and its code page, and loads with the addresses empty.
        const QString file = path(QStringLiteral("static.ini"));
        QVERIFY(QFile::copy(fixture("windows_static.ini"), file));
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QVERIFY(ProfileFile::load(config, file).ok());
        // First stands for DHCP in this pair of radio buttons, as the rbSTADHCP=dhcp expected
        // below shows.
        config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
        QVERIFY(ProfileFile::save(config, file).ok());
        // Compared as bytes: the order of keys, the line ends and the code page count as well,
        // none of which a loaded record would show.
        QCOMPARE(readBytes(file), readBytes(fixture("static_then_dhcp.ini")));

        ModuleConfig reloaded(settings);
        QVERIFY(ProfileFile::load(reloaded, file).ok());
        // The address keys are still in the file, but under DHCP they must not reach the record.
        // The Polish values show that the code page was read correctly.
        const QString problems = checkFields(reloaded,
            { "rbSTADHCP=dhcp", "edIPadr=", "edIPmask=", "edGateway=", "edDNSserver=",
                "edSSID=Żółta łódź", "edWiFiPassword=zażółć" });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void newFilesAreTheOwnersOnly()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::edSTApass, QStringLiteral("secret"));
        const QString fresh = path(QStringLiteral("fresh.ini"));
        QVERIFY(ProfileFile::save(config, fresh).ok());
        // Read and write for the owner, nothing for others, since the profile holds passwords in
        // plain text.
        QCOMPARE(modeOf(fresh), 0600u);

        // A file the user shared on purpose keeps its permissions.
        const QString shared = path(QStringLiteral("shared.ini"));
        writeBytes(shared, OldProfile);
        // Set explicitly, because the mode of a newly written file depends on the umask of whoever
        // runs the test.
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0644) == 0);
        QVERIFY(ProfileFile::save(config, shared).ok());
        QCOMPARE(modeOf(shared), 0644u);
        // Shows that the save did write. Without this, a save that did nothing would keep the
        // permissions too and pass.
        QVERIFY(readBytes(shared).contains("PASS=secret"));
    }

    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        // An empty reason means that any text after the prefix will do. The read-only rows get
        // theirs in the test, as it depends on who runs it.
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder by the file's name") << "folder"
                                                     << "";
        QTest::newRow("a path under a file") << "under file"
                                             << "";
        QTest::newRow("a missing folder") << "missing"
                                          << "";
        QTest::newRow("a read-only folder") << "read-only"
                                            << "";
        QTest::newRow("a new file in a read-only folder") << "read-only new"
                                                          << "";
        QTest::newRow("a full disk") << "full"
                                     << "No space left on device";
    }

    void failedSaveChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // replace changes kind itself, not a copy: "under file" becomes "under-file" and
        // "read-only new" becomes "read-only-new". The comparisons below rely on the dashes.
        const QString folder = path(QStringLiteral("fail-") + kind.replace(u' ', u'-'));
        QVERIFY(QDir().mkpath(folder));
        // Held to the end of the function, so that the checks after the save still see the mounted
        // folder.
        std::unique_ptr<test::ScratchMount> mount;
        QString target = folder + QStringLiteral("/profile.ini");
        // A folder stands where the file should go.
        if (kind == u"folder") {
            QVERIFY(QDir().mkpath(target));
        } else if (kind == u"under-file") {
            writeBytes(folder + QStringLiteral("/file"), OldProfile);
            // The path leads through a plain file as if it were a folder.
            target = folder + QStringLiteral("/file/profile.ini");
        } else if (kind == u"missing") {
            // The folder "gone" is not made, and save must not make it: the listing at the end
            // would show it.
            target = folder + QStringLiteral("/gone/profile.ini");
        } else if (kind.startsWith(u"read-only")) {
            // False for "read-only-new", where the target must not exist before the save.
            const bool withOldFile = kind == u"read-only";
            if (::geteuid() == 0) {
                // A read-only folder does not stop root; a read-only file system does.
                mount = std::make_unique<test::ScratchMount>(folder, "size=64k");
                if (!mount->isMounted())
                    QSKIP(qPrintable(mount->error()));
                // The old file has to be there before the file system turns read-only; afterwards
                // the test could not write it either.
                if (withOldFile)
                    writeBytes(target, OldProfile);
                QVERIFY2(mount->remountReadOnly(), qPrintable(mount->error()));
                reason = QStringLiteral("Read-only file system");
            } else {
                if (withOldFile)
                    writeBytes(target, OldProfile);
                // Read and enter, but not write: the old file can be read, but no file can be made
                // or renamed in the folder.
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
                reason = QStringLiteral("Permission denied");
            }
        } else if (kind == u"full") {
            // One page: the old profile fills it.
            mount = std::make_unique<test::ScratchMount>(folder, "size=4k");
            if (!mount->isMounted())
                QSKIP(qPrintable(mount->error()));
            writeBytes(target, OldProfile);
        }
        // Taken after the setup and before the save, so that whatever the save leaves behind is a
        // difference.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::edSSID, QStringLiteral("new"));
        const ProfileResult result = ProfileFile::save(config, target);
        // Comes before the first check, because a failed QVERIFY leaves the function at once and
        // the temporary folder could then not be emptied. With a mount no permissions were
        // changed.
        if (kind.startsWith(u"read-only") && !mount)
            ::chmod(QFile::encodeName(folder).constData(), 0755);

        QVERIFY(!result.ok());
        const QString prefix
            = QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(target));
        // The prefix alone is not enough: the system's reason has to follow it.
        QVERIFY2(result.error.startsWith(prefix) && result.error.size() > prefix.size(),
            qPrintable(result.error));
        if (!reason.isEmpty())
            QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        // No half-written file, no temporary file left behind, the old profile as it was.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Skipped where no old file was made, as in the rows with a folder, a missing folder or a
        // new file.
        if (QFileInfo(target).isFile())
            QCOMPARE(readBytes(target), OldProfile);
    }

    void aValueWithALineBreakIsNotSaved_data()
    {
        QTest::addColumn<QString>("value");
        // Written as it is, the second half would stand on a line of its own and be read back as
        // the key STATICIP.
        QTest::newRow("CR LF") << "abc\r\nSTATICIP=1";
        // The writer ends lines in CR LF: a lone CR or LF would split the value as well.
        QTest::newRow("lone CR") << "abc\rSTATICIP=1";
        QTest::newRow("lone LF") << "abc\nSTATICIP=1";
        // Joined from parts, because a plain string literal would end at the NUL and the row would
        // test just "abc".
        QTest::newRow("NUL") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def");
    }

    void aValueWithALineBreakIsNotSaved()
    {
        QFETCH(QString, value);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::edSTApass, value);
        const QString target = path(QStringLiteral("linebreak.ini"));
        writeBytes(target, OldProfile);
        const ProfileResult result = ProfileFile::save(config, target);
        QVERIFY(!result.ok());
        // The message names section and key, so the user can find the field among all the others.
        QVERIFY2(result.error.contains(QLatin1String("STA PASS")), qPrintable(result.error));
        // The value must be refused before the old file is touched.
        QCOMPARE(readBytes(target), OldProfile);
    }

    // A hand-edited section line that does not close: loading it would lose every key under it
    // and each save over it would add a line. Neither happens: both are refused, naming it.
    void aBrokenSectionLineIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // The expected text holds the line's number and its content as it stands in the file.
        QTest::newRow("[COMMON without its ]") << "broken_section.ini"
                                               << "line 4 (\"[COMMON\")";
        QTest::newRow("a key after the section name, behind a mark")
            << "bom_key.ini"
            << "line 2 (\"[STA]wmode=STA\")";
    }

    void aBrokenSectionLineIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        const QString file = path(QStringLiteral("broken-") + name);
        // copy does not write over an existing file, so one left from an earlier run would make it
        // fail.
        QFile::remove(file);
        QVERIFY(QFile::copy(fixture(qPrintable(name)), file));
        const QByteArray before = readBytes(file);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // A value that is not from the file: if load filled even a part of the record before it
        // refused, this would show.
        config.setText(Field::edSSID, QStringLiteral("kept"));
        const ProfileResult loaded = ProfileFile::load(config, file);
        QVERIFY(!loaded.ok());
        QVERIFY2(loaded.error.contains(line), qPrintable(loaded.error));
        QVERIFY2(loaded.error.startsWith(QLatin1String("The profile was not loaded")),
            qPrintable(loaded.error));
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("kept"));
        // Saves several times, since a file that grew a little with each save is what the refusal
        // prevents.
        for (int save = 0; save < 3; ++save) {
            const ProfileResult saved = ProfileFile::save(config, file);
            QVERIFY(!saved.ok());
            QVERIFY2(saved.error.contains(line), qPrintable(saved.error));
        }
        QCOMPARE(readBytes(file), before);
    }

    // A byte-order mark that begins a line (two files joined) is dropped: the section after it
    // is read, and a save never puts the mark first in the file.
    void aMarkThatBeginsALineIsDropped()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QVERIFY(ProfileFile::load(config, fixture("bom_section.ini")).ok());
        // One key of each of two sections, so that a section lost behind the mark would be
        // noticed.
        const QString problems = checkFields(config, { "edSSID=Office", "cbxUartBaud=115200" });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Load, save over the file, load: the same record; a second save: the same bytes. For every
    // fixture, the broken ones included.
    void saveAndLoadAreStable_data()
    {
        QTest::addColumn<QString>("file");
        // Finds the folder through one fixture known to be in it, then makes a row for each .ini
        // file there. A new fixture is tested without a change here.
        const QDir folder(QFileInfo(fixture("lower_case.ini")).absolutePath());
        for (const QString &name : folder.entryList({ QStringLiteral("*.ini") }, QDir::Files))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void saveAndLoadAreStable()
    {
        QFETCH(QString, file);
        // Passes the bytes and not the path, so the fixture itself is not saved over. An empty
        // answer means that no problem was found.
        const QString problem = profileRoundTripProblem(readBytes(file));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void loadThatFailsChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Nothing creates this file, so opening it must fail.
        QTest::newRow("missing file") << "nothing-here.ini";
        QTest::newRow("a folder") << "a-folder.ini";
    }

    void loadThatFailsChangesNothing()
    {
        QFETCH(QString, name);
        // Made for both rows, though just one uses it; mkpath also succeeds if the folder is
        // already there.
        QDir().mkpath(path(QStringLiteral("a-folder.ini")));
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::edSSID, QStringLiteral("kept"));
        const ProfileResult result = ProfileFile::load(config, path(name));
        QVERIFY(!result.ok());
        // The message gives the path in the form the system shows to its users.
        QVERIFY2(result.error.startsWith(
                     QStringLiteral("Cannot read %1: ").arg(QDir::toNativeSeparators(path(name)))),
            qPrintable(result.error));
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("kept"));
    }

    void backupRefusesBeforeARead()
    {
        ModuleSession session;
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ProfileBackup backup(session, config, settings);
        QVERIFY(!backup.mayRun());
        // Reading the configuration once is what lifts the guard: before it, a save would store a
        // record that never came from a module.
        session.markConfigRead();
        QVERIFY(backup.mayRun());
        // Wrapped so that the characters are compared and not the pointers. The spaces at the end
        // belong to the text.
        QCOMPARE(QLatin1String(ProfileBackup::NotReadText),
            QLatin1String("You have to read the configuration at least once    "));
        QCOMPARE(QLatin1String(ProfileBackup::FileFilter), QLatin1String("Profile ( *.ini )"));
    }

    void backupStoresTheFolders()
    {
        ModuleSession session;
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ProfileBackup backup(session, config, settings);
        // Counts the signal, so that a failed load can be told from one that announces a profile.
        QSignalSpy loaded(&backup, &ProfileBackup::profileLoaded);
        // With nothing stored yet, both folders start at the user's home.
        QCOMPARE(backup.saveFolder(), QDir::homePath());
        QCOMPARE(backup.loadFolder(), QDir::homePath());

        const QString folder = path(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/p.ini");
        config.setText(Field::edSSID, QStringLiteral("mine"));
        QVERIFY(backup.SaveProfile(file).ok());
        // Stored with the separator at the end and without the file name, so "backup/p.ini" is
        // remembered as "backup/".
        QCOMPARE(settings.stored(AppSettings::SaveProfileDir.name).toString(),
            QDir::toNativeSeparators(folder + u'/'));
        QCOMPARE(backup.saveFolder(), QDir::toNativeSeparators(folder + u'/'));
        // The two folders are kept apart: a save must not set the one for loading.
        QVERIFY(!settings.stored(AppSettings::LoadProfileDir.name).isValid());

        // Changes the record after the save, so that "mine" below can come from the file alone.
        config.setText(Field::edSSID, QStringLiteral("changed"));
        QVERIFY(backup.LoadProfile(file).ok());
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("mine"));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(backup.loadFolder(), QDir::toNativeSeparators(folder + u'/'));

        // A failed load still remembers the folder the user went to, and loads nothing.
        QVERIFY(!backup.LoadProfile(path(QStringLiteral("elsewhere/none.ini"))).ok());
        QCOMPARE(loaded.count(), 1);
        // The folder "elsewhere" was not made either; it is remembered from the path alone.
        QCOMPARE(settings.stored(AppSettings::LoadProfileDir.name).toString(),
            QDir::toNativeSeparators(path(QStringLiteral("elsewhere/"))));
    }
};

QTEST_GUILESS_MAIN(TstProfileFile)
#include "tst_profilefile.moc"

// What the profile dialogs offer: the file name proposed for a save (the module's ID, its MAC and
// the day, one plain file name whatever the module's ID holds) and the list of recent files
// (newest first, each once however spelled, bounded, kept in the settings).
#include "common/appsettings.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/profilebackup.h"
#include "config/profilename.h"
#include "config/recentprofiles.h"
#include "memorysettings.h"

#include <QDir>
#include <QTest>

using namespace zel;

// Exercises two separate pieces: the name built from a module ID, a MAC and a day, and the list of
// recent files. The names come from a table of inputs with the day fixed, and each expected name
// is spelled out or built in full, so a changed separator, order or date format fails. One more
// case goes through ProfileBackup, to show which fields feed that name. The list tests each start
// from their own in-memory settings, and open a second list over the same store to see what was
// really kept.
class TstProfileNames : public QObject
{
    Q_OBJECT

private slots:
    void proposedName_data()
    {
        QTest::addColumn<QString>("moduleId");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("name");
        QTest::newRow("ID and MAC") << "Bench-7"
                                    << "ACCF23112233"
                                    << "Bench-7_ACCF23112233_2025-01-04.ini";
        // Colons go and letters are raised, so both spellings of a MAC give the same file name.
        QTest::newRow("MAC with colons") << "Bench-7"
                                         << "ac:cf:23:11:22:33"
                                         << "Bench-7_ACCF23112233_2025-01-04.ini";
        // A missing part takes its "_" with it, so the name does not start with a separator.
        QTest::newRow("no ID") << ""
                               << "ACCF23112233"
                               << "ACCF23112233_2025-01-04.ini";
        // Eight digits are no whole MAC of twelve; it is left out altogether rather than put in
        // shortened.
        QTest::newRow("no MAC, a broken one") << "Hall"
                                              << "ACCF2311"
                                              << "Hall_2025-01-04.ini";
        // The word "profile" stands in only when neither part is left; the day alone would not say
        // what the file is.
        QTest::newRow("nothing known") << ""
                                       << ""
                                       << "profile_2025-01-04.ini";
        // A run of unusable characters becomes one "_": " / " between "2" and "left" gives a
        // single one, and the signs and blanks at either end give none.
        QTest::newRow("blanks and signs") << "  Hall 2 / left?*  "
                                          << ""
                                          << "Hall_2_left_2025-01-04.ini";
        // The leading "../../" disappears and the inner "/" turns into "_", so the name cannot
        // lead out of the chosen folder.
        QTest::newRow("a path") << "../../etc/passwd"
                                << ""
                                << "etc_passwd_2025-01-04.ini";
        QTest::newRow("backslashes and a drive") << "C:\\Windows\\x"
                                                 << ""
                                                 << "C_Windows_x_2025-01-04.ini";
        // An ID of nothing but dots counts as no ID, so the MAC comes first, as in the "no ID"
        // row.
        QTest::newRow("dots") << "..."
                              << "ACCF23112233"
                              << "ACCF23112233_2025-01-04.ini";
        QTest::newRow("inner dot kept") << "v1.2"
                                        << ""
                                        << "v1.2_2025-01-04.ini";
        QTest::newRow("letters of the language") << "Łódź"
                                                 << ""
                                                 << "Łódź_2025-01-04.ini";
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << ""
                                            << "a_b_c_2025-01-04.ini";
        // The limit applies to the ID alone; the day and the extension come on top. The row needs
        // MaxPartLength to be no more than 60, or it would expect more letters than it puts in.
        QTest::newRow("long ID cut")
            << QString(60, u'x') << ""
            << QString(ProfileName::MaxPartLength, u'x') + QStringLiteral("_2025-01-04.ini");
    }

    void proposedName()
    {
        QFETCH(QString, moduleId);
        QFETCH(QString, mac);
        QFETCH(QString, name);
        // The day is handed in, so the result does not hang on the date of the test run.
        QCOMPARE(ProfileName::proposed(moduleId, mac, QDate(2025, 1, 4)), name);
    }

    // The record's ID and STA MAC, as the tabs show them.
    void proposedFromTheTabs()
    {
        ModuleSession session;
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ProfileBackup backup(session, config, settings);
        config.setText(Field::edModuleID, QStringLiteral("Bench 7"));
        config.setText(Field::edWSMAC, QStringLiteral("ACCF23112233"));
        // A different AP MAC is set on purpose: were it taken instead of the STA one, the name
        // below would not match.
        config.setText(Field::edAPMAC, QStringLiteral("ACCF23FFFFFF"));
        QCOMPARE(backup.proposedFileName(QDate(2031, 12, 24)),
            QStringLiteral("Bench_7_ACCF23112233_2031-12-24.ini"));
    }

    void recentFilesNewestFirstEachOnce()
    {
        test::MemorySettings settings;
        RecentProfiles recent(settings);
        QVERIFY(recent.files().isEmpty());
        // The list gives its paths with the platform's separators, so the expected ones are
        // converted too; on Windows they hold backslashes.
        const QString a = QDir::toNativeSeparators(QStringLiteral("/tmp/p/a.ini"));
        const QString b = QDir::toNativeSeparators(QStringLiteral("/tmp/p/b.ini"));
        recent.add(QStringLiteral("/tmp/p/a.ini"));
        recent.add(QStringLiteral("/tmp/p/b.ini"));
        QCOMPARE(recent.files(), (QStringList { b, a }));
        // The same file spelled otherwise moves to the front.
        recent.add(QStringLiteral("/tmp/p/../p/./a.ini"));
        // Still two entries: the odd spelling was reduced to the known path, not added as a third.
        QCOMPARE(recent.files(), (QStringList { a, b }));
        recent.remove(QStringLiteral("/tmp/p/b.ini"));
        QCOMPARE(recent.files(), (QStringList { a }));
        // Kept in the settings: another list over the same store sees it.
        QCOMPARE(RecentProfiles(settings).files(), (QStringList { a }));
        recent.clear();
        // Read through a new list, so this shows that clearing reached the store and not just the
        // object in memory.
        QVERIFY(RecentProfiles(settings).files().isEmpty());
    }

    void recentFilesAreBounded()
    {
        test::MemorySettings settings;
        RecentProfiles recent(settings);
        // Three more files than fit, numbered from 0 to MaxEntries + 2: the oldest three, 0 to 2,
        // must drop out, which leaves 3 as the last entry and MaxEntries + 2 as the first.
        for (int i = 0; i < RecentProfiles::MaxEntries + 3; ++i)
            recent.add(QStringLiteral("/tmp/p/%1.ini").arg(i));
        const QStringList files = recent.files();
        QCOMPARE(files.size(), RecentProfiles::MaxEntries);
        QVERIFY(
            files.first().endsWith(QStringLiteral("%1.ini").arg(RecentProfiles::MaxEntries + 2)));
        QVERIFY(files.last().endsWith(QStringLiteral("3.ini")));
    }

    // A stored value that is not the list the program writes gives no files rather than junk.
    void malformedSettingGivesNoFiles_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "/tmp/a.ini";
        QTest::newRow("an object") << "{\"a\":1}";
        // This one is a proper JSON array, so its entries are what fails: a number, a null and an
        // empty text each yield no file.
        QTest::newRow("not texts") << "[1, null, \"\"]";
    }

    void malformedSettingGivesNoFiles()
    {
        QFETCH(QString, stored);
        test::MemorySettings settings;
        // Written straight under the key, since add() would store a well-formed list.
        settings.write(AppSettings::RecentProfiles, stored);
        QVERIFY(RecentProfiles(settings).files().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstProfileNames)
#include "tst_profilenames.moc"

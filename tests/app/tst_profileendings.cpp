// How a profile save or load ends in the main window: the name the save dialog proposes (the
// module's ID, MAC and the day), "Recent" beside Load with the files saved and loaded of late,
// and the line each save and load leaves in the status bar (none for a cancelled dialog).
#include "config/profilefile.h"
#include "profilesfixture.h"

#include <QDate>
#include <QDir>
#include <QFile>

using namespace zel;

class TstProfileEndings : public test::ProfilesFixture
{
    Q_OBJECT

private slots:
    void init() { installPresenters(); }
    void cleanup() { removePresenters(); }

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
    void recentFilesOffered()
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
};

QTEST_MAIN(TstProfileEndings)
#include "tst_profileendings.moc"

// A profile of a module read over a real pseudo-terminal: saved from the "Tools / settings" tab,
// the tabs edited, the profile loaded back, and the tabs show the module's values again.
#include "app/filedialogs.h"
#include "app/tform1.h"
#include "app/uihelpers.h"
#include "changelistanswers.h"
#include "config/moduleconfig.h"
#include "controltext.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "serialread.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;

class TstProfileE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    // Milliseconds for each single wait, not for the whole test.
    static constexpr int Patience = 60000;

private slots:
    void cleanup()
    {
        // Both presenters capture local variables of the test by reference, so they must not
        // outlive it. Qt Test calls this after each test function, also after one that failed or
        // returned early.
        setFileDialogPresenter({});
        setMessagePresenter({});
    }

    void savedProfileBringsTheModuleBack()
    {
        ModuleState state = customState();
        // Letters outside ASCII, so the names must survive the state file, the serial line and the
        // profile unchanged.
        state.staSsid = QStringLiteral("Żółta łódź");
        state.apSsid = QStringLiteral("Biuro-Kraków");
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        QVERIFY(state.saveFile(stateFile));
        test::ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyZEL1")));
        QVERIFY(sim.start({ QStringLiteral("--state"), stateFile }));

        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        test::readOverSerial(w, sim.linkPath(), Patience);
        // A failed check inside the helper ends only the helper; without this return the test
        // would go on with a window that has read nothing.
        if (QTest::currentTestFailed())
            return;
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PC"));

        QList<MessageRequest> messages;
        // Answers at once, so no modal box can block the test, and keeps each request for the
        // check after loading.
        setMessagePresenter([&](const MessageRequest &r) {
            messages << r;
            return QMessageBox::Ok;
        });
        const QString profile = QDir(m_env.path()).filePath(QStringLiteral("module.ini"));
        // Saving and loading both get this one path, so the load reads exactly the file that the
        // save wrote.
        setFileDialogPresenter([&](const FileDialogRequest &) { return profile; });
        tabs->setCurrentIndex(TForm1::TabTools);
        w.findChild<QPushButton *>(QStringLiteral("BitBtn7"))->click();
        QVERIFY(QFile::exists(profile));

        // The user changes the tabs...
        tabs->setCurrentIndex(TForm1::TabSta);
        auto *ssid = w.findChild<QLineEdit *>(QStringLiteral("edSSID"));
        ssid->selectAll();
        // Typed key by key after selecting all, so the old text is replaced through the widget's
        // own input handling; the next line checks that the edit reached the configuration.
        QTest::keyClicks(ssid, QStringLiteral("other"));
        QCOMPARE(w.config().text(Field::edSSID), QStringLiteral("other"));
        // These go straight into the configuration rather than through the controls. The last one
        // empties a value, so the load must also fill a blank setting.
        w.config().setText(Field::cbxWorkMode, QStringLiteral("AP"));
        w.config().setText(Field::edIPadr, QStringLiteral("10.0.0.1"));
        w.config().setText(Field::cbxUartBaud, QStringLiteral("600"));
        w.config().setText(Field::edAPssid, QString());

        // ...and loads the profile back, shown first what it changes.
        test::ChangeListAnswers lists;
        tabs->setCurrentIndex(TForm1::TabTools);
        w.findChild<QPushButton *>(QStringLiteral("BitBtn8"))->click();
        // The list was installed before the save, so zero covers saving and loading alike.
        QCOMPARE(messages.size(), 0);
        QCOMPARE(lists.requests.size(), 1);
        QStringList changed;
        for (const ChangeListRow &row : lists.requests.first().rows)
            changed << row.setting;
        // Checks for three of the edited settings only, so further rows in the list do not fail
        // the test.
        QVERIFY2(changed.contains(QStringLiteral("STA SSID"))
                && changed.contains(QStringLiteral("Baud rate"))
                && changed.contains(QStringLiteral("AP SSID")),
            qPrintable(changed.join(u'|')));
        tabs->setCurrentIndex(TForm1::TabSta);
        const QStringList mismatches = test::configMismatches(w, expectationsFor(state));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
        // The line edit found before the load is read again, with the name spelled out here
        // instead of taken from the expectations.
        QCOMPARE(ssid->text(), QStringLiteral("Żółta łódź"));
    }
};

QTEST_MAIN(TstProfileE2e)
#include "tst_profile_e2e.moc"

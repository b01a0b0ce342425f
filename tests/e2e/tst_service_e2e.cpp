// The service bench end to end: the program's own password option, then the service window
// driving the main window against zelwifi-modsim on a pseudo-terminal, in real time.
#include "app/servicegate.h"
#include "app/tform1.h"
#include "changelistanswers.h"
#include "common/appsettings.h"
#include "common/passwordverifier.h"
#include "common/settingsstore.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "messageboxcatcher.h"
#include "modsimprocess.h"
#include "modulestate.h"
#include "sequencewait.h"
#include "testenvironment.h"
#include "windows/tfrmprogressbar.h"
#include "windows/tfrmservice.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace zel;

namespace {

constexpr int Patience = 120000;
const QString Password = QStringLiteral("bench password");

} // namespace

class TstServiceE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    static void click(TfrmService *service, const char *name)
    {
        service->findChild<QPushButton *>(QLatin1String(name))->click();
    }

private slots:
    // Whoever installs the program sets the password on the command line; the settings then
    // hold a verifier of it, never the password.
    void passwordOptionStoresAVerifier_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::newRow("twice the same") << (Password + "\n" + Password + "\n").toUtf8() << 0;
        QTest::newRow("two different") << QByteArray("one\ntwo\n") << 1;
        QTest::newRow("empty") << QByteArray("\n\n") << 1;
        QTest::newRow("no input") << QByteArray() << 1;
    }

    void passwordOptionStoresAVerifier()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        m_env.clearSettings();
        // A settings file that others may read, as older versions made it.
        const QString store = settingsLocation(AppSettings::keyPath());
        const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(store, readable));
        QProcess program;
        program.start(test::binaryPath(QStringLiteral("zelwifi-config")),
            { QStringLiteral("--set-service-password") });
        QVERIFY(program.waitForStarted());
        program.write(input);
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), status);
        const QString verifier = AppSettings::ServicePassword.read();
        QCOMPARE(!verifier.isEmpty(), status == 0);
        // The verifier makes the file the owner's only.
        const auto mode = QFile::permissions(store) & (readable | QFileDevice::WriteOther);
        QCOMPARE(mode, status == 0 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : readable);
        if (status != 0)
            return;
        QVERIFY(verifier.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(PasswordVerifier::matches(verifier, Password));
        QFile stored(settingsLocation(AppSettings::keyPath()));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray text = stored.readAll();
        QVERIFY(!text.contains(Password.toUtf8()));
        QVERIFY(!program.readAllStandardError().contains(Password.toUtf8()));
    }

    // Unlock, read, write the service station profile, load the default profile, write the
    // three groups, store them as factory defaults; a factory reset then returns to them.
    void serviceBench()
    {
        AppSettings::ServicePassword.write(PasswordVerifier::make(Password));
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        QVERIFY(ModuleState::factoryDefaults().saveFile(stateFile));
        test::ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyZEL1")));
        QVERIFY(sim.start({ QStringLiteral("--state"), stateFile, QStringLiteral("--save-state"),
            QStringLiteral("--delay"), QStringLiteral("20") }));
        MessageBoxCatcher boxes;
        test::ChangeListAnswers lists;
        ServiceGate::setPasswordPrompt([](QWidget *) { return std::optional<QString>(Password); });

        TForm1 w;
        w.show();
        w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(sim.linkPath());
        QTest::mousePress(w.findChild<QLabel *>(QStringLiteral("Label68")), Qt::RightButton,
            Qt::ControlModifier | Qt::AltModifier);
        ServiceGate::setPasswordPrompt({});
        TfrmService *service = w.serviceGate()->serviceWindow();
        QVERIFY(service);

        click(service, "Button3"); // the port is closed: START, AT mode, then the read
        QTRY_VERIFY_WITH_TIMEOUT(w.link().session().ConfigReadOnce(), Patience);
        QVERIFY(test::sequenceEnded(w, Patience));
        click(service, "Button2");
        QVERIFY(w.link().session().WriteMode());
        QVERIFY(test::sequenceEnded(w, Patience));
        click(service, "BitBtn7");
        QCOMPARE(w.currentTab(), int(TForm1::TabSta));
        for (const char *group : { "Button6", "Button7", "Button8" }) {
            click(service, group);
            QVERIFY2(test::sequenceEnded(w, Patience), group);
        }
        // It asks first, saying what will happen.
        boxes.questionAnswer = QMessageBox::Yes;
        click(service, "Button9");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
        QVERIFY(boxes.texts().first().startsWith(
            QStringLiteral("The module's present configuration becomes what a factory reset")));
        boxes.clear();

        // Changed afterwards, then reset: the module restarts into the stored defaults, as the
        // next service read (which brings it back into AT mode first) shows.
        QTest::qWait(1000);
        w.link().sendDirect(QStringLiteral("AT+WAP=11BGN,OTHER,CH6"), QString(), true);
        QTest::qWait(1000);
        click(service, "Button3");
        QVERIFY(test::sequenceEnded(w, Patience));
        QCOMPARE(w.config().text(Field::edAPssid), QStringLiteral("OTHER"));
        w.core().restoreFactoryDefaults();
        QTest::qWait(2000); // the module is deaf while it restarts, then in transparent mode
        click(service, "BitBtn6"); // 8b "at mode"
        QTest::qWait(3000);
        click(service, "Button3");
        QTRY_VERIFY_WITH_TIMEOUT(w.link().session().ReadStep() > 0, Patience);
        QVERIFY(test::sequenceEnded(w, Patience));
        QCOMPARE(w.config().text(Field::edAPssid), QStringLiteral("VORAN-WIFI232-T"));
        QCOMPARE(w.config().text(Field::cbxWorkMode), QStringLiteral("AP"));
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));

        sim.stop();
        std::optional<ModuleState> saved = ModuleState::loadFile(stateFile);
        QVERIFY(saved);
        QCOMPARE(saved->staSsid, QStringLiteral("VORAN-WIFI232"));
        QCOMPARE(saved->apSsid, QStringLiteral("VORAN-WIFI232-T"));
        QCOMPARE(saved->workMode, QStringLiteral("AP"));
        QCOMPARE(saved->webUser, QStringLiteral("admin"));
    }
};

QTEST_MAIN(TstServiceE2e)
#include "tst_service_e2e.moc"

// The service mode from the main window, in virtual time against the in-process simulated
// module: the hidden gesture, the password, the service window's steps and what they do to the
// main window and the module.
#include "app/servicegate.h"
#include "app/terminalpage.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "app/tvxformstorage.h"
#include "app/uihelpers.h"
#include "common/appsettings.h"
#include "common/passwordverifier.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "link/servicesteps.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"
#include "testenvironment.h"
#include "windowrig.h"
#include "windows/tfrmservice.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// Opens the service window with the mouse gesture, presses its buttons and compares what the
// simulated module received and holds with the main window's tabs, record and session. The
// password prompt and the message boxes are replaced for the whole class by functions that answer
// from m_entries and m_questionAnswer and note each call; init() resets these before each row. A
// test builds a Rig, then calls unlock() before it looks up a service widget, as there is no
// service window until then. The link runs on virtual time, so a test has to advance it after a
// click before it looks for bytes or answers.
const QString RightPassword = QStringLiteral("bench-7 Ä");

} // namespace

class TstServiceMode : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    // Made once in initTestCase(), since an Argon2 hash is costly by design, and written to the
    // settings again before each row.
    QString m_verifier;
    // An entry without a value means the box was cancelled; an empty string means it was accepted
    // with nothing typed.
    QList<std::optional<QString>> m_entries; // what the password box answers, in turn
    int m_asked = 0;
    QList<MessageRequest> m_messages;
    // What the questions before a restart or a reset are answered.
    QMessageBox::StandardButton m_questionAnswer = QMessageBox::Yes;

    // Asks the gate for the service window at each use instead of keeping a pointer, because a
    // repeated gesture replaces the window and deletes the old one.
    struct Rig : test::WindowRig
    {
        ModuleSession &session() { return window.link().session(); }
        ServiceGate &gate() { return *window.serviceGate(); }
        TfrmService *service() { return gate().serviceWindow(); }
        template<typename T> T *serviceChild(const char *name)
        {
            return service()->findChild<T *>(QString::fromLatin1(name));
        }
        // click() runs the button's action without the window having to be in front, but does
        // nothing on a disabled button.
        void click(const char *button) { serviceChild<QPushButton>(button)->click(); }
        QLabel *maker() { return child<QLabel>("Label68"); }
        // The running read or write has walked its list.
        bool sequenceDone(Millis limit = std::chrono::seconds(60))
        {
            // Step 0 also holds before a sequence has begun, so this would return true at once if
            // called too early. Callers first make sure that the read or write is under way or has
            // got far enough.
            return advanceUntil([&] { return session().ReadStep() == 0; }, limit);
        }
        // In AT mode, configuration read once through the service window.
        void readThroughServiceWindow()
        {
            click("Button3");
            // The first wait sees the configuration arrive, the second lets the sequence run to
            // its end, so that a following write does not meet a read still in progress.
            QVERIFY(advanceUntil([&] { return session().ConfigReadOnce(); }, 60s));
            QVERIFY(sequenceDone());
        }
    };

    // The gesture with the right password: the service window is open.
    void unlock(Rig &rig)
    {
        // Replaces whatever was queued, so the gesture below gets exactly this answer.
        m_entries = { RightPassword };
        QTest::mousePress(rig.maker(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(rig.service());
    }

private slots:
    void initTestCase()
    {
        m_verifier = PasswordVerifier::make(RightPassword);
        // Checks that the stored form is an Argon2id hash in its usual text form and not the
        // password itself.
        QVERIFY(m_verifier.startsWith(QLatin1String("$argon2id$")));
        // The prompt belongs to the class ServiceGate, not to one window, so it serves every Rig.
        // With nothing queued it answers as a cancelled box would.
        ServiceGate::setPasswordPrompt([this](QWidget *) {
            ++m_asked;
            return m_entries.isEmpty() ? std::nullopt : m_entries.takeFirst();
        });
        setMessagePresenter([this](const MessageRequest &request) {
            m_messages << request;
            // A request that offers Yes is a question and gets the answer the test chose; the
            // others are notices and are answered with OK.
            if (request.buttons.testFlag(QMessageBox::Yes))
                return m_questionAnswer;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // Both functions capture this object, so they are taken out before it goes away.
        ServiceGate::setPasswordPrompt({});
        setMessagePresenter({});
    }

    void init()
    {
        // Clearing comes first because it removes the password as well; the next line puts it
        // back. It also drops what fieldsAreKept() stored, so other tests see the default fields.
        m_env.clearSettings();
        AppSettings::ServicePassword.write(m_verifier);
        m_entries.clear();
        m_asked = 0;
        m_messages.clear();
        m_questionAnswer = QMessageBox::Yes;
    }

    void gesture_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("asks");
        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("right, Ctrl+Alt") << Qt::RightButton << ctrlAlt << true;
        // Shift held as well does not spoil the gesture: Ctrl and Alt have to be down, but they
        // need not be the only modifiers.
        QTest::newRow("right, Ctrl+Alt+Shift")
            << Qt::RightButton << (ctrlAlt | Qt::ShiftModifier) << true;
        QTest::newRow("left, Ctrl+Alt") << Qt::LeftButton << ctrlAlt << false;
        QTest::newRow("middle, Ctrl+Alt") << Qt::MiddleButton << ctrlAlt << false;
        // A single modifier has the enumerator's type, while the column holds the flags type. The
        // data must match the column exactly, hence the conversion.
        QTest::newRow("right, Ctrl")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("right, Alt")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("right alone") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    }

    void gesture()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, asks);
        Rig rig;
        // The right password is queued in every row. Where no window opens, the gesture is
        // therefore the cause and not the entry.
        m_entries = { RightPassword };
        QTest::mousePress(rig.maker(), button, modifiers);
        QCOMPARE(m_asked, asks ? 1 : 0);
        QCOMPARE(rig.service() != nullptr, asks);
        QCOMPARE(rig.session().ServiceMode(), asks);
        if (asks)
            QCOMPARE(rig.window.currentTab(), int(TForm1::TabTerminal));
        QVERIFY(m_messages.isEmpty());
    }

    void wrongEntryOpensNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("entry");
        // Differs from the right password only in the last letter, A for Ä, so a comparison that
        // dropped accents would let it through.
        QTest::newRow("wrong") << std::optional<QString>(QStringLiteral("bench-7 A"));
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("cancelled") << std::optional<QString>();
    }

    void wrongEntryOpensNothing()
    {
        QFETCH(std::optional<QString>, entry);
        Rig rig;
        // Set beforehand, so that the check below shows a failed entry ending the service mode and
        // not merely failing to start it.
        rig.session().setServiceMode(true);
        m_entries = { entry };
        QTest::mousePress(rig.maker(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_asked, 1);
        QVERIFY(!rig.service());
        QVERIFY(!rig.session().ServiceMode());
        QVERIFY(m_messages.isEmpty());
        // The UDP tab is in front, not the terminal that a right entry brings up.
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabUdp));
    }

    void withoutAVerifierTheBoxIsNotOffered_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << QString();
        // A setting of blanks alone counts as no password at all.
        QTest::newRow("blanks") << QStringLiteral("  ");
    }

    void withoutAVerifierTheBoxIsNotOffered()
    {
        QFETCH(QString, stored);
        // Overwrites the hash that init() has just stored. The window is built afterwards, so it
        // never sees the old one.
        AppSettings::ServicePassword.write(stored);
        Rig rig;
        // This entry has to stay unused: an empty password must not be matched against an empty
        // setting, and the count of prompts below remains 0.
        m_entries = { QString() };
        QTest::mousePress(rig.maker(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_asked, 0);
        QVERIFY(!rig.service());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QLatin1String(ServiceGate::NotSetUpText));
        QVERIFY(m_messages[0].text.contains(QLatin1String("--set-service-password")));
    }

    // The real box: every character shows as "*", and it offers "OK" and "Cancel".
    void passwordBoxMasksItsEntry()
    {
        QWidget parent;
        // The starting values differ from the expected ones, so the comparisons fail if the timer
        // never finds the box.
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString shown = QStringLiteral("never typed");
        QString cancelText;
        // Looks at the box while it is up, then answers it (whatever it found).
        QTimer::singleShot(0, this, [&] {
            // Runs inside the box's own event loop, because askPassword() does not return while
            // the box is open. The timer therefore has to be set before the call.
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (auto *edit = box->findChild<QLineEdit *>()) {
                echo = edit->echoMode();
                QTest::keyClicks(edit, QStringLiteral("typed"));
                shown = edit->displayText();
            }
            cancelText = box->cancelButtonText();
            // Placed outside the check for the line edit, so the box is answered even when no edit
            // was found. Otherwise the call would never return.
            box->accept();
        });
        // Called directly, so the prompt put in place by initTestCase() is not used.
        const std::optional<QString> entry = ServiceGate::askPassword(&parent);
        QCOMPARE(echo, QLineEdit::Password);
        // Five letters typed, five stars shown.
        QCOMPARE(shown, QStringLiteral("*****"));
        QCOMPARE(cancelText, QStringLiteral("Cancel"));
        QCOMPARE(entry, std::optional<QString>(QStringLiteral("typed")));

        // The second box is closed without an answer. The result has no value, which callers can
        // tell apart from an empty entry.
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        QCOMPARE(ServiceGate::askPassword(&parent), std::optional<QString>());
    }

    void serviceWindow()
    {
        Rig rig;
        unlock(rig);
        TfrmService *service = rig.service();
        QCOMPARE(service->windowTitle(), QStringLiteral("ZEL-WIFI Service mode"));
        QCOMPARE(service->size(), TfrmService::ClientSize);
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(service->minimumSize(), service->maximumSize());
        QVERIFY(!service->parentWidget());
        // Without this attribute the window does not count as one that keeps the application
        // running, so it cannot hold the program open after the main window has closed.
        QVERIFY(!service->testAttribute(Qt::WA_QuitOnClose));
        // Assistive technology lists it among the windows, titled.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(service);
        QCOMPARE(spoken->role(), QAccessible::Window);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("ZEL-WIFI Service mode"));
        QVERIFY(service->findChild<TVxFormStorage *>());
        // The settings were cleared in init(), so the fields show their defaults here.
        QCOMPARE(rig.serviceChild<QLineEdit>("edSSID")->text(), QStringLiteral("VORAN"));
        QCOMPARE(rig.serviceChild<QLineEdit>("edSSID")->maxLength(), 32);
        QVERIFY(rig.serviceChild<QLineEdit>("edSSID")->font().bold());
        QCOMPARE(rig.serviceChild<QLineEdit>("edSTApass")->text(), QStringLiteral("3C9E3C9E3C"));
        QCOMPARE(rig.serviceChild<QLineEdit>("edUpgradeIP")->maxLength(), 32);
        QVERIFY(rig.serviceChild<QLineEdit>("edUpgradeIP")->text().endsWith(u'/'));
        // The label and button texts are compared to the letter, punctuation and spelling
        // included, so a change of wording in the window has to be made here too.
        QCOMPARE(rig.serviceChild<QLabel>("lbFirmwareDate1")->text(), "Date & Time must be:");
        QCOMPARE(rig.serviceChild<QLabel>("lbFirmwareDate2")->text(), "May 19 2015 09:03:51)");
        QCOMPARE(rig.serviceChild<QPushButton>("Button9")->text(), "SET AS FACTROY DEFAULTS");
        QCOMPARE(rig.serviceChild<QLabel>("lbStep1")->palette().color(QPalette::WindowText),
            QColor(0, 128, 128));
        QCOMPARE(rig.serviceChild<QLabel>("lbStep3")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
    }

    // The profile and the firmware server are the user's settings, kept as they are typed.
    void fieldsAreKept()
    {
        Rig rig;
        unlock(rig);
        auto *ssid = rig.serviceChild<QLineEdit>("edSSID");
        ssid->clear();
        // Sent as key events because typing is what gets stored; reopeningGivesAFreshWindow()
        // shows that text put in with setText() is not.
        QTest::keyClicks(ssid, QStringLiteral("BENCH"));
        auto *server = rig.serviceChild<QLineEdit>("edUpgradeIP");
        server->clear();
        QTest::keyClicks(server, QStringLiteral("http://10.0.0.2/fw/"));
        // Read while the window is still open: the value is stored with the typing, not on
        // closing.
        QCOMPARE(AppSettings::ServiceStaSsid.read(), QStringLiteral("BENCH"));
        rig.service()->close();
        unlock(rig);
        // Looked up again, since the pointers taken above belong to the window that was closed.
        QCOMPARE(rig.serviceChild<QLineEdit>("edSSID")->text(), QStringLiteral("BENCH"));
        QCOMPARE(rig.serviceChild<QLineEdit>("edUpgradeIP")->text(), "http://10.0.0.2/fw/");
    }

    void reopeningGivesAFreshWindow()
    {
        Rig rig;
        unlock(rig);
        // The QPointer turns null when the window is deleted, which a plain pointer could not
        // show.
        QPointer<TfrmService> first = rig.service();
        rig.serviceChild<QLineEdit>("edSSID")->setText(QStringLiteral("not kept"));
        // Another tab is brought to the front so that the later check proves that the gesture
        // returns to the terminal.
        rig.window.showTab(TForm1::TabSta);
        unlock(rig);
        // The old window is gone as soon as the second gesture returns, without waiting for
        // events.
        QVERIFY(!first);
        QVERIFY(rig.service());
        QCOMPARE(rig.serviceChild<QLineEdit>("edSSID")->text(), QStringLiteral("VORAN"));
        QVERIFY(rig.session().ServiceMode());
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabTerminal));
        // Counts the service windows among all top-level widgets, so that one left hidden would be
        // found too.
        int open = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            open += qobject_cast<TfrmService *>(top) ? 1 : 0;
        QCOMPARE(open, 1);
    }

    void closingEndsTheServiceMode()
    {
        Rig rig;
        unlock(rig);
        QPointer<TfrmService> service = rig.service();
        QVERIFY(service->close());
        // The mode ends within close() itself, while the window is deleted later, when events are
        // processed. That is why only the next check waits.
        QVERIFY(!rig.session().ServiceMode());
        QTRY_VERIFY(!service);
        QVERIFY(!rig.gate().serviceWindow());
    }

    // A module that never answers: the read waits 41 ticks of 500 ms, then gives up silently;
    // a second read waits as long again.
    void readWaitsForAtMode()
    {
        Rig rig;
        // Set before the first click, so that not even the first request for AT mode gets an
        // answer.
        rig.module.setSilent(true);
        unlock(rig);
        ServiceSteps &steps = rig.service()->steps();
        rig.click("Button3");
        QVERIFY(rig.port->Active());
        int escapes = 0;
        // Each round begins just after a click on "Read Config": the first was made above, the
        // second is made at the end of round 0. A tick count of 0 therefore shows that the wait
        // started afresh.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(steps.waitingForAtMode());
            QCOMPARE(steps.AtModeWaitTicks(), 0);
            // 40 ticks of 500 ms are 20 s, and the wait is still on. The next tick, at 20.5 s, is
            // the 41st and ends it.
            rig.time.advanceBy(ServiceSteps::AtModeWaitInterval * 40);
            QCOMPARE(steps.AtModeWaitTicks(), 40);
            QVERIFY(steps.waitingForAtMode());
            rig.time.advanceBy(ServiceSteps::AtModeWaitInterval);
            QCOMPARE(steps.AtModeWaitTicks(), 41);
            QVERIFY(!steps.waitingForAtMode());
            QCOMPARE(rig.session().ReadStep(), 0);
            QVERIFY(m_messages.isEmpty());
            // The port stays open: the second read asks for AT mode again rather than pressing
            // START, which would close it.
            QVERIFY(rig.port->Active());
            // Counted over everything received so far, so the number has to grow in each round.
            // That proves a new request was sent and not just a new wait begun.
            QVERIFY(int(rig.received().count(QStringLiteral("+++"))) > escapes);
            escapes = int(rig.received().count(QStringLiteral("+++")));
            if (round == 0)
                rig.click("Button3");
        }
    }

    // From a closed port: START, then the read as soon as the module is in AT mode; its answers
    // are shown in the terminal while the service mode lasts, and hidden again once the window
    // has closed.
    void readStartsTheLinkAndShowsTheAnswers()
    {
        Rig rig;
        unlock(rig);
        // Leaves the terminal, which unlock() had brought up, so that the click is seen to return
        // to it.
        rig.window.showTab(TForm1::TabUdp);
        rig.click("Button3");
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabTerminal));
        // Step 0 means that no read is running. The link has to be started and AT mode reached
        // before the number can rise.
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() > 0; }));
        QVERIFY(rig.session().ServiceMode());
        QVERIFY(!rig.service()->steps().waitingForAtMode());
        // Some steps are let through so that answers have come in; the log must then hold one of
        // them.
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() >= 8; }));
        QVERIFY(rig.log().contains(QStringLiteral("+ok=AP")));
        rig.service()->close();
        // The size of the log at closing is the mark. The read runs on to its end, so answers
        // still arrive, but none may be added to the terminal.
        const qsizetype shown = rig.log().size();
        QVERIFY(rig.advanceUntil([&] { return rig.session().ConfigReadOnce(); }, 30s));
        QCOMPARE(rig.log().size(), shown);
    }

    // A wrong password given with the window open ends the service mode; "Read Config" in that
    // window starts it again, so that the read's answers show in the terminal.
    void readConfigAfterAWrongPassword_data()
    {
        QTest::addColumn<bool>("atMode");
        QTest::newRow("in AT mode") << true;
        QTest::newRow("port closed") << false;
    }

    void readConfigAfterAWrongPassword()
    {
        QFETCH(bool, atMode);
        Rig rig;
        if (atMode)
            rig.startInAtMode();
        unlock(rig);
        m_entries = { QStringLiteral("wrong") };
        QTest::mousePress(rig.maker(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        // The wrong entry ends the mode but leaves the window open, which makes the click below
        // possible.
        QVERIFY(rig.service());
        QVERIFY(!rig.session().ServiceMode());
        rig.click("Button3");
        // The limit also has to cover the row with the closed port, where the link must start
        // before the read can.
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() > 0; }, 30s));
        QVERIFY(rig.session().ServiceMode());
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() >= 8; }));
        QVERIFY(rig.log().contains(QStringLiteral("+ok=AP")));
    }

    void serviceCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sent");
        // The tab expected in front afterwards; -1 means that the step leaves the tab alone.
        QTest::addColumn<int>("tab");
        // The address is the default of the window's field, sent after the command and ended by a
        // carriage return.
        QTest::newRow("up cfg") << "Button1"
                                << "AT+UPURL=http://192.168.1.100/\r" << -1;
        QTest::newRow("up start") << "Button4"
                                  << "AT+UPST\r" << -1;
        QTest::newRow("check firmware") << "BitBtn8"
                                        << "AT+CUSTOMER\r" << int(TForm1::TabTerminal);
        QTest::newRow("factory defaults") << "Button9"
                                          << "AT+CFGTF\r" << -1;
        QTest::newRow("restart 2a") << "BitBtn1"
                                    << "AT+Z\r" << int(TForm1::TabTerminal);
        QTest::newRow("restart 8a") << "BitBtn3"
                                    << "AT+Z\r" << int(TForm1::TabTerminal);
        // The escape to AT mode is sent bare, without the carriage return that ends the commands
        // above.
        QTest::newRow("at mode") << "BitBtn9"
                                 << "+++" << int(TForm1::TabTerminal);
        QTest::newRow("at mode 3d") << "BitBtn5"
                                    << "+++" << int(TForm1::TabTerminal);
    }

    void serviceCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, sent);
        QFETCH(int, tab);
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        // A tab that no step here brings up, so that both a change and the lack of one can be
        // seen.
        rig.window.showTab(TForm1::TabCommon);
        const qsizetype before = rig.received().size();
        rig.click(button.toLatin1().constData());
        // Lets virtual time pass so that the queued bytes go out. Steps that ask first are
        // answered with Yes, the value set by init().
        rig.time.advanceBy(600ms);
        // Only as many characters as expected are compared, starting from the mark, so what the
        // link sends afterwards does not matter.
        QCOMPARE(rig.received().mid(before, sent.size()), sent);
        QCOMPARE(rig.window.currentTab(), tab < 0 ? int(TForm1::TabCommon) : tab);
    }

    // The steps that restart or reset the module ask first, saying what will happen, with "No"
    // the default; "No" sends nothing.
    void restartingStepsAskFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("restart") << "BitBtn2"
                                 << "Restart the module";
        QTest::newRow("factory defaults") << "Button9"
                                          << "Set as factory defaults";
        QTest::newRow("up start") << "Button4"
                                  << "Start the firmware upgrade";
    }
    void restartingStepsAskFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        // Drops anything recorded while the link started and the window opened, so that the count
        // below covers the click alone.
        m_messages.clear();
        m_questionAnswer = QMessageBox::No;
        const qsizetype before = rig.received().size();
        rig.click(button.toLatin1().constData());
        rig.time.advanceBy(600ms);
        // Checked after the same 600 ms in which serviceCommands() sees its bytes go out, so a
        // command merely delayed would be noticed.
        QCOMPARE(rig.received().size(), before);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].caption, caption);
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::No);
        QVERIFY(m_messages[0].text.endsWith(u'?'));
    }

    void upgradeAddressWithALineBreakIsNotSent()
    {
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        rig.serviceChild<QLineEdit>("edUpgradeIP")
            ->setText(QStringLiteral("http://10.0.0.2/\rAT+RELD"));
        const qsizetype before = rig.received().size();
        rig.click("Button1");
        rig.time.advanceBy(600ms);
        // The address is refused as a whole, not cut at the break: nothing is sent and one notice
        // appears.
        QCOMPARE(rig.received().size(), before);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].caption, QStringLiteral("Information"));
    }

    // Stored as factory defaults, the module's configuration is what a factory reset restores.
    void factoryDefaultsStored()
    {
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        // Gives the module a setting of its own to store. The time advanced after each command
        // lets the module receive it before the next step.
        rig.window.link().sendDirect(QStringLiteral("AT+WMODE=STA"), QString(), true);
        rig.time.advanceBy(500ms);
        rig.click("Button9");
        rig.time.advanceBy(500ms);
        QCOMPARE(rig.module.factoryState().workMode, QStringLiteral("STA"));
        // Moves the module away from what was stored. Without this the reset would have nothing to
        // undo and the last check would prove nothing.
        rig.window.link().sendDirect(QStringLiteral("AT+WMODE=APSTA"), QString(), true);
        rig.time.advanceBy(500ms);
        rig.window.core().restoreFactoryDefaults();
        rig.time.advanceBy(500ms);
        QCOMPARE(rig.module.state().workMode, QStringLiteral("STA"));
    }

    void serviceStationNeedsAtModeAndARead_data()
    {
        QTest::addColumn<bool>("atMode");
        QTest::addColumn<QString>("text");
        QTest::newRow("port closed")
            << false << "Module isn't in AT command mode or not connected    ";
        // Here AT mode is reached, so the refusal comes from the missing read.
        QTest::newRow("never read")
            << true << "You have to read the configuration at least once    ";
    }

    void serviceStationNeedsAtModeAndARead()
    {
        QFETCH(bool, atMode);
        QFETCH(QString, text);
        Rig rig;
        if (atMode)
            rig.startInAtMode();
        unlock(rig);
        const qsizetype before = rig.received().size();
        rig.click("Button2");
        // The STA tab comes to the front even when the write is refused.
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabSta));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, text);
        QCOMPARE(m_messages[0].caption, QStringLiteral("Information"));
        // Refused before the profile went in.
        QVERIFY(rig.window.config().text(Field::edSSID).isEmpty());
        // OPEN is the value before the profile goes in; a write that was accepted would have set
        // WPA2PSK.
        QCOMPARE(rig.window.config().text(Field::cbxAuth), QStringLiteral("OPEN"));
        // Leaves time for a write that might start late, so the equal byte count shows that none
        // was queued.
        rig.time.advanceBy(2s);
        QCOMPARE(rig.received().size(), before);
    }

    // "Write VORAN STA Config" after a read: the STA tab takes the profile of the window's fields
    // and the module receives it.
    void serviceStationWritten()
    {
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        // The write is refused until the configuration has been read once, as
        // serviceStationNeedsAtModeAndARead() shows.
        rig.readThroughServiceWindow();
        // Put in with setText(), so it is not stored in the settings; the step still takes it, as
        // it reads the field itself.
        rig.serviceChild<QLineEdit>("edSTApass")->setText(QStringLiteral("0123456789"));
        rig.click("Button2");
        ModuleConfig &config = rig.window.config();
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabSta));
        QCOMPARE(config.text(Field::edSSID), QStringLiteral("VORAN"));
        QCOMPARE(config.text(Field::edSTApass), QStringLiteral("0123456789"));
        QCOMPARE(config.text(Field::cbxAuth), QStringLiteral("WPA2PSK"));
        // The list of encryptions follows the authentication: with WPA2PSK only TKIP and AES are
        // offered, and AES has to be chosen from that list.
        QCOMPARE(config.entries(Field::cbxEncrypt), QStringList({ "TKIP", "AES" }));
        QCOMPARE(config.text(Field::cbxEncrypt), QStringLiteral("AES"));
        QCOMPARE(config.text(Field::cbxWorkMode), QStringLiteral("STA"));
        QCOMPARE(config.radio(Field::rbSTADHCP), ModuleConfig::Radio::First);
        // Shows that the write has begun. Only then does the wait for step 0 mean that it has
        // finished.
        QVERIFY(rig.session().WriteMode());
        QVERIFY(rig.sequenceDone());
        QVERIFY(m_messages.isEmpty());
        const ModuleState &module = rig.module.state();
        QCOMPARE(module.staSsid, QStringLiteral("VORAN"));
        QCOMPARE(module.staKey, QStringLiteral("0123456789"));
        QCOMPARE(module.staAuth, QStringLiteral("WPA2PSK"));
        QCOMPARE(module.staEncryption, QStringLiteral("AES"));
        QCOMPARE(module.workMode, QStringLiteral("STA"));
        // Compared in capitals, so the letter case in which the module keeps the mode does not
        // matter.
        QCOMPARE(module.wanMode.toUpper(), QStringLiteral("DHCP"));
    }

    // The default profile, written group by group, then stored as the module's factory
    // defaults: a factory reset returns to it.
    void defaultProfileWrittenAndStored()
    {
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        rig.readThroughServiceWindow();
        // Only fills the tabs; the three writes below carry the profile to the module.
        rig.click("BitBtn7");
        for (const char *group : { "Button6", "Button7", "Button8" }) {
            rig.click(group);
            // Without this check a click that started nothing would pass, because sequenceDone()
            // returns true at once when no sequence runs. Each write has to end before the next
            // button is pressed.
            QVERIFY2(rig.session().WriteMode(), group);
            QVERIFY2(rig.sequenceDone(), group);
        }
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabTerminal));
        // value(0) yields an empty request when the list is empty, so the text can be formed even
        // when there is no message.
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        // A copy, not a reference: it keeps the state as written, to be compared after the next
        // steps have run.
        ModuleState module = rig.module.state();
        QCOMPARE(module.workMode, QStringLiteral("AP"));
        QCOMPARE(module.staSsid, QStringLiteral("VORAN-WIFI232"));
        QCOMPARE(module.apSsid, QStringLiteral("VORAN-WIFI232-T"));
        QCOMPARE(module.apChannel, QStringLiteral("CH1"));
        QCOMPARE(module.dhcpFrom, QStringLiteral("150"));
        QCOMPARE(module.uartBaud, QStringLiteral("115200"));
        QCOMPARE(module.netProtocol, QStringLiteral("UDP"));

        rig.click("Button9");
        rig.time.advanceBy(1s);
        // Compares the whole state, so a setting left out of the stored defaults would show even
        // if none of the checks above names it.
        QCOMPARE(rig.module.factoryState(), module);
        // Changes the AP name so that the reset has something to undo. The check for OTHER proves
        // that the change arrived before the reset is tried.
        rig.window.link().sendDirect(QStringLiteral("AT+WAP=11BGN,OTHER,CH6"), QString(), true);
        rig.time.advanceBy(1s);
        QCOMPARE(rig.module.state().apSsid, QStringLiteral("OTHER"));
        rig.window.core().restoreFactoryDefaults();
        rig.time.advanceBy(1s);
        QCOMPARE(rig.module.state().apSsid, QStringLiteral("VORAN-WIFI232-T"));
    }

    // One row for each field, and each row builds its own window and loads the profile anew, so a
    // failure names the field and does not hide the others.
    void defaultProfile_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("work mode") << Field::cbxWorkMode << "AP";
        QTest::newRow("STA SSID") << Field::edSSID << "VORAN-WIFI232";
        QTest::newRow("STA auth") << Field::cbxAuth << "OPEN";
        QTest::newRow("STA encryption") << Field::cbxEncrypt << "NONE";
        // A single blank and not an empty text, unlike the AP key further down, which is empty.
        QTest::newRow("STA key") << Field::edSTApass << " ";
        // Radio buttons and check boxes are read through text() as well: the choice here gives
        // "dhcp", the check box in the next row "0".
        QTest::newRow("DHCP") << Field::rbSTADHCP << "dhcp";
        QTest::newRow("auto fill") << Field::cbxAutoFill << "0";
        QTest::newRow("STA IP") << Field::edIPadr << "0.0.0.0";
        QTest::newRow("DNS") << Field::edDNSserver << "10.10.100.254";
        QTest::newRow("protocol") << Field::cbxSTAprotocol << "UDP";
        QTest::newRow("net mode") << Field::cbxSTAnetmode << "CLIENT";
        QTest::newRow("net port") << Field::edSTANETport << "8899";
        QTest::newRow("net IP") << Field::edSTANETipaddress << "10.10.100.254";
        QTest::newRow("AP WiFi mode") << Field::cbxWiFimode << "11BGN";
        QTest::newRow("AP channel") << Field::cbxChannel << "CH1";
        QTest::newRow("AP SSID") << Field::edAPssid << "VORAN-WIFI232-T";
        QTest::newRow("AP auth") << Field::cbxAPauth << "OPEN";
        QTest::newRow("AP encryption") << Field::cbxAPencrypt << "NONE";
        QTest::newRow("AP key") << Field::edAPpass << "";
        QTest::newRow("AP IP") << Field::edAPipaddress << "10.10.100.254";
        QTest::newRow("AP mask") << Field::edAPsubnetmask << "255.255.255.0";
        QTest::newRow("AP DHCP") << Field::cbxAPDHCP << "ON";
        QTest::newRow("DHCP from") << Field::edAPDHCPfrom << "150";
        QTest::newRow("DHCP to") << Field::edAPDHCPto << "200";
        QTest::newRow("baud") << Field::cbxUartBaud << "115200";
        QTest::newRow("data bits") << Field::cbxUartDataBits << "8";
        QTest::newRow("stop bits") << Field::cbxUartStopBits << "1";
        QTest::newRow("parity") << Field::cbxUartParity << "NONE";
        QTest::newRow("flow") << Field::cbxUartFlowControl << "NFC";
        QTest::newRow("auto-frame") << Field::cbxUartAutoFrame << "Disable";
        QTest::newRow("between bytes") << Field::cbxUartTimeBetwBytes << "NORMAL";
        QTest::newRow("trigger time") << Field::edUartTriggerTime << "100";
        QTest::newRow("trigger length") << Field::edTriggerLength << "1000";
        QTest::newRow("TX power") << Field::cbxTXPWR << "16";
        QTest::newRow("NTP server") << Field::edNtpSer << "162.159.200.1";
        QTest::newRow("web language") << Field::cbxWebLang << "Polski";
        QTest::newRow("web user") << Field::edWebUser << "admin";
        QTest::newRow("web password") << Field::edWebPass << "kelpo";
        QTest::newRow("module ID") << Field::edModuleID << "VORAN-WIFI232-T";
        QTest::newRow("WiFi pass") << Field::edWiFiPassword << "KV-B27NOVELMIXTER";
    }

    // "Load DEFAULT profile": the module echoes from now on, the tabs hold the default profile,
    // the STA tab is in front; nothing is written.
    void defaultProfile()
    {
        QFETCH(Field, field);
        QFETCH(QString, value);
        Rig rig;
        rig.startInAtMode();
        unlock(rig);
        ModuleConfig &config = rig.window.config();
        // Starts from WPA2PSK on both sides, so the encryption lists are not those of OPEN. The
        // load has to rebuild them as well as set the values, or the last two checks fail.
        config.setText(Field::cbxAuth, QStringLiteral("WPA2PSK"));
        config.cbxAuthChange();
        config.setText(Field::cbxAPauth, QStringLiteral("WPA2PSK"));
        config.cbxAPauthChange();
        const qsizetype before = rig.received().size();
        rig.click("BitBtn7");
        rig.time.advanceBy(600ms);
        // Everything after the mark is compared, with no length given, so a single further command
        // would fail the test.
        QCOMPARE(rig.received().mid(before), QStringLiteral("AT+ECHO=ON\r"));
        QCOMPARE(rig.window.currentTab(), int(TForm1::TabSta));
        QCOMPARE(config.text(field), value);
        // With OPEN the station may use NONE or the two WEP kinds, while the access point below is
        // offered NONE alone.
        QCOMPARE(config.entries(Field::cbxEncrypt),
            QStringList(
                { QStringLiteral("NONE"), QStringLiteral("WEP-H"), QStringLiteral("WEP-A") }));
        QCOMPARE(config.entries(Field::cbxAPencrypt), QStringList { QStringLiteral("NONE") });
    }
};

// Runs initTestCase() once, then the tests in the order of their declaration with init() before
// each row, and cleanupTestCase() at the end.
QTEST_MAIN(TstServiceMode)
#include "tst_servicemode.moc"

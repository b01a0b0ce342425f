// The main window bound to the RS232 link, driven in virtual time against the in-process
// simulated module: what the user sees at each step of entering and leaving AT mode.
#include "app/commonpage.h"
#include "app/lamp.h"
#include "app/statuspanel.h"
#include "app/terminalpage.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "app/toolspage.h"
#include "app/uihelpers.h"
#include "common/appsettings.h"
#include "config/moduleconfig.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"
#include "testenvironment.h"
#include "windowrig.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;

// A test builds its own Rig on the stack, so window, link and simulated module start afresh, while
// m_env covers what lies outside the rig, the stored settings.
class TstMainWindowLink : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    struct Rig : test::WindowRig
    {
        // Panel6 is the RS232 lamp. The tests read it as gray with the port closed, yellow with
        // the port open, and green (0, 255, 0) in AT mode.
        QColor lamp() { return window.Panel6()->color(); }
        // Clicks a one-click query button and lets the module hear it.
        QString sentBy(const char *button)
        {
            // The length is taken before the click so that mid(before) returns just what the
            // module received because of it. Without this the bytes sent while entering AT mode
            // would be part of the result.
            const qsizetype before = received().size();
            child<QPushButton>(button)->click();
            // This is half a second of virtual time, not a real wait. A command that goes out
            // later than that is missing from the returned text.
            time.advanceBy(500ms);
            return received().mid(before);
        }
    };

    static QString spoken(QWidget *w)
    {
        // Goes through Qt's accessibility interface, so it yields the name a screen reader gets,
        // which may differ from the tool tip.
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }

private slots:
    // Qt Test runs init() before each test function, so a value written by one test, such as
    // ComAutostart or PingTarget, is gone when the next builds its window.
    void init() { m_env.clearSettings(); }

    void startEntersAtMode()
    {
        Rig rig;
        QCOMPARE(rig.lamp(), QColor(Qt::gray));
        rig.window.terminalPage();
        QVERIFY(!rig.child<QGroupBox>("grCommonAT")->findChild<QPushButton *>()->isEnabled());
        rig.child<QPushButton>("btnStart")->click();
        // Long enough for the port to open but too short for the escape into AT mode to finish,
        // which makes the yellow state in between observable.
        rig.time.advanceBy(100ms);
        QCOMPARE(rig.lamp(), QColor(Qt::yellow));
        QCOMPARE(rig.child<QPushButton>("btnStart")->text(), QStringLiteral("&Stop"));
        QCOMPARE(rig.window.Panel2()->label()->text(), QStringLiteral("COM1"));
        QCOMPARE(rig.window.Panel2()->imageIndex(), 1);
        QVERIFY(rig.child<QPushButton>("Button8")->isEnabled());

        // Virtual time moves on until the link reports AT mode. The result has to be checked,
        // because the wait can also end without the condition being met.
        QVERIFY(rig.advanceUntil([&] { return rig.window.link().InATMode(); }));
        QCOMPARE(rig.lamp(), QColor(0, 255, 0));
        QCOMPARE(rig.window.Panel6a()->imageIndex(), 1);
        QVERIFY(rig.window.Panel6a()->label()->isEnabled());
        auto *wmode = rig.child<QPushButton>("btnAtWMODE");
        QVERIFY(wmode->isEnabled());
        QCOMPARE(rig.child<QGroupBox>("grCommonAT")->palette().color(QPalette::Window),
            QColor(221, 255, 221));
        // The module's "a" to the escape is not shown (only our own "a", as sent); its "+ok" is.
        QVERIFY(!rig.logOf(TerminalEntry::Kind::Received).contains(QStringLiteral("a")));
        QVERIFY(rig.logOf(TerminalEntry::Kind::Sent).contains(QStringLiteral("a")));
        QVERIFY(rig.logOf(TerminalEntry::Kind::Received).contains(QStringLiteral("+ok")));
    }

    void quickQueryShowsReplyThenEndMarker()
    {
        Rig rig;
        rig.startInAtMode();
        rig.child<QPushButton>("btnAtWMODE")->click();
        // The end marker comes after the reply, so once "OK" is in the log the reply must be there
        // too and the copy taken below is complete.
        QVERIFY(rig.advanceUntil([&] { return rig.log().contains(QStringLiteral("OK")); }));
        const QStringList log = rig.log();
        // The pattern needs "=" and at least one character after it, so the bare "+ok" logged
        // while entering AT mode does not match.
        const int reply = int(log.indexOf(QRegularExpression(QStringLiteral("^\\+ok=.+"))));
        // Must precede the next comparison: with no reply found the index is -1, and an "OK" in
        // the first row would then satisfy reply + 1.
        QVERIFY(reply >= 0);
        QCOMPARE(log.indexOf(QStringLiteral("OK")), reply + 1);
    }

    void transparentModeThenStartAgain()
    {
        Rig rig;
        rig.startInAtMode();
        rig.child<QPushButton>("Button4")->click();
        // Button4 ends AT mode but leaves the port open. That is why btnStart still acts as Stop
        // further down, and why Panel6a shows image 2 here instead of the 1 it has in AT mode.
        QVERIFY(rig.advanceUntil([&] { return !rig.window.link().InATMode(); }));
        QCOMPARE(rig.window.Panel6a()->imageIndex(), 2);
        QVERIFY(!rig.child<QPushButton>("btnAtWMODE")->isEnabled());
        QVERIFY(!rig.child<QLineEdit>("edSendString")->isEnabled());

        rig.child<QPushButton>("btnStart")->click(); // Stop: AT+ENTM, port closed a second later
        QVERIFY(rig.advanceUntil([&] { return !rig.port->Active(); }, 3s));
        QCOMPARE(rig.lamp(), QColor(Qt::gray));
        QCOMPARE(rig.window.statusText()->text(), QStringLiteral("RS232 connection closed"));
        QCOMPARE(rig.window.statusText()->toolTip(), rig.window.statusText()->text());
        // Starting on the same rig, not a new one, shows that a finished session leaves the link
        // able to open the port and enter AT mode again.
        rig.startInAtMode();
    }

    void factoryDefaultsAsksFirst()
    {
        Rig rig;
        rig.startInAtMode();
        QList<MessageRequest> asked;
        QMessageBox::StandardButton answer = QMessageBox::No;
        // The lambda stands in for the message box and captures by reference: changing answer
        // later changes the reply without installing it again, and asked keeps each request for
        // the checks below.
        setMessagePresenter([&](const MessageRequest &r) {
            asked << r;
            return answer;
        });
        // Counted relative to this value, so the test does not depend on what the module received
        // while the rig was starting.
        const int before = rig.module.commandCount(QStringLiteral("AT+RELD"));
        rig.child<QPushButton>("Button23")->click();
        rig.time.advanceBy(500ms);
        QCOMPARE(rig.module.commandCount(QStringLiteral("AT+RELD")), before);
        answer = QMessageBox::Yes;
        rig.child<QPushButton>("Button23")->click();
        rig.time.advanceBy(500ms);
        // The lambda refers to asked and answer, which end with this function, so it must not stay
        // installed beyond it.
        setMessagePresenter({});
        QCOMPARE(rig.module.commandCount(QStringLiteral("AT+RELD")), before + 1);
        QCOMPARE(asked.size(), 2);
        // It says what will happen, and "No" is what Enter answers.
        QVERIFY(
            asked[0].text.startsWith(QStringLiteral("The module forgets its whole configuration")));
        QCOMPARE(asked[0].caption, QStringLiteral("Reset WIFI module to factory defaults"));
        QCOMPARE(asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked[0].defaultButton, QMessageBox::No);
    }

    void closingInAtModeLeavesItFirst()
    {
        Rig rig;
        // The window has to be visible first, since its visibility is the sign of whether the
        // close was refused or carried out.
        rig.window.show();
        rig.startInAtMode();
        QVERIFY(!rig.window.close()); // refused: AT+ENTM goes out first
        QVERIFY(rig.window.isVisible());
        QVERIFY(rig.advanceUntil([&] { return !rig.port->Active(); }, 3s));
        // The second close request sits in Qt's event queue, which virtual time does not move.
        // QTRY_VERIFY runs the real event loop until it has been delivered.
        QTRY_VERIFY(!rig.window.isVisible()); // the queued second close request
        QVERIFY(rig.module.commandCount(QStringLiteral("AT+ENTM")) >= 1);
    }

    // The lamp says in words what its colour shows.
    void lampsSayTheirState()
    {
        Rig rig;
        StatusLamp *rs232 = rig.window.Panel6();
        // True when the accessible name and the tool tip both equal the text, so the two cannot
        // drift apart unnoticed.
        const auto says = [&](const QString &state) {
            return spoken(rs232) == state && rs232->toolTip() == state;
        };
        QVERIFY(says(QStringLiteral("RS232: closed")));
        rig.child<QPushButton>("btnStart")->click();
        rig.time.advanceBy(100ms);
        QCOMPARE(rig.lamp(), QColor(Qt::yellow));
        QVERIFY(says(QStringLiteral("RS232: port open")));
        QVERIFY(rig.advanceUntil([&] { return rig.window.link().InATMode(); }));
        QVERIFY(says(QStringLiteral("RS232: AT command mode")));
        rig.child<QPushButton>("btnStart")->click();
        QVERIFY(rig.advanceUntil([&] { return !rig.port->Active(); }, 3s));
        QVERIFY(says(QStringLiteral("RS232: closed")));

        StatusLamp *udp = rig.window.pnlUdpStat();
        QCOMPARE(spoken(udp), QStringLiteral("UDP Server: stopped"));
        // The lamp is switched directly, with no UDP server involved; this covers the wording of
        // the two states and not the server's start or stop.
        rig.window.setUdpServerLamp(true);
        QCOMPARE(spoken(udp), QStringLiteral("UDP Server: running"));
        QCOMPARE(udp->toolTip(), QStringLiteral("UDP Server: running"));
        rig.window.setUdpServerLamp(false);
        QCOMPARE(spoken(udp), QStringLiteral("UDP Server: stopped"));
    }

    // "AT+GMT" asks for the shift the list shows, stored or not, and its hint says so.
    void gmtButtonAsksForTheShiftShown()
    {
        Rig rig;
        rig.window.terminalPage();
        rig.startInAtMode();
        auto *button = rig.child<QPushButton>("Button17");
        QCOMPARE(button->toolTip(), QStringLiteral("AT+GMT=2"));
        // A profile's shift is shown but not stored.
        rig.window.config().setText(Field::cbxGmtShift, "-5");
        // The stored shift is still 2 while the list shows -5. A button that read the setting
        // instead of the list would send AT+GMT=2 and fail below.
        QCOMPARE(AppSettings::GmtShift.read(), QStringLiteral("2"));
        QCOMPARE(button->toolTip(), QStringLiteral("AT+GMT=-5"));
        QCOMPARE(rig.sentBy("Button17"), QStringLiteral("AT+GMT=-5\r"));

        // The user's choice in the list.
        rig.window.commonPage()->findChild<QComboBox *>("cbxGmtShift")->setCurrentText("7");
        QCOMPARE(button->toolTip(), QStringLiteral("AT+GMT=7"));
        QCOMPARE(rig.sentBy("Button17"), QStringLiteral("AT+GMT=7\r"));
    }

    // The ping target is an option of the "Tools / settings" tab, stored as it is typed; the
    // module pings it, the test only reads the command.
    void pingTargetIsAnOption()
    {
        Rig rig;
        rig.window.terminalPage();
        rig.startInAtMode();
        auto *button = rig.child<QPushButton>("btnAtPING");
        QCOMPARE(button->toolTip(), QStringLiteral("Ping 8.8.8.8"));
        QCOMPARE(rig.sentBy("btnAtPING"), QStringLiteral("AT+PING=8.8.8.8\r"));

        auto *target = rig.window.toolsPage()->findChild<QLineEdit *>("edPingTarget");
        QCOMPARE(target->text(), QStringLiteral("8.8.8.8"));
        QCOMPARE(rig.window.toolsPage()->findChild<QLabel *>("lbPingTarget")->buddy(), target);
        // Selecting the old text makes the typed keys replace it; otherwise they would be inserted
        // into the default address.
        target->selectAll();
        QTest::keyClicks(target, "9.9.9.9");
        // No Enter is pressed and the focus does not move, so the value must have been stored by
        // the typing itself.
        QCOMPARE(AppSettings::PingTarget.read(), QStringLiteral("9.9.9.9"));
        QCOMPARE(button->toolTip(), QStringLiteral("Ping 9.9.9.9"));
        QCOMPARE(rig.sentBy("btnAtPING"), QStringLiteral("AT+PING=9.9.9.9\r"));

        // Emptied, the field stands back for the default.
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        QCOMPARE(rig.sentBy("btnAtPING"), QStringLiteral("AT+PING=8.8.8.8\r"));
    }

    void comAutostartOpensThePortDuringCreation()
    {
        // The setting must be written before the Rig exists, because the window acts on it while
        // it is being created. The port is then checked before this test advances any time.
        AppSettings::ComAutostart.write(true);
        Rig rig;
        QVERIFY(rig.port->Active());
        QVERIFY(rig.advanceUntil([&] { return rig.window.link().InATMode(); }));
    }
};

// QTEST_MAIN supplies main() with an application object. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TstMainWindowLink)
#include "tst_mainwindow_link.moc"

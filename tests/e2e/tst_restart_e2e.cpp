// One zelwifi-modsim reached over its pseudo-terminal and over UDP on a private network, as a
// user on a bench has it: the GPIO page says that the module ignores its boxes until it is
// switched to GPIO mode; "Switch ON" restarts it over UDP, and the RS232 side, which was in AT
// mode, says it has left it and gets it back with "Set AT mode"; a restart over RS232 ends the
// UDP link to the same module. In real time, with a prompt module and a slow one.
#include "app/terminalview.h"
#include "app/tform1.h"
#include "app/uihelpers.h"
#include "config/lastread.h"
#include "configedits.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "link/serialrestarts.h"
#include "modsimexpect.h"
#include "network/gpioanswerwatch.h"
#include "network/gpiopwmcontrol.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "serialread.h"
#include "testenvironment.h"
#include "udpmodsim.h"
#include "udpsteps.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

QStringList notes(TForm1 &w, const char *terminal)
{
    QStringList texts;
    for (const TerminalEntry &entry : control<TerminalView>(w, terminal)->entries()) {
        if (entry.kind == TerminalEntry::Kind::Note)
            texts << entry.text;
    }
    return texts;
}

QString gpioNotice(TForm1 &w)
{
    auto *bar = control<QWidget>(w, "gpioNotice");
    return bar->isVisible() ? control<QLabel>(w, "lbGpioNotice")->text() : QString();
}

} // namespace

class TstRestartE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    NetworkLab m_lab;
    static constexpr int Patience = UdpPatience;

private slots:
    void initTestCase()
    {
        QString why;
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(1, &why), qPrintable(why));
        // "Switch ON" and "WIFI Restart" ask first: the user says yes.
        setMessagePresenter([](const MessageRequest &) { return QMessageBox::Yes; });
    }

    void cleanupTestCase() { setMessagePresenter({}); }

    void restartOverOneLinkIsSeenOnTheOther_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("prompt module") << QStringList();
        QTest::newRow("slow module")
            << QStringList { QStringLiteral("--delay"), QStringLiteral("150") };
    }

    void restartOverOneLinkIsSeenOnTheOther()
    {
        QFETCH(QStringList, faults);
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("bench.json"));
        const ModuleState state = customState();
        QVERIFY(state.saveFile(stateFile));
        UdpModsim sim;
        QVERIFY2(sim.start(QStringList { QStringLiteral("--udp-bind"), NetworkLab::address(0),
                               QStringLiteral("--state"), stateFile }
                         + faults,
                     &m_lab, 0),
            sim.errors().constData());
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        QVERIFY(pc.isValid());
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();

        // The module on the port, read over it: the program knows it by its MAC.
        readOverSerial(w, sim.devicePath(), Patience);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w.core().restarts().moduleMac(), canonicalMac(state.staMac));
        findAndOpen(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;

        // In its serial mode the module passes the output commands on as data: the box does not
        // stay ticked, and the page says why.
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        control<QTabWidget>(w, "pcUdp")->setCurrentIndex(1);
        auto *box = control<QCheckBox>(w, "cbxGpio12");
        box->click();
        QVERIFY(box->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!gpioNotice(w).isEmpty(), Patience);
        QVERIFY2(gpioNotice(w).contains(QStringLiteral("switch the module to GPIO mode first")),
            qPrintable(gpioNotice(w)));
        QVERIFY(!box->isChecked());
        control<QPushButton>(w, "Button43")->click(); // read all
        QTRY_VERIFY_WITH_TIMEOUT(gpioNotice(w).contains(QStringLiteral("got no answer")), Patience);

        // "Switch ON": the module restarts in GPIO mode, and the port is no longer in AT mode.
        QVERIFY(w.link().InATMode());
        auto *udpTerminal = control<TerminalView>(w, "TerminalUDP");
        const qsizetype answersBefore = receivedLines(*udpTerminal).size();
        control<QPushButton>(w, "btnGpioON")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.link().InATMode(), Patience);
        QVERIFY2(notes(w, "TerminalWin").last().contains(QStringLiteral("\"Set AT mode\"")),
            qPrintable(notes(w, "TerminalWin").last()));
        QVERIFY(notes(w, "TerminalWin").filter(QStringLiteral("AT mode ended")).size() == 1);
        QCOMPARE(control<QLabel>(w, "lbStatusText")->text(),
            QStringLiteral("Not in AT mode: the module was restarted over UDP"));
        QVERIFY(gpioNotice(w).contains(QStringLiteral("restarts in GPIO mode")));

        // Back from its restart (found again, like a user would), it takes the boxes and
        // answers "read all". Its three "+ok" to the switch come first.
        QTRY_VERIFY_WITH_TIMEOUT(receivedLines(*udpTerminal).size() >= answersBefore + 3, Patience);
        findAndOpen(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;
        const GpioAnswerWatch &answers = w.network().gpio().answers();
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        box->click();
        QVERIFY(answers.waiting());
        QTRY_VERIFY_WITH_TIMEOUT(!answers.waiting(), Patience);
        QVERIFY2(gpioNotice(w).isEmpty(), qPrintable(gpioNotice(w)));
        QVERIFY(box->isChecked());
        box->setChecked(false); // as shown, not as the module has it: read all tells
        control<QPushButton>(w, "Button43")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!answers.waiting(), Patience);
        QVERIFY2(gpioNotice(w).isEmpty(), qPrintable(gpioNotice(w)));
        QVERIFY(box->isChecked());

        // The way back the terminal names.
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabTerminal);
        control<QPushButton>(w, "Button3")->click(); // Set AT mode
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), Patience);

        // A restart over RS232 ends the UDP link to the same module.
        control<QPushButton>(w, "Button7")->click(); // WIFI Restart
        QTRY_VERIFY_WITH_TIMEOUT(!w.network().link().countdownRunning(), Patience);
        QVERIFY2(notes(w, "TerminalUDP").last().contains(QStringLiteral("Double-click")),
            qPrintable(notes(w, "TerminalUDP").last()));
    }
};

QTEST_MAIN(TstRestartE2e)
#include "tst_restart_e2e.moc"

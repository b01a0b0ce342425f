// The program finds zelwifi-modsim by UDP on a private network, opens the link to it, reads its
// whole configuration over UDP, talks to it from the UDP terminal and drives its outputs, in
// real time, as a user does it.
#include "app/terminalview.h"
#include "app/tform1.h"
#include "config/modulesession.h"
#include "controltext.h"
#include "link/rs232link.h"
#include "modsimexpect.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "testenvironment.h"
#include "udpmodsim.h"
#include "udpsteps.h"
#include "windows/tfrmprogressbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <csignal>

using namespace zel;
using namespace zel::test;

// Runs the real main window against a simulated module, each in its own place on a private
// network, and checks both ends: what the window shows and what the simulator recorded. Each test
// saves a module state to a file, starts the simulator on it, enters the PC side of the lab and
// only then builds the window. The shared UDP steps find and open the module, and the tabs are
// compared with the saved state after a read. One test goes on to the terminal and the outputs;
// the other freezes the simulator in mid-read and then reads again.
class TstUdpReadE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    NetworkLab m_lab;
    static constexpr int Patience = UdpPatience;

    // Reopens the file on every call, so a polling check sees what the simulator has added since.
    // A file that can't be opened gives an empty array, which a poll takes as "not yet".
    static QByteArray transcript(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(1, &why), qPrintable(why));
    }

    // Each row's list is appended to the simulator's arguments, so the same steps run with and
    // without a reply delay.
    void readTalkAndSwitch_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("prompt module") << QStringList();
        QTest::newRow("slow module")
            << QStringList { QStringLiteral("--delay"), QStringLiteral("150") };
    }
    void readTalkAndSwitch()
    {
        QFETCH(QStringList, faults);
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const QString transcriptFile = QDir(m_env.path()).filePath(QStringLiteral("udp.jsonl"));
        const ModuleState state = customState();
        QVERIFY(state.saveFile(stateFile));
        UdpModsim sim;
        QVERIFY2(sim.start(QStringList { QStringLiteral("--udp-bind"), NetworkLab::address(0),
                               QStringLiteral("--state"), stateFile, QStringLiteral("--transcript"),
                               transcriptFile }
                         + faults,
                     &m_lab, 0),
            sim.errors().constData());

        // Declared before the window, so it is destroyed after it and the window spends its whole
        // life on the PC side.
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        QVERIFY(pc.isValid());
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        findAndOpen(w, state.udpPassword);
        // A failed check inside a helper returns only from that helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        readOverUdp(w);
        if (QTest::currentTestFailed())
            return;
        const QStringList wrong = tabMismatches(w, state);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The read set the Net Port and the UDP password to the module's own.
        QCOMPARE(control<QLineEdit>(w, "edUdpTxPort")->text(), state.netPort);
        QCOMPARE(control<QLineEdit>(w, "edUdpPass")->text(), state.udpPassword);

        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        control<QLineEdit>(w, "Edit1")->setText(QStringLiteral("at+mid"));
        control<QPushButton>(w, "Button30")->click();
        auto *terminal = control<TerminalView>(w, "TerminalUDP");
        QTRY_VERIFY_WITH_TIMEOUT(
            terminal->lines().contains(QStringLiteral("+ok=") + state.moduleId), Patience);
        QCOMPARE(control<QLabel>(w, "lbSendTo")->text(),
            QStringLiteral("send to: ") + NetworkLab::address(0));

        control<QTabWidget>(w, "pcUdp")->setCurrentIndex(1);
        control<QCheckBox>(w, "cbxGpio12")->click();
        control<QCheckBox>(w, "cbxGpioPWM")->click();
        control<QSlider>(w, "TrackBar1")->setValue(30);
        // The slider's value is sent inverted: 30 goes out as 100 - 30 = 70, while the label below
        // still reads 30 %. The PWM command is the last one caused, so once it is in the
        // transcript the earlier GPIO line is checked without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(transcript(transcriptFile).contains("pwm 11 1000 70"), Patience);
        QVERIFY(transcript(transcriptFile).contains("gpio 12 out 1"));
        QCOMPARE(control<QLabel>(w, "Label74")->text(), QStringLiteral("pwm 11 1000 70"));
        QCOMPARE(control<QLabel>(w, "lbProcGpio11")->text(), QStringLiteral("30 %"));
    }

    void silentModuleStopsTheReadAndALaterReadWorks()
    {
        // The environment's directory is shared by the tests of this class, hence a file name of
        // its own.
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module2.json"));
        const ModuleState state = customState();
        QVERIFY(state.saveFile(stateFile));
        UdpModsim sim;
        // Slow enough that the read is still under way when the module falls silent.
        QVERIFY(sim.start(
            { QStringLiteral("--udp-bind"), NetworkLab::address(0), QStringLiteral("--state"),
                stateFile, QStringLiteral("--delay"), QStringLiteral("100") },
            &m_lab, 0));
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        findAndOpen(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;

        control<QPushButton>(w, "btnReadConfigByUDP")->click();
        // Lets the read get past its first steps, so the silence hits a read that was already
        // getting answers.
        QTRY_VERIFY_WITH_TIMEOUT(w.link().session().ReadStep() > 6, Patience);
        const qint64 pid = sim.process().processId();
        ::kill(pid_t(pid), SIGSTOP); // the module falls silent
        // The step falls back to 0 when the read gives up; the dialog stays open with its message,
        // whereas a successful read closes it.
        QTRY_VERIFY_WITH_TIMEOUT(w.link().session().ReadStep() == 0, Patience);
        QVERIFY(TfrmProgressBar::current());
        auto *status = TfrmProgressBar::current()->findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(status);
        QCOMPARE(status->text(), QStringLiteral("Reading stopped!"));
        QVERIFY(!w.link().session().ConfigReadOnce());

        // The three queries it owes are answered late, outside any read: they reach only the
        // terminal, and the next read starts clean.
        auto *terminal = control<TerminalView>(w, "TerminalUDP");
        // Brings queued lines in before counting; otherwise they could later pass for late
        // answers.
        terminal->flushQueued();
        const qsizetype shownBefore = terminal->lines().size();
        ::kill(pid_t(pid), SIGCONT);
        // Waits for all three late answers, since one arriving after the next read starts could be
        // taken for the reply to its first query.
        QTRY_VERIFY_WITH_TIMEOUT(terminal->lines().size() >= shownBefore + 3, Patience);
        TfrmProgressBar::current()->close();
        readOverUdp(w);
        if (QTest::currentTestFailed())
            return;
        const QStringList wrong = tabMismatches(w, state);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

QTEST_MAIN(TstUdpReadE2e)
#include "tst_udpread_e2e.moc"

// The program writes an edited configuration into zelwifi-modsim over UDP on a private network,
// in real time, as a user does it: read, edit the tabs, tick the groups in the UDP tab's group
// choice, "Write config" with the automatic restart; the module then holds the tabs, and after
// its restart a new read shows the same. A value with a line break never reaches the module.
#include "app/terminalview.h"
#include "app/tform1.h"
#include "changelistanswers.h"
#include "configedits.h"
#include "messageboxcatcher.h"
#include "modsimexpect.h"
#include "networklab.h"
#include "sequencewait.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "udpmodsim.h"
#include "udpsteps.h"
#include "windows/tfrmprogressbar.h"
#include "writeexpect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

QByteArray transcript(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstUdpWriteE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    NetworkLab m_lab;

private slots:
    void initTestCase()
    {
        QString why;
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(1, &why), qPrintable(why));
    }

    void writeRestartAndReadBack()
    {
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const QString transcriptFile = QDir(m_env.path()).filePath(QStringLiteral("udp.jsonl"));
        const ModuleState state = customState();
        QVERIFY(state.saveFile(stateFile));
        UdpModsim sim;
        QVERIFY2(sim.start({ QStringLiteral("--udp-bind"), NetworkLab::address(0),
                               QStringLiteral("--state"), stateFile, QStringLiteral("--save-state"),
                               QStringLiteral("--transcript"), transcriptFile,
                               QStringLiteral("--delay"), QStringLiteral("150") },
                     &m_lab, 0),
            sim.errors().constData());
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        QVERIFY(pc.isValid());
        MessageBoxCatcher boxes;
        test::ChangeListAnswers lists;
        // The module keeps its address here (the follow through an address change has a test
        // of its own).
        lists.answer.follow = false;
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        w.toolsPage();
        control<QCheckBox>(w, "cbxAutoRestartAferUdpUpload")->click();

        findOpenAndRead(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;
        typeRoundTripEdits(w);

        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        auto *box = control<QComboBox>(w, "ComboBox2");
        QVERIFY(box->isEnabled());
        for (int group : { 0, 1, 2 })
            pickWriteGroup(w, group);
        if (QTest::currentTestFailed())
            return;
        auto *terminal = control<TerminalView>(w, "TerminalUDP");
        control<QPushButton>(w, "btnWriteUdpConfig")->click();
        QCOMPARE(control<QTabWidget>(w, "PC")->currentIndex(), int(TForm1::TabUdp));
        QVERIFY(TfrmProgressBar::current());
        QTRY_VERIFY_WITH_TIMEOUT(
            terminal->lines().contains(QStringLiteral("---- UDP Config upload end -----")),
            UdpPatience);
        // What was written is read back and verified before the restart; the dialog ends with
        // the verdict.
        QVERIFY(sequenceEnded(w, UdpPatience));
        QCOMPARE(lists.requests.size(), 1);
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));
        QTRY_VERIFY_WITH_TIMEOUT(transcript(transcriptFile).contains("AT+Z\\r"), UdpPatience);
        // The restart is acknowledged after the end line.
        const auto restartAnswered = [terminal] {
            terminal->flushQueued();
            const QStringList lines = terminal->lines();
            const qsizetype end
                = lines.lastIndexOf(QStringLiteral("---- UDP Config upload end -----"));
            return lines.mid(end + 1).contains(QStringLiteral("+ok"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(restartAnswered(), UdpPatience);

        // The module restarted and left UDP command mode: find it again and read it back.
        findOpenAndRead(w, state.udpPassword);
        if (QTest::currentTestFailed())
            return;
        const ModuleState expected = WriteExpect::roundTripEdits(state);
        const QStringList wrong = tabMismatches(w, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

        // A key pasted with a line break: the AP tab comes to front with the key marked and a
        // warning, and nothing is sent.
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabAp);
        control<QLineEdit>(w, "edAPpass")->setText(QStringLiteral("pasted\rAT+RELD"));
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabUdp);
        control<QPushButton>(w, "btnWriteUdpConfig")->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, UdpPatience);
        QVERIFY(boxes.texts().first().contains(QStringLiteral("control character")));
        QCOMPARE(control<QTabWidget>(w, "PC")->currentIndex(), int(TForm1::TabAp));
        QCOMPARE(control<QLineEdit>(w, "edAPpass")->palette().color(QPalette::Base),
            QColor(255, 215, 215));
        QVERIFY(!TfrmProgressBar::current());

        sim.stop();
        const std::optional<ModuleState> saved = ModuleState::loadFile(stateFile);
        QVERIFY(saved);
        QCOMPARE(*saved, expected);
        const QByteArray received = transcript(transcriptFile);
        QVERIFY(received.contains("AT+WSKEY=WPA2PSK,AES,s3cret,key\\r"));
        QVERIFY(!received.contains("AT+RELD"));
        QVERIFY(!received.contains("pasted"));
    }
};

QTEST_MAIN(TstUdpWriteE2e)
#include "tst_udpwrite_e2e.moc"

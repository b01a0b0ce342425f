// The program writes an edited configuration into zelwifi-modsim over a real pseudo-terminal,
// in real time, with the tabs' "WRITE config" buttons: the module then holds what the tabs
// show, a new read shows the same, and a value with a line break never reaches the module.
#include "app/tform1.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "controltext.h"
#include "link/rs232link.h"
#include "messageboxcatcher.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "sequencewait.h"
#include "testenvironment.h"
#include "transcript.h"
#include "windows/tfrmprogressbar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;

namespace {

constexpr int Patience = 90000;

// What the user types into the tabs, and what the module holds after the three writes.
void editStaTab(TForm1 &w)
{
    const auto edit = [&w](const char *name, const QString &text) {
        auto *line = w.findChild<QLineEdit *>(QLatin1String(name));
        line->clear();
        QTest::keyClicks(line, text);
    };
    edit("edSSID", QStringLiteral("Lab Net,2"));
    w.findChild<QComboBox *>(QStringLiteral("cbxAuth"))->setCurrentText(QStringLiteral("WPA2PSK"));
    w.findChild<QComboBox *>(QStringLiteral("cbxEncrypt"))->setCurrentText(QStringLiteral("AES"));
    edit("edSTApass", QStringLiteral("s3cret,key"));
    w.findChild<QRadioButton *>(QStringLiteral("rbSTAstaticIP"))->click();
    edit("edIPadr", QStringLiteral("192.168.5.20"));
    edit("edIPmask", QStringLiteral("255.255.255.0"));
    edit("edGateway", QStringLiteral("192.168.5.1"));
    // Typing the address filled the DNS server with its prefix (auto fill).
    edit("edDNSserver", QStringLiteral("192.168.5.1"));
}

ModuleState edited(ModuleState s)
{
    s.staSsid = "Lab Net,2";
    s.staAuth = "WPA2PSK";
    s.staEncryption = "AES";
    s.staKey = "s3cret,key";
    s.wanMode = "static";
    s.wanAddress = "192.168.5.20";
    s.wanMask = "255.255.255.0";
    s.wanGateway = "192.168.5.1";
    s.staDns = "192.168.5.1";
    s.apSsid = "ZEL-LAB";
    s.apChannel = "CH11";
    s.uartBaud = "57600";
    s.txPower = "8"; // 12 dBm
    return s;
}

// Every command line the module received over its serial line, in order.
QStringList receivedLines(const QString &transcriptFile)
{
    QFile file(transcriptFile);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("<no transcript>") };
    QByteArray bytes;
    while (!file.atEnd()) {
        Transcript::Entry entry;
        if (Transcript::fromJsonLine(file.readLine(), &entry)
            && entry.direction == Transcript::Direction::Received && entry.udpPort == 0)
            bytes += entry.bytes;
    }
    return QString::fromLatin1(bytes).split(u'\r', Qt::SkipEmptyParts);
}

} // namespace

class TstConfigWriteE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void writeAndReadBack()
    {
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const QString transcriptFile = QDir(m_env.path()).filePath(QStringLiteral("rx.jsonl"));
        const ModuleState factory = ModuleState::factoryDefaults();
        QVERIFY(factory.saveFile(stateFile));
        test::ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyZEL1")));
        QVERIFY(sim.start({ QStringLiteral("--state"), stateFile, QStringLiteral("--save-state"),
            QStringLiteral("--transcript"), transcriptFile }));
        MessageBoxCatcher boxes;

        TForm1 w;
        w.show();
        w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(sim.linkPath());
        w.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PC"));
        tabs->setCurrentIndex(TForm1::TabSta);
        w.findChild<QPushButton *>(QStringLiteral("Button25"))->click();
        QVERIFY(test::sequenceEnded(w, Patience));

        editStaTab(w);
        w.findChild<QPushButton *>(QStringLiteral("Button28"))->click();
        QVERIFY(test::sequenceEnded(w, Patience));

        tabs->setCurrentIndex(TForm1::TabAp);
        w.findChild<QLineEdit *>(QStringLiteral("edAPssid"))->setText(QStringLiteral("ZEL-LAB"));
        w.findChild<QComboBox *>(QStringLiteral("cbxChannel"))
            ->setCurrentText(QStringLiteral("CH11"));
        w.findChild<QPushButton *>(QStringLiteral("Button29"))->click();
        QVERIFY(test::sequenceEnded(w, Patience));

        tabs->setCurrentIndex(TForm1::TabCommon);
        w.findChild<QComboBox *>(QStringLiteral("cbxUartBaud"))
            ->setCurrentText(QStringLiteral("57600"));
        w.findChild<QComboBox *>(QStringLiteral("cbxTXPWR"))->setCurrentText(QStringLiteral("12"));
        w.findChild<QPushButton *>(QStringLiteral("Button34"))->click();
        QVERIFY(test::sequenceEnded(w, Patience));
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));

        const ModuleState expected = edited(factory);
        QStringList mismatches = test::configMismatches(w, expectationsFor(expected));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));

        // A new read uses the read list and shows the written values.
        w.findChild<QPushButton *>(QStringLiteral("Button33"))->click();
        QVERIFY(!w.link().session().WriteMode);
        QVERIFY(test::sequenceEnded(w, Patience));
        mismatches = test::configMismatches(w, expectationsFor(expected));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));

        // A password pasted with a line break: marked, warned about, and nothing is sent.
        tabs->setCurrentIndex(TForm1::TabSta);
        auto *password = w.findChild<QLineEdit *>(QStringLiteral("edSTApass"));
        password->setText(QStringLiteral("key\rAT+RELD"));
        w.findChild<QPushButton *>(QStringLiteral("Button28"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
        QVERIFY(boxes.texts().first().contains(QStringLiteral("control character")));
        QTRY_VERIFY_WITH_TIMEOUT(password->hasFocus() || !w.isActiveWindow(), Patience);
        QCOMPARE(password->palette().color(QPalette::Base), QColor(255, 215, 215));
        QCOMPARE(w.link().session().ReadStep, 0);

        sim.stop();
        const std::optional<ModuleState> saved = ModuleState::loadFile(stateFile);
        QVERIFY(saved);
        QCOMPARE(*saved, expected);
        const QStringList received = receivedLines(transcriptFile);
        QVERIFY(received.contains(QStringLiteral("AT+WSKEY=WPA2PSK,AES,s3cret,key")));
        QVERIFY(received.contains(QStringLiteral("AT+TXPWR=8")));
        QVERIFY2(!received.contains(QStringLiteral("AT+RELD")), qPrintable(received.join(u'|')));
        QCOMPARE(received.filter(QStringLiteral("key")).size(), 1);
    }
};

QTEST_MAIN(TstConfigWriteE2e)
#include "tst_configwrite_e2e.moc"

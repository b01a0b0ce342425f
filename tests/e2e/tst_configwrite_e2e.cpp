// The program writes an edited configuration into zelwifi-modsim over a real pseudo-terminal,
// in real time, with the tabs' "WRITE config" buttons: the module then holds what the tabs
// show, a new read shows the same, and a value with a line break never reaches the module.
#include "app/tform1.h"
#include "changelistanswers.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "configedits.h"
#include "controltext.h"
#include "link/rs232link.h"
#include "messageboxcatcher.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "sequencewait.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "transcript.h"
#include "windows/tfrmprogressbar.h"
#include "writeexpect.h"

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

constexpr int Patience = 90000;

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

    // The sequence ran to its end and its dialog closed by itself: no command failed.
    [[nodiscard]] static bool sequenceEnded(TForm1 &w) { return test::sequenceEnded(w, Patience); }

private slots:
    void writeAndReadBack_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("prompt module") << QStringList {};
        QTest::newRow("slow module") << QStringList { "--delay", "150" };
    }
    void writeAndReadBack()
    {
        QFETCH(QStringList, faults);
        const QString stateFile = QDir(m_env.path()).filePath(QStringLiteral("module.json"));
        const QString transcriptFile = QDir(m_env.path()).filePath(QStringLiteral("rx.jsonl"));
        const ModuleState factory = ModuleState::factoryDefaults();
        QVERIFY(factory.saveFile(stateFile));
        test::ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyZEL1")));
        QVERIFY(sim.start(
            QStringList { QStringLiteral("--state"), stateFile, QStringLiteral("--save-state"),
                QStringLiteral("--transcript"), transcriptFile }
            + faults));
        MessageBoxCatcher boxes;
        ChangeListAnswers lists;
        // The new baud rate takes effect when the module restarts, which this test leaves for
        // later: the module here understands any rate.
        lists.answer.follow = false;

        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        w.show();
        w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(sim.linkPath());
        w.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), Patience);
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PC"));
        tabs->setCurrentIndex(TForm1::TabSta);
        w.findChild<QPushButton *>(QStringLiteral("Button25"))->click();
        QVERIFY(sequenceEnded(w));

        // Every tab edited first: each write builds from what its tab shows at the click.
        typeRoundTripEdits(w);
        const std::pair<int, const char *> writes[] = { { TForm1::TabSta, "Button28" },
            { TForm1::TabAp, "Button29" }, { TForm1::TabCommon, "Button34" } };
        for (const auto &[tab, button] : writes) {
            tabs->setCurrentIndex(tab);
            w.findChild<QPushButton *>(QLatin1String(button))->click();
            QVERIFY(sequenceEnded(w));
        }
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'|')));

        const ModuleState expected = WriteExpect::roundTripEdits(factory);
        QStringList mismatches = test::configMismatches(w, expectationsFor(expected));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));

        // A new read uses the read list and shows the written values.
        w.findChild<QPushButton *>(QStringLiteral("Button33"))->click();
        QVERIFY(!w.link().session().WriteMode());
        QVERIFY(sequenceEnded(w));
        mismatches = test::configMismatches(w, expectationsFor(expected));
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));

        // A password pasted with a line break: marked, warned about, and nothing is sent.
        tabs->setCurrentIndex(TForm1::TabSta);
        auto *password = w.findChild<QLineEdit *>(QStringLiteral("edSTApass"));
        password->setText(QStringLiteral("key\rAT+RELD"));
        w.findChild<QPushButton *>(QStringLiteral("Button28"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
        QVERIFY(boxes.texts().first().contains(QStringLiteral("control character")));
        QCOMPARE(password->palette().color(QPalette::Base), QColor(255, 215, 215));
        QCOMPARE(w.link().session().ReadStep(), 0);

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

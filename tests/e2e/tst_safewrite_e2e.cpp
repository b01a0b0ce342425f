// The write a technician can trust, as a user meets it against zelwifi-modsim over a real
// pseudo-terminal, in real time: values the module would refuse are named and marked before
// anything goes out, the change list comes first, the verdict catches a module that answers
// "+ok" and keeps another value, and a change of the serial settings is followed through the
// module's restart (the simulated module then understands only the new settings).
#include "app/configbinder.h"
#include "app/tform1.h"
#include "changelistanswers.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "configedits.h"
#include "core/modulewriter.h"
#include "link/rs232link.h"
#include "messageboxcatcher.h"
#include "modsimprocess.h"
#include "sequencewait.h"
#include "serialread.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "windows/tfrmprogressbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int Patience = 60000;

void type(TForm1 &w, const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(w, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class TstSafeWriteE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;

    // The module on its pseudo-terminal, the window read from it.
    void readFrom(ModsimProcess &sim, TForm1 &w, const QStringList &options)
    {
        QVERIFY(sim.start(options));
        w.show();
        readOverSerial(w, sim.linkPath(), Patience);
    }

private slots:
    // The first case: the auto fill leaves "10.44.0." in the gateway and the DNS server.
    // Both are named in one message and marked; not one line of the group goes out.
    void refusedValuesNamedBeforeAnythingIsSent()
    {
        ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyCheck")));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        readFrom(sim, w, {});
        if (QTest::currentTestFailed())
            return;
        MessageBoxCatcher boxes;
        ChangeListAnswers lists;
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabSta);
        control<QRadioButton>(w, "rbSTAstaticIP")->click();
        control<QCheckBox>(w, "cbxAutoFill")->setChecked(true);
        type(w, "edIPadr", QStringLiteral("10.44.0.7"));
        QCOMPARE(control<QLineEdit>(w, "edDNSserver")->text(), QStringLiteral("10.44.0."));
        control<QPushButton>(w, "Button28")->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, Patience);
        const QString text = boxes.texts().first();
        QVERIFY2(text.startsWith(QStringLiteral("Nothing was sent")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Gateway: \"10.44.0.\" is not a complete IPv4")));
        QVERIFY(text.contains(QStringLiteral("DNS server: \"10.44.0.\" is not a complete IPv4")));
        for (const char *name : { "edGateway", "edDNSserver" })
            QCOMPARE(control<QLineEdit>(w, name)->palette().color(QPalette::Base),
                ConfigBinder::WarningColour);
        QVERIFY(lists.requests.isEmpty());
        QCOMPARE(w.link().session().ReadStep(), 0);
        QVERIFY(!w.link().session().WriteMode());
    }

    // The module answers "+ok" to the SSID and keeps the one it had: the change list showed the
    // change, and the verdict says it did not take.
    void verdictCatchesAValueKept()
    {
        ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyKeep")));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        readFrom(sim, w, { QStringLiteral("--keep-values"), QStringLiteral("AT+WSSSID") });
        if (QTest::currentTestFailed())
            return;
        const QString before = w.config().text(Field::edSSID);
        ChangeListAnswers lists;
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabSta);
        type(w, "edSSID", QStringLiteral("Lab"));
        control<QPushButton>(w, "Button28")->click();
        QCOMPARE(lists.requests.size(), 1);
        const ChangeListRequest &list = lists.requests.first();
        QCOMPARE(list.rows.size(), 1);
        QCOMPARE(list.rows.first().setting, QStringLiteral("STA SSID"));
        QCOMPARE(list.rows.first().now, before);
        QCOMPARE(list.rows.first().next, QStringLiteral("Lab"));
        QTRY_VERIFY_WITH_TIMEOUT(w.link().session().run()->verdict(), Patience);
        QVERIFY(TfrmProgressBar::current());
        QCOMPARE(TfrmProgressBar::current()->verdictText(),
            QStringLiteral("Not verified: 1 difference\nSTA SSID: written \"Lab\", the module "
                           "reports \"%1\"")
                .arg(before));
    }

    // AT+UART takes effect at the restart, and then the module understands only the new
    // settings: the change list says so and offers the follow; the port is reopened at them and
    // AT mode regained, and the next read goes over them.
    void serialSettingsFollowedThroughTheRestart()
    {
        ModsimProcess sim(QDir(m_env.path()).filePath(QStringLiteral("ttyUart")));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        readFrom(sim, w, { QStringLiteral("--uart-at-restart") });
        if (QTest::currentTestFailed())
            return;
        ChangeListAnswers lists;
        lists.answer.changedOnly = true;
        control<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabCommon);
        control<QComboBox>(w, "cbxUartBaud")->setCurrentText(QStringLiteral("57600"));
        control<QComboBox>(w, "cbxUartStopBits")->setCurrentText(QStringLiteral("2"));
        QSignalSpy followed(&w.appCore().writer(), &ModuleWriter::followEnded);
        control<QPushButton>(w, "Button34")->click();
        QCOMPARE(lists.requests.size(), 1);
        const ChangeListRequest &list = lists.requests.first();
        QVERIFY(list.cautious);
        QVERIFY(!list.followQuestion.isEmpty());
        QVERIFY2(list.notes.join(u' ').contains(QStringLiteral("reopen the port with 57600 baud")),
            qPrintable(list.notes.join(u'|')));
        QTRY_VERIFY_WITH_TIMEOUT(!followed.isEmpty(), Patience);
        QVERIFY2(followed.first().at(0).toBool(), qPrintable(followed.first().at(1).toString()));
        QVERIFY(w.link().session().run()->verdict()->verified());
        QVERIFY(w.link().InATMode());
        QCOMPARE(control<QComboBox>(w, "ComboBox4")->currentText(), QStringLiteral("57600"));
        QVERIFY(sequenceEnded(w, Patience)); // the write's verdict closed
        control<QPushButton>(w, "Button33")->click(); // READ config on the Common tab
        QVERIFY(sequenceEnded(w, Patience));
        QCOMPARE(w.config().text(Field::cbxUartBaud), QStringLiteral("57600"));
        QCOMPARE(w.config().text(Field::cbxUartStopBits), QStringLiteral("2"));
    }
};

QTEST_MAIN(TstSafeWriteE2e)
#include "tst_safewrite_e2e.moc"

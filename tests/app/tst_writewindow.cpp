// Writing from the main window in virtual time, against the in-process simulated module: the
// change list before a write (and when the setting that turns it off still shows it), the
// verdict at the end of the progress dialog, the marks of fields not read from the module, and
// the questions before an action that restarts the module.
#include "app/udppage.h"
#include "app/uihelpers.h"
#include "common/appsettings.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "windowrig.h"
#include "windows/changelistdialog.h"
#include "windows/tfrmprogressbar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace zel;
using namespace zel::test;

namespace {

// Answers the change list in place of the user: each request is recorded in `requests` and
// answered at once with `answer`, as it stands at that moment. The presenter keeps a pointer to
// this Rig, so a Rig must stay where it was built.
struct Rig : WindowRig
{
    Rig()
    {
        setChangeListPresenter([this](const ChangeListRequest &request) {
            requests << request;
            return answer;
        });
    }
    // Left set, the presenter would outlive the Rig and write into a destroyed `requests`.
    ~Rig() { setChangeListPresenter({}); }

    void read()
    {
        startInAtMode();
        window.terminalPage();
        child<QPushButton>("Button26")->click();
        // The limit is 60 seconds of virtual time, advanced in steps of 10 ms. A failed QVERIFY
        // returns from this helper only; the calling test goes on to its own checks.
        QVERIFY(advanceUntil(
            [&] { return window.link().session().ConfigReadOnce(); }, std::chrono::seconds(60)));
    }
    void typeSsid(const QString &text)
    {
        window.showTab(TForm1::TabSta);
        auto *edit = child<QLineEdit>("edSSID");
        // Selecting the old text makes the first key replace it. Keys are clicked, rather than
        // setText() called, so that the field counts as edited by the user.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void writeSta()
    {
        window.showTab(TForm1::TabSta);
        child<QPushButton>("Button28")->click();
        // The run has ended when ReadStep() is 0. The result of the wait is dropped, so a run that
        // hangs shows only in the checks that follow.
        advanceUntil(
            [&] { return window.link().session().ReadStep() == 0; }, std::chrono::seconds(60));
    }
    // The set lines the module received (queries and link commands left out).
    QStringList setLines() const
    {
        // The transcript covers the whole session, so a caller that wants the lines of one write
        // skips those counted before it. The "=" keeps "AT+WSSSID=Lab" and drops the bare query
        // "AT+WSSSID".
        QStringList lines = received().split(u'\r', Qt::SkipEmptyParts);
        return lines.filter(QStringLiteral("="));
    }

    QList<ChangeListRequest> requests;
    ChangeListAnswer answer { true, false, false, {} };
};

} // namespace

class TstWriteWindow : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;

private slots:
    // Runs before each data row too, so that a setting written by one test, such as
    // ShowChangesBeforeWrite, is gone for the next.
    void init() { m_env.clearSettings(); }

    void changeListComesFirst_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("changedOnly");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("cancelled") << false << false << QStringList {};
        QTest::newRow("changed lines") << true << true << QStringList { "AT+WSSSID=Lab" };
        // These are the "6 lines" of the intro. Only AT+WSSSID differs from what was read; the
        // other five are sent with the values the module already has. Their order is compared too.
        QTest::newRow("all lines")
            << true << false
            << QStringList { "AT+WMODE=AP", "AT+WSSSID=Lab", "AT+WSKEY=OPEN,NONE,",
                   "AT+WANN=dhcp,0.0.0.0,0.0.0.0,0.0.0.0", "AT+WSDNS=10.10.100.254",
                   "AT+NETP=TCP,SERVER,8899,10.10.100.100" };
    }
    void changeListComesFirst()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, changedOnly);
        QFETCH(QStringList, sent);
        Rig rig;
        rig.read();
        const QString before = rig.window.config().text(Field::edSSID);
        // Counted after the read and before the write, so that mid(setBefore) below leaves just
        // what this write sent.
        const qsizetype setBefore = rig.setLines().size();
        rig.typeSsid(QStringLiteral("Lab"));
        rig.answer = { accepted, changedOnly, false, {} };
        rig.writeSta();
        QCOMPARE(rig.requests.size(), 1);
        const ChangeListRequest &list = rig.requests.first();
        QCOMPARE(list.kind, ChangeListRequest::Kind::Write);
        QCOMPARE(list.title, QStringLiteral("Write STA config"));
        QCOMPARE(list.intro,
            QStringLiteral("1 of the 6 lines change the module. Write all lines of "
                           "the group, or only those that change:"));
        QCOMPARE(list.rows.size(), 1);
        QCOMPARE(list.rows.first().now, before);
        QCOMPARE(list.rows.first().next, QStringLiteral("Lab"));
        QVERIFY(!list.cautious);
        QVERIFY(list.followQuestion.isEmpty());
        QCOMPARE(rig.setLines().mid(setBefore), sent);
        if (!accepted) {
            QVERIFY(!TfrmProgressBar::current());
            return;
        }
        // The dialog ends with the verdict, in green, and waits to be closed.
        QVERIFY(TfrmProgressBar::current());
        // The expected text stops before a plural ending, so the same check fits "1 line" and "6
        // lines".
        QVERIFY2(TfrmProgressBar::current()->verdictText().startsWith(
                     QStringLiteral("Written and verified: %1 line").arg(sent.size())),
            qPrintable(TfrmProgressBar::current()->verdictText()));
        QVERIFY(TfrmProgressBar::current()->findChild<QPushButton *>("btnClose")->isVisible());
    }

    // The list comes up even when no field was edited, but without rows and without the choice of
    // changed lines only.
    void nothingChangedSaysSo()
    {
        Rig rig;
        rig.read();
        rig.answer.accepted = false;
        rig.writeSta();
        QCOMPARE(rig.requests.size(), 1);
        QVERIFY(rig.requests.first().intro.startsWith(QStringLiteral("Nothing changes")));
        QVERIFY(!rig.requests.first().offerChangedOnly);
        QVERIFY(rig.requests.first().rows.isEmpty());
    }

    // For bench work the list can be turned off; a field not read from this module is still
    // asked about, with the command and the module's answer, and its field is marked.
    void settingOffStillAsksAboutFieldsNotRead()
    {
        AppSettings::ShowChangesBeforeWrite.write(false);
        Rig rig;
        rig.read();
        rig.typeSsid(QStringLiteral("Lab"));
        rig.writeSta();
        // The SSID was read without an error, so with the list turned off this first write goes
        // through unasked.
        QVERIFY(rig.requests.isEmpty());
        QVERIFY(rig.setLines().contains(QStringLiteral("AT+WSSSID=Lab")));
        rig.window.link().session().dismissRun();

        // From here the module refuses AT+WSSSID, so the second read gets no value for edSSID and
        // readGap() has an entry for it.
        rig.module.setErrorCommands({ QStringLiteral("AT+WSSSID") });
        rig.child<QPushButton>("Button26")->click();
        // ReadStep() is waited for this time, as ConfigReadOnce() has been true since the first
        // read.
        QVERIFY(rig.advanceUntil(
            [&] { return rig.window.link().session().ReadStep() == 0; }, std::chrono::seconds(60)));
        // The refusal is lifted before the writes; the gap belongs to the last read and stays.
        rig.module.setErrorCommands({});
        const std::optional<ModuleConfig::ReadGap> gap = rig.window.config().readGap(Field::edSSID);
        QVERIFY(gap);
        auto *edit = rig.child<QLineEdit>("edSSID");
        QAction *mark = edit->findChild<QAction *>(QStringLiteral("notReadMark"));
        QVERIFY(mark);
        QVERIFY(!mark->icon().isNull());
        QVERIFY2(edit->toolTip().startsWith(
                     QStringLiteral("Not read from this module: AT+WSSSID answered \"+ERR=-1\".")),
            qPrintable(edit->toolTip()));
        rig.answer.accepted = false;
        rig.writeSta();
        QCOMPARE(rig.requests.size(), 1);
        QVERIFY(rig.requests.first().cautious);
        QVERIFY2(rig.requests.first().notes.join(u' ').contains(QStringLiteral(
                     "Not read from this module: STA SSID (AT+WSSSID: answered +ERR=-1)")),
            qPrintable(rig.requests.first().notes.join(u'|')));
        // Typed into, the field is the user's: no mark, no question.
        rig.typeSsid(QStringLiteral("Mine"));
        QVERIFY(!edit->findChild<QAction *>(QStringLiteral("notReadMark")));
        QCOMPARE(edit->toolTip(), ModuleConfig::info(Field::edSSID).hint);
        // `answer` still declines, so the line can reach the module only if no list is asked for:
        // the request count stays 1 and "AT+WSSSID=Mine" is received.
        rig.writeSta();
        QCOMPARE(rig.requests.size(), 1);
        QVERIFY(rig.setLines().contains(QStringLiteral("AT+WSSSID=Mine")));
    }

    // "Switch ON" and "Switch OFF" restart the module: asked first, "No" the default, and "No"
    // sends nothing.
    void switchingAsksFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("on") << "btnGpioON"
                            << "Switch ON GPIO & PWM mode";
        QTest::newRow("off") << "btnGpioOFF"
                             << "Switch OFF GPIO & PWM mode";
    }
    void switchingAsksFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Rig rig;
        QList<MessageRequest> asked;
        // The presenter refers to the local `asked`, so it is cleared before the function ends. No
        // check stands between the two calls, because a failing one returns early and would leave
        // it set.
        setMessagePresenter([&](const MessageRequest &request) {
            asked << request;
            return QMessageBox::No;
        });
        QStringList sent;
        connect(&rig.window.network().link(), &UdpLink::commandSent, this,
            [&](const QString &command) { sent << command; });
        rig.child<QLineEdit>("Edit3")->setText(QStringLiteral("127.0.0.1"));
        rig.window.network().link().setActiveModuleIP(QStringLiteral("127.0.0.1"));
        rig.child<QPushButton>(qPrintable(button))->click();
        setMessagePresenter({});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().caption, caption);
        QVERIFY(asked.first().text.contains(QStringLiteral("restart")));
        QCOMPARE(asked.first().defaultButton, QMessageBox::No);
        QVERIFY(sent.isEmpty());
    }
};

QTEST_MAIN(TstWriteWindow)
#include "tst_writewindow.moc"

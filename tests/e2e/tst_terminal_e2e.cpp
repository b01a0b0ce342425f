// The terminal and the serial link as a user meets them, in this process, against
// zelwifi-modsim on a real pseudo-terminal, in real time: a module at another baud rate found
// by "Find baud rate", an adapter unplugged and plugged in again, a command without an answer
// and one refused, a port that another program holds.
#include "app/commandlineedit.h"
#include "app/linknoticebar.h"
#include "app/statuspanel.h"
#include "app/terminalpage.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "common/appsettings.h"
#include "components/abstractcomport.h"
#include "link/rs232link.h"
#include "modsimprocess.h"
#include "testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTabWidget>
#include <QTest>

using namespace zel;

class TstTerminalE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    static constexpr int Patience = 20000;

    template<typename T> static T *child(TForm1 &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }
    QString linkPath() const { return QDir(m_env.path()).filePath(QStringLiteral("ttyZEL0")); }
    static LinkNoticeBar *notice(TForm1 &w) { return child<LinkNoticeBar>(w, "linkNotice"); }
    static QString noticeText(TForm1 &w) { return notice(w)->textLabel()->text(); }
    static LinkNotice::Kind noticeKind(TForm1 &w)
    {
        return notice(w)->isHidden() ? LinkNotice::Kind::None : notice(w)->notice().kind;
    }
    static QStringList logOf(TForm1 &w, TerminalEntry::Kind kind)
    {
        QStringList texts;
        for (const TerminalEntry &e : w.terminalPage()->terminal()->entries()) {
            if (e.kind == kind)
                texts << e.text;
        }
        return texts;
    }
    static void start(TForm1 &w, const QString &port)
    {
        child<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabTerminal);
        child<QComboBox>(w, "ComboBox1")->setCurrentText(port);
        child<QPushButton>(w, "btnStart")->click();
    }
    static void type(TForm1 &w, const QString &command)
    {
        child<CommandLineEdit>(w, "Edit1a")->setText(command);
        child<QPushButton>(w, "Button8")->click();
    }

private slots:
    void init() { m_env.clearSettings(); }

    // The module runs at 57600: START at 115200 hears nothing, says so next to START, and
    // "Find baud rate" finds 57600, selects it and enters AT mode.
    void moduleAtAnotherRateIsFound()
    {
        test::ModsimProcess sim(linkPath());
        QVERIFY(sim.start({ QStringLiteral("--strict-baud"), QStringLiteral("--baud"),
            QStringLiteral("57600") }));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        child<QComboBox>(w, "ComboBox4")->setCurrentText(QStringLiteral("115200"));
        start(w, sim.linkPath());
        QTRY_COMPARE_WITH_TIMEOUT(noticeKind(w), LinkNotice::Kind::NoModule, Patience);
        QVERIFY(noticeText(w).contains(
            QStringLiteral("No module answered at 115200 baud on ") + sim.linkPath()));
        QVERIFY(!w.link().InATMode());

        auto *find = child<QPushButton>(w, "btnFindBaud");
        QVERIFY(!find->isHidden());
        find->click();
        QCOMPARE(noticeKind(w), LinkNotice::Kind::Searching);
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), 4 * Patience);
        QCOMPARE(child<QComboBox>(w, "ComboBox4")->currentText(), QStringLiteral("57600"));
        QCOMPARE(AppSettings::Baud.read(), QStringLiteral("57600"));
        QCOMPARE(noticeKind(w), LinkNotice::Kind::Found);
        // And the module answers a query at its rate.
        type(w, QStringLiteral("AT+UART"));
        QTRY_VERIFY_WITH_TIMEOUT(
            logOf(w, TerminalEntry::Kind::Received).filter(QStringLiteral("+ok=57600")).size() == 1,
            Patience);
    }

    // The adapter goes away mid-session and comes back under the same name: offered, then
    // reconnected by the user, AT mode again; with "Reconnect by itself" ticked, by itself.
    void unpluggedAndPluggedInAgain_data()
    {
        QTest::addColumn<bool>("byItself");
        QTest::newRow("offered") << false;
        QTest::newRow("by itself") << true;
    }
    void unpluggedAndPluggedInAgain()
    {
        QFETCH(bool, byItself);
        test::ModsimProcess sim(linkPath());
        // Gone after its second command line (the probe "AT+" is the first).
        QVERIFY(sim.start({ QStringLiteral("--unplug-after"), QStringLiteral("2") }));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), Patience);
        child<QPushButton>(w, "btnAtMID")->click();
        QVERIFY(sim.waitForExit(Patience));
        QTRY_COMPARE_WITH_TIMEOUT(noticeKind(w), LinkNotice::Kind::Gone, Patience);
        QVERIFY(noticeText(w).contains(sim.linkPath() + QStringLiteral(" went away")));
        // The log holds what came before the loss, closed with its reason.
        QVERIFY(logOf(w, TerminalEntry::Kind::Sent).contains(QStringLiteral("AT+MID")));
        QVERIFY(
            logOf(w, TerminalEntry::Kind::Separator).last().contains(QStringLiteral(" closed: ")));
        if (byItself)
            child<QCheckBox>(w, "cbReconnectByItself")->click();
        QCOMPARE(AppSettings::ComAutoReconnect.read(), byItself);

        QVERIFY(sim.start());
        QTRY_COMPARE_WITH_TIMEOUT(noticeKind(w), LinkNotice::Kind::Back, Patience);
        if (!byItself) {
            QVERIFY(!w.comPort().Active());
            child<QPushButton>(w, "btnReconnect")->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), Patience);
        QCOMPARE(noticeKind(w), LinkNotice::Kind::None);
        QCOMPARE(child<QComboBox>(w, "ComboBox1")->currentText(), sim.linkPath());
    }

    void unansweredAndRefusedCommands()
    {
        test::ModsimProcess sim(linkPath());
        QVERIFY(sim.start({ QStringLiteral("--drop-commands"), QStringLiteral("AT+MID"),
            QStringLiteral("--error-commands"), QStringLiteral("AT+XYZ") }));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().InATMode(), Patience);
        type(w, QStringLiteral("AT+MID"));
        QTRY_COMPARE_WITH_TIMEOUT(logOf(w, TerminalEntry::Kind::Warning),
            QStringList { "AT+MID: no answer from the module in 1.5 s" }, Patience);
        type(w, QStringLiteral("AT+XYZ=1"));
        QTRY_VERIFY_WITH_TIMEOUT(
            logOf(w, TerminalEntry::Kind::Warning)
                .contains(QStringLiteral("AT+XYZ=1: refused by the module (+ERR=-1)")),
            Patience);
        QVERIFY(logOf(w, TerminalEntry::Kind::Received).contains(QStringLiteral("+ERR=-1")));
        // Both typed lines are in the history, kept for the next run.
        const QString history = AppSettings::SerialTerminalHistory.read();
        QVERIFY2(history.contains(QStringLiteral("AT+MID"))
                && history.contains(QStringLiteral("AT+XYZ=1")),
            qPrintable(history));
    }

    // Another program holds the port: the message next to START names the port, the reason
    // and the program (here this test, with the port open in a QSerialPort of its own).
    void heldPortNamesItsHolder()
    {
        test::ModsimProcess sim(linkPath());
        QVERIFY(sim.start());
        QSerialPort holder(sim.linkPath());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        start(w, sim.linkPath());
        // Failed, or opened after all (the COM panel shows the port).
        QTRY_VERIFY_WITH_TIMEOUT(
            noticeKind(w) == LinkNotice::Kind::OpenFailed || w.Panel2()->imageIndex() == 1,
            Patience);
        if (noticeKind(w) != LinkNotice::Kind::OpenFailed)
            QSKIP("this system lets a second program open a port that is held");
        const QString text = noticeText(w);
        QVERIFY2(text.contains(QStringLiteral("Cannot open %1: it is in use.").arg(sim.linkPath())),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())),
            qPrintable(text));
        holder.close();
        // As a user would, once the failed attempt is over (its worker gone).
        QTRY_VERIFY_WITH_TIMEOUT(!w.comPort().Active(), Patience);
        start(w, sim.linkPath());
        QTRY_VERIFY2_WITH_TIMEOUT(w.link().InATMode(),
            qPrintable(
                w.terminalPage()->terminal()->lines().join(u'|') + " / " + w.statusText()->text()),
            Patience);
        QCOMPARE(noticeKind(w), LinkNotice::Kind::None);
    }
};

QTEST_MAIN(TstTerminalE2e)
#include "tst_terminal_e2e.moc"

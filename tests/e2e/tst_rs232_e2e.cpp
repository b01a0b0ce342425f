// The program's window, in this process, against zelwifi-modsim on a real pseudo-terminal, in
// real time: the whole RS232 path from the button to the module and back.
#include "app/lamp.h"
#include "app/statuspanel.h"
#include "app/terminalpage.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "link/rs232link.h"
#include "modsimprocess.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zel;

class TstRs232E2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    static constexpr int Patience = 15000;

    template<typename T> static T *child(TForm1 &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }
    // The cast is unchecked: it relies on the window's RS232 lamp being a StatusLamp.
    static QColor lamp(TForm1 &w) { return static_cast<StatusLamp *>(w.rs232Lamp())->color(); }
    static QStringList log(TForm1 &w) { return w.terminalPage()->terminal()->lines(); }
    // One fixed name for all tests here, so a simulator started again is found under the same port
    // name.
    QString linkPath() const { return QDir(m_env.path()).filePath(QStringLiteral("ttyZEL0")); }

    static void start(TForm1 &w, const QString &port)
    {
        // Brings the Terminal tab to front first, then picks the port and presses the button. That
        // button also stops, so call this only while the port is closed.
        child<QTabWidget>(w, "PC")->setCurrentIndex(TForm1::TabTerminal);
        child<QComboBox>(w, "ComboBox1")->setCurrentText(port);
        child<QPushButton>(w, "btnStart")->click();
    }

private slots:
    // Runs before each test function, so settings stored by one test do not reach the next.
    void init() { m_env.clearSettings(); }

    void sessionFromStartToTransparentAndBack()
    {
        test::ModsimProcess sim(linkPath());
        QVERIFY(sim.start());
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
        QCOMPARE(lamp(w), QColor(0, 255, 0));

        child<QPushButton>(w, "btnAtWMODE")->click();
        // Looks for a whole line equal to "OK", while the filter below also accepts "+ok=" inside
        // a longer line.
        QTRY_VERIFY_WITH_TIMEOUT(log(w).contains(QStringLiteral("OK")), Patience);
        QVERIFY(log(w).filter(QStringLiteral("+ok=")).size() >= 1);

        child<QPushButton>(w, "Button4")->click(); // Set Transparent mode
        QTRY_VERIFY_WITH_TIMEOUT(!w.link().state().InATMode, Patience);
        QCOMPARE(w.Panel6a()->imageIndex(), 2);

        child<QPushButton>(w, "btnStart")->click(); // Stop
        // Gray shows that the port is closed. Without this wait the next click on the same button
        // could come while the link is still stopping.
        QTRY_COMPARE_WITH_TIMEOUT(lamp(w), QColor(Qt::gray), Patience);
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
    }

    void closingInAtModeSendsEntmFirst()
    {
        test::ModsimProcess sim(linkPath());
        const QString transcript = QDir(m_env.path()).filePath(QStringLiteral("close.jsonl"));
        QVERIFY(sim.start({ QStringLiteral("--transcript"), transcript }));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        // Needed for the wait on isVisible() further down: a window never shown would meet it at
        // once.
        w.show();
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
        QElapsedTimer clock;
        clock.start();
        // The first close is refused because the module is still in AT mode; the window has to
        // disappear later, without a second call from the test.
        QVERIFY(!w.close());
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), Patience);
        // About a second: the deferred step closes the port, then the window closes again.
        QVERIFY2(clock.elapsed() >= 800 && clock.elapsed() < 5000,
            qPrintable(QString::number(clock.elapsed())));
        // The simulator is ended before its transcript is read, so that it is no longer writing to
        // the file.
        sim.stop();
        QFile f(transcript);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The transcript is JSON text, which writes a carriage return as a backslash and an "r";
        // the doubled backslash searches for those two characters.
        QVERIFY(f.readAll().contains("AT+ENTM\\r"));
    }

    void unplugMidSessionThenBackAgain()
    {
        test::ModsimProcess sim(linkPath());
        // The module vanishes after its second command line (the probe "AT+" is the first).
        QVERIFY(sim.start({ QStringLiteral("--unplug-after"), QStringLiteral("2") }));
        TForm1 w(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
        child<QPushButton>(w, "btnAtMID")->click();
        QVERIFY(sim.waitForExit(Patience));
        QCOMPARE(sim.exitCode(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(lamp(w), QColor(Qt::gray), Patience);
        // Besides the lamp, both panels must fall back to image 0 and AT mode must be cleared, so
        // nothing still shows a live session.
        QCOMPARE(w.Panel2()->imageIndex(), 0);
        QCOMPARE(w.Panel6a()->imageIndex(), 0);
        QVERIFY(!w.link().state().InATMode);
        QVERIFY(w.statusText()->text().startsWith(QStringLiteral("RS232 connection")));

        // Started without the unplug option this time. The same window must open the same link
        // path again, with nothing left over from the lost connection in its way.
        QVERIFY(sim.start());
        start(w, sim.linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, Patience);
    }
};

QTEST_MAIN(TstRs232E2e)
#include "tst_rs232_e2e.moc"

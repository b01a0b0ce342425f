// SIGTERM, SIGINT and SIGHUP in this process: they reach the window's close query on the event
// loop instead of ending the process, and a signal during a close does not start another.
// (Ending the program once the close is accepted is checked with the real program, in e2e.)
#include "app/unixsignalclose.h"
#include "common/closequerychain.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <csignal>

using namespace zel;

// A window whose close query always refuses (as the main window does while it first takes
// the module out of AT mode), counting how often it is asked.
class RefusingWindow : public QWidget
{
public:
    RefusingWindow()
    {
        m_chain.append([this] { return ++m_asked, false; });
    }
    CloseQueryChain &chain() { return m_chain; }
    int asked() const { return m_asked; }

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(m_chain.run()); }

private:
    CloseQueryChain m_chain;
    int m_asked = 0;
};

class TstUnixSignalClose : public QObject
{
    Q_OBJECT

private slots:
    void signalAsksTheWindowToCloseOnce_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("repeats");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 1;
        QTest::newRow("SIGINT") << int(SIGINT) << 1;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
        QTest::newRow("SIGTERM, then SIGINT and SIGTERM during the close") << int(SIGTERM) << 3;
    }

    void signalAsksTheWindowToCloseOnce()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, repeats);
        RefusingWindow window;
        window.show();
        UnixSignalClose signalClose;
        QVERIFY(signalClose.install());
        signalClose.watch(&window, window.chain());
        QSignalSpy started(&signalClose, &UnixSignalClose::closeStarted);

        // Handled on the event loop, not inside the handler.
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(window.asked(), 0);
        QTRY_COMPARE(window.asked(), 1);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), signalNumber);
        QVERIFY(signalClose.isClosing());

        for (int i = 1; i < repeats; ++i)
            QCOMPARE(::raise(i % 2 ? SIGINT : SIGTERM), 0);
        QTRY_COMPARE(signalClose.receivedSignals(), repeats);
        QCOMPARE(window.asked(), 1);
        QCOMPARE(started.size(), 1);
        QVERIFY(window.isVisible());
    }

    void onlyOneInstanceOwnsTheHandlers()
    {
        RefusingWindow window;
        UnixSignalClose first;
        QVERIFY(first.install());
        first.watch(&window, window.chain());
        {
            UnixSignalClose second;
            QVERIFY(!second.install());
        } // leaves the handlers of the first in place
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(first.receivedSignals(), 1);
        QCOMPARE(window.asked(), 1);
    }
};

QTEST_MAIN(TstUnixSignalClose)
#include "tst_unixsignalclose.moc"

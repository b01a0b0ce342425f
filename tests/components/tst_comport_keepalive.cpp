/*
 * Checks when the port sends its keep-alive command and when it reports a silent device.
 * VirtualTime moves the timers by exact amounts, while the worker and the pseudo-terminal run in
 * real time, so the tests step the clock and then wait for the bytes or events to arrive.
 * GetQueue() tells the worker's state: -1 without a worker, otherwise the number of waiting lines.
 */
#include "comportrig.h"
#include "ptypair.h"
#include "testenvironment.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

// The keep-alive check and the connection time-out in virtual time; the port, where there is
// one, is a real pseudo-terminal.
class TstComPortKeepAlive : public QObject
{
    Q_OBJECT

private slots:
    void connectionTimeOut_data()
    {
        QTest::addColumn<int>("checkInterval"); // 0: as created
        QTest::addColumn<int>("timeOut");
        // The check interval starts at 5000 ms; a quarter more, 1250, makes 6250.
        QTest::newRow("as created: interval and a quarter") << 0 << 6250;
        QTest::newRow("CheckInterval 20000: three times") << 20000 << 60000;
        QTest::newRow("CheckInterval 1000: three times") << 1000 << 3000;
    }

    void connectionTimeOut()
    {
        QFETCH(int, checkInterval);
        QFETCH(int, timeOut);
        VirtualTime time;
        TVxComPort port;
        ComEvents events(port);
        if (checkInterval)
            port.setCheckInterval(checkInterval);
        port.setEnableCheckTimer(true);
        // Stopping 1 ms short and then stepping over the edge pins the time-out to the exact
        // millisecond.
        time.advanceBy(Millis(timeOut - 1));
        QCOMPARE(events.count("attimeout"), 0);
        time.advanceBy(1ms);
        QCOMPARE(events.count("attimeout"), 1);
        time.advanceBy(Millis(timeOut)); // it keeps running
        QCOMPARE(events.count("attimeout"), 2);
    }

    void nothingWhileTheCheckIsOff()
    {
        VirtualTime time;
        TVxComPort port;
        ComEvents events(port);
        port.setActive(true);
        time.advanceBy(60s);
        // 0 and not -1: the worker is there, but a minute has queued no command.
        QCOMPARE(port.GetQueue(), 0);
        QCOMPARE(events.count("attimeout"), 0);
        QVERIFY(stopPort(port));
    }

    void checkQueuesItsCommandWhenTheQueueIsEmpty()
    {
        VirtualTime time;
        TVxComPort port;
        port.setCheckCmd(QStringLiteral("AT+VER"));
        port.setEnableCheckTimer(true);
        time.advanceBy(5s);
        QCOMPARE(port.GetQueue(), -1); // no worker, nothing to queue
        port.setActive(true); // the port stays closed: the line waits in the queue
        time.advanceBy(5s);
        QCOMPARE(port.GetQueue(), 1);
        // The line from the previous check is still waiting, so this one adds nothing; otherwise
        // an unopened port would pile up commands.
        time.advanceBy(5s);
        QCOMPARE(port.GetQueue(), 1);
        QVERIFY(stopPort(port));
    }

    void silentDeviceTimesOutAndEveryLineRestartsTheTimers()
    {
        VirtualTime time;
        PtyPair pty;
        TVxComPort port;
        ComEvents events(port);
        QVERIFY(openPort(port, pty.path(), events));
        port.setEnableCheckTimer(true);

        time.advanceBy(5000ms);
        QCOMPARE(pty.readBytes(3), QByteArray("AT\r"));
        QVERIFY(pty.write("+ok\r\n")); // at 5000: both periods start again
        // The line must have reached the main thread before the clock moves on, or the timers
        // would restart at a later virtual time.
        QTRY_COMPARE(events.received(), QStringList { "+ok" });
        time.advanceBy(4999ms);
        // Waits 100 ms of real time for a byte that must not come; virtual time stands at 4999 ms
        // after the reply.
        QCOMPARE(pty.readBytes(1, 100ms), QByteArray());
        time.advanceBy(1ms);
        QCOMPARE(pty.readBytes(3), QByteArray("AT\r"));
        // 4999 + 1 + 1249 makes 6249 ms since the reply, one short of the time-out. The unanswered
        // command at 5000 has not restarted the period.
        time.advanceBy(1249ms);
        QCOMPARE(events.count("attimeout"), 0);
        time.advanceBy(1ms); // 6250 after the last line: the worker closes the port
        QCOMPARE(events.count("attimeout"), 1);
        QTRY_COMPARE(events.count("disconnected"), 1);
        QCOMPARE(port.Connected(), false);
        // The time-out ends the connection but not the worker, so the port still has to be
        // stopped.
        QCOMPARE(port.Active(), true);
        QVERIFY(stopPort(port));
    }
};

QTEST_GUILESS_MAIN(TstComPortKeepAlive)
#include "tst_comport_keepalive.moc"

/*
 * Runs whole port sessions against pseudo-terminals and compares the events they leave behind,
 * from opening through traffic to a stop, an unplug or a failed open. The worker runs in real
 * time, so the tests wait for GetQueue() to become -1, the sign that it has ended, before they
 * check the final log. Most comparisons cover the complete event list, so an extra, missing or
 * reordered event fails the test. One test also reads the trace lines to see what they reveal.
 */
#include "common/closequerychain.h"
#include "components/tvxcomthread.h"
#include "comportrig.h"
#include "logcapture.h"
#include "ptypair.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace zel;
using namespace zel::test;

namespace {

// CPU time of the whole process, user and system together, over all its threads. 1 s and 250000 µs
// come to 1250 ms.
qint64 processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// What a stop of an open port reports, in this order: one "disconnected" before the port turns
// inactive and one after it.
const QStringList StopEvents { "disconnected", "active 0", "disconnected" };

} // namespace

// Starting, stopping and losing the port, over real pseudo-terminals.
class TstComPortLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void stopReportsDisconnectedTwice()
    {
        PtyPair pty;
        TVxComPort port;
        ComEvents events(port);
        QVERIFY(openPort(port, pty.path(), events));
        QVERIFY(stopPort(port));
        QCOMPARE(events.log(), QStringList({ "active 1", "connected" }) + StopEvents);
        QCOMPARE(port.Active(), false);
        QCOMPARE(port.Connected(), false);
    }

    void stopFromInsideAHandler()
    {
        // The worker waits for this handler while it stops the worker: no deadlock.
        PtyPair pty;
        TVxComPort port;
        ComEvents events(port);
        QVERIFY(openPort(port, pty.path(), events));
        connect(&port, &TVxComPort::OnRxString, &port, [&] { port.setActive(false); });
        QVERIFY(pty.write("+ok\r"));
        QTRY_COMPARE(port.GetQueue(), -1);
        QCOMPARE(events.log(), QStringList({ "active 1", "connected", "rx +ok" }) + StopEvents);
    }

    void closeQueryStopsTheWorkerWhenClosingIsAllowed()
    {
        PtyPair pty;
        TVxComPort port;
        ComEvents events(port);
        bool allow = false;
        CloseQueryChain chain;
        chain.append([&] { return allow; }); // the window's own query comes first
        port.hookCloseQuery(chain);
        QVERIFY(openPort(port, pty.path(), events));

        QVERIFY(!chain.run());
        // The refused query has left the worker running with an empty queue.
        QCOMPARE(port.GetQueue(), 0);
        allow = true;
        QVERIFY(chain.run());
        QCOMPARE(port.GetQueue(), -1); // gone by the time the query returns
        QCOMPARE(events.log(), QStringList({ "active 1", "connected" }) + StopEvents);
    }

    void unplugEndsTheWorkerOnceThenANewDeviceOpens()
    {
        auto pty = std::make_unique<PtyPair>();
        TVxComPort port;
        ComEvents events(port);
        QVERIFY(openPort(port, pty->path(), events));
        // 500 bytes are sent just before the device vanishes, so the worker may still be busy with
        // input when the line drops.
        for (int i = 0; i < 50; ++i)
            QVERIFY(pty->write("+ok=data\r\n"));
        const qint64 cpuBefore = processCpuMs();
        QElapsedTimer wall;
        wall.start();
        pty->closeMaster();
        QTRY_COMPARE(port.GetQueue(), -1);
        const qint64 cpu = processCpuMs() - cpuBefore;
        // A worker that spins on the dead descriptor would use nearly all of the elapsed time. The
        // limit is half of it plus 20 ms for short runs: 200 ms of waiting allows 120 ms of CPU.
        QVERIFY2(cpu <= wall.elapsed() / 2 + 20, qPrintable(QStringLiteral("%1 ms CPU in %2 ms")
                                                          .arg(cpu).arg(wall.elapsed())));
        QCOMPARE(events.count("error"), 1);
        QVERIFY2(events.log().filter("error").first().contains("device is gone"),
            qPrintable(events.log().join(u'|')));
        // Only the tail is compared, since the number of "rx" events that came through before the
        // unplug is not fixed.
        QCOMPARE(events.log().mid(events.log().size() - 3), StopEvents);

        pty = std::make_unique<PtyPair>();
        QVERIFY(openPort(port, pty->path(), events));
        QVERIFY(pty->write("+ok\r"));
        QTRY_VERIFY(events.received().contains(QStringLiteral("+ok")));
        QVERIFY(stopPort(port));
        // Still the one error from the unplug: the second session added none.
        QCOMPARE(events.count("error"), 1);
    }

    void missingPortReportsTheSystemText()
    {
        TVxComPort port;
        ComEvents events(port);
        port.setComPort(QStringLiteral("/dev/ttyZEL-missing"));
        port.setActive(true);
        port.setConnected(true);
        // No stopPort() here: the failed open must end the worker by itself.
        QTRY_COMPARE(port.GetQueue(), -1);
        // The port was never open, so "connected" is absent and only the "disconnected" after
        // "active 0" arrives, unlike in StopEvents.
        QCOMPARE(events.log(), QStringList({ "active 1", "error 1 No such file or directory",
                                   "active 0", "disconnected" }));
    }

    void failedOpenEndsTheIdleWorkerAtOnce()
    {
        // The worker is already idle when the connection is asked for; once the open fails it
        // ends right away, not after an idle sleep, during which a START would be taken as a
        // stop.
        TVxComPort port;
        ComEvents events(port);
        port.setComPort(QStringLiteral("/dev/ttyZEL-missing"));
        port.setActive(true);
        QTest::qWait(100); // the worker starts and goes to sleep: nothing to open yet
        QCOMPARE(events.log(), QStringList({ "active 1" }));
        port.setConnected(true);
        QTRY_COMPARE(port.GetQueue(), -1);
        QCOMPARE(events.log(), QStringList({ "active 1", "error 1 No such file or directory",
                                   "active 0", "disconnected" }));
        // Entry 1 is the error and entry 2 is "active 0", so this is the time from the failed open
        // to the end of the worker. A worker that slept out its idle period first would exceed
        // half of IdleLimit.
        const qint64 lingered = events.at(2) - events.at(1);
        QVERIFY2(lingered < TVxComThread::IdleLimit.count() / 2, qPrintable(QString::number(lingered)));
    }

    void busyPortSaysWhatToDo()
    {
        PtyPair pty;
        QSerialPort holder; // another program has the port
        holder.setPortName(pty.path());
        // QSerialPort takes the device for exclusive use, so the port under test finds it busy.
        QVERIFY(holder.open(QIODevice::ReadWrite));
        TVxComPort port;
        ComEvents events(port);
        port.setComPort(pty.path());
        port.setActive(true);
        port.setConnected(true);
        QTRY_COMPARE(port.GetQueue(), -1);
        // The blank after the 2 keeps longer codes that start with 2 from matching.
        QCOMPARE(events.count("error 2 "), 1);
        const QString error = events.log().filter("error").first();
        QVERIFY2(error.contains("Another program holds " + pty.path()), qPrintable(error));
        QVERIFY(error.contains("ModemManager"));
    }

    void traceShowsTheSessionButNoPassword()
    {
        // Declared before the port and so destroyed after it: whatever the port logs while it
        // shuts down is still captured.
        LogCapture trace(QStringLiteral("zel.serial"));
        PtyPair pty;
        TVxComPort port;
        ComEvents events(port);
        port.setBaudRate(QStringLiteral("115200"));
        QVERIFY(openPort(port, pty.path(), events));
        const QByteArray setKey = "AT+WSKEY=WPA2PSK,AES,hunter22\r";
        // Sent without its CR, yet the device side expects the full 30 bytes: the port adds the
        // line end itself.
        port.SendStringEx(QString::fromLatin1(setKey.chopped(1)), {}, true);
        QCOMPARE(pty.readBytes(setKey.size()), setKey);
        QVERIFY(pty.write("+ok\r\n"));
        QTRY_COMPARE(events.received(), QStringList { "+ok" });
        port.SendStringEx(QStringLiteral("AT+WSKEY"), {}, true);
        QCOMPARE(pty.readBytes(9), QByteArray("AT+WSKEY\r"));
        QVERIFY(pty.write("+ok=WPA2PSK,AES,hunter22\r\n"));
        QTRY_COMPARE(events.received().size(), 2);
        // The program receives the key in full; only the trace leaves it out.
        QCOMPARE(events.received().last(), QStringLiteral("+ok=WPA2PSK,AES,hunter22"));
        QVERIFY(stopPort(port));
        // A second session on a port that does not exist adds the lines of a failed open to the
        // same trace.
        port.setComPort(QStringLiteral("/dev/ttyZEL-missing"));
        port.setActive(true);
        port.setConnected(true);
        QTRY_COMPARE(port.GetQueue(), -1);

        const QString all = trace.messages().join(u'|');
        // The key crossed the line twice, once in the command that sets it and once in the reply
        // to the query. Neither may show in the trace.
        QCOMPARE(trace.containing(QStringLiteral("hunter22")), QStringList());
        QCOMPARE(trace.containing(QStringLiteral("opened: 115200 baud")).size(), 1);
        // "WPA2PSK,AES,hunter22" has 7 + 1 + 3 + 1 + 8 = 20 characters, so everything after the
        // equals sign is replaced, not just the key.
        QCOMPARE(trace.containing(QStringLiteral("AT+WSKEY=<20 characters elided>")).size(), 1);
        QCOMPARE(trace.containing(QStringLiteral("\"+ok=<20 characters elided>\"")).size(), 1);
        // One line for two sessions: the worker that never opened its port has nothing to close.
        QCOMPARE(trace.containing(QStringLiteral("closed: worker ending")).size(), 1);
        QCOMPARE(trace.containing(QStringLiteral("ttyZEL-missing\" did not open")).size(), 1);
        QVERIFY2(trace.containing(QStringLiteral("error 1 ")).size() == 1, qPrintable(all));
    }

    void outputLinesAreDrivenInverted_data()
    {
        QTest::addColumn<bool>("rts");
        QTest::addColumn<bool>("dtr");
        QTest::addColumn<bool>("rtsLevel");
        QTest::addColumn<bool>("dtrLevel");
        // A setting of true gives a low level and false a high one, each line independent of the
        // other.
        QTest::newRow("defaults: both lines inactive") << true << true << false << false;
        QTest::newRow("RTS raised") << false << true << true << false;
        QTest::newRow("DTR raised") << true << false << false << true;
        QTest::newRow("both raised") << false << false << true << true;
    }

    void outputLinesAreDrivenInverted()
    {
        // A pseudo-terminal has no modem lines to look at: the levels the worker drives are
        // checked where it takes them from.
        QFETCH(bool, rts);
        QFETCH(bool, dtr);
        QFETCH(bool, rtsLevel);
        QFETCH(bool, dtrLevel);
        ComSettings settings;
        settings.rts = rts;
        settings.dtr = dtr;
        const OutputLevels levels = outputLevels(settings);
        QCOMPARE(levels.rts, rtsLevel);
        QCOMPARE(levels.dtr, dtrLevel);
    }

    void devicePathsAndBaudRates_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("baud");
        QTest::newRow("device path, 460800") << "path" << "460800";
        QTest::newRow("device path, 380400") << "path" << "380400";
        QTest::newRow("name under /dev, 115200") << "name" << "115200";
        QTest::newRow("by-id style link, 9600") << "link" << "9600";
    }

    void devicePathsAndBaudRates()
    {
        QFETCH(QString, form);
        QFETCH(QString, baud);
        PtyPair pty;
        QTemporaryDir dir;
        QString name = pty.path();
        if (form == "name") {
            // Leaves a name relative to /dev, such as pts/3 for /dev/pts/3.
            name = pty.path().mid(int(qstrlen("/dev/")));
        } else if (form == "link") {
            // A symbolic link in a temporary directory stands for the stable device links; the
            // port has to open the terminal it points to. The directory is declared before the
            // port, so the link lasts as long as the port does.
            name = dir.filePath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
            QVERIFY(QFile::link(pty.path(), name));
        }
        TVxComPort port;
        ComEvents events(port);
        port.setBaudRate(baud);
        QVERIFY(openPort(port, name, events));
        // A pseudo-terminal has no modem lines: driving RTS and DTR is quietly skipped.
        port.setRTS(false);
        port.setDTR(false);
        port.SendStringEx(QStringLiteral("AT+VER"), {}, true);
        QCOMPARE(pty.readBytes(7), QByteArray("AT+VER\r"));
        QVERIFY(pty.write("+ok=1.0\r\n"));
        QTRY_COMPARE(events.received(), QStringList { "+ok=1.0" });
        // AT_WORK() is true once the device has answered the command, and false again after the
        // stop.
        QVERIFY(port.AT_WORK());
        QVERIFY(stopPort(port));
        // The full list also shows that setting RTS and DTR raised no error event. "tx 0" says
        // that no line was left waiting after the command was sent.
        QCOMPARE(events.log(), QStringList({ "active 1", "connected", "sendstr AT+VER", "tx 0",
                                   "rx +ok=1.0" }) + StopEvents);
        QCOMPARE(port.AT_WORK(), false);
    }
};

QTEST_GUILESS_MAIN(TstComPortLifecycle)
#include "tst_comport_lifecycle.moc"

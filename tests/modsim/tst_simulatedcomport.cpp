// The in-process serial port in front of the simulated module, in virtual time.
#include "simfixture.h"
#include "simulatedcomport.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

namespace {

// Every event of a port, with the virtual time it came at.
struct EventLog
{
    // One signal as text, its kind and value joined by a colon, such as "rx:+ok" or "active:1", so
    // that whole sequences compare as string lists.
    struct Event
    {
        // Virtual milliseconds, read from the clock when the signal is handled.
        qint64 at;
        QString what;
    };

    // The handlers hold the address of this log and of the clock, so the log must not be copied or
    // moved while the port still signals.
    EventLog(SimulatedComPort &port, VirtualTime &time)
    {
        // Handlers capture this by value, as the local is gone by the time a signal comes.
        const auto add = [this, &time](const QString &what) {
            events.append({ time.now().count(), what });
        };
        // The signal brings no value along, so the handler asks the port for its state at that
        // moment.
        QObject::connect(&port, &SimulatedComPort::OnActive,
            [add, &port] { add(QStringLiteral("active:%1").arg(port.Active())); });
        QObject::connect(&port, &SimulatedComPort::OnConnected, [add] { add("connected"); });
        QObject::connect(&port, &SimulatedComPort::OnDisconnected, [add] { add("disconnected"); });
        QObject::connect(&port, &SimulatedComPort::OnComError,
            [add](int code, const QString &) { add(QStringLiteral("error:%1").arg(code)); });
        QObject::connect(&port, &SimulatedComPort::OnRxString,
            [add](const QString &line) { add("rx:" + line); });
        QObject::connect(&port, &SimulatedComPort::OnSendStr,
            [add](const QString &line) { add("send:" + line); });
    }

    QStringList names() const
    {
        QStringList out;
        for (const Event &e : events)
            out << e.what;
        return out;
    }
    // Gives the time of the first match, or -1 if there is none. Repeated events need clear() in
    // between, or the older time is returned.
    qint64 timeOf(const QString &what) const
    {
        for (const Event &e : events) {
            if (e.what == what)
                return e.at;
        }
        return -1;
    }
    void clear() { events.clear(); }

    QList<Event> events;
};

} // namespace

// The tests queue a line with SendStringEx, move the virtual clock forward so that the port's
// worker makes its passes, and compare the signals logged on the way. Exact lists are compared in
// most places, so an extra or repeated signal fails too.
class TstSimulatedComPort : public QObject
{
    Q_OBJECT

private:
    // A module in command mode behind an open port.
    struct Bench
    {
        // The handshake goes straight to the module, past the port, which is opened afterwards.
        // The 1 ms lets the worker connect, and clearing the log drops the events of opening.
        Bench()
        {
            module.exchange("+++");
            module.exchange("a");
            port.setActive(true);
            port.setConnected(true);
            module.time.advanceBy(1ms);
            log.clear();
        }

        // The order of these members matters: the port takes the address of the module's
        // simulator, and the log needs both the port and the clock.
        SimFixture module;
        SimulatedComPort port { &module.sim };
        EventLog log { port, module.time };
    };

private slots:
    // The marker does not come from the module. The port delivers it as a line of its own once the
    // reply is over and two reads have found nothing.
    void endMarkerFollowsTheReplyAfterTwoEmptyReads()
    {
        Bench b;
        // Without this the mode would be the factory "AP"; "STA" shows that the reply was made
        // from the state set here.
        b.module.sim.setState([] {
            ModuleState s = ModuleState::factoryDefaults();
            s.workMode = "STA";
            return s;
        }());
        const qint64 sentAt = b.module.time.now().count();
        b.port.SendStringEx("AT+WMODE", "OK\r\n", true);
        b.module.time.advanceBy(1000ms);
        QCOMPARE(b.log.names(), QStringList({ "send:AT+WMODE", "rx:+ok=STA", "rx:OK\r\n" }));
        const qint64 replyAt = b.log.timeOf("rx:+ok=STA");
        QVERIFY(replyAt - sentAt <= 10); // written at the worker's next pass
        // Two empty reads of about 100 ms each give the 200 ms expected here, with 20 ms of
        // tolerance for where the passes fall.
        const qint64 gap = b.log.timeOf("rx:OK\r\n") - replyAt;
        QVERIFY2(gap >= 180 && gap <= 220, qPrintable(QString::number(gap)));
    }

    void endMarkerWaitsForASlowReply()
    {
        // The previous reply leaves its LF buffered; the scan's answer starts only after more
        // than two empty reads' worth of time and then trickles in.
        Bench b;
        SimFaults faults;
        faults.commandDelays.insert("AT+WSCAN", 1200ms);
        faults.commandPaces.insert("AT+WSCAN", 100ms);
        b.module.sim.setFaults(faults);
        // An empty marker means that none is delivered, so this exchange leaves just its reply in
        // the log.
        b.port.SendStringEx("AT+WMODE", QString(), true);
        b.module.time.advanceBy(1000ms);
        QCOMPARE(b.log.names(), QStringList({ "send:AT+WMODE", "rx:+ok=AP" }));
        b.log.clear();

        b.port.SendStringEx("AT+WSCAN", "+OK+", true);
        b.module.time.advanceBy(5000ms);
        const QStringList names = b.log.names();
        const qsizetype networks = b.module.sim.state().networks.size();
        // One sent line, "+ok=" and the column header, the networks, then the marker: 7 events
        // with three networks. The empty line that ends the scan is not delivered.
        QCOMPARE(names.size(), 1 + 2 + networks + 1);
        QCOMPARE(names.mid(0, 2), QStringList({ "send:AT+WSCAN", "rx:+ok=" }));
        // A marker given out during the first 1200 ms of silence would come too early and make the
        // count or the order wrong.
        QCOMPARE(names.count("rx:+OK+"), 1);
        QCOMPARE(names.last(), "rx:+OK+");
        // The silence is counted from the last network line. The 100 ms pauses between the lines
        // were too short to end the reply.
        const qint64 quiet = b.log.events.last().at - b.log.events[names.size() - 2].at;
        QVERIFY2(quiet >= 180 && quiet <= 220, qPrintable(QString::number(quiet)));
    }

    void lineModeWithoutMarkerDeliversOnlyTheReply()
    {
        Bench b;
        b.port.SendStringEx("AT+", QString(), true);
        b.module.time.advanceBy(1000ms);
        // The reply ends with an empty line on the wire, yet a single line is delivered.
        QCOMPARE(b.log.names(), QStringList({ "send:AT+", "rx:+ok" }));
    }

    // With the last argument false, received bytes are handed over as they come. The "a" has no
    // CR, so line mode would keep waiting for one, and the marker passed here is ignored.
    void packetModeDeliversAtOnceWithoutMarker()
    {
        SimFixture module; // in transparent mode
        SimulatedComPort port(&module.sim);
        port.setActive(true);
        port.setConnected(true);
        // The connection is made before the log exists, which keeps "active:1" and "connected" out
        // of the list below.
        module.time.advanceBy(1ms);
        EventLog log(port, module.time);
        const qint64 sentAt = module.time.now().count();
        port.SendStringEx("+++", "OK\r\n", false);
        module.time.advanceBy(1000ms);
        QCOMPARE(log.names(), QStringList({ "send:+++", "rx:a" }));
        QVERIFY(log.timeOf("rx:a") - sentAt <= 10);
        // The module still waits for the confirmation, so nothing was sent after the three pluses.
        QCOMPARE(module.sim.mode(), ModuleSimulator::Mode::AwaitingConfirm);
    }

    void repliesWaitForTheirTerminator()
    {
        Bench b;
        b.module.sim.setReplyDelay(0ms);
        // This send puts the port into line mode, which then applies to the bytes the module sends
        // on its own below.
        b.port.SendStringEx("AT+", QString(), true);
        b.module.time.advanceBy(20ms);
        b.log.clear();
        // A line that arrives in two pieces 50 ms apart is delivered whole, when its CR comes.
        b.module.sim.output("+ok=par");
        // The first half has arrived by now but gives no event; a pause alone must not cut a line
        // in two.
        b.module.time.advanceBy(50ms);
        b.module.sim.output("tial\r\n");
        b.module.time.advanceBy(1ms);
        QCOMPARE(b.log.names(), QStringList({ "rx:+ok=partial" }));
    }

    void sendsWhileNotConnectedAreIgnored()
    {
        SimFixture module;
        SimulatedComPort port(&module.sim);
        EventLog log(port, module.time);
        // The first send meets an inactive port, the later one an active port without a
        // connection. Neither gives a "send:" event, and no byte reaches the module.
        port.SendStringEx("+++", QString(), false);
        port.setActive(true); // active, but no connection requested
        module.time.advanceBy(100ms);
        port.SendStringEx("+++", QString(), false);
        module.time.advanceBy(100ms);
        QCOMPARE(log.names(), QStringList({ "active:1" }));
        QCOMPARE(module.sim.counters().bytesReceived, 0);
        QVERIFY(!port.AutoCR()); // the mode is still taken over
    }

    void stoppingAConnectedLink()
    {
        Bench b;
        b.port.setActive(false);
        // A connected port reports "disconnected" twice, before and after it turns inactive. The
        // clock is not moved in between: outside a handler setActive(false) finishes before it
        // returns.
        QCOMPARE(b.log.names(), QStringList({ "disconnected", "active:0", "disconnected" }));
        QVERIFY(!b.port.Active());
        QVERIFY(!b.port.Connected());
        QVERIFY(!b.port.isOpen());
        b.module.time.advanceBy(200ms);
        // Later passes of the worker must not add events to a port that has already stopped.
        QCOMPARE(b.log.names().size(), 3);
    }

    void stopFromInsideAHandlerEndsAtTheNextPass()
    {
        Bench b;
        // Connected after the log's own handler, so "rx:+ok" is logged before the stop is
        // requested. Inside the handler the request is merely noted, and the port is still active.
        QObject::connect(&b.port, &SimulatedComPort::OnRxString, [&b] {
            b.port.setActive(false);
            QVERIFY(b.port.Active());
        });
        b.port.SendStringEx("AT+", QString(), true);
        b.module.time.advanceBy(100ms);
        QCOMPARE(b.log.names(),
            QStringList({ "send:AT+", "rx:+ok", "disconnected", "active:0", "disconnected" }));
    }

    // A port without a module behaves like a cable with nothing at the far end: it opens and
    // sends, but no error and no reply come.
    void nothingConnectedOpensButNothingAnswers()
    {
        VirtualTime time;
        SimulatedComPort port;
        EventLog log(port, time);
        port.setActive(true);
        port.setConnected(true);
        time.advanceBy(1ms);
        port.SendStringEx("+++", QString(), false);
        time.advanceBy(2000ms);
        QCOMPARE(log.names(), QStringList({ "active:1", "connected", "send:+++" }));
        // The line has left the queue although nobody took it, so unanswered sends do not pile up.
        QCOMPARE(port.queuedLines(), 0);
    }

    void portThatDoesNotExist()
    {
        SimFixture module;
        SimulatedComPort port(&module.sim);
        port.setAvailablePorts({ "COM3", "com10", "COM2" });
        // The list is sorted as text without regard to case, so "com10" comes before "COM2".
        QCOMPARE(port.AvailableComPorts(), QStringList({ "com10", "COM2", "COM3" }));
        port.setComPort("COM9");
        EventLog log(port, module.time);
        port.setActive(true);
        port.setConnected(true);
        module.time.advanceBy(100ms);
        // The port becomes active before the open fails. There was no connection, so
        // "disconnected" comes once here and not twice.
        QCOMPARE(log.names(),
            QStringList(
                { "active:1", QStringLiteral("error:%1").arg(SimulatedComPort::NoSuchPortError),
                    "active:0", "disconnected" }));
        QVERIFY(!port.Active());
    }

    void unplugEndsTheLinkWithOneError()
    {
        Bench b;
        // The first command unplugs the module, but its reply still has to be delivered before the
        // error.
        b.module.sim.setUnplugAfter(1);
        b.port.SendStringEx("AT+MID", QString(), true);
        b.module.time.advanceBy(500ms);
        QCOMPARE(b.log.names(),
            QStringList({ "send:AT+MID", "rx:+ok=ZEL-WIFI232-T",
                QStringLiteral("error:%1").arg(SimulatedComPort::DeviceGoneError), "disconnected",
                "active:0", "disconnected" }));

        // Until the module is powered again the port cannot be opened.
        b.log.clear();
        // The unplugging had switched the port off, so both requests are made again. This time the
        // error says that there is no such port, not that the device has gone.
        b.port.setActive(true);
        b.port.setConnected(true);
        b.module.time.advanceBy(10ms);
        QVERIFY(b.log.names().contains(
            QStringLiteral("error:%1").arg(SimulatedComPort::NoSuchPortError)));
        b.module.sim.powerCycle();
        b.log.clear();
        // The failed attempt does not repeat itself; after the power cycle the port has to be
        // activated once more.
        b.port.setActive(true);
        b.port.setConnected(true);
        b.module.time.advanceBy(10ms);
        QCOMPARE(b.log.names(), QStringList({ "active:1", "connected" }));
    }
};

QTEST_GUILESS_MAIN(TstSimulatedComPort)
#include "tst_simulatedcomport.moc"

#include "components/mainthreadhandover.h"
#include "components/sendqueue.h"
#include "components/tvxcomport.h"

#include <QSignalSpy>
#include <QTest>
#include <thread>

using namespace zel;

// Lets the enum travel in a QVariant and serve as the type of a test data column. It has to stand
// outside any namespace and ahead of the first `addColumn` that uses it.
Q_DECLARE_METATYPE(QSerialPort::Parity)

class TstComPortParts : public QObject
{
    Q_OBJECT

private slots:
    // Pins the values a port reports before anything is set, so a changed default shows up here
    // rather than in code that relies on it.
    void defaults()
    {
        TVxComPort port;
        QCOMPARE(port.Active(), false);
        QCOMPARE(port.Connected(), false);
        QCOMPARE(port.ComPort(), QStringLiteral("COM1"));
        QCOMPARE(port.BaudRate(), QStringLiteral("9600"));
        QCOMPARE(port.DataBits(), QStringLiteral("8"));
        QCOMPARE(port.ParityBits(), prNone);
        QCOMPARE(port.StopBits(), sbOneStopBit);
        QCOMPARE(port.AutoCR(), true);
        QCOMPARE(port.CheckDoubleCRend(), false);
        QCOMPARE(port.DoubleCRstring(), QStringLiteral("#5A5A#"));
        QCOMPARE(port.ATCommands().count(), 0);
        QCOMPARE(port.ATCommands().owner(), &port);
        QCOMPARE(port.RTS(), true);
        QCOMPARE(port.DTR(), true);
        QCOMPARE(port.AT_WORK(), false);
        QCOMPARE(port.CheckInterval(), 5000);
        QCOMPARE(port.CheckCmd(), QStringLiteral("AT"));
        QCOMPARE(port.EnableCheckTimer(), false);
        QCOMPARE(port.UseCRC(), false);
        QCOMPARE(port.RS485adr(), QString());
        QCOMPARE(port.UseRS485(), false);
        QCOMPARE(port.GeneralCall(), false);
        QCOMPARE(port.FStartStr(), QString());
        QVERIFY(!port.CTS() && !port.DSR() && !port.DCD() && !port.RING());
        // -1 means that no worker exists. A worker with nothing queued reports 0, as the next test
        // shows, so the two must not be treated alike.
        QCOMPARE(port.GetQueue(), -1);
        QCOMPARE(port.GetLine(), QString());
    }

    // Without a connection SendString refuses the line, first with no worker at all and then with
    // one that runs unconnected. The spy covers both phases, so its count of 0 at the end speaks
    // for every send in between.
    void sendingNeedsAnOpenPort()
    {
        TVxComPort port;
        QSignalSpy sent(&port, &TVxComPort::OnSendStr);
        QCOMPARE(port.SendString(QStringLiteral("AT")), false);
        // Still sets the mode and the marker, as every SendStringEx does.
        port.SendStringEx(QStringLiteral("+++"), QStringLiteral("+OK+"), false);
        // A fresh port has true, false and "#5A5A#" here, so all three checks prove a change:
        // `false` went into AutoCR, and passing a marker switched CheckDoubleCRend on.
        QCOMPARE(port.AutoCR(), false);
        QCOMPARE(port.CheckDoubleCRend(), true);
        QCOMPARE(port.DoubleCRstring(), QStringLiteral("+OK+"));

        // /dev/null is not a directory, so no path below it can be opened and no real port on the
        // test machine can get in the way.
        port.setComPort(QStringLiteral("/dev/null/none"));
        port.setActive(true); // a worker, but Connected was never requested
        QCOMPARE(port.GetQueue(), 0);
        QCOMPARE(port.SendString(QStringLiteral("AT")), false);
        port.PurgeTx();
        QCOMPARE(sent.count(), 0);
        port.setActive(false);
        // The worker ends in its own time after setActive(false), so this polls until the queue
        // reports -1 again instead of checking once.
        QTRY_COMPARE(port.GetQueue(), -1);
        QCOMPARE(port.Active(), false);
    }

    // The send queue: first in, first out; the keep-alive check only at the head of an empty
    // queue; the framed head (GetLine) only while a line is queued.
    void sendQueue_data()
    {
        QTest::addColumn<QStringList>("steps"); // "add X", "check X", "frame F", "remove", "clear"
        QTest::addColumn<QStringList>("queued"); // head first
        QTest::addColumn<QString>("framedHead");
        QTest::newRow("first in, first out") << QStringList { "add A", "add B", "add C", "remove" }
                                             << QStringList { "B", "C" } << "";
        QTest::newRow("framed head while queued")
            << QStringList { "add AT", "frame $#149@AT" } << QStringList { "AT" } << "$#149@AT";
        QTest::newRow("drained: no framed head")
            << QStringList { "add AT", "frame $#149@AT", "remove" } << QStringList {} << "";
        QTest::newRow("purged: no framed head")
            << QStringList { "add AT", "add AT+Z", "frame $#149@AT", "clear" } << QStringList {}
            << "";
        // The check goes in because the queue is empty, and the later command lines up behind it.
        // In the next row a line is already waiting, so the check is left out altogether, not put
        // at the end.
        QTest::newRow("check at the head of an empty queue")
            << QStringList { "check AT", "add AT+WMODE" } << QStringList { "AT", "AT+WMODE" } << "";
        QTest::newRow("no check while lines wait")
            << QStringList { "add AT+WMODE", "check AT" } << QStringList { "AT+WMODE" } << "";
    }
    void sendQueue()
    {
        QFETCH(QStringList, steps);
        SendQueue queue;
        for (const QString &step : steps) {
            const QString op = step.section(u' ', 0, 0);
            // Everything after the first blank, so an argument may itself contain blanks. It is
            // empty for "remove" and "clear".
            const QString arg = step.section(u' ', 1);
            if (op == QLatin1String("add"))
                queue.append({ arg });
            else if (op == QLatin1String("check"))
                queue.insertIfEmpty({ arg });
            else if (op == QLatin1String("frame"))
                queue.setFramedHead(arg);
            else if (op == QLatin1String("remove"))
                queue.removeHead();
            else if (op == QLatin1String("clear"))
                queue.clear();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Has to come before the loop below: taking the last line out also clears the framed head.
        QTEST(queue.framedHead(), "framedHead");
        QStringList queued;
        // An empty optional marks the end of the queue. The loop also checks that removeHead
        // returns the number of lines still waiting, 0 for the last one.
        while (const std::optional<QueuedLine> head = queue.head()) {
            queued << head->text;
            const int left = queue.removeHead();
            QCOMPARE(left, queue.size());
        }
        QTEST(queued, "queued");
    }

    void portsSortCaseInsensitively()
    {
        const auto port = [](const char *name, const char *description) {
            return ComPortEntry { name, description, name, {}, false };
        };
        QList<ComPortEntry> entries { port("COM2", ""), port("ttyUSB0", "CP2102"),
            port("com10", ""), port("COM1", "Communications Port") };
        sortComPortEntries(entries);
        QStringList names;
        for (const auto &entry : entries)
            names << entry.name;
        QCOMPARE(names, QStringList({ "COM1", "com10", "COM2", "ttyUSB0" }));
        QCOMPARE(entries.last().description, QStringLiteral("CP2102"));
    }

    void settingsTexts_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("parity");
        QTest::addColumn<qint32>("expectedBaud");
        QTest::addColumn<int>("expectedBits");
        QTest::addColumn<QSerialPort::Parity>("expectedParity");

        QTest::newRow("standard") << "115200"
                                  << "8" << int(prNone) << 115200 << 8 << QSerialPort::NoParity;
        QTest::newRow("custom rate 380400")
            << "380400"
            << "7" << int(prEven) << 380400 << 7 << QSerialPort::EvenParity;
        QTest::newRow("custom rate 460800")
            << "460800"
            << "8" << int(prMark) << 460800 << 8 << QSerialPort::MarkParity;
        // Texts that are no numbers fall back to 9600 and 8, the same values a fresh port has, and
        // do not become 0.
        QTest::newRow("not numbers")
            << "fast"
            << "eight" << int(prSpace) << 9600 << 8 << QSerialPort::SpaceParity;
        QTest::newRow("blanks around") << " 19200 "
                                       << "8" << int(prOdd) << 19200 << 8 << QSerialPort::OddParity;
    }

    void settingsTexts()
    {
        QFETCH(QString, baud);
        QFETCH(QString, bits);
        QFETCH(int, parity);
        ComSettings settings;
        settings.baudRate = baud;
        settings.dataBits = bits;
        settings.parityBits = TParityBits(parity);
        settings.stopBits = sbTwoStopBits;
        const PortConfig config = portConfig(settings);
        // QTEST reads the expected column as the type of the actual value, so the column types
        // declared in the data function must match the fields of PortConfig.
        QTEST(config.baudRate, "expectedBaud");
        QTEST(config.dataBits, "expectedBits");
        QTEST(config.parity, "expectedParity");
        QCOMPARE(config.stopBits, QSerialPort::TwoStop);
    }

    // Covers the order of the list and what assignment takes along. Insert(0) puts AT+A ahead of
    // AT+B, and the out-of-range Insert(99) appends AT+C, which gives A, B, C.
    void atCommands()
    {
        QObject owner;
        TATCommands commands(&owner);
        commands.Add().ATcmd = QStringLiteral("AT+B");
        commands.Insert(0).ATcmd = QStringLiteral("AT+A");
        commands.Insert(99).ATcmd = QStringLiteral("AT+C"); // no such place: stays at the end
        int fired = 0;
        commands.Items(0).OnATCommandRx = [&](QObject *, const QString &) {
            ++fired;
        };
        QCOMPARE(commands.count(), 3);
        QCOMPARE(commands.Items(0).displayName(), QStringLiteral("AT+A"));
        QCOMPARE(commands.Items(2).ATcmd, QStringLiteral("AT+C"));

        TVxComPort port;
        port.setATCommands(commands);
        QCOMPARE(port.ATCommands().count(), 3);
        QCOMPARE(port.ATCommands().Items(1).ATcmd, QStringLiteral("AT+B"));
        QVERIFY(!port.ATCommands().Items(0).OnATCommandRx); // assignment copies ATcmd only
        // Replaces the command text at place 1, so AT+B becomes AT+A while the list keeps its
        // length.
        port.ATCommands().setItems(1, commands.Items(0));
        QCOMPARE(port.ATCommands().Items(1).ATcmd, QStringLiteral("AT+A"));
        // Neither copying the list nor setting an item may call a handler.
        QCOMPARE(fired, 0);
    }

    void handoverRunsStepsOnTheContextThread()
    {
        QObject context;
        MainThreadHandover handover(&context);
        bool ranHere = false;
        bool result = false;
        std::thread worker([&] {
            result = handover.run([&] { ranHere = QThread::currentThread() == context.thread(); });
        });
        // Polling runs this thread's event loop, which is what executes the posted step. Joining
        // first would deadlock: the worker waits for the step and this thread for the worker.
        // `result` is written by the worker, so it is read only after the join.
        QTRY_VERIFY(ranHere);
        worker.join();
        QVERIFY(result);
    }

    void releaseFreesAWaitingWorker()
    {
        auto context = std::make_unique<QObject>();
        MainThreadHandover handover(context.get());
        // Atomic because this thread reads it while the worker is still running. `ran` can be a
        // plain bool, since the step would set it on this thread.
        std::atomic<bool> returned = false;
        bool ran = false;
        std::thread worker([&] {
            handover.run([&] { ran = true; });
            returned = true;
        });
        // This thread never dispatches the step; releasing must free the worker anyway.
        QTest::qSleep(50);
        QVERIFY(!returned);
        handover.release();
        worker.join();
        // Starts as true so that the false checked below can only come from `run`.
        bool again = true;
        std::thread late([&] { again = handover.run([&] { ran = true; }); });
        late.join();
        QVERIFY(!again); // released for good: returns at once, posts nothing
        context.reset(); // the queued step goes with its context
        // Would execute the first step if it were still queued. Its lambda refers to `ran` on this
        // stack, so a step left behind could write to a dead variable after the test returns.
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(TstComPortParts)
#include "tst_comportparts.moc"

// bench-config-serial [RUNS] [read|write]
// bench-config-serial --udp-floor
//
// Runs a whole configuration sequence over the serial link against an in-process simulated
// module that answers at once, through the real core (link controller, reply rows, stepper,
// write builders), and prints:
//   floor_ms      what the protocol's timers impose from the first send to the end. A read:
//                 every query after the first waits one tmrRetryAT period (500 ms) after the
//                 previous answer, and the end of the list one step (20 ms) after the last one.
//                 A write (STA, AP and COMMON in turn, each timed from its first send): every
//                 set line is completed by its end marker, which the serial component delivers
//                 after two empty line reads of up to 100 ms each, then the same 500 ms and 20 ms;
//                 then the queries that read back what it wrote, 500 ms each
// A write also prints what its read-back costs, beside reading the same queries on their own:
//   readback_queries   the queries of the three read-backs
//   readback_ms        from each group's last set line answered to the end of its run, summed
//   queries_read_ms    the same queries read once as a sequence of their own, from its start
//                      to its end, summed over the groups (the median of RUNS, like real_ms)
//   readback_ratio     readback_ms / queries_read_ms (the read-back costs at most that: <= 1)
//   floor_marker_ms  the floor plus the end marker of the read's scan (the same as floor_ms for
//                 a write, whose markers are in the floor already)
//   virtual_ms    the same sequence in virtual time: the timers plus the simulated serial
//                 component's own reply latencies, no CPU
//   real_ms       the median of RUNS sequences in real time on the production QtScheduler
//   overhead_floor_percent, overhead_marker_percent, overhead_virtual_percent  (real - x) / x
// With --udp-floor it prints only what the timers of a read over UDP impose (bench/udp.sh times
// that read in the real program):
//   udp_steps     the steps of ReadList, one tick of tmrUdpGetConfig each, and the tick that
//                 ends the list
//   udp_floor_ms  those ticks of 50 ms each, from the click on "Read config" to the end
// Settings and the backups before writes go to a private temporary folder.
#include "common/manualscheduler.h"
#include "common/settingsaccess.h"
#include "config/configcore.h"
#include "config/configreplyrows.h"
#include "config/configsequencer.h"
#include "config/linereading.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/sequencerun.h"
#include "config/writebuilders.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "network/udplink.h"
#include "simulatedcomport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace zel;

namespace {

// The serial component's line read waits up to this long for a CR; two empty reads in a row
// deliver the end marker (the worker of TVxComPort and of SimulatedComPort).
constexpr qint64 TerminatorWaitMs = 100;
constexpr int EmptyReadsBeforeMarker = 2;

struct Result
{
    bool ok = false;
    qint64 fromFirstSend = 0;
    qint64 fromButton = 0;
    qint64 readBack = 0;
    qint64 queriesAlone = 0;
    int readBackQueries = 0;
};

enum class Mode { Read, Write };

// One sequence; `wait(done)` drives time until done() holds (or gives up). A write first reads
// the module (not timed), as a user must, then writes STA, AP and COMMON, each timed from its
// first send to its end.
template<typename Wait, typename Now> Result runOnce(Mode mode, Wait wait, Now now)
{
    ModuleSimulator module;
    SimulatedComPort port(&module);
    // The bench's own folder holds the settings the START writes (main() points the user's
    // folders there).
    UserSettings settings;
    ConfigCore shared(settings);
    ModuleCore core(shared, port, Scheduler::instance(), settings);
    ModuleSession &session = core.session();

    Result result;
    core.link().btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
    if (!wait([&] { return core.link().InATMode(); }))
        return result;
    qint64 firstSend = -1;
    QObject::connect(&port, &AbstractComPort::OnSendStr, [&](const QString &) {
        if (firstSend < 0)
            firstSend = now();
    });
    // When the last set line of a write run was answered: its read-back starts.
    qint64 lastSetAnswer = -1;
    QObject::connect(&session, &ModuleSession::runStarted, [&](SequenceRun *run) {
        QObject::connect(run, &SequenceRun::answerNoted, [&, run](int index) {
            if (index == run->readBackFrom() - 1)
                lastSetAnswer = now();
        });
    });
    const auto sequence = [&](const std::function<void()> &start) {
        firstSend = -1;
        lastSetAnswer = -1;
        const qint64 pressed = now();
        start();
        const bool ended = wait([&] { return session.ReadStep() == 0; });
        result.fromFirstSend += now() - firstSend;
        result.fromButton += now() - pressed;
        SequenceRun *run = session.run();
        const bool ok = ended && run && run->result().succeeded();
        // A write's run waits with its verdict for the user; a read's closes by itself.
        if (run && run->isOpen() && run->writeMode())
            run->dismiss();
        return ok && run && !run->isOpen();
    };
    result.ok = sequence([&] { core.serialReader().Button26Click(); });
    if (mode == Mode::Write) {
        result = Result { result.ok };
        for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common }) {
            const QStringList queries
                = LineReading::readBackQueries(core.planWrite(group).setLines(WriteLines::All));
            result.ok = sequence([&] { core.writeGroup(group); }) && result.ok;
            result.readBack += now() - lastSetAnswer;
            result.readBackQueries += int(queries.size());
            // The same queries as a sequence of their own.
            const qint64 before = result.fromButton;
            const qint64 sendsBefore = result.fromFirstSend;
            result.ok = sequence([&] {
                core.serialReader().startWrite({}, QStringLiteral("read-back alone"), queries);
            }) && result.ok;
            result.queriesAlone += result.fromButton - before;
            result.fromButton = before;
            result.fromFirstSend = sendsBefore;
        }
    }
    port.setActive(false);
    return result;
}

Result virtualRun(Mode mode)
{
    ManualScheduler scheduler;
    Scheduler::setInstance(&scheduler);
    const Result result = runOnce(
        mode,
        [&](const std::function<bool()> &done) {
            return scheduler.advanceUntil(done, Millis(120000), Millis(1));
        },
        [&] { return qint64(scheduler.now().count()); });
    Scheduler::setInstance(nullptr);
    return result;
}

Result realRun(Mode mode)
{
    QElapsedTimer clock;
    clock.start();
    return runOnce(
        mode,
        [](const std::function<bool()> &done) {
            QElapsedTimer limit;
            limit.start();
            // Blocks until an event arrives (the timed overload would spin); the link and the
            // simulated port always have a timer running, so this never waits forever.
            while (!done() && limit.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return done();
        },
        [&] { return clock.elapsed(); });
}

// Each line of ReadList, empty or not, takes one tick; one more tick finds the list's end.
int udpFloor()
{
    const qsizetype steps = ModuleSession::ReadList().size() + 1;
    std::printf("udp_steps %lld\nudp_floor_ms %lld\n", static_cast<long long>(steps),
        static_cast<long long>(steps * UdpLink::StepInterval.count()));
    return 0;
}

double percent(double value, double base)
{
    return base > 0 ? 100.0 * (value - base) / base : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // The backups taken before the writes go there too.
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--udp-floor") == 0)
        return udpFloor();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const Mode mode = argc > 2 && QByteArray(argv[2]) == "write" ? Mode::Write : Mode::Read;
    const qint64 retry = Rs232Link::RetryInterval.count();
    const qint64 step = Rs232Link::StepInterval.count();
    const qint64 marker = EmptyReadsBeforeMarker * TerminatorWaitMs;

    int commands = 0;
    qint64 floor = 0;
    qint64 floorMarker = 0;
    if (mode == Mode::Read) {
        for (const QString &line : ModuleSession::ReadList())
            commands += line.isEmpty() ? 0 : 1;
        floor = (commands - 1) * retry + step;
        floorMarker = floor + marker;
    } else {
        // The lines each group of a factory-fresh module builds (the MAC is left out), and the
        // one query that reads back each line.
        for (const int lines : { 6, 6, 12 }) {
            commands += 2 * lines;
            floor += lines * marker + (2 * lines - 1) * retry + step;
        }
        floorMarker = floor;
    }

    const Result simulated = virtualRun(mode);
    QList<qint64> real;
    QList<qint64> realFromButton;
    QList<qint64> readBack;
    QList<qint64> queriesAlone;
    int readBackQueries = 0;
    for (int i = 0; i < runs; ++i) {
        const Result r = realRun(mode);
        if (!r.ok) {
            std::fprintf(stderr, "bench-config-serial: run %d did not complete cleanly\n", i + 1);
            return 1;
        }
        real << r.fromFirstSend;
        realFromButton << r.fromButton;
        readBack << r.readBack;
        queriesAlone << r.queriesAlone;
        readBackQueries = r.readBackQueries;
    }
    for (QList<qint64> *list : { &real, &realFromButton, &readBack, &queriesAlone })
        std::sort(list->begin(), list->end());
    const qint64 median = real[real.size() / 2];

    QTextStream out(stdout);
    out << "commands " << commands << '\n'
        << "floor_ms " << floor << '\n'
        << "floor_marker_ms " << floorMarker << '\n'
        << "virtual_ms " << simulated.fromFirstSend << '\n'
        << "real_ms " << median << '\n'
        << "real_min_ms " << real.first() << '\n'
        << "real_max_ms " << real.last() << '\n'
        << "real_from_button_ms " << realFromButton[realFromButton.size() / 2] << '\n'
        << "overhead_floor_percent " << QString::number(percent(median, floor), 'f', 2) << '\n'
        << "overhead_marker_percent " << QString::number(percent(median, floorMarker), 'f', 2)
        << '\n'
        << "overhead_virtual_percent "
        << QString::number(percent(median, simulated.fromFirstSend), 'f', 2) << '\n';
    if (mode == Mode::Write) {
        const qint64 back = readBack[readBack.size() / 2];
        const qint64 alone = queriesAlone[queriesAlone.size() / 2];
        out << "readback_queries " << readBackQueries << '\n'
            << "readback_ms " << back << '\n'
            << "queries_read_ms " << alone << '\n'
            << "readback_ratio "
            << QString::number(alone > 0 ? double(back) / double(alone) : 0.0, 'f', 3) << '\n';
    }
    return simulated.ok ? 0 : 1;
}

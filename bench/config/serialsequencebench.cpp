// bench-config-serial [RUNS]
// bench-config-serial --idle SECONDS
// bench-config-serial --udp-floor
//
// A whole configuration read, then the writes of the STA, AP and Common groups, over the serial
// link through the real core (the serial component over a pseudo-terminal, the link, the reply
// rows, the sequencer, the write builders) against zelwifi-modsim in its own process, whose
// every answer comes 20 ms late and whose scan answers after 1 s. RUNS runs of each pacing,
// alternating, and for each (median of the runs):
//   <pacing>_read_ms, <pacing>_write_ms   first send to the end of the list; the writes summed,
//                                          each timed from its first send
//   <pacing>_read_floor_ms, ..._write_floor_ms   what the module itself needs for those
//                 commands (20 ms each, the scan 1 s) plus their bytes, both ways, at 115200 baud
//                 (10 bits a byte)
//   <pacing>_read_ratio, ..._write_ratio   time / floor
//   <pacing>_read_ok, ..._write_ok   1 when within the target: 1.5 x floor + 0.2 s for the read,
//                 1.5 x floor + 0.5 s for the writes
// Each write reads back what it wrote in the same run; what that costs, beside reading the same
// queries once as a run of their own (the target: at most that):
//   <pacing>_readback_ms          from each group's last set line answered to its run's end, summed
//   <pacing>_readback_alone_ms    the same queries as a run of their own, from its start, summed
//   <pacing>_readback_ratio       readback_ms / readback_alone_ms
// With --idle it prints cpu_percent: the whole process's CPU over SECONDS with the port open
// and the module in AT command mode, nothing pending (bench/serial.sh has a bare QSerialPort's
// beside it). With --udp-floor it prints the commands of a read (udp_read_commands, of them
// udp_read_scans), from which bench/udp.sh makes its floor.
// Settings and the backups taken before the writes go to a private temporary folder.
#include "common/sequencepacing.h"
#include "common/settingsaccess.h"
#include "components/tvxcomport.h"
#include "config/atnames.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "modsimchild.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace zel;

namespace {

constexpr int AnswerDelayMs = 20;
constexpr int ScanDelayMs = 1000;
constexpr double BitsPerByte = 10;
constexpr double Baud = 115200;

const QStringList &moduleHabits()
{
    static const QStringList habits { QStringLiteral("--delay"), QString::number(AnswerDelayMs),
        QStringLiteral("--delay"), QStringLiteral("AT+WSCAN=%1").arg(ScanDelayMs) };
    return habits;
}

// Runs the event loop until `done` holds or `ms` pass.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer limit;
    limit.start();
    QTimer wake; // the loop blocks until an event comes; this one comes at the latest
    wake.start(100);
    while (!done() && limit.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The commands a sequence sent and the bytes both ways, for its floor.
struct Traffic
{
    int commands = 0;
    int scans = 0;
    qint64 bytes = 0;

    double floorMs() const
    {
        const double module
            = double(commands - scans) * AnswerDelayMs + double(scans) * ScanDelayMs;
        return module + double(bytes) * BitsPerByte * 1000.0 / Baud;
    }
};

struct Sequence
{
    qint64 ms = 0;
    Traffic traffic;
    bool ok = false;
    // From the start (the click) to the end.
    qint64 fromStartMs = 0;
    // A write: from its last set line answered to its end, and its read-back queries.
    qint64 readBackMs = 0;
    QStringList readBack;
};

class Bench
{
public:
    explicit Bench(SequencePacing pacing)
    {
        m_settings.write(AppSettings::SequencePacing,
            QLatin1String(
                pacing == SequencePacing::Classic ? ClassicPacingValue : AnswerPacingValue));
        QObject::connect(&m_port, &AbstractComPort::OnSendStr, [this](const QString &line) {
            if (m_firstSend < 0)
                m_firstSend = m_clock.elapsed();
            ++m_traffic.commands;
            m_traffic.scans += line == AtNames::Scan ? 1 : 0;
            m_traffic.bytes += line.size() + 1; // CR
        });
        // Each line came with CR LF, each reply with one more.
        QObject::connect(&m_port, &AbstractComPort::OnRxString,
            [this](const QString &line) { m_traffic.bytes += line.size() + 2 + 2; });
        QObject::connect(&m_shared.session(), &ModuleSession::runStarted, [this](SequenceRun *run) {
            QObject::connect(run, &SequenceRun::answerNoted, [this, run](int index) {
                if (index == run->readBackFrom() - 1)
                    m_lastSetAnswer = m_clock.elapsed();
            });
        });
        m_clock.start();
    }
    ~Bench() { m_port.setActive(false); }

    bool connect(const QStringList &habits)
    {
        if (!m_sim.start(habits))
            return false;
        m_core.link().btnStartClick(m_sim.device(), QStringLiteral("115200"));
        return waitFor([this] { return m_core.link().InATMode(); }, 20000);
    }
    Sequence run(const std::function<void()> &start)
    {
        m_firstSend = -1;
        m_lastSetAnswer = -1;
        m_traffic = {};
        const qint64 started = m_clock.elapsed();
        start();
        Sequence s;
        s.ok = waitFor([this] { return !m_core.session().busy(); }, 120000);
        const qint64 end = m_clock.elapsed();
        s.ms = end - m_firstSend;
        s.fromStartMs = end - started;
        s.traffic = m_traffic;
        SequenceRun *run = m_core.session().run();
        s.ok = s.ok && run && run->result().succeeded();
        if (run && run->readBackFrom() >= 0) {
            s.readBack = run->list().mid(run->readBackFrom());
            s.readBackMs = m_lastSetAnswer >= 0 ? end - m_lastSetAnswer : 0;
        }
        // A write's run stays open with its verdict, as the dialog would show it.
        if (run && run->isOpen())
            run->dismiss();
        return s;
    }
    ModuleCore &core() { return m_core; }

private:
    ModsimChild m_sim;
    UserSettings m_settings;
    TVxComPort m_port;
    ConfigCore m_shared { m_settings };
    ModuleCore m_core { m_shared, m_port, Scheduler::instance(), m_settings };
    QElapsedTimer m_clock;
    qint64 m_firstSend = -1;
    qint64 m_lastSetAnswer = -1;
    Traffic m_traffic;
};

struct Figures
{
    Sequence read;
    Sequence writes;
    // The read-backs of the writes, and the same queries read on their own, summed.
    qint64 readBackMs = 0;
    qint64 readBackAloneMs = 0;
};

Figures runOnce(SequencePacing pacing)
{
    Bench bench(pacing);
    Figures f;
    if (!bench.connect(moduleHabits()))
        return f;
    f.read = bench.run([&] { bench.core().serialReader().Button26Click(); });
    f.writes.ok = f.read.ok;
    for (WriteGroup group : { WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common }) {
        const Sequence s = bench.run([&] { bench.core().writeGroup(group); });
        f.writes.ms += s.ms;
        f.writes.traffic.commands += s.traffic.commands;
        f.writes.traffic.scans += s.traffic.scans;
        f.writes.traffic.bytes += s.traffic.bytes;
        f.writes.ok = f.writes.ok && s.ok && !s.readBack.isEmpty();
        f.readBackMs += s.readBackMs;
        const Sequence alone = bench.run([&] {
            bench.core().serialReader().startWrite(
                {}, QStringLiteral("read-back alone"), s.readBack);
        });
        f.readBackAloneMs += alone.fromStartMs;
        f.writes.ok = f.writes.ok && alone.ok;
    }
    return f;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void report(QTextStream &out, const QString &key, const QList<Sequence> &runs, int slackMs)
{
    QList<double> times;
    QList<double> floors;
    for (const Sequence &s : runs) {
        times << double(s.ms);
        floors << s.traffic.floorMs();
    }
    const double time = median(times);
    const double floor = median(floors);
    out << key << "_ms " << qint64(time) << '\n'
        << key << "_floor_ms " << qint64(floor) << '\n'
        << key << "_ratio " << QString::number(floor > 0 ? time / floor : 0, 'f', 2) << '\n'
        << key << "_ok " << (time <= 1.5 * floor + slackMs ? 1 : 0) << '\n';
}

int sequences(int runs)
{
    const QList<std::pair<SequencePacing, const char *>> pacings {
        { SequencePacing::Classic, "classic" }, { SequencePacing::AnswerDriven, "answers" }
    };
    QMap<QString, QList<Sequence>> reads;
    QMap<QString, QList<Sequence>> writes;
    QMap<QString, QList<double>> readBacks;
    QMap<QString, QList<double>> readBacksAlone;
    for (int i = 0; i < runs; ++i) {
        for (const auto &[pacing, name] : pacings) {
            const Figures f = runOnce(pacing);
            if (!f.read.ok || !f.writes.ok) {
                std::fprintf(
                    stderr, "bench-config-serial: a %s run did not complete cleanly\n", name);
                return 1;
            }
            reads[QLatin1String(name)] << f.read;
            writes[QLatin1String(name)] << f.writes;
            readBacks[QLatin1String(name)] << double(f.readBackMs);
            readBacksAlone[QLatin1String(name)] << double(f.readBackAloneMs);
        }
    }
    QTextStream out(stdout);
    out << "read_commands " << reads.first().first().traffic.commands << '\n'
        << "write_commands " << writes.first().first().traffic.commands << '\n';
    for (const auto &[pacing, name] : pacings) {
        report(out, QStringLiteral("%1_read").arg(QLatin1String(name)), reads[QLatin1String(name)],
            200);
        report(out, QStringLiteral("%1_write").arg(QLatin1String(name)),
            writes[QLatin1String(name)], 500);
        const double back = median(readBacks[QLatin1String(name)]);
        const double alone = median(readBacksAlone[QLatin1String(name)]);
        out << name << "_readback_ms " << qint64(back) << '\n'
            << name << "_readback_alone_ms " << qint64(alone) << '\n'
            << name << "_readback_ratio " << QString::number(alone > 0 ? back / alone : 0, 'f', 3)
            << '\n';
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The event loop alone for `ms`: nothing of the bench's own wakes it.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int idle(int seconds)
{
    Bench bench(SequencePacing::AnswerDriven);
    if (!bench.connect({}))
        return 1;
    idleFor(1000); // the probe's answer and its end are over
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idleFor(seconds * 1000);
    const double used = cpuSeconds() - before;
    std::printf("cpu_percent %.4f\n", 100.0 * used / (double(wall.elapsed()) / 1000.0));
    return 0;
}

int udpFloor()
{
    const QStringList &list = ModuleSession::ReadList();
    const qsizetype commands = list.size() - list.count(QString());
    std::printf("udp_read_commands %lld\nudp_read_scans %lld\n", static_cast<long long>(commands),
        static_cast<long long>(list.count(AtNames::Scan)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--udp-floor")
        return udpFloor();
    if (mode == "--idle")
        return idle(argc > 2 ? std::max(1, atoi(argv[2])) : 30);
    return sequences(argc > 1 ? std::max(1, atoi(argv[1])) : 3);
}

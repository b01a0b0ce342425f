// Figures of the serial component over pseudo-terminals, one measurement per run:
//
//   bench-serial idle SECONDS         process CPU, component's port open and idle
//   bench-serial idle-lf SECONDS      the same after a reply ending in CR LF (the LF stays buffered)
//   bench-serial idle-at SECONDS      as in AT command mode: a query sent with an end marker, its
//                                     reply and the marker delivered, the LF left buffered
//   bench-serial idle-bare SECONDS    reference: a bare QSerialPort open in a thread doing nothing
//   bench-serial idle-poll SECONDS    for contrast: a bare QSerialPort waiting for data 10 ms at a
//                                     time, as a worker that polled every pass would
//   bench-serial marker COUNT         end-marker latency after each reply's last CR
//   bench-serial lines COUNT          COUNT lines through the component at 115200 baud
//   bench-serial lines-bare COUNT     reference: the same through a bare QSerialPort line reader
//
// Prints "key value" lines; bench/serial.sh puts them side by side.
#include "barereader.h"
#include "common/wirecodec.h"
#include "components/tvxcomport.h"
#include "ptypair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace zel;
using namespace zel::test;

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until `quitter` emits `signal` or `ms` pass; no polling.
template<typename Sender, typename Signal>
void runUntil(Sender *quitter, Signal signal, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (quitter)
        QObject::connect(quitter, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

void idleFor(int ms)
{
    runUntil(static_cast<QTimer *>(nullptr), &QTimer::timeout, ms);
}

bool openComponent(TVxComPort &port, const PtyPair &pty)
{
    port.setComPort(pty.path());
    port.setBaudRate(QStringLiteral("115200"));
    port.setActive(true);
    port.setConnected(true);
    bool connected = false;
    QObject::connect(&port, &TVxComPort::OnConnected, &port, [&] { connected = true; });
    runUntil(&port, &TVxComPort::OnConnected, 5000);
    return connected;
}

int idle(const QString &mode, int seconds)
{
    PtyPair pty;
    TVxComPort port;
    std::unique_ptr<BareReader> bare;
    std::atomic<bool> polling = true;
    std::unique_ptr<QThread> poller;
    if (mode == QLatin1String("idle-poll")) {
        poller.reset(QThread::create([&] {
            QSerialPort serial(pty.path());
            serial.open(QIODevice::ReadWrite);
            while (polling)
                serial.waitForReadyRead(10);
        }));
        poller->start();
    } else if (mode == QLatin1String("idle-bare")) {
        bare = std::make_unique<BareReader>(pty.path(), false);
        if (!bare->start())
            return 1;
    } else {
        if (!openComponent(port, pty))
            return 1;
        if (mode == QLatin1String("idle-lf")) {
            port.SendStringEx(QStringLiteral("AT"), {}, true);
            pty.readBytes(3);
            pty.write("+ok\r\n");
            runUntil(&port, &TVxComPort::OnRxString, 2000);
        } else if (mode == QLatin1String("idle-at")) {
            port.SendStringEx(QStringLiteral("AT+WMODE"), QStringLiteral("+ok="), true);
            pty.readBytes(9);
            pty.write("+ok=STA\r\n\r\n");
            runUntil(&port, &TVxComPort::OnRxString, 2000); // the reply
            runUntil(&port, &TVxComPort::OnRxString, 2000); // the marker
        }
    }
    idleFor(500);
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idleFor(seconds * 1000);
    const double used = cpuSeconds() - before;
    std::printf("cpu_percent %.3f\n", 100.0 * used / (double(wall.elapsed()) / 1000.0));
    polling = false;
    if (poller)
        poller->wait();
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const size_t i = size_t(at);
    return i + 1 < v.size() ? v[i] + (at - double(i)) * (v[i + 1] - v[i]) : v[i];
}

int marker(int count)
{
    PtyPair pty;
    TVxComPort port;
    if (!openComponent(port, pty))
        return 1;
    QElapsedTimer clock;
    clock.start();
    qint64 markerAt = -1;
    QObject::connect(&port, &TVxComPort::OnRxString, &port, [&](const QString &line) {
        if (line == QLatin1String("+OK+"))
            markerAt = clock.nsecsElapsed();
    });
    std::vector<double> latencies;
    for (int i = 0; i < count; ++i) {
        port.SendStringEx(QStringLiteral("AT+WMODE"), QStringLiteral("+OK+"), true);
        pty.readBytes(9);
        markerAt = -1;
        pty.write("+ok=STA\r\n");
        const qint64 lastCr = clock.nsecsElapsed();
        while (markerAt < 0 && clock.nsecsElapsed() - lastCr < 2'000'000'000)
            runUntil(&port, &TVxComPort::OnRxString, 2000);
        if (markerAt < 0)
            return 1;
        latencies.push_back(double(markerAt - lastCr) / 1e6);
    }
    std::printf("replies %d\nmedian_ms %.1f\np10_ms %.1f\np90_ms %.1f\nmin_ms %.1f\nmax_ms %.1f\n",
        count, percentile(latencies, 0.5), percentile(latencies, 0.1),
        percentile(latencies, 0.9), percentile(latencies, 0.0), percentile(latencies, 1.0));
    return 0;
}

int lines(const QString &mode, int count)
{
    PtyPair pty;
    TVxComPort port;
    std::unique_ptr<BareReader> bare;
    int received = 0;
    int disordered = 0;
    qint64 lastAt = 0;
    QElapsedTimer clock;
    auto take = [&](const QByteArray &line) {
        const int number = line.trimmed().mid(5).toInt();
        if (number != received)
            ++disordered;
        ++received;
        lastAt = clock.nsecsElapsed();
    };
    if (mode == QLatin1String("lines-bare")) {
        bare = std::make_unique<BareReader>(pty.path(), true);
        if (!bare->start())
            return 1;
        QObject::connect(bare.get(), &BareReader::line, bare.get(), take);
    } else {
        if (!openComponent(port, pty))
            return 1;
        QObject::connect(&port, &TVxComPort::OnRxString, &port,
            [&](const QString &line) { take(encodeWire(line)); });
    }
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += QStringLiteral("line %1\r\n").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
    clock.start();
    // The device writes from a thread of its own, so that this thread only delivers.
    std::thread device([&] { pty.write(all); });
    while (received < count && clock.elapsed() < 60000)
        idleFor(10);
    device.join();
    const double seconds = double(lastAt) / 1e9;
    std::printf("lines %d\nreceived %d\nout_of_order %d\nseconds %.3f\nlines_per_s %.0f\n",
        count, received, disordered, seconds, double(received) / seconds);
    return received == count && disordered == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int number = args.value(2).toInt();
    if (mode.startsWith(QLatin1String("idle")) && number > 0)
        return idle(mode, number);
    if (mode == QLatin1String("marker") && number > 0)
        return marker(number);
    if (mode.startsWith(QLatin1String("lines")) && number > 0)
        return lines(mode, number);
    std::fprintf(stderr, "usage: bench-serial idle|idle-lf|idle-at|idle-bare|idle-poll SECONDS | marker COUNT | "
                         "lines|lines-bare COUNT\n");
    return 2;
}

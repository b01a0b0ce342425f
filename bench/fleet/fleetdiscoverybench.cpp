// Discovery on a LAN of a thousand simulated modules, for bench/fleet.sh: the real main window
// in the lab's "pc" network namespace, zelwifi-modsim --fleet serving every module from the
// lab's module namespaces, "Refresh" clicked as a user would.
//
//   bench-fleet-discovery NAMESPACES PER_NAMESPACE REFRESHES [zelwifi-modsim fleet options...]
//
// For each Refresh it prints one line of key=value figures:
//   all_ms    from the click until every module of the fleet answered this Refresh (shown in
//             the list), or -1 when some never did
//   ready_ms  from the click until the Refresh ended (its summary shown)
//   listed    modules listed; answered: those that answered this Refresh
//   stall_ms  the longest the main thread went without running a 10 ms heartbeat, less 10
//   rss_kb    resident memory growth since before the first Refresh
//   drops     datagrams the system dropped on the server's socket during the Refresh
// With ZEL_BENCH_SHOT=<file.png> it saves a picture of the window after the last Refresh.
// And first, as the floor, a bare socket in the same namespace that broadcasts the request
// once and reads every answer: how many modules it heard and when the last answer came.
#include "app/tform1.h"
#include "fleetmodsim.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "networklab.h"
#include "time/ntpnamelookup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <cstdio>
#include <functional>

using namespace zel;
using namespace zel::test;

namespace {

const QByteArray Password = "KV-B27NOVELMIXTER";
constexpr int BeatMs = 10;

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The longest gap between two runs of a 10 ms timer on the main thread.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(BeatMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        return double(m_longest) / 1e6 - BeatMs;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// One broadcast from a plain socket, every answer read at once: what the network itself gives.
void bareFloor(int modules)
{
    QUdpSocket socket;
    socket.bind(QHostAddress(NetworkLab::fleetPcAddress()), 0);
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
    QSet<QByteArray> heard;
    QElapsedTimer clock;
    qint64 last = 0;
    QObject::connect(&socket, &QUdpSocket::readyRead, [&] {
        while (socket.hasPendingDatagrams()) {
            heard.insert(socket.receiveDatagram().data());
            last = clock.elapsed();
        }
    });
    clock.start();
    socket.writeDatagram(Password, QHostAddress::Broadcast, 48899);
    QTest::qWait(2500);
    print(
        QStringLiteral("bare heard=%1 of=%2 last_ms=%3").arg(heard.size()).arg(modules).arg(last));
}

// Runs the event loop until `done` holds (checked every 2 ms, the loop never sleeps in a check).
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start(2);
    if (!done())
        loop.exec();
    return done();
}

void refreshOnce(TForm1 &window, int modules, qint64 rssBefore, Heartbeat &beat)
{
    const NetworkCore &network = window.network();
    const ModuleDiscovery &discovery = network.discovery();
    auto *status = window.findChild<QLabel *>(QStringLiteral("lbDiscoveryStatus"));
    auto *list = window.findChild<QTableView *>(QStringLiteral("lvUDP"));
    QElapsedTimer clock;
    qint64 allMs = -1;
    beat.start();
    clock.start();
    window.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    // Polled as a person watching would see it: the rows shown and what they say.
    waitUntil(
        [&] {
            if (allMs < 0 && discovery.table().answeredIn(discovery.refreshNumber()) == modules
                && list->model()->rowCount() == modules)
                allMs = clock.elapsed();
            return !discovery.collecting() && status->text().endsWith(QLatin1String("listed."));
        },
        20000);
    const qint64 readyMs = clock.elapsed();
    const double stall = beat.stopMs();
    const DiscoveryNote::Facts facts = network.discoveryFacts();
    print(QStringLiteral("refresh all_ms=%1 ready_ms=%2 listed=%3 answered=%4 stall_ms=%5 "
                         "rss_kb=%6 drops=%7 buffer=%8")
              .arg(allMs)
              .arg(readyMs)
              .arg(discovery.table().size())
              .arg(facts.answered)
              .arg(stall, 0, 'f', 1)
              .arg(residentKb() - rssBefore)
              .arg(facts.systemDrops)
              .arg(facts.receiveBuffer));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(
            stderr, "usage: %s NAMESPACES PER_NAMESPACE REFRESHES [fleet options]\n", argv[0]);
        return 2;
    }
    const int namespaces = args[1].toInt();
    const int perNamespace = args[2].toInt();
    const int refreshes = args[3].toInt();
    QString error;
    NetworkLab lab;
    QElapsedTimer setUp;
    setUp.start();
    if (!lab.setUpFleet(namespaces, perNamespace, &error)) {
        std::fprintf(stderr, "bench-fleet-discovery: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    FleetModsim fleet;
    if (!fleet.start(lab, dir.filePath(QStringLiteral("fleet.txt")), args.mid(4), &error)) {
        std::fprintf(stderr, "bench-fleet-discovery: %s\n", qPrintable(error));
        return 1;
    }
    const int modules = lab.fleetModuleCount();
    print(QStringLiteral("lab modules=%1 namespaces=%2 setup_ms=%3")
              .arg(modules)
              .arg(namespaces)
              .arg(setUp.elapsed()));

    const NetworkLab::Inside pc = lab.enter(NetworkLab::Pc);
    bareFloor(modules);
    TForm1 window(TForm1::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
    window.resize(1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        print(QStringLiteral("warning: the window was not exposed"));
    window.showTab(TForm1::TabUdp);
    window.findChild<QComboBox *>(QStringLiteral("cbxUDPIPs"))
        ->setCurrentText(NetworkLab::fleetPcAddress());
    QTest::qWait(500);
    Heartbeat beat;
    const qint64 rssBefore = residentKb();
    for (int i = 0; i < refreshes; ++i) {
        refreshOnce(window, modules, rssBefore, beat);
        QTest::qWait(300);
    }
    // A picture of the list as a person sees it, when asked for (ZEL_BENCH_SHOT=<file.png>).
    if (const QString shot = qEnvironmentVariable("ZEL_BENCH_SHOT"); !shot.isEmpty())
        window.grab().save(shot);
    const QMap<QString, qint64> counters = fleet.counters();
    QStringList parts;
    for (auto it = counters.begin(); it != counters.end(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    print(QStringLiteral("fleet ") + parts.join(u' '));
    window.network().stopServer();
    return 0;
}

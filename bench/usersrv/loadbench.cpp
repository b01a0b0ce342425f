#include "loadbench.h"

#include "benchclient.h"
#include "serverprocess.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace zel::bench {

namespace {

using Clients = std::vector<std::unique_ptr<BenchClient>>;

void print(const char *key, double value)
{
    std::printf("%s %g\n", key, value);
    std::fflush(stdout);
}

// Frames timed from the client's send to the server's line about them.
class Pinger
{
public:
    explicit Pinger(ServerProcess &server)
    {
        server.onLine = [this](qint64 ns, const QString &line) {
            // "rx NAME IP ping ID"
            if (!line.startsWith(u"rx ") || line.section(u' ', 3, 3) != u"ping")
                return;
            const auto sent = m_sent.constFind(line.section(u' ', 4, 4).toInt());
            if (sent != m_sent.cend())
                m_latencies.push_back(double(ns - *sent) / 1e6);
        };
    }

    // One ping every 10 ms from a random client of [first, last) for `count` pings, or for as
    // long as `go_on` holds.
    void run(Clients &clients, size_t first, int count, const std::function<bool()> &goOn = {},
        size_t last = 0)
    {
        last = last ? last : clients.size();
        const size_t before = m_latencies.size();
        int sent = 0;
        for (; goOn ? goOn() : sent < count; ++sent) {
            BenchClient &client
                = *clients[first + QRandomGenerator::global()->bounded(quint32(last - first))];
            const int id = ++m_next;
            m_sent.insert(id, monotonicNs());
            client.send(false, QStringLiteral("ping"), QString::number(id));
            client.socket().flush();
            spinFor(10);
        }
        spinUntil([&] { return m_latencies.size() >= before + size_t(sent); }, 10000);
    }

    // Median and 99th percentile of what run() measured since the last take().
    std::pair<double, double> take()
    {
        std::vector<double> all = std::exchange(m_latencies, {});
        if (all.empty())
            return { -1, -1 };
        std::sort(all.begin(), all.end());
        return { all[all.size() / 2], all[std::min(all.size() - 1, all.size() * 99 / 100)] };
    }

private:
    QHash<int, qint64> m_sent;
    std::vector<double> m_latencies;
    int m_next = 0;
};

// The first ten log in, then the rest at once while the first ten send pings.
bool logInAll(ServerProcess &server, Clients &clients, int count, Pinger &pinger)
{
    const auto allIn = [&clients] {
        return std::all_of(
            clients.begin(), clients.end(), [](const auto &c) { return c->loggedIn(); });
    };
    const auto add = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            clients.push_back(std::make_unique<BenchClient>(
                ServerProcess::userName(i), ServerProcess::password(i)));
            clients.back()->connectTo(server.port());
            clients.back()->login();
        }
    };
    const int early = std::min(count, 10);
    add(0, early);
    if (!spinUntil(allIn, 60000))
        return false;
    const qint64 start = monotonicNs();
    add(early, count);
    pinger.run(
        clients, 2, 0, [&] { return !allIn() && monotonicNs() - start < 300e9; }, size_t(early));
    print("login_burst_s", double(monotonicNs() - start) / 1e9);
    return allIn();
}

// Each client says it is alive every 10 s, as a real one would.
void keepAlive(QTimer &timer, Clients &clients)
{
    QObject::connect(&timer, &QTimer::timeout, [&clients, turn = 0]() mutable {
        for (size_t i = size_t(turn % 10); i < clients.size(); i += 10)
            clients[i]->send(true, QStringLiteral("__I_CAN_LIVE"), {});
        ++turn;
    });
    timer.start(1000);
}

void slowPhase(ServerProcess &server, Clients &clients, Pinger &pinger, int seconds)
{
    BenchClient &slow = *clients[0];
    BenchClient &feeder = *clients[1];
    slow.setReading(false);
    // 20 frames of 4 KiB a second relayed to the client that does not read.
    QTimer feed;
    int fed = 0;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        feeder.send(false, slow.name(), QString(4096, u'f'));
        ++fed;
    });
    feed.start(50);
    const qint64 rss = server.residentKiB();
    pinger.run(clients, 2, seconds * 100);
    feed.stop();
    const auto [median, p99] = pinger.take();
    print("slow_latency_median_ms", median);
    print("slow_latency_p99_ms", p99);
    print("slow_fed_kib", fed * 4.0);
    print("slow_rss_growth_kib", double(server.residentKiB() - rss));
    print("slow_client_cut", slow.closed() ? 1 : 0);
    slow.setReading(true);
    spinFor(3000);
    print("slow_received_kib_after", double(slow.bytesReceived()) / 1024);
}

} // namespace

int runLoad(const LoadOptions &options)
{
    ServerProcess server(options.server, options.clients, false);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench-usersrv: %s\n", qPrintable(error));
        return 1;
    }
    spinFor(1000);
    const qint64 rssEmpty = server.residentKiB();
    Clients clients;
    Pinger pinger(server);
    if (!logInAll(server, clients, options.clients, pinger)) {
        std::fprintf(stderr, "bench-usersrv: not every client logged in\n");
        return 1;
    }
    const auto [burstMedian, burstP99] = pinger.take();
    print("burst_latency_median_ms", burstMedian);
    print("burst_latency_p99_ms", burstP99);
    QTimer alive;
    keepAlive(alive, clients);
    spinFor(4000);
    const qint64 rssFull = server.residentKiB();
    print("rss_empty_kib", double(rssEmpty));
    print("rss_per_client_kib", double(rssFull - rssEmpty) / options.clients);

    const int listsBefore = clients.back()->usersLists();
    const double cpuBefore = server.cpuSeconds();
    spinFor(options.idleSeconds * 1000);
    print("idle_cpu_percent", (server.cpuSeconds() - cpuBefore) * 100 / options.idleSeconds);
    print("idle_lists_per_client", clients.back()->usersLists() - listsBefore);

    pinger.run(clients, 2, options.pings);
    const auto [median, p99] = pinger.take();
    print("latency_median_ms", median);
    print("latency_p99_ms", p99);
    slowPhase(server, clients, pinger, options.slowSeconds);
    const auto cut = std::count_if(
        clients.begin() + 1, clients.end(), [](const auto &c) { return c->closed(); });
    print("others_cut", double(cut));
    print("server_exit", server.stop());
    return cut == 0 ? 0 : 1;
}

int runEndless(const QString &program)
{
    ServerProcess server(program, 1, true);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench-usersrv: %s\n", qPrintable(error));
        return 1;
    }
    int failures = 0;
    for (const bool logIn : { false, true }) {
        BenchClient client(ServerProcess::userName(0), ServerProcess::password(0));
        client.connectTo(server.port());
        if (logIn) {
            client.login();
            spinUntil([&] { return client.loggedIn(); }, 20000);
        }
        spinFor(500);
        const qint64 before = server.residentKiB();
        qint64 peak = before;
        qint64 sent = 0;
        const QByteArray chunk(16 * 1024, 'x');
        spinUntil(
            [&] {
                if (client.socket().bytesToWrite() < 4 * chunk.size()) {
                    client.sendRaw(chunk);
                    sent += chunk.size();
                }
                peak = std::max(peak, server.residentKiB());
                return client.closed();
            },
            20000);
        const char *prefix = logIn ? "logged_in" : "before_login";
        std::printf("%s_cut %d\n%s_sent_kib %lld\n%s_rss_growth_kib %lld\n", prefix,
            client.closed() ? 1 : 0, prefix, sent / 1024, prefix, peak - before);
        failures += client.closed() ? 0 : 1;
    }
    std::printf("server_exit %d\n", server.stop());
    return failures;
}

} // namespace zel::bench

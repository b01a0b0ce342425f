#include "fuzzbench.h"

#include "benchclient.h"
#include "serverprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>
#include <vector>

namespace zel::bench {

namespace {

struct Counts
{
    qint64 frames = 0;
    qint64 bytes = 0;
    qint64 connections = 0;
    qint64 closes = 0;
};

QRandomGenerator &rng()
{
    static QRandomGenerator generator(20270102);
    return generator;
}

int below(int n)
{
    return int(rng().bounded(quint32(n)));
}

QByteArray randomBytes(int size)
{
    // Bytes the protocol cares about, often; any byte, sometimes.
    static const QByteArray special = "^@#?*5A\r\n \0\xfe\xb9"_qba;
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = below(3) ? special.at(below(int(special.size()))) : char(below(256));
    return bytes;
}

QString randomCommand(int users)
{
    static const QStringList commands { "_LOGIN", "_X3_TRANSFER", "__I_CAN_LIVE",
        "_CLIENT_LOGOUT_---", "_LOGIN_OK", "_LISTA_USEROW_+++", "", "ping" };
    if (below(3) == 0)
        return ServerProcess::userName(below(users)); // relayed by the server
    return commands.at(below(int(commands.size())));
}

QByteArray randomFrame(int users)
{
    const QByteArray terminator = TcpFrames::ReceiveTerminator.toByteArray();
    QByteArray frame = below(2) ? QByteArray("@##@") : QByteArray();
    frame += randomCommand(users).toLatin1();
    if (below(4))
        frame += '^';
    const int size = below(20) == 0 ? below(70 * 1024) : below(200);
    frame += randomBytes(size);
    // Whole, cut short, or with a broken terminator.
    const int ending = below(10);
    if (ending < 7)
        frame += terminator;
    else if (ending < 9)
        frame += terminator.left(below(12));
    return frame;
}

void act(std::unique_ptr<BenchClient> &client, int index, int users, quint16 port, Counts &counts)
{
    if (!client || client->closed()) {
        client = std::make_unique<BenchClient>(ServerProcess::userName(index),
            below(4) ? ServerProcess::password(index) : QStringLiteral("wrong"));
        client->connectTo(port);
        ++counts.connections;
        if (below(5))
            client->login();
        return;
    }
    const int action = below(100);
    if (action < 2) {
        client->socket().abort();
        ++counts.closes;
    } else if (action < 4) {
        client->socket().disconnectFromHost();
        ++counts.closes;
    } else if (action < 6) {
        client->setReading(below(2) == 0);
    } else if (action < 10) {
        const QByteArray raw = randomBytes(below(2000));
        client->sendRaw(raw);
        counts.bytes += raw.size();
    } else if (client->socket().bytesToWrite() < 256 * 1024) {
        const QByteArray frame = randomFrame(users);
        client->sendRaw(frame);
        counts.bytes += frame.size();
        ++counts.frames;
    }
}

bool serverStillServes(ServerProcess &server, int user)
{
    BenchClient probe(ServerProcess::userName(user), ServerProcess::password(user));
    probe.connectTo(server.port());
    probe.login();
    return spinUntil([&] { return probe.loggedIn() && probe.usersLists() > 0; }, 30000);
}

bool sanitizerQuiet(const QString &stderrPath)
{
    QFile file(stderrPath);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = file.readAll();
    return !text.contains("AddressSanitizer") && !text.contains("runtime error")
        && !text.contains("LeakSanitizer");
}

} // namespace

int runFuzz(const QString &program, int clients, int seconds)
{
    // One user more than fuzzing clients, kept for the check at the end.
    ServerProcess server(program, clients + 1, true);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench-usersrv: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 rssStart = server.residentKiB();
    std::vector<std::unique_ptr<BenchClient>> fuzzers(static_cast<size_t>(clients));
    Counts counts;
    const qint64 end = monotonicNs() + qint64(seconds) * 1000000000;
    while (monotonicNs() < end && server.running()) {
        for (int i = 0; i < clients; ++i)
            act(fuzzers[size_t(i)], i, clients + 1, server.port(), counts);
        spinFor(2);
    }
    const bool alive = server.running();
    const bool serves = alive && serverStillServes(server, clients);
    const qint64 rssEnd = server.residentKiB();
    fuzzers.clear();
    const int exitCode = alive ? server.stop() : -1;
    const bool quiet = sanitizerQuiet(server.stderrPath());
    std::printf("fuzz_seconds %d\nfuzz_clients %d\nfuzz_frames %lld\nfuzz_mib %.1f\n"
                "fuzz_connections %lld\nfuzz_closes %lld\nfuzz_rss_start_kib %lld\n"
                "fuzz_rss_end_kib %lld\nfuzz_alive %d\nfuzz_serves %d\nfuzz_exit %d\n"
                "fuzz_sanitizer_quiet %d\n",
        seconds, clients, counts.frames, double(counts.bytes) / (1024 * 1024), counts.connections,
        counts.closes, rssStart, rssEnd, alive ? 1 : 0, serves ? 1 : 0, exitCode, quiet ? 1 : 0);
    if (!quiet)
        std::fprintf(
            stderr, "bench-usersrv: sanitizer report in %s\n", qPrintable(server.stderrPath()));
    return alive && serves && exitCode == 0 && quiet ? 0 : 1;
}

} // namespace zel::bench

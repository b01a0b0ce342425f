// For bench/time.sh: the round trip of one network time query against an NTP server on
// loopback, through the time sync component beside a bare QUdpSocket request and answer.
//
//   bench-sntp ROUNDS HOST:PORT
//
// The component's round trip runs from the start of its synchronisation (its timer's tick, in
// virtual time so that no timer period is counted) to OnSync; the bare one from writing the
// request datagram to reading the answer. Rounds alternate. Prints key=value lines.
#include "common/manualscheduler.h"
#include "components/sntpclient.h"
#include "components/sntppacket.h"
#include "components/tvxtimesync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

using namespace zel;

namespace {

constexpr int AnswerPatienceMs = 5000;

// Runs the event loop until `done` is set or the patience runs out.
bool waitFor(const bool &done)
{
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(AnswerPatienceMs);
    while (!done && patience.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return done;
}

class ComponentRound
{
public:
    explicit ComponentRound(const QString &server)
        : m_sync(nullptr, m_time)
    {
        m_sync.setTimeServerList({ server });
        m_sync.setSyncPHP(false);
        QObject::connect(&m_sync, &TVxTimeSync::OnSync, [this] {
            m_elapsedNs = m_clock.nsecsElapsed();
            m_done = true;
        });
    }

    // Nanoseconds from the start of a synchronisation to OnSync; -1 without an answer.
    qint64 run()
    {
        m_done = false;
        m_sync.SyncNow();
        m_clock.start();
        m_time.advanceBy(TVxTimeSync::SyncNowDelay); // the tick: every query starts now
        return waitFor(m_done) ? m_elapsedNs : -1;
    }

private:
    ManualScheduler m_time;
    TVxTimeSync m_sync;
    QElapsedTimer m_clock;
    qint64 m_elapsedNs = -1;
    bool m_done = false;
};

class BareRound
{
public:
    explicit BareRound(const QString &server)
    {
        const SntpClient::Server parsed = SntpClient::parseServer(server);
        m_address = QHostAddress(parsed.host);
        m_port = parsed.port;
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram answer = m_socket.receiveDatagram();
                if (answer.data().size() >= sntp::PacketSize && !m_done) {
                    m_elapsedNs = m_clock.nsecsElapsed();
                    m_done = true;
                }
            }
        });
    }

    qint64 run()
    {
        m_done = false;
        const QByteArray request = sntp::buildRequest(QRandomGenerator::global()->generate64());
        m_clock.start();
        m_socket.writeDatagram(request, m_address, m_port);
        return waitFor(m_done) ? m_elapsedNs : -1;
    }

private:
    QUdpSocket m_socket;
    QHostAddress m_address;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    qint64 m_elapsedNs = -1;
    bool m_done = false;
};

double percentile(std::vector<qint64> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = size_t(p * double(values.size() - 1) + 0.5);
    return double(values[at]) / 1000.0; // microseconds
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 3 || args[1].toInt() < 1) {
        QTextStream(stderr) << "usage: bench-sntp ROUNDS HOST:PORT\n";
        return 2;
    }
    const int rounds = args[1].toInt();
    ComponentRound component(args[2]);
    BareRound bare(args[2]);
    for (int i = 0; i < 5; ++i) { // warm both paths up
        component.run();
        bare.run();
    }
    std::vector<qint64> ours, theirs;
    for (int i = 0; i < rounds; ++i) {
        const qint64 a = component.run();
        const qint64 b = bare.run();
        if (a < 0 || b < 0) {
            QTextStream(stderr) << "no answer from " << args[2] << '\n';
            return 1;
        }
        ours.push_back(a);
        theirs.push_back(b);
    }
    const auto line = [&](const char *key, double value) {
        out << key << '=' << QString::number(value, 'f', 1) << '\n';
    };
    line("component_median_us", percentile(ours, 0.5));
    line("component_p10_us", percentile(ours, 0.1));
    line("component_p90_us", percentile(ours, 0.9));
    line("bare_median_us", percentile(theirs, 0.5));
    line("bare_p10_us", percentile(theirs, 0.1));
    line("bare_p90_us", percentile(theirs, 0.9));
    line("added_median_us", percentile(ours, 0.5) - percentile(theirs, 0.5));
    return 0;
}

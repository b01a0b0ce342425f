#pragma once

#include "common/scheduler.h"
#include "components/sntppacket.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <memory>

class QHostInfo;
class QUdpSocket;

namespace zel {

// One simple network time query at a time, over UDP: resolves the server, sends one request
// in client mode and takes the first reply that answers it. A datagram from another address
// or port, or one that does not echo the request's nonce, is discarded (so nobody else on the
// network can slip in a time); a real answer in which the server says it has no usable time
// (wrong mode, stratum 0, unsynchronised) ends the query. The whole query, name lookup
// included, is bounded by the time-out given to query().
//
//   idle --query--> resolving --address--> waiting --answer--> idle (answered)
//   resolving/waiting --failure or time-out--> idle (failed)
class SntpClient : public QObject
{
    Q_OBJECT

public:
    struct Server
    {
        QString host;
        quint16 port = sntp::DefaultPort;
        bool valid = false;
    };

    explicit SntpClient(Scheduler &scheduler = Scheduler::instance(), QObject *parent = nullptr);
    ~SntpClient() override;

    // "host", "host:port", "[IPv6]:port" or a bare IPv6 address.
    static Server parseServer(const QString &entry);

    // Starts a query; one still running is abandoned first.
    void query(const QString &server, Millis timeout);
    // Abandons a running query without any signal.
    void abort();
    bool isRunning() const { return m_state != State::Idle; }
    // Offset and round trip of the last answer.
    sntp::Sample lastSample() const { return m_sample; }

signals:
    // The server's time at the moment its answer arrived, in UTC.
    void answered(const QDateTime &utc);
    void failed(const QString &reason);
    // A datagram that was not taken as the answer; the query goes on.
    void discarded(const QString &reason);

private:
    enum class State { Idle, Resolving, Waiting };

    void hostFound(const QHostInfo &info);
    void send(const QHostAddress &address);
    void readReplies();
    void takeDatagram(const QByteArray &data, const QHostAddress &from, quint16 fromPort);
    void finishAnswered(const QByteArray &data, qint64 received);
    void finishFailed(const QString &reason);
    void reset();

    std::unique_ptr<Timer> m_timeout;
    QUdpSocket *m_socket = nullptr; // a child: deleted later, never inside its own signal
    State m_state = State::Idle;
    Server m_server;
    QHostAddress m_address;
    int m_lookupId = -1;
    quint64 m_nonce = 0;
    qint64 m_sentAt = 0;
    sntp::Sample m_sample;
};

} // namespace zel

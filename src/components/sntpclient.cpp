/*
 * Runs one time query on the event loop, with m_state telling which callbacks still count. query()
 * goes straight to send() for a literal address and through hostFound() for a name; replies then
 * pass from readReplies() to takeDatagram(), which ends the query or lets it go on. Each ending
 * calls reset() before it emits its signal, so a slot finds the client idle and may start the next
 * query from there.
 */
#include "sntpclient.h"

#include "common/logging.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <chrono>

namespace zel {

namespace {

qint64 unixNanosNow()
{
    using namespace std::chrono;
    // The wall clock rather than a steady one, because the offset is measured against the PC's own
    // time of day.
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// The request's transmit field is a random nonce rather than our clock: it shows nothing of
// the PC's time and cannot be guessed by a host that did not see the request.
quint64 makeNonce()
{
    quint64 nonce = 0;
    // Zero is drawn again, so a reply that leaves its originate field blank cannot match.
    while (nonce == 0)
        nonce = QRandomGenerator::system()->generate64();
    return nonce;
}

bool parsePort(QStringView text, quint16 &port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // `port` is written only on success, so a caller's default survives a failed parse. Empty text
    // fails too, which makes "host:" invalid.
    if (!ok || value == 0 || value > 65535)
        return false;
    port = quint16(value);
    return true;
}

} // namespace

SntpClient::SntpClient(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_timeout(scheduler.createTimer())
{
    m_timeout->setSingleShot(true);
    m_timeout->setCallback([this] { finishFailed(QStringLiteral("no answer in time")); });
}

SntpClient::~SntpClient()
{
    abort();
}

SntpClient::Server SntpClient::parseServer(const QString &entry)
{
    // Only the last step sets `valid`; each early return leaves it false, even when `host` is
    // already filled in.
    Server server;
    const QString text = entry.trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return server;
        // In "[::1]:1123" the bracket closes at index 4, so the host is the three characters "::1"
        // and the rest is ":1123". An empty rest keeps the default port.
        server.host = text.mid(1, close - 1);
        const QStringView rest = QStringView(text).mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(u':') && parsePort(rest.mid(1), server.port)))
            return server;
    } else if (text.count(u':') == 1) {
        // Exactly one colon means host and port. "::1" has two and is taken below as a bare
        // address.
        const qsizetype colon = text.indexOf(u':');
        server.host = text.left(colon);
        if (!parsePort(QStringView(text).mid(colon + 1), server.port))
            return server;
    } else {
        server.host = text; // a name, an IPv4 address or a bare IPv6 address
    }
    server.valid = !server.host.isEmpty();
    return server;
}

void SntpClient::query(const QString &server, Millis timeout)
{
    abort();
    m_server = parseServer(server);
    if (!m_server.valid) {
        emit failed(QStringLiteral("not a server address: %1").arg(server));
        return;
    }
    // Has to come before send(), which can fail at once: its reset() would otherwise run first and
    // leave the timer going for a query that is already over.
    m_timeout->start(timeout);
    const QHostAddress literal(m_server.host);
    if (!literal.isNull()) {
        send(literal);
        return;
    }
    // Set before the lookup starts, since hostFound() ignores a result that comes in any other
    // state.
    m_state = State::Resolving;
    m_lookupId = QHostInfo::lookupHost(m_server.host, this, &SntpClient::hostFound);
}

void SntpClient::abort()
{
    reset();
}

void SntpClient::hostFound(const QHostInfo &info)
{
    // This lookup is finished, so its id is cleared before a later reset() could try to abort it.
    m_lookupId = -1;
    if (m_state != State::Resolving)
        return;
    const QList<QHostAddress> addresses = info.addresses();
    if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
        finishFailed(QStringLiteral("%1: %2").arg(m_server.host, info.errorString()));
        return;
    }
    // IPv4 first: many PCs have an IPv6 address but no IPv6 route.
    auto v4 = std::find_if(addresses.begin(), addresses.end(),
        [](const QHostAddress &a) { return a.protocol() == QAbstractSocket::IPv4Protocol; });
    send(v4 != addresses.end() ? *v4 : addresses.front());
}

void SntpClient::send(const QHostAddress &address)
{
    m_address = address;
    m_state = State::Waiting;
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &SntpClient::readReplies);
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    // Port 0 lets the system pick a free local port. The address family has to match the server's.
    if (!m_socket->bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0)) {
        finishFailed(m_socket->errorString());
        return;
    }
    m_nonce = makeNonce();
    const QByteArray request = sntp::buildRequest(m_nonce);
    // Taken just before the write, so that little of our own work counts as network time.
    m_sentAt = unixNanosNow();
    if (m_socket->writeDatagram(request, address, m_server.port) != request.size()) {
        finishFailed(m_socket->errorString());
        return;
    }
    qCDebug(lcTime) << "SNTP request to" << address.toString() << m_server.port;
}

void SntpClient::readReplies()
{
    // The state is tested on each round because takeDatagram() may end the query, which also
    // clears m_socket.
    while (m_state == State::Waiting && m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        takeDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void SntpClient::takeDatagram(const QByteArray &data, const QHostAddress &from, quint16 fromPort)
{
    // Read before any checks, so their run time does not add to the round trip.
    const qint64 received = unixNanosNow();
    // The tolerant comparison lets an IPv4 sender match the same address in its IPv4-mapped IPv6
    // form.
    if (!from.isEqual(m_address, QHostAddress::TolerantConversion) || fromPort != m_server.port) {
        emit discarded(QStringLiteral("datagram from %1:%2").arg(from.toString()).arg(fromPort));
        return;
    }
    const sntp::ReplyFault fault = sntp::checkReply(data, m_nonce);
    switch (fault) {
    case sntp::ReplyFault::None:
        finishAnswered(data, received);
        return;
    // checkReply() tests for these two first, so the faults below come only from a datagram that
    // did echo the nonce.
    case sntp::ReplyFault::Short:
    case sntp::ReplyFault::WrongOriginate:
        emit discarded(sntp::faultText(fault));
        return;
    default:
        finishFailed(sntp::faultText(fault));
        return;
    }
}

void SntpClient::finishAnswered(const QByteArray &data, qint64 received)
{
    const sntp::Reply reply = sntp::decodeReply(data);
    m_sample = sntp::computeSample(
        m_sentAt, sntp::toUnixNanos(reply.receive), sntp::toUnixNanos(reply.transmit), received);
    const qint64 serverNow = received + m_sample.offset;
    reset();
    qCDebug(lcTime) << "SNTP answer from" << m_server.host << "offset" << m_sample.offset
                    << "ns, round trip" << m_sample.roundTrip << "ns";
    // The division drops what is below a millisecond.
    emit answered(QDateTime::fromMSecsSinceEpoch(serverNow / 1000000, Qt::UTC));
}

void SntpClient::finishFailed(const QString &reason)
{
    reset();
    qCDebug(lcTime) << "SNTP query of" << m_server.host << "failed:" << reason;
    emit failed(reason);
}

void SntpClient::reset()
{
    m_state = State::Idle;
    m_timeout->stop();
    // -1 means no lookup is running. Without the abort, a late result could reach hostFound()
    // while the next query is resolving and be taken for its own.
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    if (m_socket) {
        // This may run inside the socket's own readyRead: let the event loop delete it.
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

} // namespace zel

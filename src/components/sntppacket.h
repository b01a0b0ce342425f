#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zel {

// The wire format of a simple network time query (RFC 4330): one 48-byte request in client mode,
// one reply in server mode. Times on the wire are 64-bit NTP timestamps (seconds since 1900 in
// the high half, the fraction in the low half); locally they are nanoseconds since the Unix
// epoch.
namespace sntp {

constexpr int PacketSize = 48;
constexpr quint16 DefaultPort = 123;

enum class LeapIndicator { NoWarning = 0, LastMinute61 = 1, LastMinute59 = 2, Unsynchronised = 3 };
enum class Mode { Client = 3, Server = 4 };

// What makes a datagram unusable. Short and WrongOriginate cannot be tied to our request and
// are discarded; the others are the server's own word that it has no time for us.
enum class ReplyFault {
    None,
    Short,
    WrongOriginate,
    WrongVersion, // version number 0, which RFC 4330 has the client discard
    WrongMode,
    KissOfDeath,
    Unsynchronised
};

struct Reply
{
    int leap = 0;
    int version = 0;
    int mode = 0;
    int stratum = 0;
    quint64 originate = 0; // our transmit timestamp, echoed
    quint64 receive = 0; // when the server got the request (T2)
    quint64 transmit = 0; // when the server sent the reply (T3)
};

// Both times are nanoseconds; the offset is what to add to the local clock.
struct Sample
{
    qint64 offset = 0;
    qint64 roundTrip = 0;
};

// A request in client mode, version 4, whose transmit field carries `transmit` (a nonce that
// the server echoes back as the originate timestamp).
QByteArray buildRequest(quint64 transmit);
// Decodes the fields of a datagram of at least PacketSize bytes; a shorter one gives zeros.
Reply decodeReply(const QByteArray &datagram);
// The first check that `datagram` fails as an answer to the request that carried `sent`.
ReplyFault checkReply(const QByteArray &datagram, quint64 sent);
QString faultText(ReplyFault fault);

// NTP timestamps cover 136 years per era; those with the top bit clear are taken as era 1
// (2036 to 2104), the others as era 0 (1968 to 2036).
qint64 toUnixNanos(quint64 ntp);
quint64 fromUnixNanos(qint64 nanos);

// Offset and round trip from the four times of an exchange: t1 request sent and t4 reply
// received (local clock), t2 request received and t3 reply sent (server clock).
Sample computeSample(qint64 t1, qint64 t2, qint64 t3, qint64 t4);

} // namespace sntp
} // namespace zel

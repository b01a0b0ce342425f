/*
 * Builds and decodes 48-byte time packets and does the arithmetic on their timestamps, keeping no
 * state between calls. A request carries a caller-chosen number in its transmit field;
 * checkReply() compares the originate field of the reply with that number before it judges the
 * other header fields. The conversions bridge 64-bit wire stamps and signed Unix nanoseconds, the
 * unit computeSample() works in.
 */
#include "sntppacket.h"

#include <QtEndian>

namespace zel::sntp {

namespace {

constexpr int OriginateOffset = 24;
constexpr int ReceiveOffset = 32;
constexpr int TransmitOffset = 40;
constexpr int Version = 4;
// Seconds from 1900-01-01 (NTP era 0) to 1970-01-01.
constexpr qint64 UnixEpochInNtp = 2208988800LL;
constexpr qint64 EraSeconds = 1LL << 32;
constexpr qint64 NanosPerSecond = 1000000000LL;
// Strata above this are reserved; 16 means "unsynchronised" in NTP version 4.
constexpr int HighestStratum = 15;

// Does no bounds check: callers make sure of PacketSize bytes first, and the furthest stamp, at
// offset 40, ends exactly at byte 48.
quint64 readStamp(const QByteArray &datagram, int offset)
{
    return qFromBigEndian<quint64>(datagram.constData() + offset);
}

} // namespace

QByteArray buildRequest(quint64 transmit)
{
    QByteArray packet(PacketSize, '\0');
    packet[0] = char((Version << 3) | int(Mode::Client));
    qToBigEndian<quint64>(transmit, packet.data() + TransmitOffset);
    return packet;
}

Reply decodeReply(const QByteArray &datagram)
{
    Reply reply;
    if (datagram.size() < PacketSize)
        return reply;
    // Unsigned, so that a set top bit is not sign-extended by the shifts: 0xE4 gives leap 3,
    // version 4, mode 4.
    const auto first = quint8(datagram[0]);
    reply.leap = first >> 6;
    reply.version = (first >> 3) & 0x7;
    reply.mode = first & 0x7;
    reply.stratum = quint8(datagram[1]);
    reply.originate = readStamp(datagram, OriginateOffset);
    reply.receive = readStamp(datagram, ReceiveOffset);
    reply.transmit = readStamp(datagram, TransmitOffset);
    return reply;
}

ReplyFault checkReply(const QByteArray &datagram, quint64 sent)
{
    if (datagram.size() < PacketSize)
        return ReplyFault::Short;
    const Reply reply = decodeReply(datagram);
    if (reply.originate != sent)
        return ReplyFault::WrongOriginate;
    if (reply.version == 0)
        return ReplyFault::WrongVersion;
    if (reply.mode != int(Mode::Server))
        return ReplyFault::WrongMode;
    // Tested before the leap indicator, so a stratum 0 reply that also has leap 3 is reported as
    // KissOfDeath.
    if (reply.stratum == 0)
        return ReplyFault::KissOfDeath;
    if (reply.leap == int(LeapIndicator::Unsynchronised) || reply.stratum > HighestStratum
        || reply.transmit == 0)
        return ReplyFault::Unsynchronised;
    return ReplyFault::None;
}

QString faultText(ReplyFault fault)
{
    switch (fault) {
    case ReplyFault::None:
        return {};
    case ReplyFault::Short:
        return QStringLiteral("reply too short");
    case ReplyFault::WrongOriginate:
        return QStringLiteral("reply does not answer our request");
    case ReplyFault::WrongVersion:
        return QStringLiteral("reply of NTP version 0");
    case ReplyFault::WrongMode:
        return QStringLiteral("reply not in server mode");
    case ReplyFault::KissOfDeath:
        return QStringLiteral("server refused the query (stratum 0)");
    case ReplyFault::Unsynchronised:
        return QStringLiteral("server not synchronised");
    }
    return {};
}

qint64 toUnixNanos(quint64 ntp)
{
    qint64 seconds = qint64(ntp >> 32);
    // Stamp second 0 thus becomes 4294967296, which is Unix second 2085978496.
    if ((ntp >> 63) == 0)
        seconds += EraSeconds;
    const quint64 fraction = ntp & 0xffffffffULL;
    // The product stays below 2^62, so it cannot overflow; a fraction of 0x80000000 gives
    // 500000000.
    const auto nanos = qint64((fraction * quint64(NanosPerSecond)) >> 32);
    return (seconds - UnixEpochInNtp) * NanosPerSecond + nanos;
}

quint64 fromUnixNanos(qint64 nanos)
{
    qint64 seconds = nanos / NanosPerSecond;
    qint64 rest = nanos % NanosPerSecond;
    // Division truncates toward zero, but the fraction must not be negative: -1 ns becomes second
    // -1 plus 999999999 ns.
    if (rest < 0) {
        rest += NanosPerSecond;
        --seconds;
    }
    // Wraps into era 1 past 2036, as the decoding above expects.
    const auto ntpSeconds = quint64(seconds + UnixEpochInNtp) & 0xffffffffULL;
    // Rounded up so that decoding gives back the same nanosecond.
    const quint64 fraction
        = ((quint64(rest) << 32) + quint64(NanosPerSecond) - 1) / quint64(NanosPerSecond);
    // For 1 ns the fraction is 5, which decodes to 1; rounded down it would be 4, which decodes to
    // 0.
    return (ntpSeconds << 32) | (fraction & 0xffffffffULL);
}

Sample computeSample(qint64 t1, qint64 t2, qint64 t3, qint64 t4)
{
    Sample sample;
    // Averaging cancels the network delay if both directions take equally long: times 0, 110, 120,
    // 30 give offset 100 and round trip 20.
    sample.offset = ((t2 - t1) + (t3 - t4)) / 2;
    sample.roundTrip = (t4 - t1) - (t3 - t2);
    return sample;
}

} // namespace zel::sntp

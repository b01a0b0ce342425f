/*
 * Checks the functions behind an SNTP query: building the request, judging and decoding a reply,
 * converting timestamps and computing the clock offset. The tests send nothing; replies come from
 * the fake server's makeReply(), which is fed the request built here, so the nonce runs from the
 * request into the reply and is checked there. Timestamps are converted in both directions against
 * fixed numbers.
 */
#include "components/sntppacket.h"
#include "fakesntpserver.h"

#include <QTest>
#include <QtEndian>

using namespace zel;
using namespace zel::test;
using Fault = sntp::ReplyFault;
using Kind = FakeSntpServer::Reply;

namespace {

// All eight bytes differ, so a wrong byte order or a shifted position shows.
constexpr quint64 Nonce = 0x1122334455667788ULL;
constexpr qint64 Second = 1000000000LL;

QByteArray request()
{
    return sntp::buildRequest(Nonce);
}

} // namespace

// The wire format: the request, the checks of a reply, NTP timestamps and the offset.
class TstSntpPacket : public QObject
{
    Q_OBJECT

private slots:
    void requestIsClientModeWithNonce()
    {
        const QByteArray packet = request();
        QCOMPARE(packet.size(), sntp::PacketSize);
        QCOMPARE(quint8(packet[0]), quint8(0x23)); // leap 0, version 4, mode 3
        // Bytes 40 to 47 are the transmit timestamp. The nonce takes the place of a time there,
        // and a server sends it back as the originate timestamp, which ties the reply to this
        // request.
        QCOMPARE(qFromBigEndian<quint64>(packet.constData() + 40), Nonce);
        QCOMPARE(packet.mid(1, 39), QByteArray(39, '\0'));
    }

    void checkReply_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fault");
        QTest::newRow("good") << int(Kind::Good) << int(Fault::None);
        QTest::newRow("short") << int(Kind::Short) << int(Fault::Short);
        QTest::newRow("wrong originate") << int(Kind::WrongOriginate) << int(Fault::WrongOriginate);
        QTest::newRow("client mode") << int(Kind::WrongMode) << int(Fault::WrongMode);
        QTest::newRow("version 0") << int(Kind::Version0) << int(Fault::WrongVersion);
        QTest::newRow("stratum 0") << int(Kind::Stratum0) << int(Fault::KissOfDeath);
        QTest::newRow("leap 3") << int(Kind::Leap3) << int(Fault::Unsynchronised);
        QTest::newRow("stratum 16") << int(Kind::Stratum16) << int(Fault::Unsynchronised);
    }

    void checkReply()
    {
        QFETCH(int, kind);
        QFETCH(int, fault);
        const QByteArray reply = FakeSntpServer::makeReply(request(), Kind(kind), 0);
        QCOMPARE(int(sntp::checkReply(reply, Nonce)), fault);
        QCOMPARE(sntp::faultText(Fault(fault)).isEmpty(), fault == int(Fault::None));
    }

    void zeroTransmitIsNoTime()
    {
        QByteArray reply = FakeSntpServer::makeReply(request(), Kind::Good, 0);
        // Overwrites the transmit time of an otherwise good reply; in NTP a timestamp of zero
        // means that the time is unknown.
        qToBigEndian<quint64>(0, reply.data() + 40);
        QCOMPARE(sntp::checkReply(reply, Nonce), Fault::Unsynchronised);
    }

    void decodeReadsFields()
    {
        QByteArray reply = FakeSntpServer::makeReply(request(), Kind::Leap3, 0);
        reply[1] = char(9);
        const sntp::Reply fields = sntp::decodeReply(reply);
        QCOMPARE(fields.leap, 3);
        QCOMPARE(fields.version, 4);
        QCOMPARE(fields.mode, 4);
        QCOMPARE(fields.stratum, 9);
        QCOMPARE(fields.originate, Nonce);
        // One byte short of a full packet of 48: the originate comes out as 0 instead of being
        // read from a cut-off reply.
        QCOMPARE(sntp::decodeReply(reply.left(47)).originate, quint64(0));
    }

    void timestamps_data()
    {
        QTest::addColumn<quint64>("ntp");
        QTest::addColumn<qint64>("unixNanos");
        // 1970-01-01 is 2208988800 s into era 0.
        QTest::newRow("unix epoch") << (quint64(2208988800ULL) << 32) << qint64(0);
        // The lower 32 bits count steps of 1/2^32 s, so 0x80000000 is one half.
        QTest::newRow("half a second")
            << ((quint64(2208988800ULL) << 32) | 0x80000000ULL) << qint64(Second / 2);
        // 2036-02-07 06:28:16 UTC ends era 0: the seconds wrap to 0 (era 1).
        QTest::newRow("era 1 starts") << quint64(0) << qint64(2085978496LL) * Second;
        // 2040-01-01 00:00:00 UTC: 123010304 s into era 1.
        QTest::newRow("2040 in era 1")
            << (quint64(123010304ULL) << 32) << qint64(2208988800LL) * Second;
        QTest::newRow("last second of era 0")
            << (quint64(0xffffffffULL) << 32) << qint64(2085978495LL) * Second;
    }

    // The era is not in the timestamp, it follows from the seconds: 0 is read as era 1 and gives
    // 2^32 - 2208988800 = 2085978496 s, while 2208988800 is read as era 0 and gives 0.
    void timestamps()
    {
        QFETCH(quint64, ntp);
        QFETCH(qint64, unixNanos);
        QCOMPARE(sntp::toUnixNanos(ntp), unixNanos);
        QCOMPARE(sntp::fromUnixNanos(unixNanos), ntp);
    }

    void nanosecondsSurviveTheRoundTrip()
    {
        for (qint64 nanos : { qint64(1), qint64(999999999),
                 qint64(1765800000LL) * Second + 123456789, qint64(2200000000LL) * Second + 7 }) {
            // One nanosecond is about 4.29 fraction steps. Stored as 4 steps it is 0.93 ns, so
            // cutting off on the way back as well would give 0 instead of 1.
            QCOMPARE(sntp::toUnixNanos(sntp::fromUnixNanos(nanos)), nanos);
        }
    }

    // The offset is ((t2 - t1) + (t3 - t4)) / 2 and the round trip (t4 - t1) - (t3 - t2). For
    // "server ahead" that is (1050 + 950) / 2 = 1000 and 110 - 10 = 100.
    void sample_data()
    {
        QTest::addColumn<qint64>("t1");
        QTest::addColumn<qint64>("t2");
        QTest::addColumn<qint64>("t3");
        QTest::addColumn<qint64>("t4");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("roundTrip");
        QTest::newRow("in step") << 100LL << 150LL << 160LL << 210LL << 0LL << 100LL;
        QTest::newRow("server ahead") << 100LL << 1150LL << 1160LL << 210LL << 1000LL << 100LL;
        QTest::newRow("server behind") << 5000LL << 3020LL << 3030LL << 5050LL << -2000LL << 40LL;
        // The 80 units the server spends between t2 and t3 do not count as travel: 100 - 80 = 20.
        QTest::newRow("slow server") << 0LL << 10LL << 90LL << 100LL << 0LL << 20LL;
    }

    void sample()
    {
        QFETCH(qint64, t1);
        QFETCH(qint64, t2);
        QFETCH(qint64, t3);
        QFETCH(qint64, t4);
        const sntp::Sample s = sntp::computeSample(t1, t2, t3, t4);
        QTEST(s.offset, "offset");
        QTEST(s.roundTrip, "roundTrip");
    }
};

QTEST_GUILESS_MAIN(TstSntpPacket)
#include "tst_sntppacket.moc"

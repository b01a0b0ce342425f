/*
 * Runs the SNTP client against servers on loopback and checks what it makes of good, broken,
 * foreign and missing answers. Datagrams travel in real time, so a test first waits in the event
 * loop until a signal or a request has arrived. The query's time-out hangs on a virtual clock that
 * the tests advance by hand, so it does not fire during those waits. The parsing of server entries
 * is checked apart, without a query.
 */
#include "chronyserver.h"
#include "components/sntpclient.h"
#include "fakesntpserver.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;
using Kind = FakeSntpServer::Reply;

// The reply kinds pass through test data columns as QVariants, which need the type and its list
// declared.
Q_DECLARE_METATYPE(FakeSntpServer::Reply)
Q_DECLARE_METATYPE(QList<FakeSntpServer::Reply>)

namespace {

// Real milliseconds that a wait for loopback traffic may last. It is unrelated to the 5000ms given
// to query(), which count in virtual time.
constexpr int IoBound = 5000;
// How far a fake server's clock is set ahead: an answer an hour off cannot be mistaken for the
// PC's own time.
constexpr qint64 HourMs = 3600 * 1000;

} // namespace

// The SNTP client over loopback: a real chrony, and a responder of our own for broken answers.
// Real sockets, virtual time for the query's time-out.
class TstSntpClient : public QObject
{
    Q_OBJECT

private slots:
    // Invalid rows fill in a port too, but parseServer() compares it for valid entries alone. The
    // host is compared in both cases, so what a failed parse leaves in it is pinned as well.
    void parseServer_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("name") << "0.pool.ntp.org" << true << "0.pool.ntp.org" << 123;
        QTest::newRow("name blanks") << "  time.example  " << true << "time.example" << 123;
        QTest::newRow("name and port") << "127.0.0.1:11123" << true << "127.0.0.1" << 11123;
        // Several colons without brackets are read as an IPv6 address, so its last group is not
        // taken for a port.
        QTest::newRow("bare IPv6") << "::1" << true << "::1" << 123;
        QTest::newRow("bracketed IPv6") << "[::1]" << true << "::1" << 123;
        QTest::newRow("bracketed IPv6 port") << "[::1]:4123" << true << "::1" << 4123;
        QTest::newRow("port 0") << "host:0" << false << "host" << 123;
        QTest::newRow("port too big") << "host:65536" << false << "host" << 123;
        QTest::newRow("port not a number") << "host:ntp" << false << "host" << 123;
        QTest::newRow("no host") << ":123" << false << "" << 123;
        QTest::newRow("unclosed bracket") << "[::1:123" << false << "" << 123;
        QTest::newRow("junk after bracket") << "[::1]x" << false << "::1" << 123;
        QTest::newRow("blank") << "   " << false << "" << 123;
    }

    void parseServer()
    {
        QFETCH(QString, entry);
        const SntpClient::Server server = SntpClient::parseServer(entry);
        QTEST(server.valid, "valid");
        QTEST(server.host, "host");
        if (server.valid)
            QTEST(int(server.port), "port");
    }

    void chronyAnswersWithThePcTime()
    {
        if (const QString why = ChronyServer::cannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        ChronyServer chrony;
        QVERIFY2(chrony.start(), qPrintable(chrony.errorString()));
        VirtualTime time;
        SntpClient client(time.scheduler());
        QSignalSpy answered(&client, &SntpClient::answered);
        QSignalSpy failed(&client, &SntpClient::failed);
        QDateTime pcAtAnswer;
        // Takes the PC's time inside the signal, because the polling wait below may notice the
        // answer later, and that delay would count against the 50 ms.
        connect(&client, &SntpClient::answered, this,
            [&] { pcAtAnswer = QDateTime::currentDateTimeUtc(); });
        client.query(chrony.entry(), 5000ms);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, IoBound);
        QCOMPARE(failed.count(), 0);
        const QDateTime server = answered.at(0).at(0).toDateTime();
        QCOMPARE(server.timeSpec(), Qt::UTC);
        // chrony serves the PC's own clock: the same time within the 50 ms the sync promises.
        QVERIFY2(
            qAbs(server.msecsTo(pcAtAnswer)) < 50, qPrintable(server.toString(Qt::ISODateWithMs)));
        // The offset is in nanoseconds: 50'000'000 are the same 50 ms.
        QVERIFY(qAbs(client.lastSample().offset) < 50'000'000);
        QVERIFY(client.lastSample().roundTrip >= 0);
        QVERIFY(!client.isRunning());
    }

    void answers_data()
    {
        QTest::addColumn<QList<Kind>>("replies");
        QTest::addColumn<int>("discards");
        QTest::newRow("good") << QList<Kind> { Kind::Good } << 0;
        QTest::newRow("short first") << QList<Kind> { Kind::Short, Kind::Good } << 1;
        QTest::newRow("wrong originate first")
            << QList<Kind> { Kind::WrongOriginate, Kind::Good } << 1;
        QTest::newRow("other port first") << QList<Kind> { Kind::FromOtherPort, Kind::Good } << 1;
        // The query is over with the good answer, so the datagram behind it is not even counted as
        // discarded.
        QTest::newRow("good then spoof") << QList<Kind> { Kind::Good, Kind::WrongOriginate } << 0;
    }

    // Datagrams that cannot be tied to the request are passed over; the real answer counts.
    void answers()
    {
        QFETCH(QList<Kind>, replies);
        VirtualTime time;
        FakeSntpServer server(HourMs);
        server.setReplies(replies);
        SntpClient client(time.scheduler());
        QSignalSpy answered(&client, &SntpClient::answered);
        QSignalSpy discarded(&client, &SntpClient::discarded);
        client.query(server.entry(), 5000ms);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, IoBound);
        const qint64 ahead
            = QDateTime::currentDateTimeUtc().msecsTo(answered.at(0).at(0).toDateTime());
        QVERIFY2(qAbs(ahead - HourMs) < 1000, qPrintable(QString::number(ahead)));
        QTEST(int(discarded.count()), "discards");
    }

    void refusals_data()
    {
        QTest::addColumn<Kind>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("client mode") << Kind::WrongMode << "reply not in server mode";
        QTest::newRow("version 0") << Kind::Version0 << "reply of NTP version 0";
        QTest::newRow("stratum 0") << Kind::Stratum0 << "server refused the query (stratum 0)";
        QTest::newRow("leap 3") << Kind::Leap3 << "server not synchronised";
        QTest::newRow("stratum 16") << Kind::Stratum16 << "server not synchronised";
    }

    // The server's own answer that it has no usable time ends the query at once.
    void refusals()
    {
        QFETCH(Kind, reply);
        VirtualTime time;
        FakeSntpServer server;
        // The good reply comes second so that a client which kept listening after the refusal
        // would have an answer to report.
        server.setReplies({ reply, Kind::Good });
        SntpClient client(time.scheduler());
        QSignalSpy answered(&client, &SntpClient::answered);
        QSignalSpy failed(&client, &SntpClient::failed);
        client.query(server.entry(), 5000ms);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, IoBound);
        QTEST(failed.at(0).at(0).toString(), "reason");
        // The good reply sent right behind it is not waited for.
        QCOMPARE(answered.count(), 0);
        QVERIFY(!client.isRunning());
    }

    void onlyUnrelatedDatagramsTimeOut_data()
    {
        QTest::addColumn<Kind>("reply");
        QTest::newRow("short") << Kind::Short;
        QTest::newRow("wrong originate") << Kind::WrongOriginate;
        QTest::newRow("other port") << Kind::FromOtherPort;
        // The port number is the right one here, so a check of the port alone would let this
        // datagram through.
        QTest::newRow("other address, same port") << Kind::FromOtherAddress;
    }

    void onlyUnrelatedDatagramsTimeOut()
    {
        QFETCH(Kind, reply);
        VirtualTime time;
        FakeSntpServer server;
        server.setReplies({ reply });
        SntpClient client(time.scheduler());
        QSignalSpy answered(&client, &SntpClient::answered);
        QSignalSpy failed(&client, &SntpClient::failed);
        QSignalSpy discarded(&client, &SntpClient::discarded);
        client.query(server.entry(), 5000ms);
        // The datagram has to be seen before the virtual clock moves, otherwise the time-out could
        // come first and the discard would go unchecked.
        QTRY_COMPARE_WITH_TIMEOUT(discarded.count(), 1, IoBound);
        // One millisecond short of the limit: 4999 + 1 = 5000 pins the exact moment, and the
        // passed-over datagram must not end the query early.
        time.advanceBy(4999ms);
        QCOMPARE(failed.count(), 0);
        time.advanceBy(1ms);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("no answer in time"));
        QCOMPARE(answered.count(), 0);
    }

    void silentServerTimesOut()
    {
        VirtualTime time;
        FakeSntpServer server;
        server.setReplies({});
        SntpClient client(time.scheduler());
        QSignalSpy failed(&client, &SntpClient::failed);
        client.query(server.entry(), 5000ms);
        // Waits until the request has reached the server, so that the time-out belongs to a query
        // really sent.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, IoBound);
        time.advanceBy(5000ms);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!client.isRunning());
    }

    // A new query drops the running one, and abort() ends one, both without a signal to the
    // caller.
    void abortAndRequerySilently()
    {
        VirtualTime time;
        FakeSntpServer first;
        first.setReplies({});
        FakeSntpServer second(HourMs);
        SntpClient client(time.scheduler());
        QSignalSpy answered(&client, &SntpClient::answered);
        QSignalSpy failed(&client, &SntpClient::failed);
        client.query(first.entry(), 5000ms);
        QTRY_COMPARE_WITH_TIMEOUT(first.requests(), 1, IoBound);
        client.query(second.entry(), 5000ms); // the first one is abandoned
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, IoBound);
        client.query(first.entry(), 5000ms);
        client.abort();
        // Ten seconds are twice the limit of 5000 ms, enough for a left-over timer of either
        // dropped query to show itself as a failure.
        time.advanceBy(10s);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(answered.count(), 1);
    }

    void badEntryFailsAtOnce()
    {
        VirtualTime time;
        SntpClient client(time.scheduler());
        QSignalSpy failed(&client, &SntpClient::failed);
        client.query(QStringLiteral("127.0.0.1:notaport"), 5000ms);
        // No event loop runs between the call and this check: the signal comes from within
        // query(), so a caller must be connected before calling it.
        QCOMPARE(failed.count(), 1);
        QVERIFY(!client.isRunning());
    }
};

QTEST_GUILESS_MAIN(TstSntpClient)
#include "tst_sntpclient.moc"

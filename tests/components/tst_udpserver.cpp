// The UDP side of TvxTCPSrv over real sockets on loopback: one event per datagram on the owner's
// thread, sends in call order from the bound port, bind errors with the system's text, refused
// destinations, datagrams of any size and content, and the line-end setting.
#include "common/wirecodec.h"
#include "components/tvxtcpsrv.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUdpSocket>
#include <cerrno>
#include <cstring>

using namespace zel;

namespace {

constexpr int Patience = 5000;
const QHostAddress Loopback(QStringLiteral("127.0.0.1"));
// Another host on loopback: what the server sees as a module's address.
const QHostAddress OtherHost(QStringLiteral("127.0.0.2"));

// A port that was free a moment ago; inside the test's own network namespace nothing else
// takes it in between.
quint16 freePort()
{
    QUdpSocket probe;
    return probe.bind(Loopback, 0) ? probe.localPort() : 0;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The far end: every datagram it receives, with where it came from.
struct Peer
{
    QUdpSocket socket;
    QList<QNetworkDatagram> received;

    explicit Peer(const QHostAddress &address = OtherHost)
    {
        if (!socket.bind(address, 0))
            qFatal("peer cannot bind %s", qPrintable(address.toString()));
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] {
            while (socket.hasPendingDatagrams())
                received << socket.receiveDatagram();
        });
    }
    void send(const QByteArray &data, quint16 port) { socket.writeDatagram(data, Loopback, port); }
    QString ip() const { return socket.localAddress().toString(); }
    QByteArrayList payloads() const
    {
        QByteArrayList list;
        for (const QNetworkDatagram &d : received)
            list << d.data();
        return list;
    }
};

// The server under test, bound to 127.0.0.1 on a port of its own, with what it delivered.
struct Server
{
    TvxTCPSrv srv;
    quint16 port = freePort();
    QStringList packets;
    QStringList peers;
    QList<quint16> peerPorts;
    bool allOnOwnersThread = true;
    QSignalSpy status { &srv, &TvxTCPSrv::OnUDPStatus };

    Server()
    {
        QObject::connect(&srv, &TvxTCPSrv::OnGetPacketUDP, &srv,
            [this](
                const QString &packet, const QString &ip, quint16 peerPort, quintptr, QString &) {
                packets << packet;
                peers << ip;
                peerPorts << peerPort;
                allOnOwnersThread = allOnOwnersThread && QThread::currentThread() == srv.thread();
            });
    }
    bool start(const QString &lineEnd = QString())
    {
        srv.setUDPHostIP(Loopback.toString());
        srv.setUDPRxPort(QString::number(port));
        srv.setUDPLineEnd(lineEnd);
        srv.setUDPActive(true);
        return QTest::qWaitFor([this] { return status.count() == 1; }, Patience)
            && status.first().at(0).toBool() && srv.UDPActive();
    }
};

QByteArrayList numbered(int from, int count)
{
    QByteArrayList list;
    for (int i = from; i < from + count; ++i)
        list << QByteArray::number(i);
    return list;
}

QByteArray allByteValues()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

class TstUdpServer : public QObject
{
    Q_OBJECT

private slots:
    void eachDatagramIsOneEventOnTheOwnersThread()
    {
        Server server;
        QVERIFY(server.start());
        Peer peer;
        // Batches larger than one reading turn, small enough for the receive buffer.
        QByteArrayList sent;
        for (int batch = 0; batch < 3; ++batch) {
            const QByteArrayList data = numbered(batch * 150, 150);
            for (const QByteArray &d : data)
                peer.send(d, server.port);
            sent += data;
            QTRY_COMPARE_WITH_TIMEOUT(server.packets.size(), sent.size(), Patience);
        }
        QStringList expected;
        for (const QByteArray &d : sent)
            expected << QString::fromLatin1(d);
        QCOMPARE(server.packets, expected);
        QVERIFY(server.allOnOwnersThread);
        QCOMPARE(server.peers, QStringList(sent.size(), OtherHost.toString()));
        QCOMPARE(server.peerPorts, QList<quint16>(sent.size(), peer.socket.localPort()));
        QCOMPARE(server.status.count(), 1);
    }

    // A burst that arrives while the owner is busy waits in the receive buffer; what does not
    // fit is lost, and the server counts it: every datagram is either delivered or counted.
    void burstWhileBusyIsDeliveredOrCounted_data()
    {
        QTest::addColumn<int>("askedBytes");
        QTest::addColumn<bool>("dropsExpected");
        QTest::newRow("small buffer") << 4096 << true;
        QTest::newRow("a megabyte") << (1 << 20) << false;
    }
    void burstWhileBusyIsDeliveredOrCounted()
    {
        QFETCH(int, askedBytes);
        QFETCH(bool, dropsExpected);
        Server server;
        server.srv.setUDPReceiveBuffer(askedBytes);
        QVERIFY(server.start());
        const int granted = server.srv.UDPReceiveBufferGranted();
        QVERIFY(granted > 0);
        QCOMPARE(server.srv.UDPSystemDrops(), 0);
        Peer peer;
        // The system grants what its limit allows; the large buffer gets a burst that fits in
        // what was granted (a small datagram takes well under 4 KB of it).
        const int burst = dropsExpected ? 600 : qMin(600, granted / 4096);
        QVERIFY2(burst >= 100, qPrintable(QString::number(granted)));
        // No event is handled in between: the owner is busy for the whole burst.
        for (const QByteArray &d : numbered(0, burst))
            peer.send("10.0.0.1,ACCF23001122,MODULE " + d, server.port);
        QTRY_VERIFY_WITH_TIMEOUT(
            server.packets.size() + server.srv.UDPSystemDrops() == burst, Patience);
        QCOMPARE(server.srv.UDPSystemDrops() > 0, dropsExpected);
        server.srv.setUDPActive(false);
        QCOMPARE(server.srv.UDPSystemDrops(), -1);
        QCOMPARE(server.srv.UDPReceiveBufferGranted(), -1);
    }

    void sendsLeaveInCallOrderFromTheBoundPort()
    {
        Server server;
        QVERIFY(server.start());
        Peer peer;
        const QByteArrayList data = numbered(0, 200);
        for (const QByteArray &d : data)
            server.srv.SrvUdpSendTo(
                peer.ip(), QString::number(peer.socket.localPort()), QString::fromLatin1(d));
        QTRY_COMPARE_WITH_TIMEOUT(peer.received.size(), data.size(), Patience);
        QCOMPARE(peer.payloads(), data);
        for (const QNetworkDatagram &d : std::as_const(peer.received)) {
            QCOMPARE(d.senderAddress(), Loopback);
            QCOMPARE(d.senderPort(), int(server.port));
        }
    }

    void responseGoesBackToTheSenderWithoutLineEnd()
    {
        Server server;
        connect(&server.srv, &TvxTCPSrv::OnGetPacketUDP, &server.srv,
            [](const QString &packet, const QString &, quint16, quintptr, QString &response) {
                response = packet + QStringLiteral("!");
            });
        QVERIFY(server.start(QStringLiteral("CRLF")));
        Peer peer;
        peer.send("ping", server.port);
        QTRY_COMPARE_WITH_TIMEOUT(peer.received.size(), 1, Patience);
        QCOMPARE(peer.received.first().data(), QByteArray("ping!"));
        QCOMPARE(peer.received.first().senderPort(), int(server.port));
    }

    void bindFailureReportsTheSystemsText_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("portTaken");
        QTest::addColumn<QString>("port"); // empty: the server's own port
        QTest::addColumn<int>("error");
        QTest::newRow("port in use") << "127.0.0.1" << true << "" << EADDRINUSE;
        QTest::newRow("address not local") << "192.0.2.1" << false << "" << EADDRNOTAVAIL;
        QTest::newRow("not an address") << "localhost" << false << "" << EINVAL;
        QTest::newRow("port out of range") << "127.0.0.1" << false << "65536" << EINVAL;
    }
    void bindFailureReportsTheSystemsText()
    {
        QFETCH(QString, host);
        QFETCH(bool, portTaken);
        QFETCH(QString, port);
        QFETCH(int, error);
        Server server;
        auto blocker = std::make_unique<QUdpSocket>();
        if (portTaken)
            QVERIFY(blocker->bind(Loopback, server.port));
        server.srv.setUDPHostIP(host);
        server.srv.setUDPRxPort(port.isEmpty() ? QString::number(server.port) : port);
        server.srv.setUDPActive(true);
        QVERIFY(!server.srv.UDPActive());
        QTRY_COMPARE_WITH_TIMEOUT(server.status.count(), 2, Patience);
        for (const QList<QVariant> &report : std::as_const(server.status)) {
            QCOMPARE(report.at(0).toBool(), false);
            QCOMPARE(report.at(1).toInt(), error);
            QCOMPARE(report.at(2).toString(), systemText(error));
        }
        QVERIFY(!server.srv.UDPActive());

        // Nothing is left half started: once the cause is gone, the next start works.
        blocker.reset();
        server.status.clear();
        QVERIFY(server.start());
        Peer peer;
        peer.send("after", server.port);
        QTRY_COMPARE_WITH_TIMEOUT(server.packets, QStringList { "after" }, Patience);
    }

    // Datagrams sent where nothing listens come back as ICMP "port unreachable". Where the
    // system reports that on a later receive of the sending socket, it comes before the
    // datagrams already waiting (Linux does so only for a connected socket or one with
    // IP_RECVERR, which the server's is not: there the rows hold it to its promise whatever
    // the system makes of the error).
    void refusedDestinationNeitherStopsNorLoses_data()
    {
        QTest::addColumn<int>("before"); // datagrams that arrive before the refusals
        QTest::addColumn<int>("refusals"); // datagrams the server sends where nothing listens
        QTest::addColumn<int>("after"); // datagrams that arrive after them
        QTest::newRow("refused while idle") << 0 << 1 << 1;
        QTest::newRow("refused with datagrams waiting") << 5 << 1 << 0;
        QTest::newRow("refused between datagrams") << 3 << 1 << 3;
        QTest::newRow("many refusals") << 2 << 10 << 100;
    }
    void refusedDestinationNeitherStopsNorLoses()
    {
        QFETCH(int, before);
        QFETCH(int, refusals);
        QFETCH(int, after);
        Server server;
        QVERIFY(server.start());
        Peer peer;
        Peer witness(Loopback);
        const quint16 nobody = freePort();
        // All of it lands before the server reads anything: the events wait until the end.
        for (const QByteArray &d : numbered(0, before))
            peer.send(d, server.port);
        for (int i = 0; i < refusals; ++i)
            server.srv.SrvUdpSendTo(
                Loopback.toString(), QString::number(nobody), QStringLiteral("x"));
        for (const QByteArray &d : numbered(before, after))
            peer.send(d, server.port);
        QTRY_COMPARE_WITH_TIMEOUT(server.packets.size(), before + after, Patience);

        // The socket still hears and still sends.
        peer.send("later", server.port);
        server.srv.SrvUdpSendTo(witness.ip(), QString::number(witness.socket.localPort()),
            QStringLiteral("still sending"));
        QTRY_COMPARE_WITH_TIMEOUT(server.packets.size(), before + after + 1, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(witness.payloads(), QByteArrayList { "still sending" }, Patience);
        QStringList expected;
        for (const QByteArray &d : numbered(0, before + after))
            expected << QString::fromLatin1(d);
        QCOMPARE(server.packets, expected << QStringLiteral("later"));
        QVERIFY(server.srv.UDPActive());
        QCOMPARE(server.status.count(), 1);
    }

    void datagramsOfAnySizeAndContentArriveIntact_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("a");
        QTest::newRow("CR LF only") << QByteArray("\r\n");
        QTest::newRow("CR only") << QByteArray("\r");
        QTest::newRow("NUL inside") << QByteArray("ab\0cd", 5);
        QTest::newRow("every byte value") << allByteValues();
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\xc3(\x80");
        QTest::newRow("largest datagram") << QByteArray(65507, 'x');
        QTest::newRow("largest, binary") << allByteValues().repeated(255).append("bin", 227);
    }
    void datagramsOfAnySizeAndContentArriveIntact()
    {
        QFETCH(QByteArray, data);
        Server server;
        QVERIFY(server.start());
        Peer peer;
        peer.send(data, server.port);
        peer.send("next", server.port);
        QTRY_COMPARE_WITH_TIMEOUT(server.packets.size(), 2, Patience);
        QCOMPARE(encodeWire(server.packets.first()), data);
        QCOMPARE(server.packets.last(), QStringLiteral("next"));

        server.srv.SrvUdpSendTo(
            peer.ip(), QString::number(peer.socket.localPort()), decodeWire(data));
        QTRY_COMPARE_WITH_TIMEOUT(peer.received.size(), 1, Patience);
        QCOMPARE(peer.received.first().data(), data);
    }

    void lineEnd_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("sent"); // what SrvUdpSendTo("AT+Z\r") puts on the wire
        QTest::addColumn<QByteArray>("incoming"); // a datagram the server receives
        QTest::addColumn<QString>("delivered"); // what its event carries
        QTest::newRow("empty") << "" << QByteArray("AT+Z\r") << QByteArray("ok\r\n") << "ok\r\n";
        QTest::newRow("CRLF") << "CRLF" << QByteArray("AT+Z\r\r\n") << QByteArray("ok\r\n")
                              << "ok\r\n";
        QTest::newRow("crlf") << "crlf" << QByteArray("AT+Z\r\r\n") << QByteArray("ok") << "ok";
        QTest::newRow("CR") << "CR" << QByteArray("AT+Z\r\r") << QByteArray("ok\r") << "ok\r";
        QTest::newRow("cR") << "cR" << QByteArray("AT+Z\r\r") << QByteArray("ok") << "ok";
        QTest::newRow("LF is text") << "LF" << QByteArray("AT+Z\rLF") << QByteArray("okLF") << "ok";
        QTest::newRow("other text ends a datagram")
            << "#" << QByteArray("AT+Z\r#") << QByteArray("a#b#") << "a#b";
        QTest::newRow("other text elsewhere")
            << "END" << QByteArray("AT+Z\rEND") << QByteArray("ENDok") << "ENDok";
        QTest::newRow("other text alone")
            << "END" << QByteArray("AT+Z\rEND") << QByteArray("END") << "";
        QTest::newRow("with blanks")
            << " ; " << QByteArray("AT+Z\r ; ") << QByteArray("ok ; ") << "ok";
        QTest::newRow("controls only")
            << "\t\n"
            << QByteArray("AT+Z\r\t\n") << QByteArray("ok\t\n") << "ok\t\n";
    }
    void lineEnd()
    {
        QFETCH(QString, setting);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, incoming);
        QFETCH(QString, delivered);
        Server server;
        QVERIFY(server.start(setting));
        Peer peer;
        server.srv.SrvUdpSendTo(
            peer.ip(), QString::number(peer.socket.localPort()), QStringLiteral("AT+Z\r"));
        QTRY_COMPARE_WITH_TIMEOUT(peer.received.size(), 1, Patience);
        QCOMPARE(peer.received.first().data(), sent);
        peer.send(incoming, server.port);
        QTRY_COMPARE_WITH_TIMEOUT(server.packets.size(), 1, Patience);
        QCOMPARE(server.packets.first(), delivered);
    }

    void lineEndIsTakenAtStart()
    {
        Server server;
        QVERIFY(server.start(QStringLiteral("CR")));
        Peer peer;
        const QString port = QString::number(peer.socket.localPort());
        server.srv.setUDPLineEnd(QStringLiteral("CRLF"));
        server.srv.SrvUdpSendTo(peer.ip(), port, QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(peer.payloads(), QByteArrayList { "a\r" }, Patience);
        server.srv.setUDPActive(false);
        QVERIFY(!server.srv.UDPActive());
        QTRY_COMPARE_WITH_TIMEOUT(server.status.count(), 2, Patience);
        server.status.clear();
        server.srv.setUDPActive(true);
        QTRY_COMPARE_WITH_TIMEOUT(server.status.count(), 1, Patience);
        server.srv.SrvUdpSendTo(peer.ip(), port, QStringLiteral("b"));
        QTRY_COMPARE_WITH_TIMEOUT(peer.payloads(), (QByteArrayList { "a\r", "b\r\n" }), Patience);
    }

    void handlerMayStopTheServer()
    {
        Server server;
        connect(&server.srv, &TvxTCPSrv::OnGetPacketUDP, &server.srv,
            [&server](const QString &, const QString &, quint16, quintptr, QString &response) {
                server.srv.setUDPActive(false);
                response = QStringLiteral("never sent");
            });
        QVERIFY(server.start());
        Peer peer;
        for (const QByteArray &d : numbered(0, 5))
            peer.send(d, server.port);
        QTRY_COMPARE_WITH_TIMEOUT(server.status.count(), 2, Patience);
        QCOMPARE(server.status.last().at(0).toBool(), false);
        QCOMPARE(server.packets, QStringList { "0" });
        QVERIFY(!server.srv.UDPActive());
        // The stopped server sends nothing, and its port is free again.
        server.srv.SrvUdpSendTo(
            peer.ip(), QString::number(peer.socket.localPort()), QStringLiteral("x"));
        QUdpSocket again;
        QVERIFY(again.bind(Loopback, server.port));
        QVERIFY(!peer.socket.hasPendingDatagrams());
        QVERIFY(peer.received.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstUdpServer)
#include "tst_udpserver.moc"

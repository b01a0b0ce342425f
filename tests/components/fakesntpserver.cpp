#include "fakesntpserver.h"

#include "components/sntppacket.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QtEndian>

namespace zel::test {

FakeSntpServer::FakeSntpServer(qint64 offsetMs, QObject *parent)
    : QObject(parent)
    , m_offsetMs(offsetMs)
{
    m_socket.bind(QHostAddress::LocalHost, 0);
    m_otherSocket.bind(QHostAddress::LocalHost, 0);
    // Loopback holds all of 127.0.0.0/8: the same port on another of its addresses.
    m_otherAddressSocket.bind(QHostAddress(QStringLiteral("127.0.0.2")), port());
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeSntpServer::serve);
}

QString FakeSntpServer::entry() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QByteArray FakeSntpServer::makeReply(const QByteArray &request, Reply kind, qint64 offsetMs)
{
    const qint64 nowNs = (QDateTime::currentMSecsSinceEpoch() + offsetMs) * 1000000;
    const quint64 stamp = sntp::fromUnixNanos(nowNs);
    QByteArray reply(sntp::PacketSize, '\0');
    const int leap = kind == Reply::Leap3 ? 3 : 0;
    const int mode = kind == Reply::WrongMode ? 3 : 4;
    const int version = kind == Reply::Version0 ? 0 : 4;
    reply[0] = char((leap << 6) | (version << 3) | mode);
    reply[1] = char(kind == Reply::Stratum0 ? 0 : kind == Reply::Stratum16 ? 16 : 2);
    quint64 originate = request.size() >= sntp::PacketSize
        ? qFromBigEndian<quint64>(request.constData() + 40)
        : 0;
    if (kind == Reply::WrongOriginate)
        originate ^= 0x5a5a;
    qToBigEndian<quint64>(originate, reply.data() + 24);
    qToBigEndian<quint64>(stamp, reply.data() + 32);
    qToBigEndian<quint64>(stamp, reply.data() + 40);
    if (kind == Reply::Short)
        reply.chop(1);
    return reply;
}

void FakeSntpServer::serve()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram request = m_socket.receiveDatagram();
        ++m_requests;
        for (Reply kind : std::as_const(m_replies)) {
            QUdpSocket &from = kind == Reply::FromOtherPort ? m_otherSocket
                : kind == Reply::FromOtherAddress           ? m_otherAddressSocket
                                                            : m_socket;
            from.writeDatagram(makeReply(request.data(), kind, m_offsetMs), request.senderAddress(),
                quint16(request.senderPort()));
        }
    }
}

} // namespace zel::test

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

namespace zel::test {

// An SNTP responder on 127.0.0.1 that answers each request with a scripted series of replies,
// well formed or broken in one way, stating its clock as the PC's plus `offsetMs`.
class FakeSntpServer : public QObject
{
    Q_OBJECT

public:
    enum class Reply {
        Good,
        WrongMode, // mode 3 instead of 4
        Stratum0, // a kiss-o'-death
        Leap3, // "unsynchronised"
        Stratum16, // "unsynchronised" in version 4
        WrongOriginate, // does not echo the request's transmit time
        Short, // 47 bytes
        FromOtherPort, // a good reply, but from another port of the same address
        FromOtherAddress, // a good reply from the same port of another address (127.0.0.2)
        Version0, // version number 0
    };

    explicit FakeSntpServer(qint64 offsetMs = 0, QObject *parent = nullptr);

    // Replies sent, in this order, to each request; none: a silent server.
    void setReplies(const QList<Reply> &replies) { m_replies = replies; }
    quint16 port() const { return m_socket.localPort(); }
    // "127.0.0.1:<port>", as a server list entry.
    QString entry() const;
    int requests() const { return m_requests; }
    qint64 offsetMs() const { return m_offsetMs; }

    static QByteArray makeReply(const QByteArray &request, Reply kind, qint64 offsetMs);

private:
    void serve();

    QUdpSocket m_socket;
    QUdpSocket m_otherSocket;
    QUdpSocket m_otherAddressSocket;
    QList<Reply> m_replies { Reply::Good };
    qint64 m_offsetMs;
    int m_requests = 0;
};

} // namespace zel::test

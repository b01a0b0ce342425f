#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace zel::test {

// A small HTTP server on 127.0.0.1 for web time pages. Each path has a page: a body sent
// whole, a body followed by a flood of blanks (`padding` bytes, sent in pieces as the client
// takes them), or a page that sends its start and never ends. Unknown paths give 404.
class HttpTimeServer : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Whole, Padded, Endless };

    explicit HttpTimeServer(QObject *parent = nullptr);

    void setPage(
        const QString &path, const QByteArray &body, Kind kind = Kind::Whole, qint64 padding = 0);
    QString url(const QString &path) const;
    // Requests received, by path.
    int requests(const QString &path) const { return m_requests.value(path); }
    // Connections the client closed (or aborted) before the server had sent everything.
    int droppedByClient() const { return m_dropped; }
    // Bytes of padding written to the last padded page before it ended.
    qint64 paddingSent() const { return m_paddingSent; }

private:
    struct Page
    {
        QByteArray body;
        Kind kind = Kind::Whole;
        qint64 padding = 0;
    };
    struct Connection
    {
        QByteArray request;
        Page page;
        bool answered = false;
        bool complete = false;
        qint64 paddingLeft = 0;
    };

    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, Connection &connection);
    void pad(QTcpSocket *socket);
    void closed(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QHash<QString, int> m_requests;
    QHash<QTcpSocket *, Connection> m_connections;
    int m_dropped = 0;
    qint64 m_paddingSent = 0;
};

} // namespace zel::test

/*
 * Serves scripted pages to HTTP clients over loopback and counts what they asked for and where
 * they hung up early. Each accepted socket gets a Connection entry that collects the request until
 * its headers end, then remembers the page and how far it has been sent. Padded pages are driven
 * by bytesWritten, one piece following another, and closed() removes the entry and schedules the
 * socket for deletion.
 */
#include "httptimeserver.h"

namespace zel::test {

namespace {

constexpr qint64 PaddingPiece = 4096;

} // namespace

HttpTimeServer::HttpTimeServer(QObject *parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTimeServer::accept);
}

void HttpTimeServer::setPage(const QString &path, const QByteArray &body, Kind kind, qint64 padding)
{
    m_pages.insert(path, Page { body, kind, padding });
}

QString HttpTimeServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void HttpTimeServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.insert(socket, Connection {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { pad(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { closed(socket); });
    }
}

void HttpTimeServer::readRequest(QTcpSocket *socket)
{
    Connection &connection = m_connections[socket];
    connection.request += socket->readAll();
    // The request may arrive in several pieces, so the answer waits for the blank line that ends
    // the headers. Anything the client sends after that is collected but not answered again.
    if (connection.answered || !connection.request.contains("\r\n\r\n"))
        return;
    answer(socket, connection);
}

void HttpTimeServer::answer(QTcpSocket *socket, Connection &connection)
{
    connection.answered = true;
    const QByteArray firstLine = connection.request.left(connection.request.indexOf("\r\n"));
    const QList<QByteArray> requestLine = firstLine.split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    m_requests[path] += 1;
    if (!m_pages.contains(path)) {
        // Set before disconnecting, here and below, because closed() counts a connection that is
        // not complete as dropped by the client.
        connection.complete = true;
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    connection.page = m_pages.value(path);
    // No length: the page ends when the server closes the connection.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    socket->write(connection.page.body);
    switch (connection.page.kind) {
    case Kind::Whole:
        connection.complete = true;
        socket->disconnectFromHost();
        break;
    case Kind::Padded:
        connection.paddingLeft = connection.page.padding;
        m_paddingSent = 0;
        break;
    // Never marked complete: the connection stays open until the client ends it, which then counts
    // as dropped.
    case Kind::Endless:
        break;
    }
}

void HttpTimeServer::pad(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = *found;
    // Waiting until the socket has nothing left to write keeps at most one piece queued, so
    // m_paddingSent follows what the client takes. A padding of 10000 goes out as 4096, 4096 and
    // 1808 bytes.
    if (connection.page.kind != Kind::Padded || connection.complete || socket->bytesToWrite() > 0)
        return;
    if (connection.paddingLeft == 0) {
        connection.complete = true;
        socket->disconnectFromHost();
        return;
    }
    const qint64 piece = std::min(PaddingPiece, connection.paddingLeft);
    connection.paddingLeft -= piece;
    m_paddingSent += piece;
    socket->write(QByteArray(piece, ' '));
}

void HttpTimeServer::closed(QTcpSocket *socket)
{
    // An aborted connection can report both an error and a disconnect; the second call finds no
    // entry and is not counted twice.
    if (!m_connections.contains(socket))
        return;
    if (!m_connections.value(socket).complete)
        ++m_dropped;
    m_connections.remove(socket);
    socket->deleteLater();
}

} // namespace zel::test

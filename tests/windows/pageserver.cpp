/*
 * Answers HTTP requests on the loopback interface from a table of pages that tests fill with
 * setPage(). accept() drains the waiting connections and ties each socket to answer(), which
 * gathers bytes in m_buffers until the header is complete. It then counts the request, looks the
 * path up and closes the connection. Everything is driven by signals, so the event loop must run.
 */
#include "pageserver.h"

#include <QTcpSocket>

namespace zel::test {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

PageServer::PageServer(quint16 port, QObject *parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, port);
    connect(&m_server, &QTcpServer::newConnection, this, &PageServer::accept);
}

void PageServer::setPage(const QString &path, const QByteArray &html, int status)
{
    m_pages.insert(path, Page { html, status });
}

QString PageServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void PageServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void PageServer::answer(QTcpSocket *socket)
{
    // One request per connection: the answer closes it.
    QByteArray &request = m_buffers[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    // For "GET /ads.html HTTP/1.1" the second word, "/ads.html", is the path. The words are
    // copies, made before remove() leaves the reference `request` dangling; a line without spaces
    // gives an empty path.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    m_buffers.remove(socket);
    const QString path = QString::fromLatin1(requestLine.value(1));
    // Counted before the lookup, so paths that end in 404 count too.
    m_requests[path] += 1;
    const Page page
        = m_pages.value(path, Page { "<html><body><h1>Not Found</h1></body></html>", 404 });
    socket->write("HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reason(page.status)
        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(page.html.size()) + "\r\nConnection: close\r\n\r\n" + page.html);
    socket->disconnectFromHost();
}

} // namespace zel::test

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace zel::test {

// Web pages on 127.0.0.1 for the web windows: each path answers with its status and HTML body,
// unknown paths with "404 Not Found" and a short HTML body, as a real server would.
class PageServer : public QObject
{
    Q_OBJECT

public:
    // Listens on 127.0.0.1 at `port` (0: a free one).
    explicit PageServer(quint16 port = 0, QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }
    void setPage(const QString &path, const QByteArray &html, int status = 200);
    QString url(const QString &path) const;
    // Requests received, by path.
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    struct Page
    {
        QByteArray html;
        int status = 200;
    };

    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QHash<QString, int> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace zel::test

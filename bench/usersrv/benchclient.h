#pragma once

#include "components/tcpframing.h"

#include <QObject>
#include <QTcpSocket>
#include <functional>

namespace zel::bench {

// One plain client of the user protocol, as cheap as possible: it counts what it receives and
// can stop reading.
class BenchClient : public QObject
{
    Q_OBJECT

public:
    BenchClient(QString name, QString password, QObject *parent = nullptr);

    void connectTo(quint16 port);
    void login();
    void send(bool system, const QString &command, const QString &data);
    void sendRaw(const QByteArray &bytes);
    void setReading(bool reading);

    QString name() const { return m_name; }
    bool loggedIn() const { return m_loggedIn; }
    bool closed() const { return m_closed; }
    int usersLists() const { return m_usersLists; }
    qint64 bytesReceived() const { return m_bytesReceived; }
    int framesOf(const QString &command) const;
    QTcpSocket &socket() { return m_socket; }

    std::function<void(const TcpFrame &)> onFrame;

private:
    void readFrames();

    QString m_name;
    QString m_password;
    QTcpSocket m_socket;
    TcpFrameCodec m_codec;
    TcpFrameReader m_reader;
    bool m_reading = true;
    bool m_loggedIn = false;
    bool m_closed = false;
    int m_usersLists = 0;
    qint64 m_bytesReceived = 0;
    QHash<QString, int> m_counts;
};

// The monotonic clock in nanoseconds, the one zelwifi-usersrv --timestamps prints.
qint64 monotonicNs();

} // namespace zel::bench

#include "benchclient.h"

#include <QDeadlineTimer>
#include <QHostAddress>

namespace zel::bench {

qint64 monotonicNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

BenchClient::BenchClient(QString name, QString password, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_password(std::move(password))
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &BenchClient::readFrames);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { m_closed = true; });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            m_closed = true;
    });
}

void BenchClient::connectTo(quint16 port)
{
    m_socket.connectToHost(QHostAddress::LocalHost, port);
}

void BenchClient::login()
{
    send(true, TcpFrames::Login, m_name + u'^' + m_password + QStringLiteral("^bench"));
}

void BenchClient::send(bool system, const QString &command, const QString &data)
{
    QByteArray frame = m_codec.encode(system, command, data);
    frame.chop(TcpFrames::ReceiveTerminator.size());
    sendRaw(frame + TcpFrames::ReceiveTerminator.toByteArray());
}

void BenchClient::sendRaw(const QByteArray &bytes)
{
    if (m_closed || m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    m_socket.write(bytes);
}

void BenchClient::setReading(bool reading)
{
    m_reading = reading;
    // Qt stops taking bytes from the system once its own small buffer is full.
    m_socket.setReadBufferSize(reading ? 0 : 1);
    if (reading)
        QMetaObject::invokeMethod(this, &BenchClient::readFrames, Qt::QueuedConnection);
}

int BenchClient::framesOf(const QString &command) const
{
    return m_counts.value(command);
}

void BenchClient::readFrames()
{
    if (!m_reading || !m_socket.isOpen())
        return;
    const QByteArray bytes = m_socket.readAll();
    m_bytesReceived += bytes.size();
    m_reader.append(bytes);
    while (const std::optional<QByteArray> raw = m_reader.next()) {
        const TcpFrame frame = m_codec.decode(*raw);
        ++m_counts[frame.command];
        if (frame.command == TcpFrames::LoginOk)
            m_loggedIn = true;
        else if (frame.command == TcpFrames::UsersList)
            ++m_usersLists;
        if (onFrame)
            onFrame(frame);
    }
}

} // namespace zel::bench

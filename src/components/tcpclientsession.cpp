#include "tcpclientsession.h"

#include "common/fetch.h"
#include "common/logging.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <utility>

namespace zel {

namespace {

QString dottedPeer(const QTcpSocket &socket)
{
    bool isV4 = false;
    const quint32 v4 = socket.peerAddress().toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : socket.peerAddress().toString();
}

} // namespace

TcpClientSession::TcpClientSession(
    QTcpSocket *socket, const TcpFrameCodec &codec, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_codec(codec)
    , m_scheduler(scheduler)
    , m_loginTimer(scheduler.createTimer())
    , m_frameTimer(scheduler.createTimer())
    , m_closeTimer(scheduler.createTimer())
    , m_ip(dottedPeer(*socket))
{
    m_socket->setParent(this);
    // Qt reads no more from the system than one frame's worth ahead of the reader, so a flood
    // waits in the kernel's receive buffer, bounded there, and other clients get their turns.
    m_socket->setReadBufferSize(TcpFrames::MaxFrameBytes);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpClientSession::readFrames);
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpClientSession::socketGone);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            socketGone();
    });

    m_loginTimer->setSingleShot(true);
    m_loginTimer->setCallback([this] {
        if (m_state == State::Connected)
            end("no login in time");
    });
    m_loginTimer->start(LoginTime);
    m_frameTimer->setSingleShot(true);
    m_frameTimer->setCallback([this] { end("frame time-out"); });
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setCallback([this] {
        qCDebug(lcNetwork) << "TCP client" << m_ip << "did not take its last bytes: cut off";
        m_socket->abort();
        socketGone();
    });
    m_lastHeard = m_scheduler.now();
    qCDebug(lcNetwork) << "TCP client" << m_ip << "connected";
}

TcpClientSession::~TcpClientSession()
{
    // Without the server around there is no one to tell; the socket goes with us.
    m_socket->disconnect(this);
}

void TcpClientSession::readFrames()
{
    if (m_state == State::Closing) {
        // Taken and dropped: a socket closed with bytes unread is reset, which could lose
        // the last frame on its way to the client.
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    while (m_state != State::Closing && m_socket->bytesAvailable() > 0)
        takeBytes(m_socket->read(TcpFrames::MaxFrameBytes));
}

void TcpClientSession::takeBytes(QByteArrayView bytes)
{
    // One frame's worth at a time, as the socket hands them over, so that the reader never
    // holds more than it promises.
    for (qsizetype at = 0; at < bytes.size() && m_state != State::Closing;
         at += TcpFrames::MaxFrameBytes)
        takeChunk(bytes.sliced(at, qMin(TcpFrames::MaxFrameBytes, bytes.size() - at)));
}

void TcpClientSession::takeChunk(QByteArrayView chunk)
{
    m_reader.append(chunk);
    bool completed = false;
    while (m_state != State::Closing) {
        const std::optional<QByteArray> frame = m_reader.next();
        if (!frame)
            break;
        completed = true;
        m_lastHeard = m_scheduler.now();
        handleFrame(m_codec.decode(*frame));
    }
    if (m_state == State::Closing)
        return;
    if (m_reader.overflowed()) {
        end("frame too long");
        return;
    }
    rearmFrameTimer(completed);
}

void TcpClientSession::rearmFrameTimer(bool frameCompleted)
{
    // Each frame has its own time from its first byte: a frame that began in this read, after
    // one that ended in it, starts its time now; a frame still arriving keeps its start.
    if (!m_reader.hasPartialFrame())
        m_frameTimer->stop();
    else if (!m_frameTimer->isActive() || frameCompleted)
        m_frameTimer->start(FrameTime);
}

void TcpClientSession::handleFrame(const TcpFrame &frame)
{
    if (m_state == State::Connected) {
        handleBeforeLogin(frame);
        return;
    }
    if (m_state != State::LoggedIn)
        return; // while verifying, further frames wait for nothing: they are dropped
    if (!frame.system) {
        emit userFrame(frame.command, frame.data);
        return;
    }
    if (frame.command == TcpFrames::ClientLogout)
        emit logoutRequested();
    // "__I_CAN_LIVE" only says the client is there, which every frame does; other system
    // frames of a logged-in client mean nothing.
}

void TcpClientSession::handleBeforeLogin(const TcpFrame &frame)
{
    if (!frame.system)
        return;
    if (frame.command == TcpFrames::X3Transfer) {
        end("_X3_TRANSFER");
        return;
    }
    if (frame.command != TcpFrames::Login)
        return;
    QString rest = frame.data;
    const QString userName = Fetch(rest, u"^");
    const QString password = Fetch(rest, u"^");
    m_pcName = Fetch(rest, u"^");
    m_state = State::Verifying;
    emit loginRequested(userName, password);
}

void TcpClientSession::sendNow(bool system, const QString &command, const QString &data)
{
    if (m_state == State::Closing)
        return;
    writeBytes(m_codec.encode(system, command, data));
}

void TcpClientSession::queue(bool system, const QString &command, const QString &data)
{
    queueFrame(m_codec.encode(system, command, data));
}

void TcpClientSession::queueFrame(const QByteArray &frame)
{
    if (m_state == State::Closing)
        return;
    m_bufforTx << frame;
    m_queuedBytes += frame.size();
    if (m_socket->bytesToWrite() + m_queuedBytes > MaxSendBacklog) {
        end("not reading: too much to send");
        return;
    }
    if (!m_drainPosted) {
        m_drainPosted = true;
        QMetaObject::invokeMethod(this, &TcpClientSession::drainQueue, Qt::QueuedConnection);
    }
}

void TcpClientSession::drainQueue()
{
    m_drainPosted = false;
    const QByteArrayList frames = std::exchange(m_bufforTx, {});
    m_queuedBytes = 0;
    for (const QByteArray &frame : frames) {
        if (m_state == State::Closing)
            return;
        writeBytes(frame);
    }
}

void TcpClientSession::writeBytes(const QByteArray &bytes)
{
    // A client that does not read fills the system's buffers first, then the socket's: past
    // the cap it is cut off rather than held in memory without bound.
    if (m_socket->bytesToWrite() + bytes.size() > MaxSendBacklog) {
        end("not reading: too much to send");
        return;
    }
    m_socket->write(bytes);
}

void TcpClientSession::acceptLogin(const QString &userName, const QString &loginOkData)
{
    if (m_state != State::Verifying)
        return;
    m_state = State::LoggedIn;
    m_userName = userName;
    m_lastHeard = m_scheduler.now();
    m_loginTimer->stop();
    sendNow(true, TcpFrames::LoginOk, loginOkData);
}

void TcpClientSession::refuseLogin(const QString &reason)
{
    if (m_state != State::Verifying)
        return;
    sendNow(true, TcpFrames::LoginError, reason);
    closeGracefully("login refused");
}

void TcpClientSession::goDown()
{
    if (m_state == State::Closing)
        return;
    // What was queued is dropped: the client is told the server goes, not what it missed.
    m_bufforTx.clear();
    m_queuedBytes = 0;
    sendNow(true, TcpFrames::ServerGoDown, QString());
    closeGracefully("server closes the connection");
}

void TcpClientSession::end(const char *why)
{
    if (m_state == State::Closing)
        return;
    m_bufforTx.clear();
    m_queuedBytes = 0;
    closeGracefully(why);
}

void TcpClientSession::closeGracefully(const char *why)
{
    if (m_state == State::Closing)
        return;
    qCDebug(lcNetwork) << "TCP client" << m_ip << m_userName << "ends:" << why;
    m_state = State::Closing;
    m_loginTimer->stop();
    m_frameTimer->stop();
    // What is written reaches the client before the connection closes (an orderly close, not
    // a reset); one that does not take it within CloseTime is cut off.
    m_closeTimer->start(CloseTime);
    if (!m_endedSent) {
        m_endedSent = true;
        emit ended();
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->disconnectFromHost();
    else
        socketGone();
}

void TcpClientSession::socketGone()
{
    if (m_state != State::Closing) {
        closeGracefully("the client closed the connection");
        return;
    }
    m_closeTimer->stop();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        deleteLater();
}

} // namespace zel

#pragma once

#include "common/scheduler.h"
#include "components/tcpframing.h"

#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <memory>

class QTcpSocket;

namespace zel {

// One accepted connection of the TCP user server, on the owner's thread and event driven: it
// cuts what the client sends into frames, answers the protocol's own frames and hands the rest
// on; it sends without ever waiting for the client.
//
//   connected --_LOGIN--> verifying --accepted--> logged in --logout, stop, silence--> closing
//       |                     `--refused: _LOGIN_ERROR--> closing                        |
//       `--_X3_TRANSFER, no login in 15 s, a frame late or too long, a client that does not
//          read, the client gone----------------------------------------------> closing --> gone
//
// Closing sends what is queued for the client, then closes; `ended` tells the server at once,
// and the object deletes itself once the socket is closed.
class TcpClientSession : public QObject
{
    Q_OBJECT

public:
    // How long a client may take to log in.
    static constexpr Millis LoginTime { 15000 };
    // How long one frame may take from its first byte to its terminator.
    static constexpr Millis FrameTime { 2000 };
    // Bytes waiting to be sent to a client that does not read, beyond which it is cut off.
    static constexpr qint64 MaxSendBacklog = 1024 * 1024;
    // How long a closing connection may take to deliver its last bytes.
    static constexpr Millis CloseTime { 5000 };

    TcpClientSession(
        QTcpSocket *socket, const TcpFrameCodec &codec, Scheduler &scheduler, QObject *parent);
    ~TcpClientSession() override;

    // "*" until the client has logged in.
    QString userName() const { return m_userName; }
    QString ip() const { return m_ip; }
    QString pcName() const { return m_pcName; }
    bool isLoggedIn() const { return m_state == State::LoggedIn; }
    bool isClosing() const { return m_state == State::Closing; }
    // When the client last sent a frame (or logged in).
    Millis lastHeard() const { return m_lastHeard; }

    // The bytes the client sent, as they come (the socket's reads go here): cut into frames
    // and handled as the protocol says. Nothing once the connection is closing.
    void takeBytes(QByteArrayView bytes);

    // Sends a frame now: it goes to the system's send buffer, or waits in the socket's own.
    void sendNow(bool system, const QString &command, const QString &data);
    // Queues a frame, sent on the next turn of the event loop after what was queued before.
    void queue(bool system, const QString &command, const QString &data);
    // The same for a frame already encoded (one users list for everyone).
    void queueFrame(const QByteArray &frame);

    void acceptLogin(const QString &userName, const QString &loginOkData);
    void refuseLogin(const QString &reason);
    // Tells the client the server closes the connection, then closes it.
    void goDown();
    // Ends the connection without a word; `why` goes to the trace.
    void end(const char *why);

signals:
    void loginRequested(const QString &userName, const QString &password);
    void userFrame(const QString &command, const QString &data);
    void logoutRequested();
    // The connection is over for the server (once); the object lingers while closing.
    void ended();

private:
    enum class State { Connected, Verifying, LoggedIn, Closing };

    void readFrames();
    void takeChunk(QByteArrayView chunk);
    void handleFrame(const TcpFrame &frame);
    void handleBeforeLogin(const TcpFrame &frame);
    void rearmFrameTimer(bool frameCompleted);
    void writeBytes(const QByteArray &bytes);
    void drainQueue();
    void closeGracefully(const char *why);
    void socketGone();

    QTcpSocket *m_socket; // a child
    TcpFrameCodec m_codec;
    Scheduler &m_scheduler;
    TcpFrameReader m_reader;
    std::unique_ptr<Timer> m_loginTimer;
    std::unique_ptr<Timer> m_frameTimer;
    std::unique_ptr<Timer> m_closeTimer;
    State m_state = State::Connected;
    QString m_userName = QStringLiteral("*");
    QString m_ip;
    QString m_pcName;
    Millis m_lastHeard { 0 };
    QByteArrayList m_bufforTx;
    qint64 m_queuedBytes = 0;
    bool m_drainPosted = false;
    bool m_endedSent = false;
};

} // namespace zel

#pragma once

#include "common/manualscheduler.h"
#include "components/tcpframing.h"
#include "components/tcpusertable.h"
#include "components/tvxtcpsrv.h"

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <memory>

namespace zel::test {

// A plain TCP client of the user protocol on loopback: what it receives, cut into frames.
class TcpUserClient : public QObject
{
    Q_OBJECT

public:
    explicit TcpUserClient(quint16 port, QObject *parent = nullptr);

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool isClosed() const { return m_closed; }
    void send(bool system, const QString &command, const QString &data);
    void sendRaw(const QByteArray &bytes);
    void login(const QString &user, const QString &password, const QString &pc = "pc");
    // Stops reading: what the server sends piles up in the system's buffers.
    void stopReading();

    const QList<TcpFrame> &frames() const { return m_frames; }
    QList<TcpFrame> framesOf(const QString &command) const;
    int countOf(const QString &command) const { return int(framesOf(command).size()); }
    // Where the first frame with that command came, -1 when none.
    int indexOf(const QString &command) const;
    // The data of the last frame with that command; empty when none came.
    QString lastData(const QString &command) const;
    QTcpSocket &socket() { return m_socket; }

private:
    void readFrames();

    QTcpSocket m_socket;
    TcpFrameCodec m_codec;
    TcpFrameReader m_reader;
    QList<TcpFrame> m_frames;
    bool m_closed = false;
};

// A component with a small user table (cheap verifiers), listening on a free loopback port,
// its events recorded. Timers run in the given scheduler.
struct TcpServerRig
{
    explicit TcpServerRig(Scheduler &scheduler = Scheduler::instance(), bool start = true);
    ~TcpServerRig();

    // alice/wonderland, bob/builder, "Żaneta"/"hasło", and user01..user20 with "pw01".."pw20".
    static const QStringList &users();
    std::unique_ptr<TcpUserClient> connect();
    // A client logged in (its _LOGIN_OK and first users list received).
    std::unique_ptr<TcpUserClient> loggedIn(const QString &user, const QString &password);
    int logins() const;
    int logouts() const;
    // The last lsLogOUT event's user name; empty when none came.
    QString lastLogoutName() const;

    TvxTCPSrv server;
    QSignalSpy status;
    QSignalSpy updates;
    QSignalSpy userRx;
};

} // namespace zel::test

#pragma once

#include "common/scheduler.h"
#include "components/tcpframing.h"
#include "components/tcpusertable.h"
#include "components/udpsupport.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;

namespace zel {

class TcpClientSession;
class TcpLoginVerifier;

enum TLoginStatus { lsLogIN = 0, lsLogOUT = 1 };

// The TCP side of the server component: the listener, its connections, the login against the
// user table, the users online and the users list they are sent every three seconds. All on
// the owner's thread; no client waits for another, and nothing here waits for a client.
class TcpUserServer : public QObject
{
    Q_OBJECT

public:
    // The period of the users list, and the first one after the listener starts.
    static constexpr Millis UsersListPeriod { 3000 };
    static constexpr Millis FirstUsersList { 500 };
    // A logged-in client silent for longer is told the server goes and is disconnected: ten
    // users lists' worth, so one that sends nothing is cut at the eleventh (about 33 s).
    static constexpr Millis SilenceLimit { 10 * UsersListPeriod };

    enum class Delivery { Now, Queued, QueuedSystem };

    TcpUserServer(Scheduler &scheduler, QObject *parent = nullptr);
    ~TcpUserServer() override;

    // Listens on address:port; false with the system's error.
    bool listen(const QHostAddress &address, quint16 port, const TcpFrameCodec &codec,
        SocketFailure *failure);
    // Closes the listener and every connection: each client is told the server goes, given
    // its last bytes, and reported gone before this returns.
    void close();
    bool isListening() const;
    quint16 port() const;

    TcpUserTable &users() { return m_users; }
    const TcpUserTable &users() const { return m_users; }
    QStringList usersOnLine() const;
    int connectedCount() const { return int(m_sessions.size()); }
    // The data of "_LOGIN_OK", asked at each login.
    void setLoginOkData(std::function<QString()> data) { m_loginOkData = std::move(data); }

    // False when not listening or `userName` is not online; true once the frame is written or
    // queued (a client that cannot take it is cut off, which its logout event tells).
    bool sendToUser(
        const QString &userName, const QString &command, const QString &data, Delivery delivery);
    // Sends the users list to everyone online.
    void broadcastUsers();

signals:
    void updateUsers(int userCount, TLoginStatus status, const QString &userName,
        const QString &userIP, TcpClientSession *userPtr);
    void userRx(
        const QString &user, const QString &userIP, const QString &command, const QString &data);

private:
    void acceptPending();
    void adopt(TcpClientSession *session);
    void login(TcpClientSession *session, const QString &userName, const QString &password);
    void finishLogin(
        TcpClientSession *session, const QString &userName, TcpUserTable::Verdict verdict);
    void refuse(TcpClientSession *session, const QString &userName, const QString &reason);
    void sessionEnded(TcpClientSession *session);
    void periodicUsersList();
    QString usersListText() const;
    TcpClientSession *onlineSession(const QString &userName) const;

    Scheduler &m_scheduler;
    QTcpServer *m_listener = nullptr; // a child
    TcpLoginVerifier *m_verifier; // a child
    std::unique_ptr<Timer> m_usersListTimer;
    // The code page of the last listen(): none before, so that a server never started never
    // loads a converter.
    std::optional<TcpFrameCodec> m_codec;
    TcpUserTable m_users;
    QList<TcpClientSession *> m_sessions; // every connection, in order of arrival
    QList<TcpClientSession *> m_online; // the logged-in ones, in order of login
    std::function<QString()> m_loginOkData;
    bool m_broadcastPosted = false;
};

} // namespace zel

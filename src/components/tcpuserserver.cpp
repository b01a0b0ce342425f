/*
 * Accepts TCP clients, logs them in against the user table and keeps those online informed of who
 * else is. A new socket goes from acceptPending() to adopt(), whose connections bring the
 * session's requests back here; a login passes through login(), the verifier's threads and
 * finishLogin(). m_sessions holds the open connections and m_online the logged-in ones among them,
 * and sessionEnded() is where a session leaves both. listen() has to come first, since it sets the
 * codec that sessions and users lists are made with.
 */
#include "tcpuserserver.h"

#include "common/logging.h"
#include "components/tcpclientsession.h"
#include "components/tcploginverifier.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace zel {

namespace {

// Nothing inside the field is escaped, so it must hold no quote itself;
// TcpUserTable::isValidName() refuses names that do.
QString quoted(const QString &field)
{
    return u'"' + field + u'"';
}

} // namespace

TcpUserServer::TcpUserServer(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_verifier(new TcpLoginVerifier(this))
    , m_usersListTimer(scheduler.createTimer())
{
    m_usersListTimer->setCallback([this] { periodicUsersList(); });
}

TcpUserServer::~TcpUserServer()
{
    // Connections still open are cut with the sockets they own; no event is sent from here.
    for (TcpClientSession *session : std::as_const(m_sessions))
        session->disconnect(this);
}

bool TcpUserServer::listen(
    const QHostAddress &address, quint16 port, const TcpFrameCodec &codec, SocketFailure *failure)
{
    // While listening, a second call succeeds without applying the new address, port or code page;
    // close() has to come first to change them.
    if (isListening())
        return true;
    auto *listener = new QTcpServer(this);
    // The error is read before the listener that holds it is deleted, and m_listener is still
    // null, so isListening() stays false after a failure.
    if (!listener->listen(address, port)) {
        *failure = socketFailure(listener->serverError(), listener->errorString());
        delete listener;
        return false;
    }
    m_listener = listener;
    // Set before any connection can be taken: acceptPending() and broadcastUsers() dereference it
    // without a test.
    m_codec = codec;
    connect(m_listener, &QTcpServer::newConnection, this, &TcpUserServer::acceptPending);
    m_usersListTimer->start(FirstUsersList);
    return true;
}

void TcpUserServer::close()
{
    if (!m_listener)
        return;
    m_listener->close();
    m_listener->deleteLater();
    // Null before the sessions go down, so that sessionEnded() posts no users list for them and
    // the loop in acceptPending() stops if the server is closed during it.
    m_listener = nullptr;
    m_usersListTimer->stop();
    // Each goes down and reports itself gone; none of them needs a users list on its way out.
    const QList<TcpClientSession *> sessions = m_sessions;
    // The walk is over a copy because a session going down reaches sessionEnded(), which removes
    // it from m_sessions.
    for (TcpClientSession *session : sessions)
        session->goDown();
}

bool TcpUserServer::isListening() const
{
    return m_listener != nullptr;
}

quint16 TcpUserServer::port() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

void TcpUserServer::acceptPending()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (m_listener && m_listener->hasPendingConnections()) {
        QTcpSocket *socket = m_listener->nextPendingConnection();
        adopt(new TcpClientSession(socket, *m_codec, m_scheduler, this));
    }
}

void TcpUserServer::adopt(TcpClientSession *session)
{
    m_sessions << session;
    connect(session, &TcpClientSession::loginRequested, this,
        [this, session](const QString &userName, const QString &password) {
            login(session, userName, password);
        });
    connect(session, &TcpClientSession::userFrame, this,
        [this, session](const QString &command, const QString &data) {
            emit userRx(session->userName(), session->ip(), command, data);
        });
    // Ending the session is enough: its ended signal does the bookkeeping, the same way as for a
    // lost connection.
    connect(session, &TcpClientSession::logoutRequested, this,
        [session] { session->end("logged out"); });
    connect(session, &TcpClientSession::ended, this, [this, session] { sessionEnded(session); });
}

void TcpUserServer::login(
    TcpClientSession *session, const QString &userName, const QString &password)
{
    if (userName.isEmpty()) {
        refuse(session, userName, QString::fromUtf16(TcpFrames::NoUserName));
        return;
    }
    if (m_users.isEmpty()) {
        refuse(session, userName, QString::fromUtf16(TcpFrames::NoUsersDefined));
        return;
    }
    // The client may leave while its password is being checked, which clears the guard. The server
    // itself needs none: the verifier is its child, and answers stop when that is destroyed.
    const QPointer<TcpClientSession> guard(session);
    // The verifiers are handed over as a copy, so a table changed meanwhile does not affect a
    // running check. An unknown name gives an empty list and ends as Mismatch, with the same
    // refusal as a wrong password.
    m_verifier->check(m_users.verifiersOf(userName), m_users.anyVerifier(), password,
        [this, guard, userName](TcpUserTable::Verdict verdict) {
            if (guard && !guard->isClosing())
                finishLogin(guard, userName, verdict);
        });
}

void TcpUserServer::finishLogin(
    TcpClientSession *session, const QString &userName, TcpUserTable::Verdict verdict)
{
    if (verdict == TcpUserTable::Verdict::Failed) {
        refuse(session, userName, QString::fromUtf16(TcpFrames::UnknownLoginError));
        return;
    }
    if (verdict == TcpUserTable::Verdict::Mismatch) {
        refuse(session, userName, QString::fromUtf16(TcpFrames::BadNameOrPassword));
        return;
    }
    // Tested after the check and not in login(), because two clients may have the same name under
    // check at once: the first answer puts its session online and the second is refused here. It
    // also means that only a client with the right password learns that the user is online.
    if (onlineSession(userName)) {
        refuse(session, userName, TcpFrames::alreadyLoggedIn(userName));
        return;
    }
    // Accepted before the broadcast below, so that the login answer is handed to the session ahead
    // of its first users list. Without a data callback the answer carries empty data.
    session->acceptLogin(userName, m_loginOkData ? m_loginOkData() : QString());
    m_online << session;
    qCDebug(lcNetwork) << "TCP login of" << userName << "from" << session->ip();
    // The count covers every open connection, logged in or not.
    emit updateUsers(connectedCount(), lsLogIN, userName, session->ip(), session);
    broadcastUsers();
}

void TcpUserServer::refuse(
    TcpClientSession *session, const QString &userName, const QString &reason)
{
    // The name is what the client gave; the password never leaves the login.
    qCDebug(lcNetwork) << "TCP login refused:" << userName << "from" << session->ip() << "-"
                       << reason;
    session->refuseLogin(reason);
}

void TcpUserServer::sessionEnded(TcpClientSession *session)
{
    // Both lists are updated before the signal, so the count no longer includes this session: with
    // three connections open, the first to go reports 2. The logout event is sent also for a
    // connection that never logged in.
    const bool wasOnline = m_online.removeOne(session);
    m_sessions.removeOne(session);
    emit updateUsers(connectedCount(), lsLogOUT, session->userName(), session->ip(), nullptr);
    // The others see the user offline. Once for any number of users gone in one turn, and not
    // from inside the walk of a list that is cutting off clients which do not read.
    if (wasOnline && isListening() && !m_broadcastPosted) {
        // If five online users go in one turn, the first posts the call and the other four find
        // the flag set, so one list is sent.
        m_broadcastPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the broadcast, so that clients cut off during it can post another
                // list.
                m_broadcastPosted = false;
                if (isListening())
                    broadcastUsers();
            },
            Qt::QueuedConnection);
    }
}

QStringList TcpUserServer::usersOnLine() const
{
    QStringList names;
    for (const TcpClientSession *session : m_online)
        names << session->userName();
    return names;
}

TcpClientSession *TcpUserServer::onlineSession(const QString &userName) const
{
    // At most one session matches, as finishLogin() refuses a name that is already online.
    for (TcpClientSession *session : m_online) {
        if (session->userName() == userName)
            return session;
    }
    return nullptr;
}

bool TcpUserServer::sendToUser(
    const QString &userName, const QString &command, const QString &data, Delivery delivery)
{
    TcpClientSession *session = isListening() ? onlineSession(userName) : nullptr;
    if (!session)
        return false;
    // Now and Queued send the frame without the system mark; QueuedSystem sets it.
    if (delivery == Delivery::Now)
        session->sendNow(false, command, data);
    else
        session->queue(delivery == Delivery::QueuedSystem, command, data);
    return true;
}

QString TcpUserServer::usersListText() const
{
    // One line per table entry, in table order; an offline user "user1" gives "user1","","0" and
    // CR LF. Someone online whose entry has left the table is not listed.
    QString text;
    for (const QString &name : m_users.names()) {
        const TcpClientSession *session = onlineSession(name);
        text += quoted(name) + u',' + quoted(session ? session->ip() : QString()) + u','
            + quoted(session ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("\r\n");
    }
    return text;
}

void TcpUserServer::broadcastUsers()
{
    if (m_online.isEmpty())
        return;
    // Encoded once and shared by all sessions. The codec is set here, since m_online can fill only
    // after a listen().
    const QByteArray frame = m_codec->encode(true, TcpFrames::UsersList, usersListText());
    // A client cut off for not reading leaves the list while it is walked.
    const QList<TcpClientSession *> online = m_online;
    for (TcpClientSession *session : online)
        session->queueFrame(frame);
}

void TcpUserServer::periodicUsersList()
{
    // The first tick comes after FirstUsersList (500 ms); this switches the timer to the 3000 ms
    // period once, and later ticks leave it running.
    if (m_usersListTimer->interval() != UsersListPeriod)
        m_usersListTimer->start(UsersListPeriod);
    // Silence is a client's own: time since its last frame, which the lists sent at logins and
    // logouts do not shorten.
    const Millis now = m_scheduler.now();
    const QList<TcpClientSession *> online = m_online;
    // A client last heard exactly 30000 ms ago is kept, one at 30001 ms is sent away. The copy is
    // needed because goDown() takes the session out of m_online.
    for (TcpClientSession *session : online) {
        if (now - session->lastHeard() > SilenceLimit)
            session->goDown();
    }
    // Sent after the silent clients are cut, so that the list already shows them offline.
    broadcastUsers();
}

} // namespace zel

#include "tvxoneinstance.h"

#include "common/scheduler.h"
#include "common/sysinfo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QMetaMethod>
#include <QUuid>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#endif
#endif

namespace zel {

namespace {

// A copy whose server is still coming up gets a few more tries before it counts as absent.
constexpr Millis AskRetryInterval { 100 };
constexpr int MaxAskAttempts = 10;
// A running copy answers at once; a copy that does not is hung and does not count.
constexpr Millis AnswerTimeout { 3000 };
// The exchange takes a few lines; a connection that lingers is dropped.
constexpr Millis ConnectionLifetime { 5000 };
constexpr qint64 MaxLineLength = 512;
constexpr qsizetype MaxVerbLength = 32;

QLatin1String questVerb()
{
    return QLatin1String("VX_OneInstanceQuest");
}
QLatin1String stopVerb()
{
    return QLatin1String("VX_OneInstanceStop");
}
QLatin1String messageVerb()
{
    return QLatin1String("VX_OneInstanceMessage");
}

QByteArray line(const QString &text)
{
    return text.toUtf8() + '\n';
}

bool isValidVerb(const QString &verb)
{
    if (verb.isEmpty() || verb.size() > MaxVerbLength)
        return false;
    return std::all_of(verb.begin(), verb.end(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' || c == u'.';
    });
}

// Who the user is, so that two users with the same instance name never meet.
QString userKey()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME") + u'@'
        + QString::number(session);
#else
    return QString::number(geteuid());
#endif
}

QString meetingKey(const QString &instanceName)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(instanceName.toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(userKey().toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(24));
}

TVxOneInstance::MessageHook &messageHook()
{
    static TVxOneInstance::MessageHook hook;
    return hook;
}

void showMessage(const QString &text)
{
    if (messageHook())
        messageHook()(text);
    else
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

} // namespace

TVxOneInstance::TVxOneInstance(QObject *owner, Scheduler &scheduler)
    : QObject(owner)
    , m_scheduler(scheduler)
{ }

TVxOneInstance::~TVxOneInstance()
{
    release();
}

void TVxOneInstance::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

QString TVxOneInstance::CreateGuid()
{
    const QUuid uuid = QUuid::createUuid();
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithBraces);
}

QString TVxOneInstance::serverNameFor(const QString &instanceName)
{
#ifdef Q_OS_WIN
    return QStringLiteral("zelwifi-vx-") + meetingKey(instanceName);
#else
    // A path in the user's private folder: nobody else can reach or squat the socket.
    const QString folder = TempFolder();
    return folder.isEmpty()
        ? QString()
        : folder + QStringLiteral("vx-") + meetingKey(instanceName) + QStringLiteral(".sock");
#endif
}

QString TVxOneInstance::lockFileFor(const QString &instanceName)
{
    const QString folder = TempFolder();
    return folder.isEmpty()
        ? QString()
        : folder + QStringLiteral("vx-") + meetingKey(instanceName) + QStringLiteral(".lock");
}

bool TVxOneInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void TVxOneInstance::setInstanceName(const QString &name)
{
    if (m_state != State::Idle && name == m_instanceName)
        return;
    release();
    m_instanceName = name;
    if (name.trimmed().isEmpty()) {
        showMessage(QStringLiteral("Instance unique NAME must be set!"));
        m_instanceName = CreateGuid();
    }
    start();
}

void TVxOneInstance::release()
{
    ++m_generation;
    if (m_asker) {
        m_asker->disconnect(this);
        m_asker->abort();
        m_asker->deleteLater();
        m_asker = nullptr;
    }
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    m_lock.reset();
    m_askAttempts = 0;
    m_state = State::Idle;
}

void TVxOneInstance::start()
{
    const QString lockPath = lockFileFor(m_instanceName);
    if (!lockPath.isEmpty()) {
        m_lock = std::make_unique<QLockFile>(lockPath);
        // Held for as long as the copy runs: only a vanished owner makes it stale, never age.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(0)) {
            listen();
            finish(State::Listening);
            return;
        }
        m_lock.reset();
    }
    m_state = State::Asking;
    ask();
}

void TVxOneInstance::finish(State outcome)
{
    m_state = outcome;
    if (m_asker) {
        m_asker->disconnect(this);
        m_asker->abort();
        m_asker->deleteLater();
        m_asker = nullptr;
    }
    const quint64 generation = m_generation;
    m_scheduler.singleShot(Millis(0), this, [this, generation, outcome] {
        if (generation != m_generation)
            return;
        if (outcome == State::Exists)
            emit OnExist();
        else
            emit runAlone();
    });
}

// The running copy's side.

void TVxOneInstance::listen()
{
    const QString name = serverNameFor(m_instanceName);
    if (name.isEmpty())
        return;
    // A socket left by a copy that crashed; the lock is ours, so nobody else serves it.
    QLocalServer::removeServer(name);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &TVxOneInstance::acceptConnections);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    m_server = server;
}

void TVxOneInstance::acceptConnections()
{
    while (m_server && m_server->hasPendingConnections())
        serve(m_server->nextPendingConnection());
}

void TVxOneInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        while (socket->canReadLine())
            handleRequest(socket, QString::fromUtf8(socket->readLine()).trimmed());
        if (socket->bytesAvailable() > MaxLineLength)
            socket->abort();
    });
    m_scheduler.singleShot(ConnectionLifetime, socket, [socket] { socket->abort(); });
}

void TVxOneInstance::handleRequest(QLocalSocket *socket, const QString &request)
{
    if (request == questVerb()) {
        socket->write(line(m_instanceName));
    } else if (request == stopVerb()) {
        comeForward();
    } else if (request.startsWith(messageVerb() + u' ')) {
        const QString verb = request.mid(messageVerb().size() + 1);
        if (isValidVerb(verb))
            emit OnMessage(verb);
    }
}

void TVxOneInstance::comeForward()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TVxOneInstance::OnCanShow))) {
        emit OnCanShow();
        return;
    }
    QWidget *window = nullptr;
    if (auto *owner = qobject_cast<QWidget *>(parent()))
        window = owner->window();
    if (!window)
        window = QApplication::activeWindow();
    if (!window) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows) {
            if (candidate->windowType() == Qt::Window) {
                window = candidate;
                break;
            }
        }
    }
    bringForward(window);
}

void TVxOneInstance::bringForward(QWidget *window)
{
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

// The starting copy's side.

void TVxOneInstance::ask()
{
    ++m_askAttempts;
    auto *socket = new QLocalSocket(this);
    m_asker = socket;
    connect(
        socket, &QLocalSocket::connected, socket, [socket] { socket->write(line(questVerb())); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->canReadLine())
            onAnswer(QString::fromUtf8(socket->readLine()).trimmed());
        else if (socket->bytesAvailable() > MaxLineLength)
            finish(State::Alone);
    });
    connect(socket, &QLocalSocket::errorOccurred, this, &TVxOneInstance::onAskError);
    const quint64 generation = m_generation;
    m_scheduler.singleShot(AnswerTimeout, socket, [this, generation, socket] {
        if (generation == m_generation && m_state == State::Asking && m_asker == socket)
            finish(State::Alone);
    });
    socket->connectToServer(serverNameFor(m_instanceName));
}

void TVxOneInstance::onAskError()
{
    if (m_state != State::Asking || !m_asker)
        return;
    const auto error = m_asker->error();
    // A copy coming up or going away; anything else will not get better by asking again.
    const bool passing = error == QLocalSocket::ServerNotFoundError
        || error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::PeerClosedError;
    if (!passing || m_askAttempts >= MaxAskAttempts) {
        finish(State::Alone);
        return;
    }
    m_asker->disconnect(this);
    m_asker->deleteLater();
    m_asker = nullptr;
    const quint64 generation = m_generation;
    // The copy that held the lock may just have ended: try the lock again before asking.
    m_scheduler.singleShot(AskRetryInterval, this, [this, generation] {
        if (generation == m_generation && m_state == State::Asking)
            start();
    });
}

void TVxOneInstance::onAnswer(const QString &name)
{
    if (m_state != State::Asking || !m_asker)
        return;
    QLocalSocket *socket = m_asker;
    socket->disconnect(this);
    m_asker = nullptr;
    // The answer of a copy of another name (lock names that coincide) ends this copy without
    // disturbing that one.
    if (name == m_instanceName) {
#ifdef Q_OS_WIN
        // This copy was just started by the user and may hand the foreground on.
        AllowSetForegroundWindow(ASFW_ANY);
#endif
        socket->write(line(stopVerb()));
        socket->flush();
    }
    // Ends only once the request is out, so that quitting cannot swallow it; a peer that
    // never lets go does not keep this copy alive.
    const auto ended = [this, generation = m_generation] {
        if (generation == m_generation && m_state == State::Asking)
            finish(State::Exists);
    };
    connect(socket, &QLocalSocket::disconnected, this, ended);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    m_scheduler.singleShot(AnswerTimeout, this, ended);
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState)
        ended();
}

} // namespace zel

#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

namespace zel {

// Keeps a program to one running copy per user. Copies that share an `InstanceName` meet at a
// lock file and a local server private to the user; names from different users never meet.
//
//   setInstanceName ──lock taken──▶ Listening ───────────────────────────▶ runAlone
//         │                             ▲ answers "who is there?" with its name;
//         │                             │ "come forward" raises OnCanShow
//         └─lock held by a live copy──▶ Asking ──same name──▶ "come forward" ─▶ OnExist
//                                          │  ──other name──────────────────────▶ OnExist
//                                          └─no answer (retries, time-out)──────▶ runAlone
//
// A lock left by a copy that crashed is stale (its process is gone) and is taken over.
// runAlone and OnExist are raised from the event loop, never from within setInstanceName, so
// handlers connected right after it are in time.
class TVxOneInstance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString InstanceName READ InstanceName WRITE setInstanceName)

public:
    using MessageHook = std::function<void(const QString &text)>;

    // Its waits and retries run on `scheduler`.
    explicit TVxOneInstance(QObject *owner = nullptr, Scheduler &scheduler = Scheduler::instance());
    ~TVxOneInstance() override;

    QString InstanceName() const { return m_instanceName; }
    // Takes the lock of that name and finds out whether another copy runs. An empty name
    // (after trimming) is never used: a message says so and a fresh GUID takes its place.
    void setInstanceName(const QString &name);

    // A new GUID in braces; empty when none can be made.
    static QString CreateGuid();

    // True while this copy holds the lock and answers other copies.
    bool isListening() const;

    // Restores `window` if minimised, shows, raises and activates it.
    static void bringForward(QWidget *window);

    // Where copies of `instanceName` meet; private to the current user.
    static QString serverNameFor(const QString &instanceName);
    static QString lockFileFor(const QString &instanceName);

    // Shows the guard's message; tests replace it. An empty hook restores the message box.
    static void setMessageHook(MessageHook hook);

signals:
    // In a starting copy: another copy runs (and was asked to come forward): end now.
    void OnExist();
    // In a starting copy: no other copy answered: start normally.
    void runAlone();
    // In the running copy: a second copy asked it to come forward. Without a handler the
    // guard brings its owner window (or the active window) forward itself.
    void OnCanShow();
    // In the running copy: another program sent a request, e.g. "VX_OneInstanceMessage enter".
    void OnMessage(const QString &verb);

private:
    enum class State { Idle, Listening, Asking, Alone, Exists };

    void release();
    void start();
    void listen();
    void acceptConnections();
    void serve(QLocalSocket *socket);
    void handleRequest(QLocalSocket *socket, const QString &line);
    void comeForward();
    void ask();
    void onAskError();
    void onAnswer(const QString &name);
    void finish(State outcome);

    Scheduler &m_scheduler;
    QString m_instanceName;
    State m_state = State::Idle;
    std::unique_ptr<QLockFile> m_lock;
    QPointer<QLocalServer> m_server;
    QPointer<QLocalSocket> m_asker;
    int m_askAttempts = 0;
    quint64 m_generation = 0; // drops scheduled steps of an earlier name
};

} // namespace zel

#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace zel::bench {

// zelwifi-usersrv started as a user starts it, with a users file of `users` made here
// ("user000".."userNNN", password "pw" + the same number), its lines followed on stdout.
class ServerProcess : public QObject
{
    Q_OBJECT

public:
    ServerProcess(QString program, int users, bool cheapVerifiers, QObject *parent = nullptr);
    ~ServerProcess() override;

    // Starts it and waits for its port; false with the reason in `error`.
    bool start(QString *error);
    // SIGTERM, then its exit code (-1 when it crashed or had to be killed).
    int stop();
    bool running() const { return m_process.state() == QProcess::Running; }
    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }

    static QString userName(int i);
    static QString password(int i);

    // Resident memory in KiB, and user + system CPU time in seconds, from /proc.
    qint64 residentKiB() const;
    double cpuSeconds() const;
    QString stderrPath() const { return m_dir.filePath("stderr"); }

    // Called with the monotonic time (ns) and the rest of every line it prints.
    std::function<void(qint64 ns, const QString &line)> onLine;

private:
    void readLines();

    QString m_program;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_pending;
};

// Runs the event loop until `done` holds or `ms` have passed; true when it held.
bool spinUntil(const std::function<bool()> &done, int ms);
// Runs the event loop for `ms`.
void spinFor(int ms);

} // namespace zel::bench

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zel::test {

// zelwifi-modsim as a child process on a pseudo-terminal, reachable through a symlink that
// stays the same across restarts (as a USB adapter's /dev/serial/by-id name does).
class ModsimProcess
{
public:
    explicit ModsimProcess(QString linkPath);
    ~ModsimProcess();

    // Starts the simulator with extra options; true once its device is ready.
    bool start(const QStringList &options = {});
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    bool waitForExit(int ms) { return m_process.waitForFinished(ms); }
    int exitCode() const { return m_process.exitCode(); }
    QString linkPath() const { return m_linkPath; }
    QString devicePath() const { return m_device; }

private:
    QString m_linkPath;
    QString m_device;
    QProcess m_process;
};

} // namespace zel::test

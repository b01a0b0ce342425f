#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zel::test {

// A real NTP server for the tests: chronyd on 127.0.0.1:11123 serving its own clock (the PC's,
// which it never touches: -x) at stratum 8, in the foreground, stopped by its PID. Tests that
// start it share the fixed port, so CTest runs them one at a time.
class ChronyServer
{
public:
    static constexpr quint16 Port = 11123;

    ChronyServer();
    ~ChronyServer();

    // The daemon's path, or empty when chrony is not installed.
    static QString executable();
    // Why chronyd cannot be run here (not installed, not root); empty when it can.
    static QString cannotRun();
    // Starts chronyd and waits until it answers; false with errorString() when it does not.
    bool start();
    void stop();
    QString errorString() const { return m_error; }
    QString entry() const { return QStringLiteral("127.0.0.1:%1").arg(Port); }

private:
    bool writeConfig(QString &path);
    bool answers();

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
};

} // namespace zel::test

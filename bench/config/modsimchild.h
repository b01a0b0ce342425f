#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// zelwifi-modsim as a child process of a bench, on a pseudo-terminal of its own: the module as
// a user's program meets it, in real time, in another process.
class ModsimChild
{
public:
    ModsimChild();
    ~ModsimChild();

    // Starts the simulator (next to this program) with `options`; true once its device (and,
    // with --udp, its UDP side) is ready.
    bool start(const QStringList &options);
    QString device() const { return m_device; }
    // The second line a simulator with --udp prints ("udp <address> <port> <net port>").
    QString udpLine() const { return m_udpLine; }

private:
    QString readLine(int ms);

    QProcess m_process;
    QString m_device;
    QString m_udpLine;
};

#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zel::test {

class NetworkLab;

// zelwifi-modsim with its UDP side as a child process: in the test's own namespace, where only
// loopback is for it (its default address, 127.0.0.1), or inside a host of a NetworkLab.
//
//   NetworkLab lab;  QVERIFY2(lab.setUp(2, &error), qPrintable(error));
//   UdpModsim module;
//   QVERIFY(module.start({ "--udp-bind", NetworkLab::address(0) }, &lab, 0));
//
// Ended (SIGTERM, then SIGKILL) when destroyed.
class UdpModsim
{
public:
    UdpModsim();
    ~UdpModsim();

    // Starts the simulator with --udp and `options` (--udp-port 0 --net-port 0 give free ports,
    // as tests running side by side need); true once it has printed where it listens.
    bool start(const QStringList &options = {}, const NetworkLab *lab = nullptr, int host = -1);
    void stop();

    QProcess &process() { return m_process; }
    QString devicePath() const { return m_device; }
    // The address it was told to take (0.0.0.0 for every interface) and its ports.
    QHostAddress address() const { return m_address; }
    quint16 commandPort() const { return m_commandPort; }
    quint16 netPort() const { return m_netPort; }
    // What it wrote to its standard error so far.
    QByteArray errors();

private:
    bool readLine(QByteArray *line);

    QProcess m_process;
    QString m_device;
    QHostAddress m_address;
    quint16 m_commandPort = 0;
    quint16 m_netPort = 0;
    QByteArray m_errors;
};

} // namespace zel::test

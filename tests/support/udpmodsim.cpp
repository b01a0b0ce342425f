/*
 * Runs the simulator as a child process and learns from its first two output lines where it can be
 * reached. start() ends an earlier run, launches the program and parses the device path and the
 * UDP line; stop() and the destructor end the child.
 */
#include "udpmodsim.h"

#include "networklab.h"
#include "testenvironment.h"

namespace zel::test {

namespace {

constexpr int StartTimeoutMs = 10000;

} // namespace

UdpModsim::UdpModsim() = default;

UdpModsim::~UdpModsim()
{
    stop();
}

bool UdpModsim::start(const QStringList &options, const NetworkLab *lab, int host)
{
    stop();
    if (lab)
        lab->runInside(host, m_process);
    m_process.start(binaryPath(QStringLiteral("zelwifi-modsim")),
        QStringList { QStringLiteral("--udp") } + options);
    QByteArray device;
    QByteArray udp;
    if (!m_process.waitForStarted(StartTimeoutMs) || !readLine(&device) || !readLine(&udp))
        return false;
    m_device = QString::fromLocal8Bit(device).trimmed();
    // "udp <address> <command port> <net port>"
    const QList<QByteArray> words = udp.simplified().split(' ');
    if (words.size() != 4 || words[0] != "udp")
        return false;
    m_address = QHostAddress(QString::fromLatin1(words[1]));
    // toUShort() gives 0 for text that is no number or exceeds 65535, so the final check for 0
    // also catches malformed ports.
    m_commandPort = words[2].toUShort();
    m_netPort = words[3].toUShort();
    return !m_address.isNull() && m_commandPort != 0 && m_netPort != 0;
}

bool UdpModsim::readLine(QByteArray *line)
{
    // Output may arrive in pieces, so this waits until a whole line is buffered. Each wait has its
    // own timeout.
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || !m_process.waitForReadyRead(StartTimeoutMs))
            return false;
    }
    *line = m_process.readLine();
    return true;
}

void UdpModsim::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(StartTimeoutMs))
        m_process.kill();
    m_process.waitForFinished(StartTimeoutMs);
}

QByteArray UdpModsim::errors()
{
    m_errors += m_process.readAllStandardError();
    return m_errors;
}

} // namespace zel::test

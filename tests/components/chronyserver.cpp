/*
 * Runs a real chronyd as a child process, so that tests can query a live time server on the
 * loopback address. Starting finds the program, writes a configuration into a temporary directory,
 * launches the daemon and then sends it SNTP requests until a valid reply comes or the time is up.
 * Stopping asks the process to end and kills it if it does not. Callers should ask cannotRun()
 * first, since it tells a missing program from missing rights.
 */
#include "chronyserver.h"

#include "components/sntppacket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUdpSocket>
#include <csignal>
#include <unistd.h>

namespace zel::test {

ChronyServer::ChronyServer() = default;

ChronyServer::~ChronyServer()
{
    // The daemon is ended while its temporary directory still exists, as members are destroyed
    // only after this body.
    stop();
}

QString ChronyServer::executable()
{
    const QStringList extra { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") };
    QString path = QStandardPaths::findExecutable(QStringLiteral("chronyd"));
    // The first search uses PATH, which often lacks the sbin directories for ordinary users; this
    // one looks only in those.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QStringLiteral("chronyd"), extra);
    return path;
}

QString ChronyServer::cannotRun()
{
    if (executable().isEmpty())
        return QStringLiteral("chronyd is not installed (scripts/install-deps installs chrony)");
    if (::geteuid() != 0)
        return QStringLiteral("chronyd runs as root only (the suite runs as root in CI)");
    return {};
}

bool ChronyServer::writeConfig(QString &path)
{
    path = m_dir.filePath(QStringLiteral("chrony.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // "local" lets the daemon serve time without a source of its own, and "cmdport 0" closes its
    // control port. The drift and PID files go to the temporary directory, away from those of a
    // system chronyd.
    const QString text = QStringLiteral(
        "port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\n"
        "driftfile %2\npidfile %3\n")
                             .arg(Port)
                             .arg(m_dir.filePath(QStringLiteral("drift")),
                                 m_dir.filePath(QStringLiteral("chronyd.pid")));
    return file.write(text.toUtf8()) > 0;
}

bool ChronyServer::start()
{
    const QString program = executable();
    QString config;
    if (program.isEmpty() || !m_dir.isValid() || !writeConfig(config)) {
        m_error = QStringLiteral("chronyd is not installed");
        return false;
    }
    // With -d chronyd logs to standard error; merging the channels lets readAll() below pick up
    // its reason for quitting.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program,
        { QStringLiteral("-x"), QStringLiteral("-d"), QStringLiteral("-u"), QStringLiteral("root"),
            QStringLiteral("-f"), config });
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    // Ready once it answers a query; a daemon that exits first tells why on its output.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running) {
            m_error = QString::fromLocal8Bit(m_process.readAll()).trimmed();
            return false;
        }
        if (answers())
            return true;
    }
    m_error = QStringLiteral("chronyd did not answer on port %1").arg(Port);
    stop();
    return false;
}

bool ChronyServer::answers()
{
    QUdpSocket socket;
    // Port 0 lets the system choose a free local port.
    socket.bind(QHostAddress::LocalHost, 0);
    const quint64 nonce = 0x0123456789abcdefULL;
    socket.writeDatagram(sntp::buildRequest(nonce), QHostAddress::LocalHost, Port);
    // Silence for 200 ms counts as not ready yet, and the loop in start() tries again.
    if (!socket.waitForReadyRead(200))
        return false;
    QByteArray reply(socket.pendingDatagramSize(), '\0');
    socket.readDatagram(reply.data(), reply.size());
    // The reply is checked against the nonce just sent, so an arbitrary datagram does not count as
    // an answer.
    return sntp::checkReply(reply, nonce) == sntp::ReplyFault::None;
}

void ChronyServer::stop()
{
    // Makes a repeated call harmless, such as the destructor's after a failed start() has already
    // stopped the process.
    if (m_process.state() == QProcess::NotRunning)
        return;
    const qint64 pid = m_process.processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

} // namespace zel::test

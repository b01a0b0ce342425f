/*
 * Launches the simulator found beside the running program, takes its opening output lines as
 * device path and UDP details, and stops it on destruction.
 */
#include "modsimchild.h"

#include <QCoreApplication>
#include <QDir>

ModsimChild::ModsimChild()
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

ModsimChild::~ModsimChild()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QString ModsimChild::readLine(int ms)
{
    while (!m_process.canReadLine()) {
        // The wait restarts with each partial chunk, so `ms` bounds silence, not the whole line.
        if (!m_process.waitForReadyRead(ms))
            return QString();
    }
    return QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

bool ModsimChild::start(const QStringList &options)
{
    const QString program
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zelwifi-modsim"));
    m_process.start(program, options);
    if (!m_process.waitForStarted(5000))
        return false;
    // Order matters: the device line is printed before the UDP one.
    m_device = readLine(10000);
    if (options.contains(QStringLiteral("--udp")))
        m_udpLine = readLine(10000);
    // A timed-out read left this empty, which fails here too.
    return m_device.startsWith(u'/');
}

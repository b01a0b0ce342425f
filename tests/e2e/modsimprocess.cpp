/*
 * Runs the simulator as a child process: start() launches it and blocks until it has printed a
 * line, while stop(), also called by the destructor, ends it.
 */
#include "modsimprocess.h"

#include "testenvironment.h"

#include <QFileInfo>

namespace zel::test {

ModsimProcess::ModsimProcess(QString linkPath)
    : m_linkPath(std::move(linkPath))
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ModsimProcess::~ModsimProcess()
{
    stop();
}

bool ModsimProcess::start(const QStringList &options)
{
    m_process.start(binaryPath(QStringLiteral("zelwifi-modsim")),
        QStringList { QStringLiteral("--link"), m_linkPath } + options);
    if (!m_process.waitForStarted(5000))
        return false;
    // Output can arrive in pieces, so this waits for a whole line; each wait allows 5 seconds, and
    // an exit before the newline makes start() fail.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return false;
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return QFileInfo::exists(m_linkPath);
}

void ModsimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace zel::test

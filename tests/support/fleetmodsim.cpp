/*
 * Runs the fleet simulator as a child process and talks to it through its standard output. A start
 * writes the lab's layout to a file, launches the program with it and waits for the ready line;
 * after that, a signal asks for the counters, which come back as one line of text. Any earlier
 * child is stopped before a new start and on destruction.
 */
#include "fleetmodsim.h"

#include "networklab.h"
#include "testenvironment.h"

#include <QFile>
#include <csignal>

namespace zel::test {

namespace {

constexpr int StartTimeoutMs = 60000;
constexpr int AnswerTimeoutMs = 10000;

} // namespace

FleetModsim::FleetModsim() = default;

FleetModsim::~FleetModsim()
{
    stop();
}

bool FleetModsim::start(
    const NetworkLab &lab, const QString &layoutPath, const QStringList &options, QString *error)
{
    stop();
    QFile layout(layoutPath);
    if (!layout.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || layout.write(lab.fleetLayout().toLocal8Bit()) < 0) {
        *error = QStringLiteral("cannot write %1").arg(layoutPath);
        return false;
    }
    // Closing flushes the layout, so the child finds the whole file.
    layout.close();
    // Error output bypasses the pipe, leaving only standard output for readLine().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lab.runInside(0, m_process);
    m_process.start(binaryPath(QStringLiteral("zelwifi-modsim")),
        QStringList { QStringLiteral("--fleet"), layoutPath } + options);
    QByteArray line;
    // A lab of 3 modules must answer "fleet 3 ready"; another count fails the start.
    const QByteArray expected = "fleet " + QByteArray::number(lab.fleetModuleCount()) + " ready";
    if (m_process.waitForStarted(StartTimeoutMs) && readLine(&line, StartTimeoutMs)
        && line.trimmed() == expected)
        return true;
    *error = QStringLiteral("zelwifi-modsim --fleet did not start: %1")
                 .arg(QString::fromLocal8Bit(line.trimmed()));
    stop();
    return false;
}

bool FleetModsim::readLine(QByteArray *line, int timeoutMs)
{
    // The timeout applies to each wait, so output arriving in pieces can take longer in total.
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || !m_process.waitForReadyRead(timeoutMs))
            return false;
    }
    *line = m_process.readLine();
    return true;
}

QMap<QString, qint64> FleetModsim::counters()
{
    QMap<QString, qint64> values;
    if (m_process.state() != QProcess::Running)
        return values;
    ::kill(pid_t(m_process.processId()), SIGUSR1);
    QByteArray line;
    if (!readLine(&line, AnswerTimeoutMs))
        return values;
    // "fleet received=<n> lost_in=<n> ..."
    const QList<QByteArray> words = line.simplified().split(' ');
    // Starts at 1 to skip the word "fleet"; "lost_in=4" is stored as lost_in with 4.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QList<QByteArray> pair = words[i].split('=');
        if (pair.size() == 2)
            values.insert(QString::fromLatin1(pair[0]), pair[1].toLongLong());
    }
    return values;
}

void FleetModsim::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(AnswerTimeoutMs))
        m_process.kill();
    m_process.waitForFinished(AnswerTimeoutMs);
}

} // namespace zel::test

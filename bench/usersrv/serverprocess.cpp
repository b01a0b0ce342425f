#include "serverprocess.h"

#include "components/tcpusertable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace zel::bench {

namespace {

QStringList makeUsers(int count, bool cheap)
{
    QStringList entries(count);
    const auto cost = cheap ? TcpUserTable::Cost::Minimal : TcpUserTable::Cost::Interactive;
    const int threads = std::max(1, QThread::idealThreadCount() / 3);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = t; i < count; i += threads)
                entries[i] = ServerProcess::userName(i) + u'^'
                    + TcpUserTable::makeVerifier(ServerProcess::password(i), cost);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    return entries;
}

} // namespace

bool spinUntil(const std::function<bool()> &done, int ms)
{
    // Sleeps in the event loop between checks, so that the bench's own CPU use stays small
    // beside the server it measures.
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

ServerProcess::ServerProcess(QString program, int users, bool cheapVerifiers, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
{
    QString error;
    TcpUserTable::writeFile(m_dir.filePath("users"), makeUsers(users, cheapVerifiers), &error);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ServerProcess::readLines);
}

ServerProcess::~ServerProcess()
{
    if (running())
        stop();
}

QString ServerProcess::userName(int i)
{
    return u"user"_qs + QString::number(i).rightJustified(3, u'0');
}

QString ServerProcess::password(int i)
{
    return u"pw"_qs + QString::number(i).rightJustified(3, u'0');
}

bool ServerProcess::start(QString *error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No traces: the bench measures the server, not its diagnostics.
    env.insert("QT_LOGGING_RULES", "zel.*=false");
    m_process.setProcessEnvironment(env);
    m_process.setStandardErrorFile(stderrPath());
    m_process.start(m_program, { "--timestamps", "--port", "0", m_dir.filePath("users") });
    if (!m_process.waitForStarted(10000)) {
        *error = m_process.errorString();
        return false;
    }
    if (!spinUntil([this] { return m_port != 0 || !running(); }, 20000) || m_port == 0) {
        *error = QStringLiteral("no port announced");
        return false;
    }
    return true;
}

int ServerProcess::stop()
{
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        return -1;
    }
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void ServerProcess::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype at = 0;
    while ((at = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(m_pending.left(at));
        m_pending.remove(0, at + 1);
        const qsizetype space = line.indexOf(u' ');
        const qint64 ns = qint64(line.left(space).toDouble() * 1e9);
        const QString rest = line.mid(space + 1);
        if (rest.startsWith(u"tcp "))
            m_port = quint16(rest.section(u' ', 2, 2).toUInt());
        if (onLine)
            onLine(ns, rest);
    }
}

qint64 ServerProcess::residentKiB() const
{
    QFile status(u"/proc/%1/status"_qs.arg(pid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

double ServerProcess::cpuSeconds() const
{
    QFile stat(u"/proc/%1/stat"_qs.arg(pid()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

} // namespace zel::bench

/*
 * Runs a batch through the real window program and prints its figures. WindowProgram starts
 * zelwifi-config with the driver library preloaded and exchanges one command line for one answer
 * line, parsed into a map. runWindowBatch sends the commands in the order a user works: see the
 * window, list the modules, tick them, run the batch. Memory is asked before the listing and again
 * after the batch, while the program still runs; the report is counted once it has been told to
 * quit.
 */
#include "windowbatch.h"

#include "batchlab.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace zel::bench {

namespace {

constexpr int AnswerMs = 120 * 1000;
// One minute more than the 30 after which the driver gives up on a batch, so that its own ok=0
// answer can still arrive before this side stops waiting.
constexpr int BatchAnswerMs = 31 * 60 * 1000;

// "key=value ..." of a driver's answer; "summary=" takes the rest of the line.
QMap<QString, QString> fields(const QString &answer)
{
    QMap<QString, QString> out;
    QString rest = answer;
    // The summary may hold spaces, so it is cut off before the rest is split at them: "ok=1
    // beats=9 summary=4 done" gives the summary "4 done", then ok and beats.
    const qsizetype summary = rest.indexOf(QLatin1String("summary="));
    if (summary >= 0) {
        out.insert(QStringLiteral("summary"), rest.mid(summary + 8));
        rest.truncate(summary);
    }
    for (const QString &pair : rest.split(u' ', Qt::SkipEmptyParts))
        out.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return out;
}

// Owns the zelwifi-config process; the destructor quits it, so an early return from runWindowBatch
// ends the program too.
class WindowProgram
{
public:
    ~WindowProgram() { quit(); }

    bool start(const BatchLab &lab)
    {
        const QString bin = qEnvironmentVariable("ZEL_BIN_DIR");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), bin + "/libbench-batch-driver.so");
        m_process.setProcessEnvironment(environment);
        m_process.setStandardErrorFile(lab.path(QStringLiteral("window.err")));
        lab.lab().runInside(NetworkLab::Pc, m_process);
        m_process.start(bin + QStringLiteral("/zelwifi-config"), {});
        return m_process.waitForStarted();
    }

    // The driver's one-line answer to `command`; empty when none came in time.
    QMap<QString, QString> ask(const QString &command, int timeoutMs = AnswerMs)
    {
        m_process.write(command.toUtf8() + '\n');
        QDeadlineTimer deadline(timeoutMs);
        // A read may bring only part of a line, so this goes on until a newline is there, the time
        // is up or the program has ended. A whole line sent just before the end is still taken
        // below.
        while (!m_process.canReadLine() && !deadline.hasExpired()
            && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000)));
        if (!m_process.canReadLine())
            return {};
        return fields(QString::fromUtf8(m_process.readLine()).trimmed());
    }

    void quit()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The driver closes the main window on this and sends no answer, so the end of the process
        // is awaited instead.
        m_process.write("quit\n");
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
};

// lines stays -1 when no report could be opened; a report with only its heading gives 0.
struct ReportCount
{
    int lines = -1;
    int verified = 0;
};

// The report the window keeps of its last batch, in its data folder.
ReportCount countReport()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/zelwifi-config/batches"));
    // QDir::Time puts the newest first, which is taken as the batch just run. With no report the
    // file name is empty and the open fails.
    const QStringList reports
        = folder.entryList({ QStringLiteral("batch-*.csv") }, QDir::Files, QDir::Time);
    ReportCount count;
    QFile report(reports.isEmpty() ? QString() : folder.filePath(reports.first()));
    if (!report.open(QIODevice::ReadOnly))
        return count;
    const QList<QByteArray> lines = report.readAll().trimmed().split('\n');
    count.lines = int(lines.size()) - 1;
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        // Counted from 0, cell 3 must be "done" and cell 5 "yes". On a short line value() gives an
        // empty cell, so the line does not count as verified.
        count.verified += cells.value(3) == "done" && cells.value(5) == "yes";
    }
    return count;
}

} // namespace

bool runWindowBatch(const BatchLab &lab, int parallel, QString *error)
{
    WindowProgram window;
    if (!window.start(lab) || window.ask(QStringLiteral("window")).value("window") != "1") {
        *error = QStringLiteral("the window did not show (see window.err)");
        return false;
    }
    QThread::sleep(2); // past start-up, as a user looks at the window before Refresh
    const auto before = window.ask(QStringLiteral("memory"));
    const auto refresh = window.ask(
        QStringLiteral("refresh %1 %2").arg(NetworkLab::fleetPcAddress()).arg(lab.macs().size()));
    const auto selected = window.ask(QStringLiteral("select"));
    const auto batch = window.ask(
        QStringLiteral("batch %1 %2 %3")
            .arg(lab.path(QStringLiteral("template.ini")), lab.path(QStringLiteral("modules.csv")))
            .arg(parallel),
        BatchAnswerMs);
    const auto after = window.ask(QStringLiteral("memory"));
    window.quit();
    // An ask without an answer gives an empty map, so a missing ok counts as a failure and the
    // reason becomes "no answer".
    if (batch.value("ok") != "1") {
        *error = QStringLiteral("the batch did not run to its end: %1")
                     .arg(batch.value("error", QStringLiteral("no answer")));
        return false;
    }
    const ReportCount report = countReport();
    print(QStringLiteral("window listed=%1 selected=%2 refresh_ms=%3 refresh_stall_ms=%4 "
                         "seconds=%5 stall_ms=%6 beats=%7 rss_before_kib=%8 rss_after_kib=%9 "
                         "hwm_kib=%10 report_lines=%11 report_verified=%12")
              .arg(refresh.value("listed"), selected.value("selected"), refresh.value("refresh_ms"),
                  refresh.value("stall_ms"))
              .arg(batch.value("batch_ms").toDouble() / 1000.0)
              .arg(batch.value("stall_ms"), batch.value("beats"), before.value("rss_kib"),
                  after.value("rss_kib"), after.value("hwm_kib"))
              .arg(report.lines)
              .arg(report.verified));
    print(QStringLiteral("window_summary ") + batch.value("summary"));
    return true;
}

} // namespace zel::bench

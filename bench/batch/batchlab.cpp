/*
 * Builds the LAN that the batch benches measure on and runs zelwifi-cli inside it. setUp comes
 * first: it starts the simulated modules, learns their MACs from a discover run and writes a
 * template and a CSV keyed by those MACs. The batch arguments name these two files and the
 * single-module timing picks from the MAC list, so both rest on a setUp that succeeded. runCli
 * carries the program's JSON output back to the discovery and the timing.
 */
#include "batchlab.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace zel::bench {

namespace {

const char *const Template = "[STA]\nSSID=Factory-Floor\nAUTH=OPEN\nENCRYPT=NONE\n"
                             "[COMMON]\nmoduleid=TEMPLATE\nntpser=192.0.2.50\n";

} // namespace

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Output to a pipe is buffered in blocks; without the flush a reader would see the line late.
    std::fflush(stdout);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

BatchLab::BatchLab(const QDir &folder)
    : m_folder(folder)
{ }

bool BatchLab::setUp(
    int namespaces, int perNamespace, const QStringList &fleetOptions, QString *error)
{
    if (!m_lab.setUpFleet(namespaces, perNamespace, error)
        || !m_fleet.start(m_lab, path(QStringLiteral("fleet.txt")), fleetOptions, error))
        return false;
    print(QStringLiteral("lab modules=%1 namespaces=%2")
              .arg(m_lab.fleetModuleCount())
              .arg(m_lab.moduleCount()));
    // Discovery needs the fleet running and the CSV needs the MACs found, so the order is fixed.
    // With none found the CSV is its heading alone and singleSeconds gives -1.
    m_macs = discoverMacs();
    if (!writeInputs()) {
        *error = QStringLiteral("cannot write the template and the CSV in %1").arg(m_folder.path());
        return false;
    }
    return true;
}

BatchLab::CliRun BatchLab::runCli(const QStringList &arguments) const
{
    QProcess process;
    m_lab.runInside(NetworkLab::Pc, process);
    process.start(qEnvironmentVariable("ZEL_BIN_DIR") + QStringLiteral("/zelwifi-cli"), arguments);
    CliRun run;
    // A program that does not start or runs past 30 minutes leaves the defaults: status -1 and an
    // empty object, for which seconds() gives -1.
    if (!process.waitForFinished(30 * 60 * 1000))
        return run;
    run.status = process.exitCode();
    run.json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    run.errors = process.readAllStandardError();
    return run;
}

QStringList BatchLab::discoverMacs() const
{
    const CliRun run = runCli(
        { QStringLiteral("discover"), QStringLiteral("--local-ip"), NetworkLab::fleetPcAddress(),
            QStringLiteral("--wait"), QStringLiteral("3000"), QStringLiteral("--json") });
    QStringList macs;
    for (const QJsonValue &row : run.json.value(QStringLiteral("modules")).toArray())
        macs << row.toObject().value(QStringLiteral("mac")).toString();
    macs.sort();
    return macs;
}

bool BatchLab::writeInputs() const
{
    QByteArray csv = "MAC,COMMON moduleid,COMMON.ntpser\n";
    for (int index = 0; index < m_macs.size(); ++index)
        csv += QStringLiteral("%1,LINE-%2,192.0.2.%3\n")
                   .arg(m_macs.at(index))
                   .arg(index + 1)
                   .arg(60 + index % 100)
                   .toUtf8();
    return writeFile(path(QStringLiteral("template.ini")), Template)
        && writeFile(path(QStringLiteral("modules.csv")), csv);
}

QStringList BatchLab::batchArguments(const QString &report) const
{
    return { QStringLiteral("batch"), QStringLiteral("--profile"),
        path(QStringLiteral("template.ini")), QStringLiteral("--csv"),
        path(QStringLiteral("modules.csv")), QStringLiteral("--local-ip"),
        NetworkLab::fleetPcAddress(), QStringLiteral("--report"), path(report),
        QStringLiteral("--json") };
}

double BatchLab::seconds(const CliRun &run)
{
    return run.json.value(QStringLiteral("summary")).toObject().value("seconds").toDouble(-1);
}

double BatchLab::singleSeconds() const
{
    QList<double> singles;
    for (int index = 0; index < 3 && index < m_macs.size(); ++index) {
        QStringList arguments = batchArguments(QStringLiteral("single.csv"));
        arguments << QStringLiteral("--select") << m_macs.at(m_macs.size() - 1 - index);
        singles << seconds(runCli(arguments));
    }
    std::sort(singles.begin(), singles.end());
    // A run without a figure counts as -1 and sorts first: -1, 2.1 and 2.3 give 2.1. With two runs
    // the larger is taken.
    return singles.value(singles.size() / 2, -1);
}

QString BatchLab::fleetFigures()
{
    const QMap<QString, qint64> counters = m_fleet.counters();
    QStringList figures;
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        figures << it.key() + u'=' + QString::number(it.value());
    return QStringLiteral("fleet ") + figures.join(u' ');
}

} // namespace zel::bench

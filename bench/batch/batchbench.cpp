// A batch on a LAN of simulated modules, for bench/batch.sh: the lab's namespaces served by one
// zelwifi-modsim --fleet, and zelwifi-cli batch run in the lab's "pc" namespace as a user would,
// with a template and a CSV of per-module values (a module ID and an NTP server each).
//
//   bench-batch NAMESPACES PER_NAMESPACE PARALLEL [zelwifi-modsim fleet options...]
//
// It prints key=value lines:
//   lab      the modules and namespaces
//   single   one module's batch: its write (link, read, backup, write, read-back), seconds
//            as the batch's own summary measures it (median of three modules)
//   batch    every module, PARALLEL at once: seconds, done, failed, report lines, exit status
// With ZEL_BENCH_KEEP=<dir> the template, CSV, report and output are kept there.
#include "fleetmodsim.h"
#include "networklab.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace zel::test;

namespace {

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

const char *const Template = "[STA]\nSSID=Factory-Floor\nAUTH=OPEN\nENCRYPT=NONE\n"
                             "[COMMON]\nmoduleid=TEMPLATE\nntpser=192.0.2.50\n";

struct CliRun
{
    int status = -1;
    QJsonObject json;
    QByteArray errors;
};

CliRun runCli(const NetworkLab &lab, const QStringList &arguments)
{
    QProcess process;
    lab.runInside(NetworkLab::Pc, process);
    process.start(qEnvironmentVariable("ZEL_BIN_DIR") + QStringLiteral("/zelwifi-cli"), arguments);
    CliRun run;
    if (!process.waitForFinished(30 * 60 * 1000))
        return run;
    run.status = process.exitCode();
    run.json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    run.errors = process.readAllStandardError();
    return run;
}

QStringList discoverMacs(const NetworkLab &lab)
{
    const CliRun run = runCli(lab,
        { QStringLiteral("discover"), QStringLiteral("--local-ip"), NetworkLab::fleetPcAddress(),
            QStringLiteral("--wait"), QStringLiteral("3000"), QStringLiteral("--json") });
    QStringList macs;
    for (const QJsonValue &row : run.json.value(QStringLiteral("modules")).toArray())
        macs << row.toObject().value(QStringLiteral("mac")).toString();
    macs.sort();
    return macs;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList batchArguments(const QDir &dir, const QString &report)
{
    return { QStringLiteral("batch"), QStringLiteral("--profile"), dir.filePath("template.ini"),
        QStringLiteral("--csv"), dir.filePath("modules.csv"), QStringLiteral("--local-ip"),
        NetworkLab::fleetPcAddress(), QStringLiteral("--report"), dir.filePath(report),
        QStringLiteral("--json") };
}

double seconds(const CliRun &run)
{
    return run.json.value(QStringLiteral("summary")).toObject().value("seconds").toDouble(-1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(
            stderr, "usage: bench-batch NAMESPACES PER_NAMESPACE PARALLEL [fleet options]\n");
        return 2;
    }
    NetworkLab lab;
    QString error;
    QTemporaryDir temporary;
    const QString keep = qEnvironmentVariable("ZEL_BENCH_KEEP");
    const QDir dir(keep.isEmpty() ? temporary.path() : keep);
    if (!lab.setUpFleet(args.at(1).toInt(), args.at(2).toInt(), &error)) {
        std::fprintf(stderr, "bench-batch: %s\n", qPrintable(error));
        return 1;
    }
    FleetModsim fleet;
    if (!fleet.start(lab, dir.filePath(QStringLiteral("fleet.txt")), args.mid(4), &error)) {
        std::fprintf(stderr, "bench-batch: %s\n", qPrintable(error));
        return 1;
    }
    print(QStringLiteral("lab modules=%1 namespaces=%2")
              .arg(lab.fleetModuleCount())
              .arg(lab.moduleCount()));
    const QStringList macs = discoverMacs(lab);
    QByteArray csv = "MAC,COMMON moduleid,COMMON.ntpser\n";
    for (int index = 0; index < macs.size(); ++index)
        csv += QStringLiteral("%1,LINE-%2,192.0.2.%3\n")
                   .arg(macs.at(index))
                   .arg(index + 1)
                   .arg(60 + index % 100)
                   .toUtf8();
    writeFile(dir.filePath("template.ini"), Template);
    writeFile(dir.filePath("modules.csv"), csv);

    QList<double> singles;
    for (int index = 0; index < 3 && index < macs.size(); ++index) {
        QStringList arguments = batchArguments(dir, QStringLiteral("single.csv"));
        arguments << QStringLiteral("--select") << macs.at(macs.size() - 1 - index);
        singles << seconds(runCli(lab, arguments));
    }
    std::sort(singles.begin(), singles.end());
    const double single = singles.value(singles.size() / 2, -1);
    print(QStringLiteral("single seconds=%1 runs=%2").arg(single).arg(singles.size()));

    QStringList arguments = batchArguments(dir, QStringLiteral("report.csv"));
    arguments << QStringLiteral("--parallel") << args.at(3);
    const CliRun batch = runCli(lab, arguments);
    writeFile(dir.filePath("batch.json"), QJsonDocument(batch.json).toJson());
    writeFile(dir.filePath("batch.err"), batch.errors);
    const QJsonObject summary = batch.json.value(QStringLiteral("summary")).toObject();
    QFile report(dir.filePath("report.csv"));
    const int lines = report.open(QIODevice::ReadOnly) ? int(report.readAll().count('\n')) - 1 : -1;
    print(QStringLiteral("batch seconds=%1 total=%2 done=%3 failed=%4 no_answer=%5 report_lines=%6 "
                         "status=%7")
              .arg(seconds(batch))
              .arg(summary.value("total").toInt())
              .arg(summary.value("done").toInt())
              .arg(summary.value("failed").toInt())
              .arg(summary.value("noAnswer").toInt())
              .arg(lines)
              .arg(batch.status));
    const QMap<QString, qint64> counters = fleet.counters();
    QStringList figures;
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        figures << it.key() + u'=' + QString::number(it.value());
    print(QStringLiteral("fleet ") + figures.join(u' '));
    return 0;
}

// A batch on a LAN of simulated modules, for bench/batch.sh: the lab's namespaces served by one
// zelwifi-modsim --fleet, and zelwifi-cli batch run in the lab's "pc" namespace as a user would,
// with a template and a CSV of per-module values (a module ID and an NTP server each); with
// --window the same batch from the window's own dialog instead (windowbatch.h).
//
//   bench-batch [--window] NAMESPACES PER_NAMESPACE PARALLEL [zelwifi-modsim fleet options...]
//
// It prints key=value lines:
//   lab      the modules and namespaces
//   single   one module's batch: its write (link, read, backup, write, read-back), seconds
//            as the batch's own summary measures it (median of three modules)
//   batch    every module, PARALLEL at once: seconds, done, failed, report lines, exit status
//   window   with --window, in place of batch (windowbatch.h)
// With ZEL_BENCH_KEEP=<dir> the template, CSV, report and output are kept there.
#include "batchlab.h"
#include "windowbatch.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

using namespace zel::bench;

namespace {

bool runCliBatch(const BatchLab &lab, const QString &parallel)
{
    QStringList arguments = lab.batchArguments(QStringLiteral("report.csv"));
    arguments << QStringLiteral("--parallel") << parallel;
    const BatchLab::CliRun batch = lab.runCli(arguments);
    writeFile(lab.path("batch.json"), QJsonDocument(batch.json).toJson());
    writeFile(lab.path("batch.err"), batch.errors);
    const QJsonObject summary = batch.json.value(QStringLiteral("summary")).toObject();
    QFile report(lab.path("report.csv"));
    const int lines = report.open(QIODevice::ReadOnly) ? int(report.readAll().count('\n')) - 1 : -1;
    print(QStringLiteral("batch seconds=%1 total=%2 done=%3 failed=%4 no_answer=%5 report_lines=%6 "
                         "status=%7")
              .arg(BatchLab::seconds(batch))
              .arg(summary.value("total").toInt())
              .arg(summary.value("done").toInt())
              .arg(summary.value("failed").toInt())
              .arg(summary.value("noAnswer").toInt())
              .arg(lines)
              .arg(batch.status));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool window = args.value(1) == QLatin1String("--window");
    if (window)
        args.removeAt(1);
    if (args.size() < 4) {
        std::fprintf(stderr,
            "usage: bench-batch [--window] NAMESPACES PER_NAMESPACE PARALLEL [fleet options]\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QString keep = qEnvironmentVariable("ZEL_BENCH_KEEP");
    BatchLab lab(QDir(keep.isEmpty() ? temporary.path() : keep));
    QString error;
    if (!lab.setUp(args.at(1).toInt(), args.at(2).toInt(), args.mid(4), &error)) {
        std::fprintf(stderr, "bench-batch: %s\n", qPrintable(error));
        return 1;
    }
    print(QStringLiteral("single seconds=%1 runs=%2")
              .arg(lab.singleSeconds())
              .arg(qMin(3, int(lab.macs().size()))));
    const bool ran
        = window ? runWindowBatch(lab, args.at(3).toInt(), &error) : runCliBatch(lab, args.at(3));
    if (!ran)
        std::fprintf(stderr, "bench-batch: %s\n", qPrintable(error));
    print(lab.fleetFigures());
    return ran ? 0 : 1;
}

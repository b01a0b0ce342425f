// bench-cli sequence RUNS        the CLI's read and write against the window's, alternately
// bench-cli first-byte RUNS      from the start to the first byte on the line, against a bare
//                                QCoreApplication that opens the port and writes one line
//
// The sequences run against zelwifi-modsim on a pseudo-terminal with every answer 150 ms late,
// the slow module of the window's write test. The window is the real main window on the
// offscreen platform, clicked as a user clicks it, from START to the port closed; the command
// line is its own process, timed from its start to its exit. Settings go to a private folder.
#include "common/appsettings.h"
#include "firstbyte.h"
#include "windowjob.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

using namespace zel;
using namespace zel::bench;

namespace {

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

qint64 cliRun(const QString &binDir, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(binDir + QStringLiteral("/zelwifi-cli"), arguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return -1;
    return clock.elapsed();
}

// zelwifi-modsim with a slow module on a symlink in `dir`; the caller ends it.
bool startModule(QProcess &sim, const QString &binDir, const QString &link)
{
    sim.start(binDir + QStringLiteral("/zelwifi-modsim"),
        { QStringLiteral("--link"), link, QStringLiteral("--delay"), QStringLiteral("150") });
    return sim.waitForStarted(5000) && sim.waitForReadyRead(5000) && QFileInfo::exists(link);
}

void print(
    QTextStream &out, const char *what, const QList<qint64> &window, const QList<qint64> &cli)
{
    const qint64 w = median(window);
    const qint64 c = median(cli);
    out << "window_" << what << "_ms " << w << '\n'
        << "cli_" << what << "_ms " << c << '\n'
        << what << "_ratio " << QString::number(w > 0 ? double(c) / double(w) : 0.0, 'f', 3)
        << '\n';
}

int sequences(int runs, const QString &binDir, const QString &dir)
{
    QProcess sim;
    const QString link = QDir(dir).filePath(QStringLiteral("ttyZEL"));
    const QString profile = QDir(dir).filePath(QStringLiteral("module.ini"));
    if (!startModule(sim, binDir, link))
        return 1;
    const QStringList serial { QStringLiteral("--serial"), link };
    if (cliRun(binDir,
            QStringList { QStringLiteral("read") } + serial
                + QStringList { QStringLiteral("--profile"), profile })
        < 0)
        return 1;
    QList<qint64> windowReads, cliReads, windowWrites, cliWrites;
    for (int i = 0; i < runs; ++i) {
        windowReads << windowRead(link);
        cliReads << cliRun(binDir, QStringList { QStringLiteral("read") } + serial);
        windowWrites << windowWrite(link, profile);
        cliWrites << cliRun(binDir,
            QStringList { QStringLiteral("write") } + serial
                + QStringList { QStringLiteral("--profile"), profile });
        for (const QList<qint64> *times : { &windowReads, &cliReads, &windowWrites, &cliWrites }) {
            if (times->last() < 0)
                return 1;
        }
    }
    QTextStream out(stdout);
    print(out, "read", windowReads, cliReads);
    print(out, "write", windowWrites, cliWrites);
    sim.terminate();
    sim.waitForFinished(5000);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit()); // the backups before the writes
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No window of the bench asks public time servers, and its writes go without the change
    // list, as at a bench where the user turned it off; both sides read back what they wrote.
    AppSettings::NetworkTimeSync.write(false);
    AppSettings::ShowChangesBeforeWrite.write(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sequence");
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const QString binDir = QCoreApplication::applicationDirPath();
    if (mode == QLatin1String("first-byte"))
        return firstByte(runs, binDir);
    return sequences(runs, binDir, home.path());
}

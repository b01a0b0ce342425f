/*
 * Runs the command line program as a separate process and gives the tests its exit status and
 * output. The rest serves the same tests: runCli() fills a CliRun, jsonOf() and schemaErrors()
 * judge what it printed, and the byte helpers prepare or inspect the files it works on. Failures
 * come back as values, so the test decides what to check.
 */
#include "clirun.h"

#include "networklab.h"
#include "testenvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace zel::test {

// Both streams go into one arg() call, which fills its places in a single pass: a "%3" printed by
// the program stays plain text.
QString CliRun::describe() const
{
    // Standard error first: its one line says why; standard output may be long.
    return QStringLiteral("status %1\n--- stderr\n%2\n--- stdout\n%3")
        .arg(status)
        .arg(QString::fromLocal8Bit(err), QString::fromLocal8Bit(out));
}

// A program that cannot be started gives status -1 with both streams empty.
CliRun runCli(const QStringList &arguments, const NetworkLab *lab, int host, int timeoutMs)
{
    QProcess process;
    if (lab)
        lab->runInside(host, process);
    process.start(binaryPath(QStringLiteral("zelwifi-cli")), arguments);
    CliRun run;
    if (!process.waitForStarted(10000))
        return run;
    // With its input closed, a program that reads it meets the end instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = "killed: did not end in time\n" + process.readAllStandardError();
        return run;
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // After a crash exitCode() means nothing, so -1 stands for it.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Without a match nothing is written.
bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = fileBytes(path);
    const qsizetype at = bytes.indexOf(from);
    return at >= 0 && writeFileBytes(path, bytes.replace(at, from.size(), to));
}

QJsonObject jsonOf(const CliRun &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

// A missing Python or a validator that does not start is reported as text, so neither passes for a
// valid document.
QString schemaErrors(const QByteArray &json)
{
    const QString python = QLatin1String(ZEL_JSONSCHEMA_PYTHON);
    if (python.isEmpty())
        return QStringLiteral("no python3 with jsonschema (scripts/install-deps installs "
                              "python3-jsonschema)");
    QProcess validator;
    validator.start(python,
        { QLatin1String(ZEL_SOURCE_DIR "/tests/cli/validatejson.py"),
            QLatin1String(ZEL_SOURCE_DIR "/docs/zelwifi-cli.schema.json") });
    if (!validator.waitForStarted(10000))
        return QStringLiteral("the validator did not start");
    validator.write(json);
    validator.closeWriteChannel();
    validator.waitForFinished(30000);
    if (validator.exitCode() == 0 && validator.exitStatus() == QProcess::NormalExit)
        return QString();
    const QString errors = QString::fromUtf8(validator.readAllStandardError());
    return errors.isEmpty() ? QStringLiteral("the validator failed") : errors;
}

} // namespace zel::test

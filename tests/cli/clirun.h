#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace zel::test {

class NetworkLab;

// One run of zelwifi-cli as a user runs it: a process of its own, its exit status, and what it
// printed on each stream.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;

    // For a failed QVERIFY2: the arguments, the status and both streams.
    QString describe() const;
};

// Runs zelwifi-cli with `arguments`; inside the network namespace of `host` when a lab is
// given. A run that does not end within `timeoutMs` is killed and reported with status -1.
CliRun runCli(const QStringList &arguments, const NetworkLab *lab = nullptr, int host = -1,
    int timeoutMs = 240000);

// The whole of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// The file with the first `from` replaced by `to`; false when it has no `from`.
bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to);

// The JSON object a run printed (empty when it printed none).
QJsonObject jsonOf(const CliRun &run);

// The errors of `json` against docs/zelwifi-cli.schema.json, as the standard validator of
// Debian's python3-jsonschema reports them; empty when the document is valid.
QString schemaErrors(const QByteArray &json);

} // namespace zel::test

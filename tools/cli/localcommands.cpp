// The subcommands that need no module link: the PC's serial ports, and the modules on the LAN.
#include "clicore.h"
#include "commands.h"
#include "common/settingsaccess.h"
#include "core/appcore.h"
#include "network/networkcore.h"
#include "output.h"
#include "udpfinder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <algorithm>

namespace zel::cli {

namespace {

// The /dev/serial/by-id names that lead to `device`: they stay the same when the adapter
// comes back on another ttyUSB number.
QStringList stableNames(const QString &device)
{
    // Stays empty when the directory does not exist, as on systems other than Linux or with no
    // adapter plugged in.
    QStringList names;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &entry : byId.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        // The entries are symbolic links, so each is resolved to its target before the comparison.
        // The name returned is the link's own path, not the target's.
        if (QFileInfo(entry.canonicalFilePath()) == QFileInfo(device))
            names << entry.absoluteFilePath();
    }
    return names;
}

QJsonObject portJson(const QSerialPortInfo &port)
{
    return { { QStringLiteral("device"), port.systemLocation() },
        { QStringLiteral("description"), port.description() },
        { QStringLiteral("manufacturer"), port.manufacturer() },
        { QStringLiteral("serialNumber"), port.serialNumber() },
        { QStringLiteral("byId"),
            QJsonArray::fromStringList(stableNames(port.systemLocation())) } };
}

// Works from the object portJson() made, so text and JSON show the same data and the by-id
// directory is read once per port. The first line holds the device, padded to 16 characters, and
// the description; each stable name follows on its own line, indented by two spaces.
QString portText(const QJsonObject &port)
{
    QString text = port.value(QStringLiteral("device")).toString().leftJustified(16) + u' '
        + port.value(QStringLiteral("description")).toString();
    for (const QJsonValue &name : port.value(QStringLiteral("byId")).toArray())
        text += QStringLiteral("\n  ") + name.toString();
    return text + u'\n';
}

} // namespace

Outcome runPorts(CommandContext &context)
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    // This is a plain text order, so ttyUSB10 comes before ttyUSB2.
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo &a, const QSerialPortInfo &b) {
        return a.systemLocation().compare(b.systemLocation(), Qt::CaseInsensitive) < 0;
    });
    QJsonArray rows;
    QString text;
    for (const QSerialPortInfo &port : ports) {
        const QJsonObject row = portJson(port);
        rows.append(row);
        text += portText(row);
    }
    if (context.options.json)
        context.output.result(
            QJsonDocument(QJsonObject { { QStringLiteral("ports"), rows } }).toJson());
    else
        context.output.result(text);
    // Finding no port is no failure: the JSON is then {"ports": []} and the status is still Done,
    // unlike runDiscover() without modules.
    return Outcome::done();
}

Outcome runDiscover(CommandContext &context)
{
    const CliOptions &options = context.options;
    AppCore &core = context.cli.core();
    UdpFinder finder(core.network());
    // The server has to run before discover() can receive replies. If it does not start, its own
    // outcome is returned and nothing is printed.
    if (const Outcome started = finder.startServer(options.link); !started.ok())
        return started;
    const QString password
        = udpPassword(options.link, context.cli.settings().read(AppSettings::UdpDefaultPassword));
    const QList<UdpProtocol::DiscoveryReply> found
        = finder.discover(password, Millis(options.waitMs));
    // The replies are already in `found`, so the server can stop before they are formatted, and
    // both the empty and the successful ending leave it stopped.
    core.network().stopServer();
    QJsonArray rows;
    QString text;
    for (const UdpProtocol::DiscoveryReply &row : found) {
        rows.append(QJsonObject { { QStringLiteral("ip"), row.ip },
            { QStringLiteral("mac"), row.mac }, { QStringLiteral("id"), row.mid } });
        text += QStringLiteral("%1  %2  %3\n").arg(row.ip.leftJustified(15), row.mac, row.mid);
    }
    if (options.json)
        context.output.result(
            QJsonDocument(QJsonObject { { QStringLiteral("modules"), rows } }).toJson());
    else
        context.output.result(text);
    // The result has been printed by now, so a script using --json gets {"modules": []} together
    // with exit status 3 and can parse the output either way.
    if (found.isEmpty()) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("no module answered on %1")
                .arg(options.link.localIp.isEmpty() ? QStringLiteral("any interface")
                                                    : options.link.localIp));
    }
    return Outcome::done();
}

// The switch has no default, so a compiler that checks enum switches can report a new Subcommand
// without a case. The return after it is reached only by a value outside the enum.
Outcome runCommand(CommandContext &context)
{
    switch (context.options.subcommand) {
    case Subcommand::Ports:
        return runPorts(context);
    case Subcommand::Discover:
        return runDiscover(context);
    case Subcommand::Read:
        return runRead(context);
    case Subcommand::Diff:
        return runDiff(context);
    case Subcommand::Write:
        return runWrite(context);
    case Subcommand::At:
        return runAt(context);
    case Subcommand::Batch:
        return runBatch(context);
    }
    return Outcome::done();
}

} // namespace zel::cli

/*
 * Builds the fixed table of query buttons and fills in the two commands that take an argument. The
 * table keeps those commands and their hints as templates; commandText() and hintText() put in the
 * current ping target or GMT shift on each call, so the rows themselves never change.
 */
#include "quickcommands.h"

#include "atnames.h"

namespace zel {

namespace {

// The arguments filled in when the button is pressed.
const QLatin1String PingArgument("=%1");
const QLatin1String GmtArgument("=%1");

const QString OkMarker = QStringLiteral("OK\r\n");
const QString ScanMarker = EndMarkers::ListEnd;

QuickCommand direct(QuickCommand::Group group, const QString &name, const QString &caption,
    const char *hint, const QString &command, const QString &marker)
{
    return { group, name, caption, QString::fromLatin1(hint), command, marker,
        QuickCommand::Kind::Direct };
}

// A plain query: its button is named after the command and shows it ("AT+WANN" on btnAtWANN).
QuickCommand query(QuickCommand::Group group, const char *command, const char *hint,
    const QString &marker = OkMarker)
{
    const QString name = QString::fromLatin1(command);
    // Cuts by length without looking at the text, so a command passed to query() must start with a
    // prefix as long as AtNames::Probe.
    const QString objectName = QLatin1String("btnAt") + name.mid(AtNames::Probe.size());
    return direct(group, objectName, name, hint, name, marker);
}

} // namespace

QString QuickCommand::commandText(const QString &pingTarget, const QString &gmtShift) const
{
    if (command == AtNames::Ping + PingArgument)
        return command.arg(pingTarget);
    if (command == AtNames::Gmt + GmtArgument)
        return command.arg(gmtShift);
    return command;
}

QString QuickCommand::hintText(const QString &pingTarget, const QString &gmtShift) const
{
    // The command, not the hint, decides whether something is filled in. A row with "%1" in its
    // command therefore needs "%1" in its hint too, and any such row that is not a ping gets the
    // GMT shift.
    if (command.contains(u"%1"))
        return hint.arg(command.startsWith(AtNames::Ping) ? pingTarget : gmtShift);
    return hint;
}

const QVector<QuickCommand> &quickCommands()
{
    using G = QuickCommand::Group;
    // Created once, on the first call. The scan row is written out in full because direct() and
    // query() fix the kind to Direct.
    static const QVector<QuickCommand> table = {
        query(G::Common, "AT+WMODE", "WIFI mode"),
        query(G::Common, "AT+TMODE", "Set/Query module data transfer mode."),
        query(G::Common, "AT+NTPEN", "Check if NTP time function is enabled", ScanMarker),
        query(G::Common, "AT+MID", "Module ID"),
        direct(G::Common, QStringLiteral("btnAtPING"), AtNames::Ping, "Ping %1", AtNames::Ping + PingArgument,
            QString()),
        query(G::Common, "AT+WSLQ", "Signal strength"),
        direct(G::Common, QStringLiteral("Button17"), AtNames::Gmt, "AT+GMT=%1", AtNames::Gmt + GmtArgument,
            OkMarker),
        query(G::Common, "AT+UART", "UART parameters"),
        { G::Sta, QStringLiteral("Button2"), QStringLiteral("SCAN WiFi"),
            QStringLiteral("Scan WIFI"), AtNames::Scan, ScanMarker, QuickCommand::Kind::Scan },
        query(G::Sta, "AT+WANN", "STA IP settings"),
        query(G::Sta, "AT+NETP", "STA IP config"),
        query(G::Sta, "AT+WSKEY", "STA encryption"),
        query(G::Sta, "AT+WSSSID", "STA SSID"),
        query(G::Sta, "AT+WSDNS", "STA DNS "),
        query(G::Ap, "AT+WAP", "AP params"),
        query(G::Ap, "AT+LANN", "AP IP config"),
        query(G::Ap, "AT+WADHCP", "AP DHCP settings"),
        query(G::Ap, "AT+WAKEY", "AP encryption"),
    };
    return table;
}

} // namespace zel

#include "quickcommands.h"

namespace zel {

namespace {

const QString OkMarker = QStringLiteral("OK\r\n");
const QString ScanMarker = QStringLiteral("+OK+");

QuickCommand direct(QuickCommand::Group group, const char *name, const char *caption,
    const char *hint, const char *command, const QString &marker)
{
    return { group, QString::fromLatin1(name), QString::fromLatin1(caption),
        QString::fromLatin1(hint), QString::fromLatin1(command), marker,
        QuickCommand::Kind::Direct };
}

} // namespace

QString QuickCommand::commandText(const QString &pingTarget, const QString &gmtShift) const
{
    if (command == u"AT+PING=%1")
        return command.arg(pingTarget);
    if (command == u"AT+GMT=%1")
        return command.arg(gmtShift);
    return command;
}

QString QuickCommand::hintText(const QString &pingTarget, const QString &gmtShift) const
{
    if (command.contains(u"%1"))
        return hint.arg(command.startsWith(u"AT+PING") ? pingTarget : gmtShift);
    return hint;
}

const QVector<QuickCommand> &quickCommands()
{
    using G = QuickCommand::Group;
    static const QVector<QuickCommand> table = {
        direct(G::Common, "btnAtWMODE", "AT+WMODE", "WIFI mode", "AT+WMODE", OkMarker),
        direct(G::Common, "btnAtTMODE", "AT+TMODE", "Set/Query module data transfer mode.",
            "AT+TMODE", OkMarker),
        direct(G::Common, "btnAtNTPEN", "AT+NTPEN", "Check if NTP time function is enabled",
            "AT+NTPEN", ScanMarker),
        direct(G::Common, "btnAtMID", "AT+MID", "Module ID", "AT+MID", OkMarker),
        direct(G::Common, "btnAtPING", "AT+PING", "Ping %1", "AT+PING=%1", QString()),
        direct(G::Common, "btnAtWSLQ", "AT+WSLQ", "Signal strength", "AT+WSLQ", OkMarker),
        direct(G::Common, "Button17", "AT+GMT", "AT+GMT=%1", "AT+GMT=%1", OkMarker),
        direct(G::Common, "btnAtUART", "AT+UART", "UART parameters", "AT+UART", OkMarker),
        { G::Sta, QStringLiteral("Button2"), QStringLiteral("SCAN WiFi"),
            QStringLiteral("Scan WIFI"), QStringLiteral("AT+WSCAN"), ScanMarker,
            QuickCommand::Kind::Scan },
        direct(G::Sta, "btnAtWANN", "AT+WANN", "STA IP settings", "AT+WANN", OkMarker),
        direct(G::Sta, "btnAtNETP", "AT+NETP", "STA IP config", "AT+NETP", OkMarker),
        direct(G::Sta, "btnAtWSKEY", "AT+WSKEY", "STA encryption", "AT+WSKEY", OkMarker),
        direct(G::Sta, "btnAtWSSSID", "AT+WSSSID", "STA SSID", "AT+WSSSID", OkMarker),
        direct(G::Sta, "btnAtWSDNS", "AT+WSDNS", "STA DNS ", "AT+WSDNS", OkMarker),
        direct(G::Ap, "btnAtWAP", "AT+WAP", "AP params", "AT+WAP", OkMarker),
        direct(G::Ap, "btnAtLANN", "AT+LANN", "AP IP config", "AT+LANN", OkMarker),
        direct(G::Ap, "btnAtWADHCP", "AT+WADHCP", "AP DHCP settings", "AT+WADHCP", OkMarker),
        direct(G::Ap, "btnAtWAKEY", "AT+WAKEY", "AP encryption", "AT+WAKEY", OkMarker),
    };
    return table;
}

} // namespace zel

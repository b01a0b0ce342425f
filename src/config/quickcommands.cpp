#include "quickcommands.h"

#include "atnames.h"

#include <QCoreApplication>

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

QString QuickCommand::shownCaption() const
{
    return QCoreApplication::translate("zel::QuickCommand", caption.toUtf8().constData());
}

QString QuickCommand::hintText(const QString &pingTarget, const QString &gmtShift) const
{
    const QString shown
        = QCoreApplication::translate("zel::QuickCommand", hint.toUtf8().constData());
    if (command.contains(u"%1"))
        return shown.arg(command.startsWith(AtNames::Ping) ? pingTarget : gmtShift);
    return shown;
}

const QVector<QuickCommand> &quickCommands()
{
    using G = QuickCommand::Group;
    static const QVector<QuickCommand> table = {
        query(G::Common, "AT+WMODE", QT_TRANSLATE_NOOP("zel::QuickCommand", "WIFI mode")),
        query(G::Common, "AT+TMODE",
            QT_TRANSLATE_NOOP("zel::QuickCommand", "Set/Query module data transfer mode.")),
        query(G::Common, "AT+NTPEN",
            QT_TRANSLATE_NOOP("zel::QuickCommand", "Check if NTP time function is enabled"),
            ScanMarker),
        query(G::Common, "AT+MID", QT_TRANSLATE_NOOP("zel::QuickCommand", "Module ID")),
        direct(G::Common, QStringLiteral("btnAtPING"), AtNames::Ping,
            QT_TRANSLATE_NOOP("zel::QuickCommand", "Ping %1"), AtNames::Ping + PingArgument,
            QString()),
        query(G::Common, "AT+WSLQ", QT_TRANSLATE_NOOP("zel::QuickCommand", "Signal strength")),
        direct(G::Common, QStringLiteral("Button17"), AtNames::Gmt, "AT+GMT=%1",
            AtNames::Gmt + GmtArgument, OkMarker),
        query(G::Common, "AT+UART", QT_TRANSLATE_NOOP("zel::QuickCommand", "UART parameters")),
        { G::Sta, QStringLiteral("Button2"),
            QLatin1String(QT_TRANSLATE_NOOP("zel::QuickCommand", "SCAN WiFi")),
            QLatin1String(QT_TRANSLATE_NOOP("zel::QuickCommand", "Scan WIFI")), AtNames::Scan,
            ScanMarker, QuickCommand::Kind::Scan },
        query(G::Sta, "AT+WANN", QT_TRANSLATE_NOOP("zel::QuickCommand", "STA IP settings")),
        query(G::Sta, "AT+NETP", QT_TRANSLATE_NOOP("zel::QuickCommand", "STA IP config")),
        query(G::Sta, "AT+WSKEY", QT_TRANSLATE_NOOP("zel::QuickCommand", "STA encryption")),
        query(G::Sta, "AT+WSSSID", QT_TRANSLATE_NOOP("zel::QuickCommand", "STA SSID")),
        query(G::Sta, "AT+WSDNS", QT_TRANSLATE_NOOP("zel::QuickCommand", "STA DNS ")),
        query(G::Ap, "AT+WAP", QT_TRANSLATE_NOOP("zel::QuickCommand", "AP params")),
        query(G::Ap, "AT+LANN", QT_TRANSLATE_NOOP("zel::QuickCommand", "AP IP config")),
        query(G::Ap, "AT+WADHCP", QT_TRANSLATE_NOOP("zel::QuickCommand", "AP DHCP settings")),
        query(G::Ap, "AT+WAKEY", QT_TRANSLATE_NOOP("zel::QuickCommand", "AP encryption")),
    };
    return table;
}

} // namespace zel

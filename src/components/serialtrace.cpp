/*
 * Logs the life of a serial port to the lcSerial debug category: opening, errors, closing and the
 * lines in both directions. Lines pass through shown(), which replaces secrets by their length and
 * cuts long text. sent() remembers whether the command was a secret one, and received() relies on
 * that until the next sent() or opened(), so the calls have to follow the order of the traffic.
 */
#include "serialtrace.h"

#include "common/logging.h"

#include <QStringList>

namespace zel {

namespace {

QString elided(qsizetype length)
{
    return QStringLiteral("<%1 characters elided>").arg(length);
}

const char *framingName(const ComSettings &settings)
{
    // Without autoCR the mode is packets, whatever checkDoubleCRend says.
    if (!settings.autoCR)
        return "packets";
    return settings.checkDoubleCRend ? "lines, with end marker" : "lines";
}

const char *lineLevel(bool raised)
{
    return raised ? "raised" : "inactive";
}

} // namespace

void SerialTrace::opened(const ComSettings &settings)
{
    m_port = settings.comPort;
    // A flag left from an earlier connection would hide the first lines received on this one.
    m_secretReplyDue = false;
    const PortConfig config = portConfig(settings);
    const OutputLevels outputs = outputLevels(settings);
    qCDebug(lcSerial).nospace() << "port " << settings.comPort << " opened: " << config.baudRate
                                << " baud, " << config.dataBits << " data bits, " << config.parity
                                << ", " << config.stopBits << ", " << framingName(settings)
                                << ", RTS " << lineLevel(outputs.rts) << ", DTR "
                                << lineLevel(outputs.dtr) << ", CRC " << settings.useCRC
                                << ", RS485 " << settings.useRS485;
}

void SerialTrace::openFailed(const QString &port, const char *what) const
{
    qCDebug(lcSerial) << "port" << port << what;
}

void SerialTrace::closed(const char *reason) const
{
    qCDebug(lcSerial) << "port" << m_port << "closed:" << reason;
}

void SerialTrace::error(int code, const QString &text) const
{
    qCDebug(lcSerial) << "error" << code << text;
}

void SerialTrace::sent(const QString &line)
{
    // A query of a secret command carries nothing secret itself, but its reply does.
    m_secretReplyDue = carriesSecret(line);
    qCDebug(lcSerial) << "sent" << shown(line, hasSecretArgument(line));
}

void SerialTrace::received(const QString &line) const
{
    // An echo of a set line as well as a reply.
    qCDebug(lcSerial) << "received" << shown(line, m_secretReplyDue || hasSecretArgument(line));
}

const QStringList &SerialTrace::secretCommands()
{
    static const QStringList commands = { QStringLiteral("AT+WSKEY"), QStringLiteral("AT+WAKEY"),
        QStringLiteral("AT+WEBU"), QStringLiteral("AT+ASWD") };
    return commands;
}

bool SerialTrace::carriesSecret(const QString &line)
{
    // Cutting at "=" and then at "?" leaves the bare command name, so "AT+WSKEY=x", "AT+WSKEY?"
    // and "at+wskey" all match the same entry.
    const QString name = line.section(QLatin1Char('='), 0, 0).section(QLatin1Char('?'), 0, 0);
    return secretCommands().contains(name.trimmed(), Qt::CaseInsensitive);
}

bool SerialTrace::hasSecretArgument(const QString &line)
{
    // Depends on the line alone, so an echoed set command is masked even when the flag from sent()
    // is not set.
    return line.contains(QLatin1Char('=')) && carriesSecret(line);
}

QString SerialTrace::shown(const QString &line, bool secret)
{
    QString text = line;
    if (secret) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" may be the bare value and is hidden whole. Otherwise the part up to
        // the sign stays: "AT+ASWD=abc" is logged as "AT+ASWD=<3 characters elided>".
        text = equals < 0 ? elided(line.size())
                          : line.left(equals + 1) + elided(line.size() - equals - 1);
    }
    if (text.size() <= MaxShown)
        return text;
    // The count is the length before this cut but after any secret was replaced.
    return text.left(MaxShown) + QStringLiteral("... (%1 characters)").arg(text.size());
}

} // namespace zel

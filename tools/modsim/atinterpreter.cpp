/*
 * Answers AT command lines from a simulated module's state. execute() splits a line into name and
 * arguments, then tries the handlers for special commands and after them the table of plain
 * settings. Each reply holds the lines to send and what is to happen afterwards, such as leaving
 * command mode or restarting; that step is left to the caller. Handlers read and change the
 * current state, and two of them copy it from or to the factory state.
 */
#include "atinterpreter.h"

#include "common/fetch.h"

#include <QLocale>

namespace zel {

namespace {

AtReply ok()
{
    // Stay means that command mode goes on after the reply.
    return { { QStringLiteral("+ok") }, AtReply::After::Stay };
}

AtReply value(const QString &text)
{
    return { { QStringLiteral("+ok=") + text }, AtReply::After::Stay };
}

AtReply refuse(AtError error)
{
    return { { AtInterpreter::errorText(error) }, AtReply::After::Stay };
}

const auto Prefix = QLatin1StringView("AT+");

} // namespace

AtInterpreter::AtInterpreter(ModuleState &state, ModuleState &factory, Clock clock)
    : m_state(state)
    , m_factory(factory)
    , m_clock(std::move(clock))
{ }

// Cuts the line at the equals sign and then at the question mark, so a query with or without the
// mark finds the same entry. Only the name is put in upper case; arguments keep their case.
QString AtInterpreter::commandName(const QString &line)
{
    QString rest = line;
    QString name = Fetch(rest, u"=");
    rest = name;
    return Fetch(rest, u"?").toUpper();
}

QString AtInterpreter::errorText(AtError error)
{
    return QStringLiteral("+ERR=%1").arg(int(error));
}

const QHash<QString, AtInterpreter::Handler> &AtInterpreter::handlers()
{
    // Built on the first call and then shared by all interpreters. The bare prefix is an entry of
    // its own, which makes "AT+" a probe.
    static const QHash<QString, Handler> table = {
        { QStringLiteral("AT+"), &AtInterpreter::probe },
        { QStringLiteral("AT+ENTM"), &AtInterpreter::leaveCommandMode },
        { QStringLiteral("AT+Z"), &AtInterpreter::restart },
        { QStringLiteral("AT+RELD"), &AtInterpreter::reload },
        { QStringLiteral("AT+WSCAN"), &AtInterpreter::scan },
        { QStringLiteral("AT+WALK"), &AtInterpreter::clientList },
        { QStringLiteral("AT+WSLQ"), &AtInterpreter::linkQuality },
        { QStringLiteral("AT+NTPTM"), &AtInterpreter::ntpTime },
        { QStringLiteral("AT+GMT"), &AtInterpreter::gmtTime },
        { QStringLiteral("AT+PING"), &AtInterpreter::ping },
        { QStringLiteral("AT+ECHO"), &AtInterpreter::echo },
        { QStringLiteral("AT+CUSTOMER"), &AtInterpreter::firmware },
        { QStringLiteral("AT+UPST"), &AtInterpreter::upgradeStart },
        { QStringLiteral("AT+CFGTF"), &AtInterpreter::storeFactory },
    };
    return table;
}

AtReply AtInterpreter::execute(const QString &line)
{
    Command command;
    command.name = commandName(line);
    // Only the first equals sign separates, so a value may contain more of them: "AT+X=a=b" has
    // the arguments "a=b".
    const qsizetype equals = line.indexOf(u'=');
    // An equals sign with nothing after it still counts as arguments: it sets an empty value
    // instead of asking for the current one.
    command.hasArguments = equals >= 0;
    if (command.hasArguments)
        command.arguments = line.mid(equals + 1);
    if (!command.name.startsWith(Prefix))
        return refuse(AtError::UnknownCommand);
    // value() gives a null member pointer for a name that is not in the table, and the search goes
    // on. A command found here hides a setting of the same name.
    if (const Handler handler = handlers().value(command.name))
        return (this->*handler)(command);
    if (const AtSetting *entry = findAtSetting(command.name))
        return setting(*entry, command);
    return refuse(AtError::UnknownCommand);
}

AtReply AtInterpreter::setting(const AtSetting &entry, const Command &command)
{
    if (!command.hasArguments) {
        // An empty reply marks a setting that can be written but not read.
        if (entry.reply.isEmpty())
            return refuse(AtError::NotAllowed);
        return value(entry.query(m_state));
    }
    const AtError error = entry.set(command.arguments, m_state);
    return error == AtError::None ? ok() : refuse(error);
}

AtReply AtInterpreter::probe(const Command &command)
{
    return command.hasArguments ? refuse(AtError::NotAllowed) : ok();
}

AtReply AtInterpreter::leaveCommandMode(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    return { { QStringLiteral("+ok") }, AtReply::After::LeaveCommandMode };
}

AtReply AtInterpreter::restart(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    return { { QStringLiteral("+ok") }, AtReply::After::Restart };
}

AtReply AtInterpreter::reload(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    // The state is replaced before the reply is sent, so the old settings are already gone when
    // the caller acts on Restart.
    m_state = m_factory;
    return { { QStringLiteral("+ok"), QString(), QStringLiteral("rebooting...") },
        AtReply::After::Restart };
}

AtReply AtInterpreter::scan(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    AtReply reply = value(QString());
    // Marks a reply of several lines. With no networks it still has "+ok=" and the column header.
    reply.listing = true;
    reply.lines.append(QStringLiteral("Ch,SSID,BSSID,Security,Indicator"));
    for (const ScannedNetwork &n : m_state.networks) {
        reply.lines.append(
            QStringList { n.channel, n.ssid, n.bssid, n.security, QString::number(n.signal) }.join(
                u','));
    }
    return reply;
}

AtReply AtInterpreter::clientList(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    return value(m_state.clients.join(u','));
}

AtReply AtInterpreter::linkQuality(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    // Only a module that works as a station has a link to report.
    if (m_state.workMode == QLatin1StringView("AP") || m_state.signalLevel <= 0)
        return value(QStringLiteral("Disconnected"));
    // Levels above 100 are reported as 100, so 130 gives "Normal connection,100%".
    return value(QStringLiteral("Normal connection,%1%").arg(qMin(m_state.signalLevel, 100)));
}

AtReply AtInterpreter::ntpTime(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    const QDateTime now = m_clock().toUTC();
    // The C locale keeps the weekday in English whatever the system's language is.
    return value(QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss dddd")));
}

AtReply AtInterpreter::gmtTime(const Command &command)
{
    // Without arguments the shift stays 0 and the answer is plain UTC.
    int shift = 0;
    if (command.hasArguments) {
        bool ok = false;
        shift = trimSpaces(command.arguments).toInt(&ok);
        // Whole hours from -12 to 12 are accepted; text that is no number, or an empty value, is
        // refused.
        if (!ok || shift < -12 || shift > 12)
            return refuse(AtError::InvalidParameter);
    }
    // The shift may cross midnight: 23:30 UTC with a shift of 2 gives 01:30 on the next day.
    const QDateTime shifted = m_clock().toUTC().addSecs(qint64(shift) * 3600);
    return value(QLocale::c().toString(shifted, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

AtReply AtInterpreter::ping(const Command &command)
{
    if (!command.hasArguments)
        return refuse(AtError::NotAllowed);
    // Used only to check the form of the argument; its canonical spelling is not needed.
    const AtValueRule host { AtValueRule::Kind::Host, {}, 0, 0 };
    if (!host.canonical(command.arguments))
        return refuse(AtError::InvalidParameter);
    // The simulated module sends nothing anywhere: whether the host answers is part of its state.
    return value(m_state.pingReachable ? QStringLiteral("Success") : QStringLiteral("Timeout"));
}

AtReply AtInterpreter::echo(const Command &command)
{
    if (!command.hasArguments)
        return value(m_echo ? QStringLiteral("ON") : QStringLiteral("OFF"));
    const AtValueRule onOff { AtValueRule::Kind::Choice,
        { QStringLiteral("ON"), QStringLiteral("OFF") }, 0, 0 };
    const std::optional<QString> state = onOff.canonical(command.arguments);
    if (!state)
        return refuse(AtError::InvalidParameter);
    // Reached only with a valid choice, so a refused argument leaves the setting as it was.
    m_echo = *state == QLatin1StringView("ON");
    return ok();
}

AtReply AtInterpreter::firmware(const Command &command)
{
    return command.hasArguments ? refuse(AtError::NotAllowed) : value(m_state.firmware);
}

AtReply AtInterpreter::upgradeStart(const Command &command)
{
    // An upgrade needs the server's address first (AT+UPURL=).
    if (command.hasArguments || m_state.upgradeUrl.isEmpty())
        return refuse(AtError::NotAllowed);
    // Only the reply is simulated: nothing is fetched and the state does not change.
    return ok();
}

AtReply AtInterpreter::storeFactory(const Command &command)
{
    if (command.hasArguments)
        return refuse(AtError::NotAllowed);
    // The opposite copy to reload(): a later AT+RELD returns to the settings as they are now.
    m_factory = m_state;
    return ok();
}

} // namespace zel

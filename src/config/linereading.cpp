/*
 * Turns set lines and query answers into field readings by passing both through the same reply
 * parser, so that the two can be compared as plain texts. A set line is split into its values,
 * rearranged into the "+ok=" answer that would carry them, and then parsed like a real answer.
 * Each parse fills a scratch record made for that call, which keeps the live configuration out of
 * it. The read-back functions look only at the command name and give the queries whose answers can
 * then be read here.
 */
#include "linereading.h"

#include "atcatalogue.h"
#include "configfill.h"
#include "fieldrules.h"
#include "modulesession.h"
#include "scanresults.h"
#include "scratchrecord.h"

namespace zel::LineReading {

namespace {

constexpr QLatin1String WriteModuleId("AT+WRMID");
constexpr QLatin1String ReadModuleId("AT+MID");

// The set line's values split as the module splits them: by ",", the last taking the rest
// where the command's last value may hold commas.
QStringList setValues(const AtCommand &command, const QString &line)
{
    // Without a "=" the index is -1 and the whole line would be taken as values, so ofSetLine()
    // checks for the "=" first.
    QString rest = line.mid(line.indexOf(u'=') + 1);
    QStringList values;
    const qsizetype count = command.setParams.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i == count - 1 && command.lastTakesRest) {
            values << rest;
            break;
        }
        const qsizetype comma = rest.indexOf(u',');
        // A line with too few values still yields one entry per parameter, the missing ones empty:
        // "a" for three parameters gives "a", "", "".
        values << (comma < 0 ? rest : rest.left(comma));
        rest = comma < 0 ? QString() : rest.mid(comma + 1);
    }
    return values;
}

// The set values in the order of the reply's fields, matched by name ("mac" of "code,mac").
QString asAnswer(const AtCommand &command, const QStringList &values)
{
    QStringList ordered;
    for (const ReplyField &field : command.reply) {
        const qsizetype at = command.setParams.indexOf(QLatin1String(field.name));
        // A reply field that the set line does not carry leaves an empty place, so that the values
        // after it keep their positions.
        ordered << (at >= 0 ? values.value(at) : QString());
    }
    return QStringLiteral("+ok=") + ordered.join(u',');
}

bool compared(Field field)
{
    return field != Field::Count && ModuleConfig::info(field).kind != FieldKind::Display;
}

QList<FieldReading> readFill(const AtCommand &command, const QString &answer)
{
    ScratchRecord scratch;
    ScanResults scan;
    fillFromReply(scratch.record(), scan, command.name, answer);
    // Has to come after the fill: the answer itself decides whether the static address fields take
    // part.
    const bool dhcp = scratch.record().radio(Field::rbSTADHCP) == ModuleConfig::Radio::First;
    QList<FieldReading> readings;
    for (const ReplyField &replyField : command.reply) {
        const Field field = replyField.target;
        if (!compared(field) || (dhcp && FieldRules::rule(field).staticAddressOnly))
            continue;
        readings << FieldReading { field, scratch.record().text(field) };
    }
    return readings;
}

} // namespace

QString readBackQuery(const QString &setLine)
{
    if (!setLine.contains(u'='))
        return QString();
    const QString name = CommandName(setLine);
    // Handled before the catalogue lookup, because here the query's name differs from the set
    // command's.
    if (name == WriteModuleId)
        return ReadModuleId;
    const AtCommand *command = AtCatalogue::find(name);
    if (!command || command->reply.isEmpty() || command->setParams.isEmpty())
        return QString();
    return name;
}

QStringList readBackQueries(const QStringList &setLines)
{
    QStringList queries;
    for (const QString &line : setLines) {
        const QString query = readBackQuery(line);
        if (!query.isEmpty() && !queries.contains(query))
            queries << query;
    }
    return queries;
}

QList<FieldReading> ofSetLine(const QString &setLine)
{
    const AtCommand *command = AtCatalogue::find(CommandName(setLine));
    if (!command || command->setParams.isEmpty() || !setLine.contains(u'='))
        return {};
    return readFill(*command, asAnswer(*command, setValues(*command, setLine)));
}

QList<FieldReading> ofAnswer(const QString &query, const QString &answer)
{
    const AtCommand *command = AtCatalogue::find(CommandName(query));
    if (!command)
        return {};
    return readFill(*command, answer);
}

QList<Field> fieldsOf(const QString &line)
{
    QList<Field> fields;
    if (const AtCommand *command = AtCatalogue::find(CommandName(line))) {
        for (const ReplyField &replyField : command->reply) {
            if (compared(replyField.target))
                fields << replyField.target;
        }
    }
    return fields;
}

} // namespace zel::LineReading

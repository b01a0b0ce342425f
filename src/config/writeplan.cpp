#include "writeplan.h"

#include "fieldrules.h"
#include "lastread.h"
#include "linereading.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "scratchrecord.h"

#include <QCoreApplication>

namespace zel {

namespace {

constexpr QLatin1String MacChange("AT+WSMAC");

// The UDP group choice's order, which the RS232 tabs follow too.
void sortGroups(QList<WriteGroup> &groups)
{
    std::sort(
        groups.begin(), groups.end(), [](WriteGroup a, WriteGroup b) { return int(a) < int(b); });
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
}

PlannedLine planLine(
    const QString &text, WriteGroup group, const ModuleConfig &record, const LastRead &lastRead)
{
    PlannedLine line { text, group, {}, {}, CommandName(text) == MacChange };
    for (const FieldReading &reading : LineReading::ofSetLine(text)) {
        if (record.readGap(reading.field))
            line.notRead << reading.field;
        const bool known = lastRead.wasRead(reading.field);
        const QString before = lastRead.record().text(reading.field);
        if (!known || !FieldRules::same(reading.field, before, reading.text))
            line.changes << FieldChange { reading.field, group, before, reading.text, !known };
    }
    return line;
}

// Builds the groups on a copy of the record; false with the builders' warning when one fails.
bool buildLines(const ModuleConfig &record, const SettingsAccess &settings, WritePlan &plan,
    const LastRead &lastRead)
{
    ScratchRecord copy(record);
    WriteBuilders builders(copy.record(), settings);
    QObject::connect(&builders, &WriteBuilders::warningRequested,
        [&plan](const QString &text, const QString &) { plan.buildWarning = text; });
    for (WriteGroup group : std::as_const(plan.groups)) {
        const qsizetype before = builders.WriteList().size();
        if (!builders.BuildUdpWriteList(int(group))) {
            if (plan.buildWarning.isEmpty())
                plan.buildWarning = QCoreApplication::translate(
                    "zel::WritePlanner", "The %1 group could not be built.")
                                        .arg(ConfigDiff::groupName(group));
            return false;
        }
        for (qsizetype i = before; i < builders.WriteList().size(); ++i)
            plan.lines << planLine(builders.WriteList().at(i), group, record, lastRead);
    }
    return true;
}

} // namespace

QString WritePlan::refusal() const
{
    return problems.isEmpty() ? buildWarning : WriteCheck::message(problems);
}

bool WritePlan::nothingChanges() const
{
    return std::none_of(
        lines.cbegin(), lines.cend(), [](const PlannedLine &l) { return l.changesModule(); });
}

bool WritePlan::otherModule() const
{
    return !targetMac.isEmpty() && !lastReadMac.isEmpty() && targetMac != lastReadMac;
}

QList<Field> WritePlan::notReadFields() const
{
    QList<Field> fields;
    for (const PlannedLine &line : lines) {
        for (Field field : line.notRead) {
            if (!fields.contains(field))
                fields << field;
        }
    }
    return fields;
}

QStringList WritePlan::setLines(WriteLines which) const
{
    QStringList out;
    for (const PlannedLine &line : lines) {
        if (which == WriteLines::All || line.changesModule())
            out << line.text;
    }
    return out;
}

QList<FieldChange> WritePlan::changes() const
{
    QList<FieldChange> all;
    for (const PlannedLine &line : lines)
        all << line.changes;
    return all;
}

QStringList WritePlan::changeText() const
{
    QStringList text;
    for (const FieldChange &change : changes())
        text << ConfigDiff::groupName(change.group) + u' ' + change.text();
    return text;
}

namespace WritePlanner {

WritePlan plan(const ModuleConfig &record, const LastRead &lastRead, const SettingsAccess &settings,
    QList<WriteGroup> groups, SequenceRun::Channel channel, const QString &targetMac,
    const QString &reachedAt)
{
    sortGroups(groups);
    WritePlan plan;
    plan.groups = groups;
    plan.channel = channel;
    plan.caption = caption(groups, channel);
    plan.targetMac = canonicalMac(targetMac);
    plan.lastReadMac = lastRead.mac();
    plan.problems = WriteCheck::check(record, groups);
    if (!plan.problems.isEmpty() || !buildLines(record, settings, plan, lastRead))
        return plan;
    const QString mac = plan.targetMac.isEmpty() ? plan.lastReadMac : plan.targetMac;
    plan.impact = LinkImpact::assess(plan.changes(), channel, record, mac, reachedAt);
    return plan;
}

QString caption(const QList<WriteGroup> &groups, SequenceRun::Channel channel)
{
    if (channel == SequenceRun::Channel::Udp || groups.size() != 1)
        return QCoreApplication::translate("zel::WritePlanner", "Write UDP config");
    return QCoreApplication::translate("zel::WritePlanner", "Write %1 config")
        .arg(ConfigDiff::groupName(groups.first()));
}

} // namespace WritePlanner

} // namespace zel

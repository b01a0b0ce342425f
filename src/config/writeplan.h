#pragma once

#include "configdiff.h"
#include "linkimpact.h"
#include "sequencerun.h"
#include "writecheck.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

class LastRead;
class ModuleConfig;
class SettingsAccess;

// Which lines of a planned write go out.
enum class WriteLines { All, Changed };

// What the user (or the command line) chose for a planned write.
struct WriteChoice
{
    WriteLines lines = WriteLines::All;
    // When the write cuts the link: restart the module and reach it again (LinkImpact).
    bool follow = false;
    // Read back what was written and judge it; off only where a user asked not to verify (the
    // command line's --no-verify): the verdict then has the refused lines only.
    bool readBack = true;
};

// One set line of a write with what it changes in the module, field by field (the value read
// from the module, the value to write), and the fields it would send that the last read could
// not read (and that nobody has set since).
struct PlannedLine
{
    QString text;
    WriteGroup group = WriteGroup::Sta;
    QList<FieldChange> changes;
    QList<Field> notRead;
    // A line that is sent whatever the module holds (the MAC change the user unlocked).
    bool always = false;

    bool changesModule() const { return always || !changes.isEmpty() || !notRead.isEmpty(); }
};

// A write worked out before anything is sent: the checks' problems (then nothing may be sent),
// the lines with their changes, the fields not read from this module, and whether the write cuts
// the link. The window shows it and asks; the command line prints it; both then hand it with a
// WriteChoice to the link's write.
//
//   WritePlan plan = WritePlanner::plan(record, lastRead, settings, { WriteGroup::Sta }, channel);
//   if (!plan.ok()) fail(plan.refusal());
//   const QStringList lines = plan.setLines(WriteLines::Changed);
struct WritePlan
{
    QList<WriteGroup> groups;
    SequenceRun::Channel channel = SequenceRun::Channel::Serial;
    QString caption;
    QList<FieldProblem> problems;
    // A build refused for a reason of its own (the builders' warning); empty when it passed.
    QString buildWarning;
    QList<PlannedLine> lines;
    LinkImpact impact;
    // The module the write goes to, when the link knows it, and the one read last.
    QString targetMac;
    QString lastReadMac;

    bool ok() const { return problems.isEmpty() && buildWarning.isEmpty(); }
    // Why nothing may be sent (the problems' message, or the builders' warning).
    QString refusal() const;
    bool nothingChanges() const;
    // The last read was of another module than the one written to.
    bool otherModule() const;
    QList<Field> notReadFields() const;
    QStringList setLines(WriteLines which) const;
    // The changes of every line, in order.
    QList<FieldChange> changes() const;
    // The change list as text, one line per change (for the command line).
    QStringList changeText() const;
};

namespace WritePlanner {

// Checks `groups` of `record` (WriteCheck), builds their lines as the builders do (on a copy:
// the record and its MAC lock stay as they are until the write starts) and compares each line
// with the record as last read. `targetMac` is the module the link talks to, when it knows it,
// and `reachedAt` the address a UDP link talks to.
WritePlan plan(const ModuleConfig &record, const LastRead &lastRead, const SettingsAccess &settings,
    QList<WriteGroup> groups, SequenceRun::Channel channel, const QString &targetMac = QString(),
    const QString &reachedAt = QString());

// The caption of the progress dialog for a write of `groups` over `channel`.
QString caption(const QList<WriteGroup> &groups, SequenceRun::Channel channel);

} // namespace WritePlanner

} // namespace zel

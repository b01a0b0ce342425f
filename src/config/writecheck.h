#pragma once

#include "configfield.h"
#include "writebuilders.h"

#include <QList>
#include <QString>
#include <QVector>

namespace zel {

class ModuleConfig;

// One value the module would refuse, and why.
struct FieldProblem
{
    Field field = Field::Count;
    QString reason;
    // The group that sends the field (the first one, when two do).
    WriteGroup group = WriteGroup::Sta;
    bool operator==(const FieldProblem &) const = default;
};

// The checks before a write: every value a group would send is checked against its command
// (FieldRules: addresses, masks, ports, lengths, keys for the encryption, MAC addresses, the
// selections the builders need) before a single line goes out, so that a group is never
// half-written because of a value the program could have caught. Plain functions on a record;
// the window marks and names what they return, the command line prints it.
//
//   const QList<FieldProblem> problems = WriteCheck::check(record, WriteGroup::Sta);
//   if (!problems.isEmpty()) { WriteCheck::mark(record, problems);
//   show(WriteCheck::message(problems)); }
namespace WriteCheck {

inline constexpr const char *Caption = QT_TRANSLATE_NOOP("zel::WriteCheck", "Warning");
// The caption in the window's language.
QString shownCaption();

// The fields whose values `group` sends, in the order of its lines (the MAC only while its edit
// is unlocked, the static address only without DHCP).
QVector<Field> sentFields(const ModuleConfig &record, WriteGroup group);
// Every problem of the group, in the order of its lines; empty when all would be taken.
QList<FieldProblem> check(const ModuleConfig &record, WriteGroup group);
// The groups in turn; a field two groups send (the net protocol's) is checked once.
QList<FieldProblem> check(const ModuleConfig &record, const QList<WriteGroup> &groups);
// One message naming every field with its reason.
QString message(const QList<FieldProblem> &problems);
// Gives every failing field the warning mark (the first one is marked last, so that a window
// focusing marked fields ends on it).
void mark(ModuleConfig &record, const QList<FieldProblem> &problems);

} // namespace WriteCheck

} // namespace zel

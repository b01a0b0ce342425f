#pragma once

#include "writeverdict.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zel {

class SequenceRun;

// The verification after a write: every set line of a write run is compared with the answer of
// the query that read it back in the same run, field by field, both read as the reply parser
// reads them (LineReading) and compared as the field's rule says (FieldRules::same). A refused
// or unanswered set line is reported by its fields with the module's answer, never as a
// difference; a read-back query that failed leaves its fields unverified.
//
//   run.setVerdictMaker(&Verification::judge);   // the run's result() then carries the verdict
namespace Verification {

WriteVerdict judge(const SequenceRun &run);
// The read-back queries that were answered, with their answers, in list order.
QList<QPair<QString, QString>> answeredReadBack(const SequenceRun &run);

} // namespace Verification

} // namespace zel

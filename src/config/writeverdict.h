#pragma once

#include "configfield.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

// A field the module reports otherwise than it was written.
struct FieldDifference
{
    Field field = Field::Count;
    QString written;
    QString reported;
    bool operator==(const FieldDifference &) const = default;
};

// A line the module refused or left unanswered, by the fields it carries: a set line of the
// write, or a query of its read-back (then its fields could not be verified).
struct LineFailure
{
    QString command;
    QList<Field> fields;
    // The module's answer ("+ERR=-2"); empty when it gave none.
    QString answer;
    bool operator==(const LineFailure &) const = default;
};

// The one verdict of a write: "written and verified", or each difference and each refused line
// by field. Plain data, so that the window, the command line and a batch report show the same.
struct WriteVerdict
{
    // The set lines sent, and the fields their read-back compared.
    int lines = 0;
    int checkedFields = 0;
    QList<FieldDifference> differences;
    QList<LineFailure> refused;
    QList<LineFailure> unverified;
    // The write did not reach its end (time-outs, the user); its reason.
    bool stopped = false;
    QString stopReason;
    // Over UDP: nothing came back from the module at all.
    bool moduleSilent = false;

    bool verified() const
    {
        return !stopped && !moduleSilent && differences.isEmpty() && refused.isEmpty()
            && unverified.isEmpty();
    }
    // "Written and verified: 6 lines, 14 settings" or "Not verified: 1 difference, ...".
    QString headline() const;
    // One line per difference, refusal and field left unverified, by field name.
    QStringList details() const;
    QString text() const;
};

} // namespace zel

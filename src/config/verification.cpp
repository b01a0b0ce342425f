/*
 * Judges whether a module took the settings written to it. A run's list holds the set lines first
 * and, optionally, read-back queries after them. The answers to the queries are collected first,
 * then each set line is compared field by field with what its query reported. The verdict
 * separates refused lines, differing fields and fields that could not be checked, and also says
 * whether the run was stopped early.
 */
#include "verification.h"

#include "common/fetch.h"
#include "fieldrules.h"
#include "linereading.h"
#include "modulesession.h"
#include "sequencerun.h"

#include <QHash>

namespace zel::Verification {

namespace {

bool answered(const LineOutcome &outcome)
{
    // An empty answer counts as none, so a query that never got a reply is treated like a failed
    // one.
    return !outcome.answer.isEmpty() && !outcome.refused && !outcome.failed;
}

int setLineCount(const SequenceRun &run)
{
    return run.readBackFrom() >= 0 ? run.readBackFrom() : int(run.list().size());
}

// Working state of one judgement; both hashes are keyed by the query line.
struct Judgement
{
    WriteVerdict verdict;
    QHash<QString, QList<FieldReading>> reported;
    QHash<QString, LineFailure> failedQueries;
};

void collectReadBack(const SequenceRun &run, Judgement &j)
{
    if (run.readBackFrom() < 0)
        return;
    for (int i = run.readBackFrom(); i < run.list().size(); ++i) {
        const QString query = run.list().at(i);
        const LineOutcome &outcome = run.outcome(i);
        if (answered(outcome))
            j.reported.insert(query, LineReading::ofAnswer(query, outcome.answer));
        else
            j.failedQueries.insert(query, LineFailure { query, {}, outcome.answer });
    }
}

void compareLine(const QString &line, Judgement &j)
{
    const QString query = LineReading::readBackQuery(line);
    // A line with no matching query cannot be checked and adds nothing to the verdict.
    if (query.isEmpty())
        return;
    const QList<FieldReading> expected = LineReading::ofSetLine(line);
    if (!j.reported.contains(query)) {
        // Creates the entry if the query was never part of the run, so its fields are still listed
        // as unverified.
        LineFailure &failure = j.failedQueries[query];
        failure.command = query;
        for (const FieldReading &reading : expected) {
            if (!failure.fields.contains(reading.field))
                failure.fields << reading.field;
        }
        return;
    }
    const QList<FieldReading> reported = j.reported.value(query);
    for (const FieldReading &written : expected) {
        const auto it = std::find_if(reported.cbegin(), reported.cend(),
            [&](const FieldReading &r) { return r.field == written.field; });
        // A field missing from the answer is compared as an empty text, so it shows up as a
        // difference unless the field's rules treat the two as the same.
        const QString text = it == reported.cend() ? QString() : it->text;
        // Counts comparisons: a field set by two lines counts twice, while an identical difference
        // is listed once.
        ++j.verdict.checkedFields;
        if (FieldRules::same(written.field, written.text, text))
            continue;
        const FieldDifference difference { written.field, written.text, text };
        if (!j.verdict.differences.contains(difference))
            j.verdict.differences << difference;
    }
}

} // namespace

WriteVerdict judge(const SequenceRun &run)
{
    Judgement j;
    collectReadBack(run, j);
    // Over UDP the lines go out at a pace, unanswered one by one: only the read-back judges.
    const bool linesAnswered = run.mode() == SequenceRun::Mode::Write;
    for (int i = 0; i < setLineCount(run); ++i) {
        const QString line = run.list().at(i);
        if (trimSpaces(line).isEmpty())
            continue;
        // Blank lines are not counted, but refused ones are.
        ++j.verdict.lines;
        const LineOutcome &outcome = run.outcome(i);
        if (linesAnswered && outcome.failed) {
            j.verdict.refused << LineFailure { CommandName(line), LineReading::fieldsOf(line),
                outcome.refused ? outcome.answer : QString() };
            // A failed line is not compared as well, so it is not reported a second time as a
            // difference.
            continue;
        }
        compareLine(line, j);
    }
    for (const LineFailure &failure : std::as_const(j.failedQueries)) {
        // A failed query that no compared set line needed has no fields and is left out.
        if (!failure.fields.isEmpty())
            j.verdict.unverified << failure;
    }
    // The hash yields its entries in no fixed order, so they are put back in the order of the run.
    // A query missing from the list has index -1 and comes first.
    std::sort(j.verdict.unverified.begin(), j.verdict.unverified.end(),
        [&](const LineFailure &a, const LineFailure &b) {
            return run.list().indexOf(a.command) < run.list().indexOf(b.command);
        });
    const SequenceResult result = run.result();
    j.verdict.stopped = result.outcome == SequenceResult::Outcome::Stopped;
    j.verdict.stopReason = result.reason;
    return j.verdict;
}

QList<QPair<QString, QString>> answeredReadBack(const SequenceRun &run)
{
    QList<QPair<QString, QString>> answers;
    if (run.readBackFrom() < 0)
        return answers;
    // Pairs each answered query with its raw answer in list order; queries that failed or were
    // refused are skipped.
    for (int i = run.readBackFrom(); i < run.list().size(); ++i) {
        if (answered(run.outcome(i)))
            answers << qMakePair(run.list().at(i), run.outcome(i).answer);
    }
    return answers;
}

} // namespace zel::Verification

#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

namespace zel {

// Where one module of a batch is:
//
//   [Queued] --its turn--> [Reading] link + read --> [Writing] backup, changed lines -->
//   [Verifying] read-back --> [Restarting] (asked for) found again by MAC --> [Done]
//   any step --refused, no answer, differs, deadline--> [Failed] with the reason
//   [Queued], [Reading] --cancel--> [Cancelled]
enum class BatchState { Queued, Reading, Writing, Verifying, Restarting, Done, Failed, Cancelled };

// A text of a batch twice: in English, as the report says it, and in the window's language, as
// the module list shows it. A part said by the layers below (a verdict, a refusal) comes in the
// language it was said in.
//
//   BatchText::say("zel::BatchJob", QT_TR_NOOP("no answer within %1 s"), { "60" })
struct BatchText
{
    QString english;
    QString shown;

    BatchText() = default;
    // The same in both (an address, a command, a text from below).
    BatchText(const QString &text)
        : english(text)
        , shown(text)
    { }
    // `source` marked for `context` with QT_TR_NOOP or QT_TRANSLATE_NOOP, its %1, %2 and %3
    // filled by `args`.
    static BatchText say(
        const char *context, const char *source, std::initializer_list<BatchText> args = {});
};

// One module of a batch as its report line has it.
struct BatchModule
{
    QString mac;
    QString ip;
    QString moduleId;
    BatchState state = BatchState::Queued;
    // Why it failed; for a module done, a note ("nothing to change"). In English, as the report
    // says it for scripts; `shownReason` is the same in the window's language (empty: a module
    // read from a report, shown as it says).
    QString reason;
    QString shownReason;
    // It never answered (not found, or silent on its link): reported apart from a refusal.
    bool silent = false;
    int fieldsChanged = 0;
    bool verified = false;
    qint64 elapsedMs = 0;
    // Done by an earlier batch whose report this one resumed.
    bool earlier = false;

    bool finished() const
    {
        return state == BatchState::Done || state == BatchState::Failed
            || state == BatchState::Cancelled;
    }
};

// The batch's report as CSV, one line per module, the header first:
//
//   MAC,Address,Module ID,Result,Fields changed,Verified,Time (s),Reason
//   AC:CF:23:00:00:01,198.18.1.1,LINE-1,done,4,yes,1.2,
//
// Result is one of "done", "failed", "no answer", "cancelled", "queued" (not reached). A batch
// resumed from it skips the modules whose result is "done".
namespace BatchReport {

// "queued", "reading", ..., the state's word as the report says it.
QString stateName(BatchState state);
// The Result column's word.
QString resultWord(const BatchModule &module);
// What the module list's state column shows, in the window's language: the state's word (the
// result's once it finished) and the reason.
QString shownState(const BatchModule &module);

QString toCsv(const QList<BatchModule> &modules);
// The modules of a report; nothing, with the reason, when it is not one.
std::optional<QList<BatchModule>> fromCsv(const QString &text, QString *error);
std::optional<QList<BatchModule>> load(const QString &path, QString *error);
// Written as a whole or not at all; the system's reason when it fails.
QString save(const QList<BatchModule> &modules, const QString &path);

} // namespace BatchReport

} // namespace zel

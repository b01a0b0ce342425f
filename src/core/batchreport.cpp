/*
 * Turns batch modules into report lines and words, and reads such a report back. The words of
 * StateWords serve both sides: resultWord() writes them untranslated into the CSV, where
 * fromCells() matches them again, and shownState() translates them for the module list. load() and
 * save() add the file around fromCsv() and toCsv().
 */
#include "batchreport.h"

#include "common/csvtext.h"
#include "common/wholefile.h"
#include "config/lastread.h"

#include <QCoreApplication>
#include <QFile>

namespace zel {

// Builds both texts side by side, each from its own language's arguments. At most three arguments
// are used.
BatchText BatchText::say(
    const char *context, const char *source, std::initializer_list<BatchText> args)
{
    BatchText text;
    text.english = QString::fromUtf8(source);
    text.shown = QCoreApplication::translate(context, source);
    const BatchText *arg = args.begin();
    switch (args.size()) {
    case 0:
        break;
    case 1:
        text.english = text.english.arg(arg[0].english);
        text.shown = text.shown.arg(arg[0].shown);
        break;
    case 2:
        // Filled in one call, so that a "%2" inside the first argument stays text: "%1: %2" with
        // "a%2" and "b" gives "a%2: b", where two chained calls would give "ab: b".
        text.english = text.english.arg(arg[0].english, arg[1].english);
        text.shown = text.shown.arg(arg[0].shown, arg[1].shown);
        break;
    default:
        text.english = text.english.arg(arg[0].english, arg[1].english, arg[2].english);
        text.shown = text.shown.arg(arg[0].shown, arg[1].shown, arg[2].shown);
    }
    return text;
}

namespace BatchReport {

namespace {

// Kept untranslated, since fromCsv() compares a file's first line with it whatever the window's
// language.
const QStringList &header()
{
    static const QStringList columns { QStringLiteral("MAC"), QStringLiteral("Address"),
        QStringLiteral("Module ID"), QStringLiteral("Result"), QStringLiteral("Fields changed"),
        QStringLiteral("Verified"), QStringLiteral("Time (s)"), QStringLiteral("Reason") };
    return columns;
}

// Missing cells read as empty or 0, so a short line still gives a module. shownReason stays empty,
// which makes shownState() fall back to the report's own reason.
BatchModule fromCells(const QStringList &cells)
{
    BatchModule module;
    module.mac = canonicalMac(cells.value(0));
    module.ip = cells.value(1);
    module.moduleId = cells.value(2);
    const QString result = cells.value(3).trimmed().toLower();
    // Compared without regard to case or outer blanks. An unknown word counts as Failed, so a
    // resumed batch writes that module again instead of skipping it.
    if (result == QLatin1String("done"))
        module.state = BatchState::Done;
    else if (result == QLatin1String("cancelled"))
        module.state = BatchState::Cancelled;
    else if (result == QLatin1String("queued"))
        module.state = BatchState::Queued;
    else
        module.state = BatchState::Failed;
    module.silent = result == QLatin1String("no answer");
    module.fieldsChanged = cells.value(4).toInt();
    module.verified = cells.value(5).trimmed().toLower() == QLatin1String("yes");
    module.elapsedMs = qint64(cells.value(6).toDouble() * 1000);
    module.reason = cells.value(7);
    return module;
}

// Gives the free functions below a tr() whose context matches the one StateWords is marked with.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::BatchReport)
};

// The report's words, in the order of BatchState; "no answer" last.
constexpr const char *StateWords[] = { QT_TRANSLATE_NOOP("zel::BatchReport", "queued"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "reading"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "writing"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "verifying"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "restarting"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "done"), QT_TRANSLATE_NOOP("zel::BatchReport", "failed"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "cancelled"),
    QT_TRANSLATE_NOOP("zel::BatchReport", "no answer") };
constexpr int NoAnswer = int(std::size(StateWords)) - 1;
// Nine words put "no answer" at 8, just after Cancelled at 7. A new state without a word, or one
// placed after Cancelled, stops the build; the order of the words is not checked.
static_assert(NoAnswer == int(BatchState::Cancelled) + 1);

int resultIndex(const BatchModule &module)
{
    if (module.state == BatchState::Failed && module.silent)
        return NoAnswer;
    // A module caught between reading and restarting is reported as queued, so a report saved in
    // mid-batch has it written again on resuming.
    return int(module.finished() ? module.state : BatchState::Queued);
}

} // namespace

QString stateName(BatchState state)
{
    return QString::fromLatin1(StateWords[int(state)]);
}

QString resultWord(const BatchModule &module)
{
    return QString::fromLatin1(StateWords[resultIndex(module)]);
}

QString shownState(const BatchModule &module)
{
    // A running module shows its own step, which resultIndex() would turn into "queued".
    const QString word
        = Texts::tr(StateWords[module.finished() ? resultIndex(module) : int(module.state)]);
    const QString reason = module.shownReason.isEmpty() ? module.reason : module.shownReason;
    return reason.isEmpty() ? word : word + QLatin1String(": ") + reason;
}

QString toCsv(const QList<BatchModule> &modules)
{
    QStringList lines { CsvText::row(header()) };
    for (const BatchModule &module : modules) {
        lines << CsvText::row({ module.mac, module.ip, module.moduleId, resultWord(module),
            QString::number(module.fieldsChanged),
            module.verified ? QStringLiteral("yes") : QStringLiteral("no"),
            QString::number(double(module.elapsedMs) / 1000.0, 'f', 1), module.reason });
    }
    return lines.join(u'\n') + u'\n';
}

std::optional<QList<BatchModule>> fromCsv(const QString &text, QString *error)
{
    const QList<CsvText::Line> lines = CsvText::parse(text, error);
    // Only the MAC and Result headings are compared, case included. The empty test must come
    // first, as first() needs a line.
    if (lines.isEmpty() || lines.first().cells.value(0) != header().first()
        || lines.first().cells.value(3) != header().at(3)) {
        // A reason from the parser is more exact and is kept. `error` may not be null here or in
        // load().
        if (error->isEmpty())
            *error = Texts::tr("not a batch report (its first line is not \"%1\")")
                         .arg(CsvText::row(header()));
        return std::nullopt;
    }
    QList<BatchModule> modules;
    for (const CsvText::Line &line : lines.mid(1)) {
        BatchModule module = fromCells(line.cells);
        // One bad MAC rejects the whole report, so no module is dropped unnoticed; a report with
        // just its header gives an empty list, not a failure.
        if (module.mac.isEmpty()) {
            *error = Texts::tr("line %1: \"%2\" is not a MAC address")
                         .arg(line.number)
                         .arg(line.cells.value(0));
            return std::nullopt;
        }
        modules << module;
    }
    return modules;
}

std::optional<QList<BatchModule>> load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    std::optional<QList<BatchModule>> modules = fromCsv(QString::fromUtf8(file.readAll()), error);
    if (!modules)
        error->prepend(path + QLatin1String(": "));
    return modules;
}

QString save(const QList<BatchModule> &modules, const QString &path)
{
    return WriteWholeFile(path, toCsv(modules).toUtf8());
}

} // namespace BatchReport

} // namespace zel

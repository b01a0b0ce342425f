#include "writeverdict.h"

#include "fieldrules.h"
#include "sequencerun.h"

#include <QCoreApplication>

namespace zel {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::WriteVerdict)
};

// English says "1 line" and "2 lines"; other languages choose among their own plural forms of
// each ("%n line" stands only for one).
QString count(qsizetype n, const char *one, const char *many)
{
    return Texts::tr(n == 1 ? one : many, nullptr, int(n));
}

QString fieldNames(const QList<Field> &fields)
{
    QStringList names;
    for (Field field : fields)
        names << FieldRules::name(field);
    return names.join(QStringLiteral(", "));
}

QString answerText(const LineFailure &failure)
{
    return failure.answer.isEmpty() ? Texts::tr("no answer")
                                    : Texts::tr("the module answered %1").arg(failure.answer);
}

} // namespace

QString WriteVerdict::headline() const
{
    if (verified())
        return Texts::tr("Written and verified: %1, %2")
            .arg(count(lines, QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n line"),
                     QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n lines")),
                count(checkedFields, QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n setting"),
                    QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n settings")));
    if (moduleSilent)
        return Texts::tr("Not verified: the module did not answer");
    QStringList parts;
    if (!differences.isEmpty())
        parts << count(differences.size(),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n difference"),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n differences"));
    if (!refused.isEmpty())
        parts << count(refused.size(),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n line not taken"),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n lines not taken"));
    if (!unverified.isEmpty())
        parts << count(unverified.size(),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n query unanswered"),
            QT_TRANSLATE_N_NOOP("zel::WriteVerdict", "%n queries unanswered"));
    if (stopped)
        parts << (stopReason.isEmpty() ? Texts::tr("stopped")
                                       : SequenceRun::shownReason(stopReason));
    return Texts::tr("Not verified: %1").arg(parts.join(QStringLiteral(", ")));
}

QStringList WriteVerdict::details() const
{
    QStringList out;
    for (const FieldDifference &d : differences) {
        const QString name = FieldRules::name(d.field);
        if (FieldRules::isSecret(d.field))
            out << Texts::tr("%1: the module reports another value than written").arg(name);
        else
            out << Texts::tr("%1: written \"%2\", the module reports \"%3\"")
                       .arg(name, d.written, d.reported);
    }
    for (const LineFailure &f : refused) {
        const QString what = f.answer.isEmpty() ? Texts::tr("not answered")
                                                : Texts::tr("refused, %1").arg(answerText(f));
        out << QStringLiteral("%1 (%2): %3").arg(fieldNames(f.fields), f.command, what);
    }
    for (const LineFailure &f : unverified)
        out << Texts::tr("%1: not read back (%2: %3)")
                   .arg(fieldNames(f.fields), f.command, answerText(f));
    return out;
}

QString WriteVerdict::text() const
{
    QStringList all { headline() };
    all << details();
    return all.join(u'\n');
}

} // namespace zel

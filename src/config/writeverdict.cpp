#include "writeverdict.h"

#include "fieldrules.h"

namespace zel {

namespace {

QString count(qsizetype n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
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
    return failure.answer.isEmpty() ? QStringLiteral("no answer")
                                    : QStringLiteral("the module answered ") + failure.answer;
}

} // namespace

QString WriteVerdict::headline() const
{
    if (verified())
        return QStringLiteral("Written and verified: %1, %2")
            .arg(count(lines, "line", "lines"), count(checkedFields, "setting", "settings"));
    if (moduleSilent)
        return QStringLiteral("Not verified: the module did not answer");
    QStringList parts;
    if (!differences.isEmpty())
        parts << count(differences.size(), "difference", "differences");
    if (!refused.isEmpty())
        parts << count(refused.size(), "line not taken", "lines not taken");
    if (!unverified.isEmpty())
        parts << count(unverified.size(), "query unanswered", "queries unanswered");
    if (stopped)
        parts << (stopReason.isEmpty() ? QStringLiteral("stopped") : stopReason);
    return QStringLiteral("Not verified: ") + parts.join(QStringLiteral(", "));
}

QStringList WriteVerdict::details() const
{
    QStringList out;
    for (const FieldDifference &d : differences) {
        const QString name = FieldRules::name(d.field);
        if (FieldRules::isSecret(d.field))
            out << name + QStringLiteral(": the module reports another value than written");
        else
            out << QStringLiteral("%1: written \"%2\", the module reports \"%3\"")
                       .arg(name, d.written, d.reported);
    }
    for (const LineFailure &f : refused) {
        const QString what = f.answer.isEmpty() ? QStringLiteral("not answered")
                                                : QStringLiteral("refused, ") + answerText(f);
        out << QStringLiteral("%1 (%2): %3").arg(fieldNames(f.fields), f.command, what);
    }
    for (const LineFailure &f : unverified)
        out << QStringLiteral("%1: not read back (%2: %3)")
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

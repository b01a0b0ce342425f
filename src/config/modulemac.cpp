#include "modulemac.h"

#include <QRegularExpression>

namespace zel::ModuleMac {

QString normalised(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("^[0-9A-Fa-f]{2}([:-]?[0-9A-Fa-f]{2}){5}$"));
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return QString();
    QString digits = trimmed.toUpper();
    digits.remove(QLatin1Char(':'));
    digits.remove(QLatin1Char('-'));
    return digits;
}

bool same(const QString &a, const QString &b)
{
    const QString first = normalised(a);
    return !first.isEmpty() && first == normalised(b);
}

} // namespace zel::ModuleMac

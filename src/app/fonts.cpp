#include "fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace zel {

QStringList fontFamiliesFor(const QString &designFamily)
{
    const QString family = designFamily.toLower();
    if (family == u"consolas" || family == u"courier new")
        return { designFamily, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
            QStringLiteral("Noto Mono"), QStringLiteral("monospace") };
    return { designFamily, QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
        QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("sans-serif") };
}

QString installedFamilyFor(const QString &designFamily)
{
    // Each font asked for with a list of families that are not installed makes the font
    // database look for every missing one again; deciding once is measurably faster.
    static QHash<QString, QString> chosen;
    const auto known = chosen.constFind(designFamily);
    if (known != chosen.cend())
        return *known;
    // One look at the installed families: asking hasFamily() about each candidate makes the
    // database resolve every missing name as an alias, which costs far more than the list.
    static const QStringList families = QFontDatabase::families();
    QString installed;
    for (const QString &family : fontFamiliesFor(designFamily)) {
        if (families.contains(family, Qt::CaseInsensitive)) {
            installed = family;
            break;
        }
    }
    chosen.insert(designFamily, installed);
    return installed;
}

QFont designFont(const QString &designFamily, int pixelSize)
{
    QFont font;
    const QString installed = installedFamilyFor(designFamily);
    if (installed.isEmpty())
        font.setFamilies(fontFamiliesFor(designFamily));
    else
        font.setFamily(installed);
    font.setPixelSize(pixelSize);
    font.setStyleHint(designFamily.contains(u"Cour", Qt::CaseInsensitive)
                || designFamily.contains(u"Consolas", Qt::CaseInsensitive)
            ? QFont::Monospace
            : QFont::SansSerif);
    return font;
}

QFont baseFont()
{
    return designFont(QStringLiteral("Tahoma"), 11);
}

} // namespace zel

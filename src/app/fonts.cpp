#include "fonts.h"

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

QFont designFont(const QString &designFamily, int pixelSize)
{
    QFont font;
    font.setFamilies(fontFamiliesFor(designFamily));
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

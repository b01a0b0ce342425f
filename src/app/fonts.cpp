#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace zel {

namespace {

bool isFixedPitchDesign(const QString &designFamily)
{
    return designFamily.contains(u"Cour", Qt::CaseInsensitive)
        || designFamily.contains(u"Consolas", Qt::CaseInsensitive);
}


} // namespace

QFont designFont(const QString &designFamily, int pixelSize)
{
    const bool fixedPitch = isFixedPitchDesign(designFamily);
#ifdef Q_OS_WIN
    QFont font(designFamily);
#else
    // Asking the font database whether a Windows family happens to be installed here costs a
    // listing of every font and an alias search for each missing name, about a sixth of the
    // start-up; the desktop's own families are known at once and suit its other programs.
    QFont font = fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                            : QGuiApplication::font();
    font.setBold(false);
    font.setItalic(false);
#endif
    font.setPixelSize(pixelSize);
    font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    return font;
}

QStringList designFamilies(const QString &designFamily)
{
    return designFont(designFamily, 11).families();
}

QFont baseFont()
{
    return designFont(QStringLiteral("Tahoma"), 11);
}

} // namespace zel

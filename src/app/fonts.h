#pragma once

#include <QFont>
#include <QStringList>

namespace zel {

// The fonts the program was designed with are Windows fonts; elsewhere each is replaced by the
// closest font that is commonly installed, in order of preference.
QStringList fontFamiliesFor(const QString &designFamily);

// The first of those families that is installed here, or an empty text when none is (the
// font's style hint then decides).
QString installedFamilyFor(const QString &designFamily);

// A font of a design family at a pixel size (the window does not scale with the system's font
// size, as the layout depends on these metrics).
QFont designFont(const QString &designFamily, int pixelSize);

// The window's base font: "Tahoma" 11 px.
QFont baseFont();

} // namespace zel

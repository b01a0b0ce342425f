#pragma once

#include <QFont>
#include <QStringList>

namespace zel {

// A font of a design family at a pixel size (the window does not scale with the system's font
// size, as the layout depends on these metrics). The design families ("Tahoma", "Courier New",
// "Consolas") are Windows fonts: on Windows the font is that family; elsewhere the desktop's
// own sans-serif or fixed-pitch family takes its place.
QFont designFont(const QString &designFamily, int pixelSize);

// The families a text format names for a design family (for rich text, which takes families
// rather than a font).
QStringList designFamilies(const QString &designFamily);

// The window's base font: "Tahoma" 11 px.
QFont baseFont();

} // namespace zel

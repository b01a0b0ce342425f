#pragma once

#include <QColor>
#include <QPalette>

namespace zel {

// Palettes a user's desktop may bring, for looking at the window under them (the screenshots
// tool) and for checking that everything the window paints stays legible there.
enum class DesktopPalette { Default, Dark, HighContrast };

QPalette desktopPalette(DesktopPalette kind);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1 .. 21), as
// accessibility guidelines measure them.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// Whether the palette draws light text on dark backgrounds.
bool isDarkPalette(const QPalette &palette);

// `colour` mixed into `base` by `amount` (0 keeps base, 1 gives colour).
QColor blend(const QColor &base, const QColor &colour, double amount);

// The least contrast kept between a text of our own colour and what it is drawn on. On a
// light background the guidelines' floor for large text, which the saturated status colours
// of the light look (red on white: 4.0) pass as they are; on a dark one, where those colours
// lose more of their weight, the floor for body text.
constexpr double LightContrast = 3.0;
constexpr double DarkContrast = 4.5;
double legibleContrast(const QColor &background);

// `colour`, made lighter or darker in its own hue just as far as it takes to reach `ratio`
// (by default the floor above) against `background`; unchanged where it already reads.
QColor legibleOn(const QColor &colour, const QColor &background, double ratio = 0);

// A background tint chosen for a light palette (a pastel, say): as it is on a light palette,
// and on a dark one a dark shade of the same hue close to the palette's window colour.
QColor tintFor(const QPalette &palette, const QColor &lightTint);

} // namespace zel

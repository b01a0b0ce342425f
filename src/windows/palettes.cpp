/*
 * Builds fixed dark and high-contrast palettes and does the colour arithmetic that keeps text and
 * tints readable on whatever palette is in force. The judgements rest on relative luminance:
 * contrast is a ratio of two luminances, and a palette counts as dark when its window is less
 * luminous than its text. A text colour that contrasts too little is moved towards white or black,
 * and on a dark palette a tint is mixed into the window colour. No function keeps state between
 * calls.
 */
#include "palettes.h"

#include <QApplication>
#include <QStyle>
#include <cmath>

namespace zel {

namespace {

void setAll(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(QPalette::All, role, colour);
}

// A dark desktop theme: light grey text on charcoal, as Fusion's dark variants draw it.
QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    QPalette p(QColor(220, 220, 220), window, QColor(80, 80, 80), QColor(30, 30, 30),
        QColor(66, 66, 66), QColor(220, 220, 220), Qt::white, QColor(36, 36, 36), window);
    setAll(p, QPalette::Button, window);
    setAll(p, QPalette::ButtonText, QColor(220, 220, 220));
    setAll(p, QPalette::AlternateBase, QColor(45, 45, 45));
    setAll(p, QPalette::ToolTipBase, QColor(25, 25, 25));
    setAll(p, QPalette::ToolTipText, QColor(220, 220, 220));
    setAll(p, QPalette::PlaceholderText, QColor(140, 140, 140));
    setAll(p, QPalette::Highlight, QColor(42, 130, 218));
    setAll(p, QPalette::HighlightedText, Qt::white);
    setAll(p, QPalette::Link, QColor(100, 170, 255));
    setAll(p, QPalette::LinkVisited, QColor(180, 140, 255));
    // Has to follow the setAll() calls, which write the disabled group too and would undo it. Grey
    // 135 on the window's 53 contrasts at about 3.4 to 1, against about 8.9 for the normal 220.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(135, 135, 135));
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

// A high-contrast theme: white on black, yellow links, cyan selection.
QPalette highContrastPalette()
{
    QPalette p(Qt::white, Qt::black, QColor(160, 160, 160), QColor(100, 100, 100),
        QColor(128, 128, 128), Qt::white, Qt::white, Qt::black, Qt::black);
    setAll(p, QPalette::Button, Qt::black);
    setAll(p, QPalette::ButtonText, Qt::white);
    setAll(p, QPalette::AlternateBase, QColor(20, 20, 20));
    setAll(p, QPalette::ToolTipBase, Qt::black);
    setAll(p, QPalette::ToolTipText, Qt::yellow);
    setAll(p, QPalette::PlaceholderText, QColor(190, 190, 190));
    setAll(p, QPalette::Highlight, QColor(26, 235, 255));
    setAll(p, QPalette::HighlightedText, Qt::black);
    setAll(p, QPalette::Link, Qt::yellow);
    setAll(p, QPalette::LinkVisited, QColor(255, 200, 80));
    // Disabled text differs by hue instead of fading: this green still contrasts at about 14 to 1
    // on black.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(63, 242, 63));
    return p;
}

// Turns a gamma-encoded sRGB channel (0 .. 1) into linear light, since the luminance weights hold
// only for linear values: 0.5 becomes about 0.21.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QPalette desktopPalette(DesktopPalette kind)
{
    switch (kind) {
    case DesktopPalette::Dark:
        return darkPalette();
    case DesktopPalette::HighContrast:
        return highContrastPalette();
    case DesktopPalette::Default:
        break;
    }
    // The style's own palette, not the one set on the application, so a palette applied earlier
    // does not show through.
    return QApplication::style()->standardPalette();
}

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette &palette)
{
    // Equal luminances count as light.
    return relativeLuminance(palette.color(QPalette::Window))
        < relativeLuminance(palette.color(QPalette::WindowText));
}

QColor blend(const QColor &base, const QColor &colour, double amount)
{
    const QColor a = base.toRgb();
    const QColor b = colour.toRgb();
    const auto mix = [amount](float x, float y) {
        return x + (y - x) * float(amount);
    };
    // Alpha is not mixed: the result is opaque, and legibleOn() puts its colour's alpha back
    // afterwards.
    return QColor::fromRgbF(
        mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

namespace {
// Where white and black give the same contrast.
constexpr double MidLuminance = 0.18;
} // namespace

double legibleContrast(const QColor &background)
{
    return relativeLuminance(background) < MidLuminance ? DarkContrast : LightContrast;
}

QColor legibleOn(const QColor &colour, const QColor &background, double ratio)
{
    if (ratio <= 0)
        ratio = legibleContrast(background);
    if (!colour.isValid() || contrastRatio(colour, background) >= ratio)
        return colour;
    // Towards white on a dark background, towards black on a light one.
    const bool lighten = relativeLuminance(background) < MidLuminance;
    // This end suffices for the default ratios: at luminance 0.18 white gives 1.05 / 0.23, about
    // 4.57, and black 0.23 / 0.05 = 4.6. A higher ratio can be out of reach on a middling
    // background; `high` then stays 1 and the result is plain white or black.
    const QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
    double low = 0;
    double high = 1;
    // Bisects to 1/4096 of the way. `low` fails the ratio throughout, while `high` meets it or is
    // still 1, which is why `high` is the one used.
    for (int step = 0; step < 12; ++step) {
        const double mid = (low + high) / 2;
        if (contrastRatio(blend(colour, end, mid), background) >= ratio)
            high = mid;
        else
            low = mid;
    }
    QColor out = blend(colour, end, high);
    out.setAlpha(colour.alpha());
    return out;
}

QColor tintFor(const QPalette &palette, const QColor &lightTint)
{
    if (!lightTint.isValid() || !isDarkPalette(palette))
        return lightTint;
    const QColor hsl = lightTint.toHsl();
    // A grey has hue -1, which fromHslF() would refuse; with its saturation of 0, hue 0 serves as
    // well. Pink (255, 200, 200) becomes pure red here, and on a window of 53 ends near (85, 45,
    // 45).
    const QColor hue = QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), 0.5f);
    return blend(palette.color(QPalette::Window), hue, 0.16);
}

} // namespace zel

#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace zel {

// Colours a widget paints of its own (a status in red, a link in blue, a warning's light red,
// a group's pastel), given as the default light palette shows them. On any other palette they
// are derived from the palette around the widget, and derived again whenever that palette
// changes, so that a dark or high-contrast desktop keeps them legible.

// The widget's text (WindowText and Text) in `colour`, made as much lighter or darker as it
// must be to read on what the widget is drawn on, enabled or not. An invalid colour gives the
// text back to the palette.
void setTextColour(QWidget *widget, const QColor &colour);

// The widget's background `role` in `lightTint` on a light palette and in a dark shade of its
// hue on a dark one. An invalid tint gives the role back to the palette around the widget.
void setTint(QWidget *widget, QPalette::ColorRole role, const QColor &lightTint);

// The colour the widget is drawn on: its own background where it fills it, else that of the
// nearest parent that does, else the window's.
QColor drawnBackground(const QWidget *widget);

} // namespace zel

#pragma once

class QBoxLayout;
class QLabel;
class QWidget;

namespace zel {

// Moves a control that two tabs share into `slot` of the tab being shown: it is shown there,
// `label` (when given) names it, and its inputs take their turn in the tab order just before
// `nextInFocus`. Placing it where it already is changes nothing but the order.
void placeShared(QWidget *widget, QBoxLayout *slot, QLabel *label, QWidget *nextInFocus);

} // namespace zel

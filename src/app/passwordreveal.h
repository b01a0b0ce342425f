#pragma once

class QAction;
class QLineEdit;

namespace zel {

// Masks a password edit and gives it an eye button at its end that shows the text while it is
// pressed in (checked), so a secret is not on screen unless the user asks for it.
QAction *addPasswordReveal(QLineEdit *edit);

} // namespace zel

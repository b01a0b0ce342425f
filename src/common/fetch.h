#pragma once

#include <QString>

namespace zel {

// Removes and returns the text before the first `delimiter`; `text` keeps what follows it.
// Without the delimiter the whole text is returned and `text` becomes empty. Both parts are
// stripped of leading and trailing spaces (only U+0020: tabs, CR and LF stay).
QString Fetch(QString &text, QStringView delimiter);

// Strips leading and trailing U+0020 only.
QString trimSpaces(QStringView text);

} // namespace zel

#pragma once

#include <QDate>
#include <QString>

namespace zel {

// The file name the save dialog proposes for a profile: the module's ID, its STA MAC address and
// the day, so that the profiles of a bench of modules tell themselves apart in a folder
// ("Bench-7_ACCF23112233_2025-01-04.ini"). The ID is the module's text: whatever it holds, the
// name stays one plain file name in the folder chosen (no separators, no "..", nothing a file
// system refuses).
namespace ProfileName {

// The longest a part taken from the module may grow.
inline constexpr int MaxPartLength = 40;

QString proposed(const QString &moduleId, const QString &mac, const QDate &day);
// Letters, digits, "-", "_" and inner "." kept; every other run of characters one "_"; no
// "_" or "." at either end; at most MaxPartLength characters.
QString safe(const QString &text);

} // namespace ProfileName

} // namespace zel

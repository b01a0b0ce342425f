#pragma once

#include <QString>

namespace zel {

// The order a person expects of names with numbers in them: "MODSIM-2" before "MODSIM-10",
// "lamp 9" before "lamp 10". Runs of digits compare as numbers (leading zeros aside), the text
// between them as compareModuleTexts does; names that still tie fall back to that comparison of
// the whole, then to their characters, so that two different names never compare equal.
// Negative, 0 or positive, as a comparison.
int compareNatural(const QString &a, const QString &b);

} // namespace zel

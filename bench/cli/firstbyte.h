#pragma once

#include <QString>

namespace zel::bench {

// Alternately starts zelwifi-cli and the bare writer on a pseudo-terminal of this process, `runs`
// times each, and prints the medians from the process start to the first byte on the line.
int firstByte(int runs, const QString &binDir);

} // namespace zel::bench

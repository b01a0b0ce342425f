#pragma once

#include "modulesimulator.h"

#include <optional>

namespace zel {

// The serial settings a host set on the pseudo-terminal whose slave `fd` is, as far as the
// terminal keeps them: the speed, the stop bits and the flow control; the data bits and the
// parity stay empty (unknown). Nothing when they cannot be read.
std::optional<UartLine> readPtyLine(int fd);

} // namespace zel

#pragma once

#include "modulesimulator.h"

#include <optional>

namespace zel {

// The serial settings a host set on the pseudo-terminal whose slave `fd` is (the speed, data
// bits, stop bits, parity and flow control its port would put on a real line); nothing when
// they cannot be read or have no form a module's UART takes (mark or space parity).
std::optional<UartLine> readPtyLine(int fd);

} // namespace zel

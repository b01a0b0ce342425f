#pragma once

namespace zel {

// The baud rate a host has set on a terminal (any rate, also one without a B-constant, as
// QSerialPort sets 380400 or 1800 through termios2); 0 when it cannot be read.
int terminalLineRate(int fd);

} // namespace zel

#include "ptyline.h"

// The kernel's own structure: it holds the speed as a number, custom rates (380400) included,
// which <termios.h> cannot give. The two headers do not go together, so this file has only it.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace zel {

std::optional<UartLine> readPtyLine(int fd)
{
    struct termios2 mode
    {
    };
    if (::ioctl(fd, TCGETS2, &mode) != 0)
        return std::nullopt;
    // A pseudo-terminal keeps no character size or parity (the kernel sets 8 bits without
    // parity on every change), so those stay unknown; the speed, the stop bits and the
    // handshake it keeps.
    UartLine line;
    line.baud = QString::number(mode.c_ospeed);
    line.stopBits = (mode.c_cflag & CSTOPB) != 0 ? QStringLiteral("2") : QStringLiteral("1");
    line.flowControl = (mode.c_cflag & CRTSCTS) != 0 ? QStringLiteral("FC") : QStringLiteral("NFC");
    return line;
}

} // namespace zel

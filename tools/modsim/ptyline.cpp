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
    if ((mode.c_cflag & CMSPAR) != 0)
        return std::nullopt;
    UartLine line;
    line.baud = QString::number(mode.c_ospeed);
    switch (mode.c_cflag & CSIZE) {
    case CS5:
        line.dataBits = QStringLiteral("5");
        break;
    case CS6:
        line.dataBits = QStringLiteral("6");
        break;
    case CS7:
        line.dataBits = QStringLiteral("7");
        break;
    default:
        line.dataBits = QStringLiteral("8");
        break;
    }
    line.stopBits = (mode.c_cflag & CSTOPB) != 0 ? QStringLiteral("2") : QStringLiteral("1");
    if ((mode.c_cflag & PARENB) == 0)
        line.parity = QStringLiteral("NONE");
    else
        line.parity = (mode.c_cflag & PARODD) != 0 ? QStringLiteral("ODD") : QStringLiteral("EVEN");
    line.flowControl = (mode.c_cflag & CRTSCTS) != 0 ? QStringLiteral("FC") : QStringLiteral("NFC");
    return line;
}

} // namespace zel

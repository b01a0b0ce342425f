// termios2 lives in the kernel's headers, which clash with <termios.h>: this file includes
// only them.
#include "linerate.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace zel {

int terminalLineRate(int fd)
{
    struct termios2 mode
    {
    };
    if (::ioctl(fd, TCGETS2, &mode) != 0)
        return 0;
    return int(mode.c_ospeed);
}

} // namespace zel

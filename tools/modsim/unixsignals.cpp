/*
 * Carries signals out of handler context into the event loop. The handler sees only globals, so it
 * writes to g_pair[0]; the notifier on g_pair[1] then runs readSignals. Setup creates the pair
 * before the handlers, and teardown reverses that order.
 */
#include "unixsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zel {

namespace {

int g_pair[2] = { -1, -1 };

extern "C" void forwardSignal(int number)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t n = ::write(g_pair[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

UnixSignals::UnixSignals(QObject *parent)
    : QObject(parent)
{ }

UnixSignals::~UnixSignals()
{
    struct sigaction restore
    {
    };
    // Default actions return first, since a handler still installed would write to a closed
    // descriptor.
    restore.sa_handler = SIG_DFL;
    for (int number : { SIGINT, SIGTERM, SIGUSR1 })
        ::sigaction(number, &restore, nullptr);
    m_notifier.reset();
    for (int &fd : g_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool UnixSignals::install()
{
    // Non-blocking at both ends: a full buffer cannot stall the handler, and readSignals' loop
    // ends once drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(g_pair[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UnixSignals::readSignals);
    struct sigaction action
    {
    };
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : { SIGINT, SIGTERM, SIGUSR1 }) {
        if (::sigaction(number, &action, nullptr) != 0)
            return false;
    }
    return true;
}

void UnixSignals::readSignals()
{
    char numbers[16];
    ssize_t n = 0;
    while ((n = ::read(g_pair[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            // Two queued SIGUSR1 bytes emit reloadRequested twice.
            if (numbers[i] == SIGUSR1)
                emit reloadRequested();
            else
                emit terminationRequested();
        }
    }
}

} // namespace zel

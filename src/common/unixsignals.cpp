/*
 * Carries signals from handler context to the event loop through a non-blocking socket pair kept
 * in process-wide state, since a handler has no object to work on. install() claims the pair, sets
 * the handlers and then attaches a notifier; each handler run writes one byte, and readSignals()
 * emits the bytes on the loop. Teardown goes handlers first, then notifier, then descriptors, so
 * nothing uses a closed descriptor.
 */
#include "unixsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zel {

namespace {

// [0] is written by the handlers, [1] read on the event loop.
int g_pair[2] = { -1, -1 };

extern "C" void forwardSignal(int number)
{
    // A full socket buffer drops the byte: the signals already waiting there are enough.
    const int savedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
    // The interrupted code may be about to test errno, which write() can change.
    errno = savedErrno;
}

void closePair()
{
    for (int &fd : g_pair) {
        if (fd >= 0)
            ::close(fd);
        // -1 marks the pair as free, so that install() can claim it again.
        fd = -1;
    }
}

} // namespace

UnixSignals::UnixSignals(QObject *parent)
    : QObject(parent)
{ }

UnixSignals::~UnixSignals()
{
    if (!m_notifier)
        return; // never installed: the handlers and the socket pair are not ours
    restoreDefaults();
    m_notifier.reset();
    closePair();
}

bool UnixSignals::install(const QList<int> &numbers)
{
    if (g_pair[0] >= 0)
        return false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return false;
    struct sigaction action
    {
    };
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : numbers) {
        if (::sigaction(number, &action, nullptr) != 0) {
            // Resets just the numbers recorded so far: a failure at the third signal undoes the
            // first two.
            restoreDefaults();
            closePair();
            return false;
        }
        m_numbers.append(number);
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pair[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UnixSignals::readSignals);
    return true;
}

void UnixSignals::restoreDefaults()
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : std::as_const(m_numbers))
        ::sigaction(number, &action, nullptr);
    m_numbers.clear();
}

void UnixSignals::readSignals()
{
    char numbers[16];
    ssize_t count = 0;
    // Ends when the drained non-blocking socket returns -1; a blocking one would hang the event
    // loop here.
    while ((count = ::read(g_pair[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
    }
}

} // namespace zel

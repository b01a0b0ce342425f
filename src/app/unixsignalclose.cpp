#include "unixsignalclose.h"

#include "common/closequerychain.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zel {

namespace {

constexpr int HandledSignals[] = { SIGTERM, SIGINT, SIGHUP };

// [0] is written by the handlers, [1] read on the event loop.
int g_pair[2] = { -1, -1 };

extern "C" void forwardSignal(int number)
{
    // Only async-signal-safe calls here; a full socket buffer drops the byte, which is fine:
    // one byte is enough to start the close.
    const int savedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
    errno = savedErrno;
}

void restoreDefaults()
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : HandledSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace

UnixSignalClose::UnixSignalClose(QObject *parent)
    : QObject(parent)
{ }

UnixSignalClose::~UnixSignalClose()
{
    if (!m_notifier)
        return; // never installed: the handlers and the socket pair are not ours
    restoreDefaults();
    m_notifier.reset();
    for (int &fd : g_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool UnixSignalClose::install()
{
    if (g_pair[0] >= 0)
        return false; // another instance owns the handlers
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(g_pair[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UnixSignalClose::readSignals);
    struct sigaction action
    {
    };
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : HandledSignals) {
        if (::sigaction(number, &action, nullptr) != 0) {
            restoreDefaults();
            return false;
        }
    }
    return true;
}

void UnixSignalClose::watch(QWidget *window, CloseQueryChain &chain)
{
    m_window = window;
    // Runs only when every earlier query allowed the close.
    chain.append([self = QPointer<UnixSignalClose>(this)] {
        if (self)
            self->closeAccepted();
        return true;
    });
}

void UnixSignalClose::readSignals()
{
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(g_pair[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            ++m_received;
            beginClose(numbers[i]);
        }
    }
}

void UnixSignalClose::beginClose(int signalNumber)
{
    if (m_closing)
        return; // the close under way finishes on its own
    m_closing = true;
    emit closeStarted(signalNumber);
    if (!m_window) {
        QCoreApplication::exit(0);
        return;
    }
    // A refused close (the module is first taken out of AT mode) is asked again by the window
    // itself about a second later; closeAccepted() then ends the program.
    m_window->close();
}

void UnixSignalClose::closeAccepted()
{
    if (!m_closing)
        return; // a close by the user: the program ends as it always does
    // Also when the window was never shown (a signal during start-up) or other windows are
    // open: the close the signal asked for ends the program. Queued, so that the close
    // finishes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace zel

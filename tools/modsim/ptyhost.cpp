/*
 * Carries bytes between the event loop and a pseudo-terminal of which both ends are held open.
 * After open() succeeds, the read notifier calls readAvailable(), which hands the host's bytes on
 * through received(). In the other direction write() appends to m_pending and writePending()
 * empties it as far as the terminal accepts, leaving the rest to the write notifier. close() takes
 * all of this down and also cleans up when open() fails halfway.
 */
#include "ptyhost.h"

#include "ptyline.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace zel {

namespace {

// Reads errno, so it has to be called before anything else that may change it, close() included.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(
        QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// O_NONBLOCK is what ends the loops in readAvailable() and writePending() with EAGAIN instead of
// blocking the event loop. Both flag words are read first so that the bits already set survive.
bool setFlags(int fd)
{
    const int status = ::fcntl(fd, F_GETFL);
    const int descriptor = ::fcntl(fd, F_GETFD);
    return status >= 0 && descriptor >= 0 && ::fcntl(fd, F_SETFL, status | O_NONBLOCK) == 0
        && ::fcntl(fd, F_SETFD, descriptor | FD_CLOEXEC) == 0;
}

// No echo, no line editing, no character translation: the host sees exactly the module's bytes.
bool makeRaw(int fd)
{
    termios mode {};
    if (::tcgetattr(fd, &mode) != 0)
        return false;
    ::cfmakeraw(&mode);
    return ::tcsetattr(fd, TCSANOW, &mode) == 0;
}

} // namespace

PtyHost::PtyHost(QObject *parent)
    : QObject(parent)
{ }

PtyHost::~PtyHost()
{
    close();
}

bool PtyHost::open(QString *error)
{
    // Opening again starts afresh: the old descriptors would leak if they were overwritten.
    close();
    if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) {
        *error = systemError("openpty");
        m_master = m_slave = -1;
        return false;
    }
    char name[128] = {};
    if (!makeRaw(m_slave) || ::ptsname_r(m_master, name, sizeof name) != 0 || !setFlags(m_master)
        || ::fcntl(m_slave, F_SETFD, FD_CLOEXEC) != 0) {
        *error = systemError("preparing the pseudo-terminal");
        close();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PtyHost::readAvailable);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    // A terminal with free space is writable all the time, so this notifier stays off until
    // writePending() meets a full buffer; otherwise it would fire without end.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &PtyHost::writePending);
    return true;
}

void PtyHost::close()
{
    // The notifiers go first, since they must not watch a descriptor that is already closed.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_pending.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void PtyHost::write(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    // The front of the data is kept and the excess cut off: with 65000 bytes pending, 536 of a
    // 1000-byte write still fit.
    const qsizetype room = MaxPending - m_pending.size();
    m_pending += bytes.left(qMax<qsizetype>(room, 0));
    writePending();
}

std::optional<UartLine> PtyHost::lineSettings() const
{
    return m_slave >= 0 ? readPtyLine(m_slave) : std::nullopt;
}

void PtyHost::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, qsizetype(n)));
            // A receiver may have called close(), and then m_master is -1.
            if (!isOpen())
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // Cannot happen while this side holds the slave open; do not spin on it if it does.
        m_readNotifier->setEnabled(false);
        return;
    }
}

void PtyHost::writePending()
{
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            m_pending.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            // The terminal's buffer is full: go on when the host has read some of it.
            m_writeNotifier->setEnabled(true);
            return;
        }
        // Any other failure gives up what is pending, which also ends the loop.
        m_pending.clear();
    }
    m_writeNotifier->setEnabled(false);
}

} // namespace zel

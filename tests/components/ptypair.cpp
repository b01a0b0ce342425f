/*
 * Plays the device end of a serial line through a pseudo-terminal. Both transfer directions loop
 * in short poll steps and process Qt events in between, until the work is done, the master is
 * closed or the deadline passes.
 */
#include "ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace zel::test {

namespace {

constexpr int PollStepMs = 5;

void keepEventsFlowing()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

PtyPair::PtyPair()
{
    char name[256] = {};
    termios raw {};
    // Raw mode turns off echo and line editing, so bytes such as CR cross the pair unchanged.
    cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // The test's own slave descriptor keeps the pair alive while the port is closed and reopened.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QFile::decodeName(name);
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyPair::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    // The -1 makes a second call harmless, as when the destructor follows a simulated unplug, and
    // ends the loops in write() and readUntil().
    m_master = -1;
}

bool PtyPair::write(const QByteArray &bytes)
{
    const QDeadlineTimer deadline(10000);
    qsizetype done = 0;
    while (done < bytes.size() && m_master >= 0 && !deadline.hasExpired()) {
        // The master is non-blocking, so a write may take only part of the bytes or none; the loop
        // goes on from `done` after waiting up to 5 ms for room.
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        pollfd p { m_master, POLLOUT, 0 };
        ::poll(&p, 1, PollStepMs);
        keepEventsFlowing();
    }
    return done == bytes.size();
}

QByteArray PtyPair::readUntil(const std::function<bool(const QByteArray &)> &done, Millis timeout)
{
    QByteArray got;
    const QDeadlineTimer deadline(timeout);
    while (m_master >= 0 && !done(got) && !deadline.hasExpired()) {
        keepEventsFlowing();
        pollfd p { m_master, POLLIN, 0 };
        if (::poll(&p, 1, PollStepMs) <= 0)
            continue;
        // poll() returns at once on a hang-up, so without this sleep the loop would spin until the
        // port side reopens.
        if (!(p.revents & POLLIN)) { // hung up: nothing to read until the port side reopens
            ::usleep(PollStepMs * 1000);
            continue;
        }
        char chunk[4096];
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0)
            got.append(chunk, n);
    }
    return got;
}

QByteArray PtyPair::readBytes(qsizetype count, Millis timeout)
{
    return readUntil([count](const QByteArray &got) { return got.size() >= count; }, timeout);
}

} // namespace zel::test

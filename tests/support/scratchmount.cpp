/*
 * Mounts a tmpfs that only the calling thread's mount namespace sees. The constructor first moves
 * the thread into that namespace, then mounts; the destructor unmounts, but the thread stays in
 * its namespace.
 */
#include "scratchmount.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace zel::test {

namespace {

// Once per thread: a mount namespace of its own whose mounts stay private to it.
bool enterPrivateMounts(QString &error)
{
    // -1 means not tried yet. Success and failure are both kept, so later mounts on this thread
    // get the same answer and reason.
    thread_local int result = -1;
    thread_local QString reason;
    if (result < 0) {
        if (unshare(CLONE_NEWNS) != 0)
            reason = QStringLiteral("unshare: ") + QString::fromLocal8Bit(strerror(errno));
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            reason = QStringLiteral("private /: ") + QString::fromLocal8Bit(strerror(errno));
        result = reason.isEmpty() ? 1 : 0;
    }
    error = reason;
    return result == 1;
}

} // namespace

ScratchMount::ScratchMount(const QString &folder, const QByteArray &options)
    : m_folder(QFile::encodeName(folder))
    , m_options(options)
{
    if (!enterPrivateMounts(m_error))
        return;
    if (mount("zel-scratch", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
            m_options.constData())
        != 0) {
        m_error = QStringLiteral("mount: ") + QString::fromLocal8Bit(strerror(errno));
        return;
    }
    m_mounted = true;
}

ScratchMount::~ScratchMount()
{
    // Detaching works even while files in the folder are still open.
    if (m_mounted)
        umount2(m_folder.constData(), MNT_DETACH);
}

bool ScratchMount::remountReadOnly()
{
    if (!m_mounted)
        return false;
    // A remount replaces the mount's flags, so nosuid and nodev are given again to keep them.
    if (mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
            m_options.constData())
        != 0) {
        m_error = QStringLiteral("remount: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

} // namespace zel::test

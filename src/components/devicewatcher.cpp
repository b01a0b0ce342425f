#include "devicewatcher.h"

#include "serialdevices.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

DeviceWatcher::DeviceWatcher(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A by-id folder that udev removed with the last adapter comes back with the next one.
        watchFolders();
        check();
    });
}

DeviceWatcher::~DeviceWatcher() = default;

void DeviceWatcher::watch(const QString &port, const QString &byId)
{
    stop();
    m_port = SerialDevices::devicePath(port);
    m_byId = byId;
    m_state = State::Present;
    watchFolders();
    check();
}

void DeviceWatcher::stop()
{
    m_state = State::Idle;
    const QStringList watched = m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void DeviceWatcher::watchFolders()
{
    if (m_state == State::Idle)
        return;
    QStringList folders;
    for (const QString &path : { m_port, m_byId }) {
        if (path.isEmpty())
            continue;
        // The folder itself, and those above it up to one that exists, so that a folder made
        // again is seen.
        for (QDir dir = QFileInfo(path).absoluteDir();;
             dir = QFileInfo(dir.absolutePath()).absoluteDir()) {
            folders << dir.absolutePath();
            if (dir.exists() || dir.isRoot())
                break;
        }
    }
    folders.removeDuplicates();
    QStringList wanted;
    for (const QString &folder : std::as_const(folders)) {
        if (QFileInfo(folder).isDir() && !m_watcher.directories().contains(folder))
            wanted << folder;
    }
    if (!wanted.isEmpty())
        m_watcher.addPaths(wanted);
}

bool DeviceWatcher::present() const
{
    // exists() follows the link: a by-id link to a device that is gone does not count.
    if (!m_byId.isEmpty())
        return QFileInfo::exists(m_byId);
    return QFileInfo::exists(m_port);
}

QString DeviceWatcher::pathNow() const
{
    if (m_byId.isEmpty())
        return m_port;
    const QString device = SerialDevices::canonical(m_byId);
    // The port as it was opened when it is the same device again, else the device's new node.
    return SerialDevices::canonical(m_port) == device ? m_port : device;
}

void DeviceWatcher::check()
{
    switch (m_state) {
    case State::Idle:
        return;
    case State::Present:
        if (present())
            return;
        m_state = State::Missing;
        emit vanished();
        return;
    case State::Missing:
        if (!present())
            return;
        const QString path = pathNow();
        stop();
        emit returned(path);
        return;
    }
}

} // namespace zel

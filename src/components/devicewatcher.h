#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace zel {

// Tells when a serial device that went away is back, without polling: the folders that hold its
// path and its /dev/serial/by-id name are watched (inotify), and each change is checked.
//
//   watch() --> [Present] --gone--> [Missing] --back--> returned(path), idle again
//                         (a device still there must first be seen gone)
//
// A device with a by-id name counts as back only under that name, so that another adapter
// taking its old /dev/ttyUSB number is not taken for it; what comes back is opened by the
// path it has now.
class DeviceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWatcher(QObject *parent = nullptr);
    ~DeviceWatcher() override;

    // Watches `port` (as opened) and its by-id link (may be empty).
    void watch(const QString &port, const QString &byId);
    void stop();
    bool watching() const { return m_state != State::Idle; }
    bool missing() const { return m_state == State::Missing; }
    QString port() const { return m_port; }
    QString byId() const { return m_byId; }

signals:
    void vanished();
    // The device is there again; `path` is where to open it.
    void returned(const QString &path);

private:
    enum class State { Idle, Present, Missing };

    void watchFolders();
    void check();
    bool present() const;
    QString pathNow() const;

    QFileSystemWatcher m_watcher;
    State m_state = State::Idle;
    QString m_port;
    QString m_byId;
};

} // namespace zel

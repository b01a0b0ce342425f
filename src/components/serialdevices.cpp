/*
 * Resolves port names to device nodes and finds the processes that hold them, reading the file
 * system anew on each call. A port name goes through devicePath() first; canonical() then follows
 * symbolic links, so that a by-id name and its /dev node compare equal. On Linux holders() merges
 * two sources through addHolder(), the PIDs in lock files and the open descriptors under /proc.
 * holderText() puts the resulting list into words.
 */
#include "serialdevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zel::SerialDevices {

namespace {

#ifdef Q_OS_LINUX
// Where QSerialPort (and the uucp tools before it) put their "LCK..<name>" files.
const char *const LockFolders[] = { "/var/lock", "/etc/locks", "/var/spool/locks",
    "/var/spool/uucp", "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock" };

QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The limit keeps a file without line breaks from being read whole.
    return QString::fromLocal8Bit(file.readLine(256)).trimmed();
}

QString processName(qint64 pid)
{
    return readFirstLine(QStringLiteral("/proc/%1/comm").arg(pid));
}

void addHolder(QList<Holder> &found, qint64 pid)
{
    // A lock file can outlive its program, so a PID without a /proc entry is dropped. The
    // contains() test below matters because one process may turn up both in a lock file and among
    // the openers.
    if (pid <= 0 || !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
        return;
    const Holder holder { pid, processName(pid) };
    if (!found.contains(holder))
        found.append(holder);
}

// The lock file of a port as QSerialPort names it: the device path without "/dev/", its "/"
// turned into "_".
QString lockName(const QString &path)
{
    QString name = path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : path;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

void lockOwners(QList<Holder> &found, const QString &path)
{
    const QString name = lockName(path);
    for (const char *folder : LockFolders) {
        const QString lock = QDir(QLatin1String(folder)).filePath(name);
        if (!QFileInfo::exists(lock))
            continue;
        // QLockFile writes the PID on the first line; uucp tools write it in ten columns.
        bool ok = false;
        const QString first = readFirstLine(lock);
        // "4242 minicom" gives 4242. A first line that does not start with a number adds no
        // holder.
        const qint64 pid = first.section(u' ', 0, 0, QString::SectionSkipEmpty).toLongLong(&ok);
        if (ok)
            addHolder(found, pid);
    }
}

void openers(QList<Holder> &found, const QString &device)
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        // /proc also has folders that are not processes, such as "sys"; only the numeric names are
        // PIDs.
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        // Another user's descriptors are not listed: the directory reads as empty.
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        // QDir::System is needed here: links to device nodes are not regular files, so QDir::Files
        // would leave them out.
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            // Descriptor links name the resolved node, so `device` must be the canonical path; a
            // by-id link would match nothing. One match is enough per process.
            if (fd.symLinkTarget() == device) {
                addHolder(found, pid);
                break;
            }
        }
    }
}
#endif

} // namespace

QString devicePath(const QString &port)
{
    // Other names go under /dev even with slashes in them: "serial/by-id/x" becomes
    // "/dev/serial/by-id/x".
    const bool isPath = port.startsWith(u'/') || port.startsWith(QLatin1String("./"))
        || port.startsWith(QLatin1String("../"));
    return isPath ? port : QStringLiteral("/dev/") + port;
}

QString canonical(const QString &port)
{
    // Without the test an empty name would resolve to the /dev folder itself.
    return port.isEmpty() ? QString() : QFileInfo(devicePath(port)).canonicalFilePath();
}

QHash<QString, QString> byIdLinks(const QString &folder)
{
    QHash<QString, QString> links;
    const QDir dir(folder);
    for (const QFileInfo &link : dir.entryInfoList(QDir::System | QDir::Files)) {
        const QString target = link.canonicalFilePath();
        // A dangling link has an empty canonical path and is left out. Of several links to one
        // device, the first in the folder's listing is kept.
        if (!target.isEmpty() && !links.contains(target))
            links.insert(target, link.absoluteFilePath());
    }
    return links;
}

QString byIdLink(const QString &port, const QString &folder)
{
    const QString path = devicePath(port);
    // Compares paths only, so a by-id port is returned even while its adapter is unplugged.
    if (QFileInfo(path).absolutePath() == QDir(folder).absolutePath())
        return path;
    const QString device = canonical(port);
    return device.isEmpty() ? QString() : byIdLinks(folder).value(device);
}

QList<Holder> holders(const QString &port)
{
    QList<Holder> found;
#ifdef Q_OS_LINUX
    const QString path = devicePath(port);
    const QString device = canonical(port);
    lockOwners(found, path);
    if (!device.isEmpty()) {
        // Lock files are named after a path, so a link and the node behind it can each have their
        // own.
        if (device != path)
            lockOwners(found, device);
        openers(found, device);
    }
#else
    Q_UNUSED(port);
#endif
    return found;
}

QString holderText(const QList<Holder> &holders)
{
    QStringList parts;
    for (const Holder &holder : holders) {
        const QString name = holder.name.isEmpty()
            ? QCoreApplication::translate("zel::SerialDevices", "a program")
            : holder.name;
        parts << QStringLiteral("%1 (pid %2)").arg(name).arg(holder.pid);
    }
    if (parts.size() > 1)
        return QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", "))
            + QCoreApplication::translate("zel::SerialDevices", " and ") + parts.last();
    // An empty list gives an empty string, which busyAdvice() tests for.
    return parts.value(0);
}

} // namespace zel::SerialDevices

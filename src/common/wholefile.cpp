#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zel {

namespace {

QString reasonOf(const QFileDevice &file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

QString cancelled(QSaveFile &file)
{
    const QString reason = reasonOf(file);
    file.cancelWriting();
    return reason;
}

} // namespace

QString WriteWholeFile(
    const QString &path, const QByteArray &bytes, QFileDevice::Permissions newFilePermissions)
{
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists && !info.isDir()) {
        // QSaveFile refuses a file it may not write with a reason of its own; opening it
        // (without writing) gives the system's, "Read-only file system" say.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return reasonOf(probe);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reasonOf(file);
    if (!exists && newFilePermissions && !file.setPermissions(newFilePermissions))
        return cancelled(file);
    // Qt 6.4's commit() misses a write that fails while it flushes (a full disk) and puts what
    // got through, nothing at all, in place of the old file: the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return cancelled(file);
    if (!file.commit())
        return reasonOf(file);
    return QString();
}

} // namespace zel

#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zel {

bool isolateUserFolders(const QTemporaryDir &root)
{
    if (!root.isValid())
        return false;
    const QDir dir(root.path());
    for (const char *name : { "config", "data", "runtime", "tmp" }) {
        if (!dir.mkpath(QString::fromLatin1(name)))
            return false;
    }
    // The program keeps its temporary files and its lock only in a run-time folder that is
    // private to the user.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
    return true;
}

} // namespace zel

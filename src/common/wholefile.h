#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace zel {

// Replaces the file at `path` with `bytes` as a whole or not at all (QSaveFile): when anything
// fails, such as a folder that cannot be written or a full disk, the old file stays as it was
// and no temporary file is left behind. A new file gets `newFilePermissions` before its first
// byte is written (none given: the system's default); an existing file keeps its own.
//
// Returns the system's reason for a failure ("Permission denied", "No space left on device"),
// empty on success.
QString WriteWholeFile(
    const QString &path, const QByteArray &bytes, QFileDevice::Permissions newFilePermissions = {});

} // namespace zel

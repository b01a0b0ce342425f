#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

class ModuleConfig;

// What a profile operation reports: nothing on success, else the text the user is shown (with
// the system's reason, such as "Permission denied").
struct ProfileResult
{
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A profile file on disk.
namespace ProfileFile {

// Writes the record into `path`, keeping the keys of an existing file that this save does not
// write. The file is replaced as a whole or not at all: a failed save (a folder that cannot be
// written, a full disk) leaves the old file as it was. A new file is readable by its owner only,
// since a profile holds the module's passwords; an existing file keeps its permissions. A file
// with a line that ProfileLines::check refuses is not saved over: the message names the line.
ProfileResult save(const ModuleConfig &config, const QString &path);

// Reads the profile at `path` into the record. A file that cannot be read, or that has a line
// ProfileLines::check refuses (the message names it), changes nothing.
ProfileResult load(ModuleConfig &config, const QString &path);

// The same without the disk: the bytes a save over `existing` (empty for a new file) writes,
// and a load from `bytes`. `path` names the file in the messages.
ProfileResult saveBytes(
    const ModuleConfig &config, const QByteArray &existing, const QString &path, QByteArray &bytes);
ProfileResult loadBytes(ModuleConfig &config, const QByteArray &bytes, const QString &path);

} // namespace ProfileFile

} // namespace zel

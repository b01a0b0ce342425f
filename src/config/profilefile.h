#pragma once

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
// since a profile holds the module's passwords; an existing file keeps its permissions.
ProfileResult save(const ModuleConfig &config, const QString &path);

// Reads the profile at `path` into the record. A file that cannot be read changes nothing.
ProfileResult load(ModuleConfig &config, const QString &path);

} // namespace ProfileFile

} // namespace zel

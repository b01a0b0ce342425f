#pragma once

class QTemporaryDir;

namespace zel {

// Points every per-user folder the program uses (settings, run-time files with the
// single-instance lock, temporary files) into `root`, so that a run reads and changes nothing
// of the user's and meets no other running copy. Call it before the application object is
// made, so that nothing has looked the folders up yet. False when `root` is unusable.
bool isolateUserFolders(const QTemporaryDir &root);

} // namespace zel

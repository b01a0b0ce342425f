#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zel {

// "ver: major.minor.build" of a four-part file version (the third part is not shown); empty
// when the parts are unknown (negative).
QString versionText(int major, int minor, int release, int build);
// The program's own version text.
QString VersionText();

// A folder for the program's temporary files with a trailing separator: private to the user
// (0700, owned by the user, not a symlink), so that nobody else can plant or read files there.
QString TempFolder();

// The PC's IPv4 addresses on interfaces that are up, loopback excluded, in dotted form.
QStringList LocalIpList();
// The first of them, or "127.0.0.1" when there is none.
QString FirstLocalIp();
// Reverse lookup of a dotted IPv4 address; empty when there is no name. Blocks: call it off
// the main thread.
QString HostNameOfAddress(const QString &address);

// Locale-aware, case-sensitive comparison used to sort the module list.
int compareModuleTexts(const QString &a, const QString &b);

// Sets the PC's clock to a local date and time. Throws std::runtime_error with the system's
// text when the right to set the clock is refused; false on other failures.
bool SetPcClock(const QDateTime &localTime);

} // namespace zel

/*
 * Gathers what the program asks of the system: its version text, a private temporary folder, local
 * addresses, host names, a text order and the setting of the clock. Most functions stand alone and
 * keep nothing between calls; TempFolder() fixes its answer once per process, and
 * compareModuleTexts() keeps a collator per thread. Failure shows as an empty result or false, but
 * SetPcClock() throws when the right to set the clock is missing.
 */
#include "sysinfo.h"

#include <QCollator>
#include <QDir>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zel {

QString versionText(int major, int minor, int release, int build)
{
    // The release number is accepted but not shown or checked: 1, 2, 3, 45 gives "ver: 1.2.45".
    Q_UNUSED(release);
    if (major < 0 || minor < 0 || build < 0)
        return {};
    return QStringLiteral("ver: %1.%2.%3").arg(major).arg(minor).arg(build);
}

QString VersionText()
{
#if defined(ZEL_VERSION_MAJOR)
    // The "+ 0" keeps this valid when the macro is defined without a value; it then counts as 0.
    return versionText(ZEL_VERSION_MAJOR, ZEL_VERSION_MINOR, ZEL_VERSION_PATCH + 0,
        ZEL_VERSION_BUILD + 0);
#else
    return {};
#endif
}

namespace {

#ifdef Q_OS_UNIX
// A directory we made ourselves, or one that is provably ours and private.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat st {};
    // lstat() does not follow a symlink, so a link fails the directory test instead of being
    // judged by its target.
    if (lstat(path.constData(), &st) != 0)
        return false;
    // No access bit for group or others may be set: 0700 passes, 0750 leaves 050 and fails.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

QString privateTempDirectory()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateDirectory(runtime))
        return QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("zelwifi"));
    // The user id in the name keeps the folders of different users apart in the shared temporary
    // directory.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("zelwifi-%1").arg(geteuid()));
}
#endif

} // namespace

QString TempFolder()
{
#ifdef Q_OS_UNIX
    // Decided on the first call, so the folder stays the same even if the environment changes
    // later.
    static const QString folder = [] {
        const QString path = privateTempDirectory();
        const QByteArray native = QFile::encodeName(path);
        // An existing directory, say from an earlier run, is accepted here, but only the check
        // after mkdir() decides whether it is used.
        if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return QString();
        if (isPrivateDirectory(native))
            return path;
        // Someone else holds the name (or it is a symlink): use a fresh unique directory.
        static QTemporaryDir fallback(QDir::tempPath() + QStringLiteral("/zelwifi-XXXXXX"));
        // The object is static because QTemporaryDir deletes its directory when destroyed; a local
        // one would remove it on return.
        return fallback.isValid() ? fallback.path() : QString();
    }();
    // An empty result stays empty; with the slash added it would name the root directory.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
#else
    // The per-user temporary folder of the system is private already.
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/'));
#endif
}

QStringList LocalIpList()
{
    QStringList addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                addresses.append(ip.toString());
        }
    }
    // An address found on two interfaces stays once, at its first place, which matters to
    // FirstLocalIp().
    addresses.removeDuplicates();
    return addresses;
}

QString FirstLocalIp()
{
    const QStringList addresses = LocalIpList();
    return addresses.isEmpty() ? QStringLiteral("127.0.0.1") : addresses.front();
}

QString HostNameOfAddress(const QString &address)
{
    // Only a literal address is looked up; a host name parses as null and returns empty without a
    // query.
    const QHostAddress ip(address);
    if (ip.isNull())
        return {};
    // Blocks until the lookup ends. When no name is found, the address itself can come back as the
    // name, which counts as no answer.
    const QHostInfo info = QHostInfo::fromName(address);
    if (info.error() != QHostInfo::NoError || info.hostName() == address)
        return {};
    return info.hostName();
}

int compareModuleTexts(const QString &a, const QString &b)
{
    thread_local QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator.compare(a, b);
}

bool SetPcClock(const QDateTime &localTime)
{
    if (!localTime.isValid())
        return false;
#ifdef Q_OS_WIN
    const QDate d = localTime.date();
    const QTime t = localTime.time();
    SYSTEMTIME st {};
    st.wYear = WORD(d.year());
    st.wMonth = WORD(d.month());
    st.wDay = WORD(d.day());
    st.wHour = WORD(t.hour());
    st.wMinute = WORD(t.minute());
    st.wSecond = WORD(t.second());
    st.wMilliseconds = WORD(t.msec());
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES tp {};
    tp.PrivilegeCount = 1;
    tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool looked = LookupPrivilegeValueW(nullptr, L"SeSystemtimePrivilege", &tp.Privileges[0].Luid);
    const bool adjusted = looked && AdjustTokenPrivileges(token, FALSE, &tp, 0, nullptr, nullptr);
    // Read before CloseHandle(), which could overwrite it. AdjustTokenPrivileges() succeeds even
    // when the privilege was not granted; only this code then tells.
    const DWORD error = GetLastError();
    CloseHandle(token);
    if (!adjusted)
        return false;
    if (error == ERROR_NOT_ALL_ASSIGNED)
        throw std::runtime_error(qt_error_string(int(error)).toStdString());
    return SetLocalTime(&st);
#else
    // Counted in UTC, as CLOCK_REALTIME expects, so the time zone of localTime is already taken
    // into account.
    const qint64 ms = localTime.toMSecsSinceEpoch();
    timespec ts {};
    ts.tv_sec = time_t(ms / 1000);
    // The rest below a second, in nanoseconds: 1500 ms gives 1 s and 500000000 ns.
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &ts) == 0)
        return true;
    if (errno == EPERM || errno == EACCES)
        throw std::runtime_error(std::strerror(errno));
    return false;
#endif
}

} // namespace zel

#include "configbackups.h"

#include "common/logging.h"
#include "lastread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zel {

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr const char *TimeFormat = "yyyyMMdd-HHmmss";
constexpr const char *Unknown = "unknown";

bool makeOwnerOnlyFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, OwnerOnlyFolder);
}

// "<time>.ini", and "<time>-2.ini" ... when two backups fall in one second.
QString freeName(const QDir &folder, const QDateTime &when)
{
    const QString stem = when.toString(QLatin1String(TimeFormat));
    QString name = stem + QStringLiteral(".ini");
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("%1-%2.ini").arg(stem).arg(n);
    return name;
}

QDateTime timeOf(const QString &fileName)
{
    return QDateTime::fromString(fileName.left(15), QLatin1String(TimeFormat));
}

} // namespace

ConfigBackups::ConfigBackups(QString root)
    : m_root(std::move(root))
{ }

QString ConfigBackups::defaultRoot()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("zelwifi-config/backups"));
}

QString ConfigBackups::root() const
{
    // Looked up at each use, so that a test's data folder counts from the moment it is set.
    return m_root.isEmpty() ? defaultRoot() : m_root;
}

QString ConfigBackups::folderName(const QString &mac)
{
    QString name = canonicalMac(mac);
    name.remove(u':');
    return name.isEmpty() ? QLatin1String(Unknown) : name;
}

ConfigBackups::BackupResult ConfigBackups::save(
    const ModuleConfig &record, const QString &mac, const QDateTime &when)
{
    const QString folderPath = QDir(root()).filePath(folderName(mac));
    if (!makeOwnerOnlyFolder(root()) || !makeOwnerOnlyFolder(folderPath))
        return { QString(),
            QCoreApplication::translate("zel::ConfigBackups", "Cannot make the backup folder %1")
                .arg(QDir::toNativeSeparators(folderPath)) };
    const QDir folder(folderPath);
    const QString path = folder.filePath(freeName(folder, when));
    const ProfileResult saved = ProfileFile::save(record, path);
    if (!saved.ok())
        return { QString(), saved.error };
    prune(folderPath);
    qCDebug(lcConfig) << "backup saved:" << path;
    return { path, QString() };
}

void ConfigBackups::prune(const QString &folder) const
{
    QDir dir(folder);
    const QStringList files = dir.entryList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + Kept < files.size(); ++i)
        dir.remove(files.at(i));
}

QList<BackupEntry> ConfigBackups::list() const
{
    QList<BackupEntry> entries;
    const QDir top(root());
    for (const QString &module : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(top.filePath(module));
        for (const QString &file :
            folder.entryList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name | QDir::Reversed))
            entries << BackupEntry { module, timeOf(file), folder.filePath(file) };
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const BackupEntry &a, const BackupEntry &b) { return a.time > b.time; });
    return entries;
}

ProfileResult ConfigBackups::restore(const BackupEntry &entry, ModuleConfig &record) const
{
    return ProfileFile::load(record, entry.path);
}

} // namespace zel

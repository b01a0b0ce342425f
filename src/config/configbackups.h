#pragma once

#include "profilefile.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace zel {

class ModuleConfig;

// One saved backup: the module it was taken of, when, and its file.
struct BackupEntry
{
    QString mac; // as the folder names it ("ACCF23001122"; "unknown" without a MAC)
    QDateTime time;
    QString path;
    bool operator==(const BackupEntry &) const = default;
};

// The backups taken before every write: the module's configuration as last read, in the profile
// format, one folder per module MAC under the user's data folder
// ($XDG_DATA_HOME/zelwifi-config/backups/<MAC>/<time>.ini), the newest Kept per module kept,
// every file and folder readable by the user only (they hold the module's passwords).
//
//   ConfigBackups backups;                     // the user's folder
//   const BackupResult saved = backups.save(lastRead.record(), lastRead.mac(), now);
//   for (const BackupEntry &entry : backups.list()) ...; backups.restore(entry, record);
class ConfigBackups
{
public:
    static constexpr int Kept = 20;

    struct BackupResult
    {
        QString path;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    // `root` is the folder holding the module folders; empty: the user's (defaultRoot()).
    explicit ConfigBackups(QString root = QString());

    // $XDG_DATA_HOME/zelwifi-config/backups (~/.local/share/... by default).
    static QString defaultRoot();
    QString root() const;
    // The folder name of a module: its MAC as 12 upper-case hex digits, "unknown" for anything
    // that is not a MAC (a module's answer never chooses a path).
    static QString folderName(const QString &mac);

    BackupResult save(const ModuleConfig &record, const QString &mac, const QDateTime &when);
    // Every backup, newest first, by module and time.
    QList<BackupEntry> list() const;
    // Loads a backup into `record` as a profile is loaded (to be written as usual).
    ProfileResult restore(const BackupEntry &entry, ModuleConfig &record) const;

private:
    void prune(const QString &folder) const;

    QString m_root;
};

} // namespace zel

#pragma once

#include "configbackups.h"
#include "writeplan.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

namespace zel {

class LastRead;
class ModuleConfig;
class SequenceRun;
class SettingsAccess;

// The part of a write that is the same on both links: planning it (WritePlanner on the live
// record and the record as last read), and once it is chosen, the backup of the module's
// configuration as last read, the MAC lock of the builders, and the lines to send with their
// read-back; then it makes the write's run judge itself (Verification) and, when it ends,
// refreshes the record as read with what the module reported. Each link sends the lines its
// own way (ModuleCore over RS232, UdpConfigUploader over UDP).
//
//   WritePlan plan = runner.plan({ WriteGroup::Sta }, SequenceRun::Channel::Serial);
//   QString why;
//   if (auto lines = runner.prepare(plan, choice, &why)) { run = send(*lines); runner.attach(*run);
//   }
class WriteRunner : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    struct PreparedWrite
    {
        QStringList setLines;
        QStringList readBack;
        QString caption;
        // The backup taken before it; empty when there was no read to back up.
        QString backupPath;
    };

    // Everything passed in must outlive the runner.
    WriteRunner(ModuleConfig &live, LastRead &lastRead, ConfigBackups &backups,
        const SettingsAccess &settings, QObject *parent = nullptr);
    ~WriteRunner() override;

    // The time a backup is named by (default: now).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    WritePlan plan(const QList<WriteGroup> &groups, SequenceRun::Channel channel,
        const QString &targetMac = QString(), const QString &reachedAt = QString()) const;
    // Marks the fields the plan's checks refused (the window paints and focuses them).
    void markProblems(const WritePlan &plan) const;

    // The lines to send for `choice`, once the backup is saved; nothing (with `why`) when the
    // plan was refused, nothing is left to send, or the backup could not be saved.
    std::optional<PreparedWrite> prepare(const WritePlan &plan, WriteChoice choice, QString *why);
    // The run sending the prepared lines judges itself when it ends; its verdict refreshes the
    // record as read and is announced by writeEnded().
    void attach(SequenceRun &run);

signals:
    void backedUp(const QString &path);
    // A write's run ended (done or stopped) with its verdict in `result`.
    void writeEnded(const zel::SequenceResult &result);

private:
    ModuleConfig &m_live;
    LastRead &m_lastRead;
    ConfigBackups &m_backups;
    const SettingsAccess &m_settings;
    Clock m_clock;
};

} // namespace zel

#pragma once

#include <QObject>
#include <memory>

namespace zel {

class ConfigBackups;
class LastRead;
class ModuleConfig;
class ModuleSession;
class ScanResults;
class SettingsAccess;
class WriteBuilders;
class WriteRunner;

// What both links share, made in one place: the session (the pending command, the run, the
// busy state), the configuration record, the scan results, the write builders, the record as
// last read with its backups, and the part of a write both links share (WriteRunner: plan,
// backup, read-back, verdict). The serial and the UDP side each take it; neither takes the
// other.
class ConfigCore : public QObject
{
    Q_OBJECT

public:
    // `settings` must outlive the core.
    explicit ConfigCore(SettingsAccess &settings, QObject *parent = nullptr);
    ~ConfigCore() override;

    ModuleSession &session() const { return *m_session; }
    ModuleConfig &config() const { return *m_config; }
    ScanResults &scanResults() const { return *m_scanResults; }
    WriteBuilders &writeBuilders() const { return *m_writeBuilders; }
    LastRead &lastRead() const { return *m_lastRead; }
    ConfigBackups &backups() const { return *m_backups; }
    WriteRunner &writeRunner() const { return *m_writeRunner; }

private:
    ModuleSession *m_session;
    ModuleConfig *m_config;
    ScanResults *m_scanResults;
    WriteBuilders *m_writeBuilders;
    LastRead *m_lastRead;
    std::unique_ptr<ConfigBackups> m_backups;
    WriteRunner *m_writeRunner;
};

} // namespace zel

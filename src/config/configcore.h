#pragma once

#include <QObject>

namespace zel {

class ModuleConfig;
class ModuleSession;
class ScanResults;
class SettingsAccess;
class WriteBuilders;

// What both links share, made in one place: the session (the pending command, the run, the
// busy state), the configuration record, the scan results and the write builders. The serial
// and the UDP side each take it; neither takes the other.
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

private:
    ModuleSession *m_session;
    ModuleConfig *m_config;
    ScanResults *m_scanResults;
    WriteBuilders *m_writeBuilders;
};

} // namespace zel

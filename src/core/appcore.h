#pragma once

#include "common/settingsaccess.h"
#include "components/tvxtcpsrv.h"
#include "time/ntpnamelookup.h"

#include <QObject>
#include <memory>

namespace zel {

class AbstractComPort;
class ConfigCore;
class ModuleConfig;
class ModuleCore;
class ModuleSession;
class BatchProvisioner;
class ModuleWriter;
class NetworkCore;
class NetworkTime;
class ProfileBackup;
class RestartRelay;
class Scheduler;
class Terminals;
class TvxTCPSrv;

// The application without a window: the shared configuration core, the serial side, the UDP
// side, profiles and network time, made once and wired together. The main window binds to it,
// the tests drive it under a QCoreApplication; both see the same rules.
class AppCore : public QObject
{
    Q_OBJECT

public:
    // What the core talks to, for tools and tests that must stay on the PC.
    struct Seams
    {
        // The serial port to drive (the core takes it over); none: the PC's own ports.
        AbstractComPort *port = nullptr;
        // Finds the NTP server's host name; none: the platform's reverse lookup.
        NtpNameLookup::Resolver ntpNameResolver;
        // The UDP server to drive; none: one of its own.
        std::unique_ptr<TvxTCPSrv> udpServer;
    };

    // `settings` and `scheduler` must outlive the core.
    AppCore(SettingsAccess &settings, Scheduler &scheduler, Seams seams, QObject *parent = nullptr);
    AppCore(SettingsAccess &settings, Scheduler &scheduler, QObject *parent = nullptr);
    ~AppCore() override;

    SettingsAccess &settings() const { return m_settings; }
    AbstractComPort &comPort() const { return *m_comPort; }
    ConfigCore &shared() const { return *m_shared; }
    ModuleSession &session() const;
    ModuleConfig &config() const;
    ModuleCore &module() const { return *m_module; }
    NetworkCore &network() const { return *m_network; }
    ProfileBackup &profiles() const { return *m_profiles; }
    NetworkTime &time() const { return *m_time; }
    Terminals &terminals() const { return *m_terminals; }
    // Writing the configuration over either link: plan, write, verdict, follow.
    ModuleWriter &writer() const { return *m_writer; }
    // One profile written to many modules over UDP, each on a link of its own.
    BatchProvisioner &batch() const { return *m_batch; }

private:
    SettingsAccess &m_settings;
    AbstractComPort *m_comPort;
    ConfigCore *m_shared;
    ModuleCore *m_module;
    NetworkCore *m_network;
    ProfileBackup *m_profiles;
    NetworkTime *m_time;
    Terminals *m_terminals;
    ModuleWriter *m_writer;
    BatchProvisioner *m_batch;
    RestartRelay *m_restarts;
};

} // namespace zel

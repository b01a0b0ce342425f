#include "appcore.h"

#include "batchprovisioner.h"
#include "common/scheduler.h"
#include "components/tvxcomport.h"
#include "components/tvxtcpsrv.h"
#include "config/configbackups.h"
#include "config/configcore.h"
#include "config/moduleconfig.h"
#include "config/profilebackup.h"
#include "link/modulecore.h"
#include "modulewriter.h"
#include "network/networkcore.h"
#include "networktime.h"
#include "restartrelay.h"
#include "terminals.h"

namespace zel {

AppCore::AppCore(SettingsAccess &settings, Scheduler &scheduler, Seams seams, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_comPort(seams.port ? seams.port : new TVxComPort(this))
    , m_shared(new ConfigCore(settings, this))
    , m_module(new ModuleCore(*m_shared, *m_comPort, scheduler, settings, this))
    , m_network(new NetworkCore(*m_shared, scheduler, settings, std::move(seams.udpServer), this))
    , m_profiles(new ProfileBackup(
          m_shared->session(), m_shared->config(), settings, &m_shared->backups(), this))
    , m_time(new NetworkTime(m_shared->config(), std::move(seams.ntpNameResolver), scheduler, this))
    , m_terminals(new Terminals(*m_module, *m_network, settings, scheduler, this))
    , m_writer(new ModuleWriter(*m_shared, *m_module, *m_network, scheduler, this))
    , m_batch(new BatchProvisioner(*m_network, scheduler, this))
    , m_restarts(new RestartRelay(*m_module, *m_network, this))
{
    m_comPort->setParent(this);
}

AppCore::AppCore(SettingsAccess &settings, Scheduler &scheduler, QObject *parent)
    : AppCore(settings, scheduler, Seams(), parent)
{ }

AppCore::~AppCore()
{
    // The serial side's link and sequencer go before the port they drive, and both sides before
    // the configuration core they share.
    delete m_restarts;
    delete m_terminals;
    delete m_batch;
    delete m_writer;
    delete m_network;
    delete m_module;
}

ModuleSession &AppCore::session() const
{
    return m_shared->session();
}

ModuleConfig &AppCore::config() const
{
    return m_shared->config();
}

} // namespace zel

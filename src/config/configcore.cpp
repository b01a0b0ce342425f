#include "configcore.h"

#include "configbackups.h"
#include "lastread.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "scanresults.h"
#include "writebuilders.h"
#include "writerunner.h"

namespace zel {

ConfigCore::ConfigCore(SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_session(new ModuleSession(this))
    , m_config(new ModuleConfig(settings, this))
    , m_scanResults(new ScanResults(this))
    , m_writeBuilders(new WriteBuilders(*m_config, settings, this))
    , m_lastRead(new LastRead(*m_session, *m_config, {}, this))
    , m_backups(std::make_unique<ConfigBackups>())
    , m_writeRunner(new WriteRunner(*m_config, *m_lastRead, *m_backups, settings, this))
{ }

ConfigCore::~ConfigCore() = default;

} // namespace zel

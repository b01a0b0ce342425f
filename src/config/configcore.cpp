#include "configcore.h"

#include "moduleconfig.h"
#include "modulesession.h"
#include "scanresults.h"
#include "writebuilders.h"

namespace zel {

ConfigCore::ConfigCore(SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_session(new ModuleSession(this))
    , m_config(new ModuleConfig(settings, this))
    , m_scanResults(new ScanResults(this))
    , m_writeBuilders(new WriteBuilders(*m_config, settings, this))
{ }

ConfigCore::~ConfigCore() = default;

} // namespace zel

#include "clicore.h"

#include "common/scheduler.h"
#include "components/tvxcomport.h"
#include "core/appcore.h"

namespace zel::cli {

namespace {

// The NTP server's name is for the window's label; the command line asks no name server.
void noName(const QString &, QObject *, std::function<void(const QString &)> done)
{
    done(QString());
}

} // namespace

CliCore::CliCore()
    : m_port(new TVxComPort())
{
    AppCore::Seams seams;
    seams.port = m_port;
    seams.ntpNameResolver = &noName;
    m_core = std::make_unique<AppCore>(m_settings, Scheduler::instance(), std::move(seams));
}

CliCore::~CliCore() = default;

} // namespace zel::cli

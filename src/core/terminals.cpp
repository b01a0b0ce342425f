/*
 * Builds both terminals on the links it is handed and keeps two switches that apply to the pair.
 * The settings store holds the state of each switch: the getters read it on every call, and the
 * setters write it before they signal the change. A setter given the present value does nothing,
 * so a control that is updated from the signal and calls back does not loop.
 */
#include "terminals.h"

#include "common/settingsaccess.h"
#include "config/commandhistory.h"
#include "config/terminallog.h"
#include "config/terminallogfile.h"
#include "link/modulecore.h"
#include "link/seriallinkadvisor.h"
#include "link/serialterminalfeed.h"
#include "network/networkcore.h"
#include "network/udpterminalfeed.h"

namespace zel {

// Members are initialised in the order the header declares them, so both logs must stay declared
// before the feeds, the log files and the advisor, which take them here. Destruction runs the
// other way round and removes the logs last.
Terminals::Terminals(ModuleCore &module, NetworkCore &network, SettingsAccess &settings,
    Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_serialLog(std::make_unique<TerminalLog>())
    , m_udpLog(std::make_unique<TerminalLog>())
    , m_serialFeed(std::make_unique<SerialTerminalFeed>(module.link(), *m_serialLog, scheduler))
    , m_udpFeed(std::make_unique<UdpTerminalFeed>(network, *m_udpLog, *m_serialLog, scheduler))
    , m_serialHistory(
          std::make_unique<CommandHistory>(settings, AppSettings::SerialTerminalHistory))
    , m_udpHistory(std::make_unique<CommandHistory>(settings, AppSettings::UdpTerminalHistory))
    , m_serialLogFile(std::make_unique<TerminalLogFile>(*m_serialLog, QString()))
    , m_udpLogFile(std::make_unique<TerminalLogFile>(*m_udpLog, QStringLiteral("udp")))
    , m_advisor(std::make_unique<SerialLinkAdvisor>(
          module.link(), settings, scheduler, m_serialLog.get()))
{
    const bool toFile = logToFile();
    m_serialLogFile->setEnabled(toFile);
    m_udpLogFile->setEnabled(toFile);
}

// Defaulted here because unique_ptr needs the complete types to delete them, and the header only
// declares them.
Terminals::~Terminals() = default;

bool Terminals::logToFile() const
{
    return m_settings.read(AppSettings::TerminalLogToFile);
}

void Terminals::setLogToFile(bool on)
{
    if (on == logToFile())
        return;
    m_settings.write(AppSettings::TerminalLogToFile, on);
    m_serialLogFile->setEnabled(on);
    m_udpLogFile->setEnabled(on);
    emit logToFileChanged(on);
}

bool Terminals::timestamps() const
{
    return m_settings.read(AppSettings::TerminalTimestamps);
}

void Terminals::setTimestamps(bool on)
{
    if (on == timestamps())
        return;
    m_settings.write(AppSettings::TerminalTimestamps, on);
    emit timestampsChanged(on);
}

} // namespace zel

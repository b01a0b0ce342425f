#pragma once

#include <QObject>
#include <memory>

namespace zel {

class CommandHistory;
class ModuleCore;
class NetworkCore;
class Scheduler;
class SerialLinkAdvisor;
class SerialTerminalFeed;
class SettingsAccess;
class TerminalLog;
class TerminalLogFile;
class UdpTerminalFeed;

// The two terminals without their windows: for the serial link and for UDP, each a log fed from
// its link, a history of typed commands and a continuous log file; and the serial link's
// advisor, which says next to START what needs the user. Made after the links, so that the
// feeds see each received line after the link has dealt with it.
class Terminals : public QObject
{
    Q_OBJECT

public:
    Terminals(ModuleCore &module, NetworkCore &network, SettingsAccess &settings,
        Scheduler &scheduler, QObject *parent = nullptr);
    ~Terminals() override;

    TerminalLog &serialLog() const { return *m_serialLog; }
    TerminalLog &udpLog() const { return *m_udpLog; }
    SerialTerminalFeed &serialFeed() const { return *m_serialFeed; }
    UdpTerminalFeed &udpFeed() const { return *m_udpFeed; }
    CommandHistory &serialHistory() const { return *m_serialHistory; }
    CommandHistory &udpHistory() const { return *m_udpHistory; }
    TerminalLogFile &serialLogFile() const { return *m_serialLogFile; }
    TerminalLogFile &udpLogFile() const { return *m_udpLogFile; }
    SerialLinkAdvisor &advisor() const { return *m_advisor; }

    // Both log files on or off (AppSettings::TerminalLogToFile).
    bool logToFile() const;
    void setLogToFile(bool on);
    // Both terminals show the time of each line (AppSettings::TerminalTimestamps).
    bool timestamps() const;
    void setTimestamps(bool on);

signals:
    void logToFileChanged(bool on);
    void timestampsChanged(bool on);

private:
    SettingsAccess &m_settings;
    std::unique_ptr<TerminalLog> m_serialLog;
    std::unique_ptr<TerminalLog> m_udpLog;
    std::unique_ptr<SerialTerminalFeed> m_serialFeed;
    std::unique_ptr<UdpTerminalFeed> m_udpFeed;
    std::unique_ptr<CommandHistory> m_serialHistory;
    std::unique_ptr<CommandHistory> m_udpHistory;
    std::unique_ptr<TerminalLogFile> m_serialLogFile;
    std::unique_ptr<TerminalLogFile> m_udpLogFile;
    std::unique_ptr<SerialLinkAdvisor> m_advisor;
};

} // namespace zel

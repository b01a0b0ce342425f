#pragma once

#include "config/writebuilders.h"
#include "config/writeplan.h"

#include <QObject>
#include <memory>

namespace zel {

class AbstractComPort;
class CloseQuery;
class ConfigCore;
class ConfigSequencer;
class EscapeMessages;
class ModuleConfig;
class ModuleSession;
class Rs232Link;
class Scheduler;
class ScanResults;
class SerialRestarts;
class SettingsAccess;

// The serial side, made and wired in one place: the serial link with its reply rows and its
// read and write sequencer, over the shared configuration core. The one-line queries of the tabs
// are here too, so that the window decides no protocol detail (which command, which end marker,
// in which mode).
class ModuleCore : public QObject
{
    Q_OBJECT

public:
    // The configuration core and the port must outlive this core.
    ModuleCore(ConfigCore &shared, AbstractComPort &port, Scheduler &scheduler,
        SettingsAccess &settings, QObject *parent = nullptr);
    ~ModuleCore() override;

    ConfigCore &shared() const { return m_shared; }
    ModuleSession &session() const;
    ModuleConfig &config() const;
    ScanResults &scanResults() const;
    WriteBuilders &writeBuilders() const;
    Rs232Link &link() const { return *m_link; }
    ConfigSequencer &serialReader() const { return *m_serialReader; }
    // The window's close query on the link, and the escape messages of other programs.
    CloseQuery &closeQuery() const { return *m_closeQuery; }
    EscapeMessages &escapeMessages() const { return *m_escapeMessages; }
    // The module's restarts sent over this link or another, and its MAC address on this port.
    SerialRestarts &restarts() const { return *m_restarts; }

    static constexpr const char *NotConnectedText
        = QT_TR_NOOP("Module isn't in AT command mode or not connected    ");
    // The AP tab's box has one blank less.
    static constexpr const char *NotConnectedApText
        = QT_TR_NOOP("Module isn't in AT command mode or not connected   ");
    static constexpr const char *ReadFirstText
        = QT_TR_NOOP("You have to read the configuration at least once    ");
    static constexpr const char *InformationTitle = QT_TR_NOOP("Information");

    // "WRITE config" of the STA, AP or Common tab, without asking: needs AT mode and a
    // configuration read once (else informationRequested()), checks the group (the refused
    // fields are marked and named in one warningRequested()), then writes all its lines with
    // their read-back. True when the write started.
    bool writeGroup(WriteGroup group);
    // The same in steps, for a front end that shows the plan first: whether a write may start
    // now (else informationRequested()), the plan of `group`, and the chosen write of a plan
    // (backed up, sent, read back and judged in one run; warningRequested() when it cannot
    // start).
    bool mayWrite(WriteGroup group);
    WritePlan planWrite(WriteGroup group) const;
    bool write(const WritePlan &plan, WriteChoice choice);

    // The STA tab's "SCAN": needs AT mode (else warningRequested()); empties the list at once.
    void scanNetworks();
    // The AP tab's client list and the Common tab's signal level.
    void refreshClients();
    void refreshSignal();
    // "Refresh time" of the Common tab: the module's clock for the shift shown, then its NTP
    // server.
    void refreshTime();
    // "Factory defaults" of the terminal tab, once the user has confirmed it.
    void restoreFactoryDefaults();

signals:
    // The window shows a warning box with this text and title.
    void warningRequested(const QString &text, const QString &title);
    // The window shows an information box with this text and title.
    void informationRequested(const QString &text, const QString &title);

private:
    ConfigCore &m_shared;
    std::unique_ptr<Rs232Link> m_link;
    std::unique_ptr<CloseQuery> m_closeQuery;
    std::unique_ptr<EscapeMessages> m_escapeMessages;
    std::unique_ptr<SerialRestarts> m_restarts;
    // Declared last: it stops its step timer as it goes, before the link.
    std::unique_ptr<ConfigSequencer> m_serialReader;
};

} // namespace zel

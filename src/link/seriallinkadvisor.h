#pragma once

#include "baudfinder.h"
#include "components/devicewatcher.h"
#include "linknotice.h"

#include <QObject>

namespace zel {

class AbstractComPort;
class Rs232Link;
class SettingsAccess;
class TerminalLog;
struct LinkView;

// Says what needs the user about the serial link, through the link's and the port's public
// signals, and offers the way out (LinkNotice):
//  - a port that does not open: the port, the reason and what to do (PortOpenAdvice);
//  - the AT probe given up: "No module answered at <rate> baud on <port>", with "Find baud
//    rate" (BaudFinder), which selects the rate that answers;
//  - an open adapter that goes away (a port error, then the close): it is watched for
//    (DeviceWatcher) and, when it is back under its by-id name or its path, offered for
//    reconnection, or reconnected at once (after SettleTime) when AppSettings::ComAutoReconnect
//    is set; the reconnection is a START, so AT mode is entered again.
// The lines it says also go to the serial terminal's log.
class SerialLinkAdvisor : public QObject
{
    Q_OBJECT

public:
    // udev sets a new node's group and mode a moment after it appears.
    static constexpr Millis SettleTime { 700 };
    // A found rate is announced this long.
    static constexpr Millis FoundShown { 15000 };

    SerialLinkAdvisor(Rs232Link &link, SettingsAccess &settings, Scheduler &scheduler,
        TerminalLog *log = nullptr, QObject *parent = nullptr);
    ~SerialLinkAdvisor() override;

    const LinkNotice &notice() const { return m_notice; }
    BaudFinder &baudFinder() { return m_finder; }
    DeviceWatcher &deviceWatcher() { return m_watcher; }

    // The notice's actions.
    void findBaudRate();
    void cancelSearch();
    void reconnect();
    void dismiss();
    bool autoReconnect() const;
    void setAutoReconnect(bool on);

signals:
    void noticeChanged(const zel::LinkNotice &notice);
    // The window's baud box takes the rate found.
    void baudFound(const QString &rate);
    // The window's port box shows the port a reconnection opens.
    void reconnecting(const QString &port);

private:
    void opened();
    void closed();
    void portError(int code, const QString &desc);
    void linkNote(const QString &text);
    void linkViewChanged(const LinkView &view);
    void deviceBack(const QString &path);
    void reconnectTo(const QString &path);
    void connectFinder();
    void show(const LinkNotice &notice, bool logIt = true);
    void clear();

    Rs232Link &m_link;
    AbstractComPort &m_port;
    SettingsAccess &m_settings;
    Scheduler &m_scheduler;
    TerminalLog *m_log;
    BaudFinder m_finder;
    DeviceWatcher m_watcher;
    LinkNotice m_notice;
    // The connection as it was opened.
    QString m_portName;
    QString m_baud;
    QString m_byId;
    bool m_opened = false;
    bool m_errorWhileOpen = false;
    QString m_returnedPath;
    std::unique_ptr<Timer> m_foundTimer;
};

} // namespace zel

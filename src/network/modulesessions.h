#pragma once

#include "common/scheduler.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace zel {

class SettingsAccess;
class TvxTCPSrv;
class UdpModuleSession;

// The modules linked beside the window's link, one UdpModuleSession per module address, and
// the routing of datagrams to them: a datagram from a session's address is that session's, save
// a discovery reply while a discovery collects (the module found again after its restart, or
// listed by a Refresh). At most one session per address.
//
//   UdpModuleSession *module = sessions.open(ip);   // null: that address has one already
//   ...
//   sessions.close(ip);
class ModuleSessions : public QObject
{
    Q_OBJECT

public:
    // Everything passed in must outlive the router.
    ModuleSessions(TvxTCPSrv &server, Scheduler &scheduler, const SettingsAccess &settings,
        QObject *parent = nullptr);
    ~ModuleSessions() override;

    UdpModuleSession *open(const QString &ip);
    // The session goes once control returns to the event loop (a caller may be inside it).
    void close(const QString &ip);
    UdpModuleSession *find(const QString &ip) const { return m_sessions.value(ip); }
    int count() const { return int(m_sessions.size()); }

    // Takes the datagram when it is a session's: true when it was.
    bool route(const QString &text, const QString &peerIP, bool discoveryCollecting);

signals:
    // A session was opened (its link not yet): watchers of one module's traffic connect here.
    void opened(zel::UdpModuleSession *session);

private:
    TvxTCPSrv &m_server;
    Scheduler &m_scheduler;
    const SettingsAccess &m_settings;
    QHash<QString, UdpModuleSession *> m_sessions;
};

} // namespace zel

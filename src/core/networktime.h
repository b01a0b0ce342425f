#pragma once

#include "common/scheduler.h"
#include "config/configfield.h"
#include "time/ntpnamelookup.h"

#include <QDateTime>
#include <QObject>

namespace zel {

class ModuleConfig;
class TVxTimeSync;

// Network time: the NTP server's host name for the "Common" tab, looked up whenever the address
// changes (typed, read from the module or loaded from a profile), and the time sync instance
// VxTimeSync1a.
//
// VxTimeSync1a asks the servers of "TimeServerList" every 30 minutes and leaves the PC's clock
// alone; it starts only when start() is called (the window does once it is shown), and not at
// all while "NetworkTimeSync" is off.
class NetworkTime : public QObject
{
    Q_OBJECT

public:
    // `resolver` finds the NTP server's name; empty for the platform's reverse lookup.
    NetworkTime(ModuleConfig &config, NtpNameLookup::Resolver resolver, Scheduler &scheduler,
        QObject *parent = nullptr);
    ~NetworkTime() override;

    static constexpr int VxTimeSync1aInterval = 30; // minutes

    // The servers VxTimeSync1a asks: the stored ones, or the component's default list.
    static QStringList storedTimeServers();

    TVxTimeSync &timeSync() const { return *m_VxTimeSync1a; }
    NtpNameLookup &nameLookup() const { return *m_lookup; }
    // The caption of lbNtpSer: "ntp server name" until a lookup has ended.
    QString ntpServerName() const { return m_name; }

    // VxTimeSync1a becomes active unless network time is off.
    void start();

signals:
    // The caption of lbNtpSer changed.
    void ntpServerNameChanged(const QString &name);

private:
    void fieldChanged(Field field);
    void edNtpSerChange();
    void showName(const QString &address, const QString &name);
    void VxTimeSync1aSync(const QDateTime &timeStamp);
    void VxTimeSync1aSyncError();

    ModuleConfig &m_config;
    NtpNameLookup *m_lookup = nullptr;
    TVxTimeSync *m_VxTimeSync1a = nullptr;
    QString m_name;
    bool m_started = false;
};

} // namespace zel

#pragma once

#include "common/scheduler.h"
#include "config/configfield.h"
#include "time/ntpnamelookup.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace zel {

class CommonPage;
class ModuleConfig;
class TVxTimeSync;

// The window's share of network time: the NTP server's host name under its address on the
// "Common" tab, looked up whenever the address changes (typed, read from the module or loaded
// from a profile), and the time sync instance VxTimeSync1a.
//
// VxTimeSync1a asks the servers of "TimeServerList" every 30 minutes and leaves the PC's clock
// alone; it starts only once the window is shown, and not at all while "NetworkTimeSync" is off.
class WindowTime : public QObject
{
    Q_OBJECT

public:
    // `resolver` finds the NTP server's name; empty for the platform's reverse lookup.
    WindowTime(ModuleConfig &config, NtpNameLookup::Resolver resolver, Scheduler &scheduler,
        QObject *parent = nullptr);
    ~WindowTime() override;

    static constexpr int VxTimeSync1aInterval = 30; // minutes
    // The name label's caption before any lookup has ended.
    static constexpr QStringView Unnamed = u"ntp server name";

    // The servers VxTimeSync1a asks: the stored ones, or the component's default list.
    static QStringList storedTimeServers();

    TVxTimeSync &timeSync() const { return *m_VxTimeSync1a; }
    NtpNameLookup &nameLookup() const { return *m_lookup; }
    // The caption of lbNtpSer: Unnamed until a lookup has ended.
    QString ntpServerName() const { return m_name; }

    // The page shows the caption from now on (it is built on first show, after a read may have
    // found the name already).
    void showOn(CommonPage *page);
    // After the window is shown: VxTimeSync1a becomes active unless network time is off.
    void start();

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
    QPointer<CommonPage> m_page;
    bool m_started = false;
};

} // namespace zel

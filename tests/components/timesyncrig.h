#pragma once

#include "components/tvxtimesync.h"
#include "scriptedsyncthread.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace zel::test {

inline const QDateTime Noon(QDate(2026, 12, 15), QTime(12, 0), Qt::LocalTime);

// The component on virtual time with scripted servers A, B, C (silent unless scripted).
struct Rig
{
    explicit Rig(const QStringList &servers = { "A", "B", "C" })
    {
        script.install(sync);
        sync.setTimeServerList(servers);
    }

    VirtualTime time;
    TimeScript script;
    TVxTimeSync sync { nullptr, time.scheduler() };
    QSignalSpy synced { &sync, &TVxTimeSync::OnSync };
    QSignalSpy errors { &sync, &TVxTimeSync::OnSyncError };
};

} // namespace zel::test

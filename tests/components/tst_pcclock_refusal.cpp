#include "common/sysinfo.h"
#include "components/tvxtimesync.h"
#include "scriptedsyncthread.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

namespace {

bool readCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    return syscall(SYS_capget, &header, data) == 0;
}

// Takes the right to set the clock away from this (the main) thread for good: effective,
// permitted and inheritable. Capabilities are per thread, and the clock is only ever set from
// the main thread.
bool dropClockRight()
{
    __user_cap_data_struct data[2] {};
    if (!readCapabilities(data))
        return false;
    const quint32 bit = 1U << CAP_SYS_TIME; // CAP_SYS_TIME < 32: the first word
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    return syscall(SYS_capset, &header, data) == 0;
}

bool mayStillSetClock()
{
    __user_cap_data_struct data[2] {};
    if (!readCapabilities(data))
        return true; // unknown: assume the worst
    const quint32 bit = 1U << CAP_SYS_TIME;
    return (data[0].effective & bit) || (data[0].permitted & bit);
}

} // namespace

// Setting the PC's clock without the right to: the system's refusal reaches the component as
// text and the start ends in OnSyncError. The clock is never changed: the test first gives up
// the right, and skips unless the system confirms that it is gone.
class TstPcClockRefusal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dropClockRight());
        if (mayStillSetClock())
            QSKIP("could not give up the right to set the clock");
    }

    void setPcClockCarriesTheSystemText()
    {
        try {
            SetPcClock(QDateTime::currentDateTime());
            QFAIL("setting the clock without the right succeeded");
        } catch (const std::runtime_error &refused) {
            QCOMPARE(QString::fromLocal8Bit(refused.what()),
                QString::fromLocal8Bit(std::strerror(EPERM)));
        }
        QCOMPARE(SetPcClock(QDateTime()), false);
    }

    void refusalEndsTheStartInOnSyncError()
    {
        VirtualTime time;
        TimeScript script;
        TVxTimeSync sync(nullptr, time.scheduler()); // the real SetPcClock
        script.install(sync);
        script.answer(QStringLiteral("A"), 1ms, QDateTime::currentDateTime());
        sync.setTimeServerList({ QStringLiteral("A") });
        sync.setSetLocalTime(true);
        QSignalSpy synced(&sync, &TVxTimeSync::OnSync);
        QSignalSpy errors(&sync, &TVxTimeSync::OnSyncError);
        sync.setActive(true);
        time.advanceBy(101ms);
        QCOMPARE(sync.ClockError(), QString::fromLocal8Bit(std::strerror(EPERM)));
        QCOMPARE(synced.count(), 0);
        QVERIFY(!sync.Synchronized());
        time.advanceBy(20s);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(sync.ClockError(), QString::fromLocal8Bit(std::strerror(EPERM)));
    }
};

QTEST_GUILESS_MAIN(TstPcClockRefusal)
#include "tst_pcclock_refusal.moc"

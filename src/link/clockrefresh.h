#pragma once

#include "common/scheduler.h"

#include <QString>
#include <memory>

namespace zel {

class Rs232Link;

// "Refresh time" on the serial link: the module's date and time for a GMT shift (AT+GMT=<shift>),
// then, a second after its answer, its NTP server (AT+NTPSER). The query prepares the second
// step and its answer starts it; without an answer no NTP server query follows. The second step
// never takes the place of another command: while one is pending or a read or write runs, it
// waits until the link is free. The link drops a refresh under way when it needs its deferred
// steps for something else (an escape, a stop, the close) and when the port closes.
//
//   [Idle] --start()--> [Prepared] --the answer--> [Counting] --1 s, link free--> AT+NTPSER
//                                                       |  1 s, link busy          queued, [Idle]
//                                                       v                               ^
//                                                     [Due] ------ linkFree() ---------+
//   cancel() from any phase: [Idle]
class ClockRefresh
{
public:
    static constexpr Millis NtpServerDelay { 1000 };

    // The link must outlive the refresh.
    ClockRefresh(Rs232Link &link, Scheduler &scheduler);
    ~ClockRefresh();

    void start(const QString &gmtShift);
    // The answer to AT+GMT arrived (the reply row's continueClockRefresh()).
    void answered();
    // The link has nothing pending and runs no sequence.
    void linkFree();
    void cancel();
    // The NTP server query is still to come (the link's DeferredStep 7).
    bool pending() const { return m_phase != Phase::Idle; }

private:
    enum class Phase { Idle, Prepared, Counting, Due };

    void counted();
    void queueNtpServer();

    Rs232Link &m_link;
    std::unique_ptr<Timer> m_timer;
    Phase m_phase = Phase::Idle;
};

} // namespace zel

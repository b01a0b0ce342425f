#include "clockrefresh.h"

#include "config/atnames.h"
#include "rs232link.h"

namespace zel {

ClockRefresh::ClockRefresh(Rs232Link &link, Scheduler &scheduler)
    : m_link(link)
    , m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(NtpServerDelay);
    m_timer->setCallback([this] { counted(); });
}

ClockRefresh::~ClockRefresh() = default;

void ClockRefresh::start(const QString &gmtShift)
{
    m_timer->stop();
    m_link.RS232SendString(AtNames::Gmt + QLatin1Char('=') + gmtShift, EndMarkers::Answer, true);
    m_phase = Phase::Prepared;
}

void ClockRefresh::answered()
{
    if (m_phase == Phase::Idle || m_phase == Phase::Due)
        return;
    m_phase = Phase::Counting;
    m_timer->start();
}

void ClockRefresh::cancel()
{
    m_timer->stop();
    m_phase = Phase::Idle;
}

void ClockRefresh::counted()
{
    if (m_link.freeForDeferredStep())
        queueNtpServer();
    else
        m_phase = Phase::Due;
}

void ClockRefresh::linkFree()
{
    if (m_phase == Phase::Due)
        queueNtpServer();
}

void ClockRefresh::queueNtpServer()
{
    m_phase = Phase::Idle;
    m_link.RS232SendString(AtNames::NtpServer, EndMarkers::Answer, true);
}

} // namespace zel

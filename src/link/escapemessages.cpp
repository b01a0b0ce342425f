/*
 * Both handlers hand a StepSequence to the scheduler and return; the sends follow after the delay,
 * through sendDirect() on the link.
 */
#include "escapemessages.h"

#include "common/stepsequence.h"
#include "rs232link.h"

namespace zel {

EscapeMessages::EscapeMessages(Rs232Link &link, Scheduler &scheduler)
    : m_link(link)
    , m_scheduler(scheduler)
{ }

void EscapeMessages::handleMessage4A5()
{
    StepSequence(&m_link, m_scheduler)
        .wait(MessageDelay)
        .then([this] {
            for (QLatin1String text : { LinkCommands::Escape, LinkCommands::EscapeConfirm,
                     LinkCommands::Escape, LinkCommands::EscapeConfirm })
                m_link.sendDirect(text, QString(), false);
        })
        .start();
}

void EscapeMessages::handleMessage4A6()
{
    StepSequence(&m_link, m_scheduler)
        .wait(MessageDelay)
        .then([this] {
            m_link.sendDirect(LinkCommands::LeaveAtMode, QString(), true);
            // This starts a sequence with its own wait, so the escape goes out about 300 ms after
            // the request, 150 ms behind AT+ENTM.
            handleMessage4A5();
        })
        .start();
}

} // namespace zel

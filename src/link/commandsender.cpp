#include "commandsender.h"

#include "common/logging.h"
#include "components/abstractcomport.h"
#include "config/modulesession.h"

namespace zel {

CommandSender::CommandSender(AbstractComPort &port, ModuleSession &session, Scheduler &scheduler,
    std::function<void()> timedOut)
    : m_port(port)
    , m_session(session)
    , m_timedOut(std::move(timedOut))
    , m_tmrRetryAT(scheduler.createTimer())
    , m_tmrTimeout(scheduler.createTimer())
{
    m_tmrRetryAT->setInterval(RetryInterval);
    m_tmrRetryAT->setCallback([this] { tmrRetryATTimer(); });
    m_tmrTimeout->setInterval(FirstReplyTimeoutInterval);
    m_tmrTimeout->setCallback([this] { tmrTimeoutTimer(); });
}

CommandSender::~CommandSender() = default;

bool CommandSender::retryPending() const
{
    return m_tmrRetryAT->isActive();
}

bool CommandSender::replyTimeoutRunning() const
{
    return m_tmrTimeout->isActive();
}

void CommandSender::queue(const QString &data, const QString &atend, bool writeCR)
{
    m_state.ExpectedReplyEnd = atend;
    m_state.SendWithCR = writeCR;
    m_state.RetryCount = 0;
    m_state.ReplyState = TimeoutsPerCommand;
    m_refusalCounted = false;
    m_session.queueCommand(data);
    // The name only: the rest of a set line may be a password.
    qCDebug(lcLink) << "pending:" << m_session.PendingCommandName() << "end marker" << atend;
    m_tmrRetryAT->setEnabled(true);
}

void CommandSender::accept()
{
    rewind();
    m_tmrTimeout->stop();
    m_tmrRetryAT->setEnabled(true);
}

void CommandSender::settle()
{
    rewind();
    m_tmrTimeout->stop();
    m_tmrRetryAT->stop();
}

void CommandSender::retrySoon()
{
    m_tmrRetryAT->setInterval(ErrorRetryInterval);
    m_tmrRetryAT->start();
}

void CommandSender::resendAtOnce()
{
    retrySoon();
    m_tmrTimeout->stop();
}

void CommandSender::refuse()
{
    retrySoon();
    if (m_state.RetryCount < TimeoutsPerCommand)
        return;
    // Sent three times and refused three times: counted now, and the next time-out gives it up
    // without counting it again.
    if (m_session.openRun()) {
        m_session.countFailure(m_session.PendingCommandName());
        m_refusalCounted = true;
    }
    m_state.ReplyState = 1;
    m_tmrRetryAT->stop();
    // Back to the normal pace: the give-up re-enables the timer, and a 10 ms tick would send
    // the failed command a fourth time before the sequencer can queue its next line.
    m_tmrRetryAT->setInterval(RetryInterval);
}

void CommandSender::stopReplyTimeout()
{
    m_tmrTimeout->stop();
}

void CommandSender::restartReplyTimeout()
{
    m_tmrTimeout->start();
}

void CommandSender::resendAtNextTick()
{
    m_tmrRetryAT->setEnabled(true);
}

void CommandSender::stopRetry()
{
    m_tmrRetryAT->stop();
}

void CommandSender::stopAll()
{
    m_tmrRetryAT->stop();
    m_tmrTimeout->stop();
}

bool CommandSender::useUpTimeout()
{
    if (m_state.ReplyState <= 0)
        return false;
    return --m_state.ReplyState == 0;
}

void CommandSender::rewind()
{
    m_state.ReplyState = TimeoutsPerCommand;
    m_state.RetryCount = 0;
}

void CommandSender::tmrRetryATTimer()
{
    m_tmrRetryAT->stop();
    m_tmrRetryAT->setInterval(RetryInterval);
    if (!m_session.commandPending()) {
        m_tmrRetryAT->start();
        return;
    }
    m_port.SendStringEx(m_session.PendingCommand(), m_state.ExpectedReplyEnd, m_state.SendWithCR);
    ++m_state.RetryCount;
    if (m_state.RetryCount <= TimeoutsPerCommand) {
        m_tmrTimeout->start(ReplyTimeoutInterval);
        return;
    }
    // Only error replies get a command this far; it is dropped without a word.
    m_session.completePending();
    m_tmrTimeout->stop();
}

void CommandSender::tmrTimeoutTimer()
{
    m_tmrTimeout->stop();
    qCDebug(lcLink) << "reply time-out:" << m_session.PendingCommandName() << "sent"
                    << m_state.RetryCount << "times," << m_state.ReplyTimeoutCount << "counted";
    if (m_timedOut)
        m_timedOut();
}

} // namespace zel

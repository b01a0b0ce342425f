#include "commandsender.h"

#include "common/logging.h"
#include "components/abstractcomport.h"
#include "config/modulesession.h"

#include <algorithm>

namespace zel {

CommandSender::CommandSender(AbstractComPort &port, ModuleSession &session, Scheduler &scheduler,
    std::function<void()> timedOut)
    : m_port(port)
    , m_session(session)
    , m_scheduler(scheduler)
    , m_timedOut(std::move(timedOut))
    , m_tmrRetryAT(scheduler.createTimer())
    , m_tmrTimeout(scheduler.createTimer())
{
    m_tmrRetryAT->setInterval(RetryInterval);
    m_tmrRetryAT->setCallback([this] { sendPending(); });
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

ReplyLedger::Verdict CommandSender::judge(const QString &line)
{
    const ReplyLedger::Verdict verdict
        = m_ledger.judge(line, m_session.commandPending(), m_scheduler.now());
    // The last answer owed has come: a command held for it goes now (answer-driven; the
    // classic tick sends it when the hold would have ended).
    if (verdict == ReplyLedger::Verdict::LateAnswer && m_pacing == SequencePacing::AnswerDriven
        && !m_paced && m_session.commandPending() && !m_ledger.pendingSent()
        && !m_ledger.holding(m_scheduler.now()))
        sendPending();
    return verdict;
}

void CommandSender::queue(const QString &data, const QString &atend, bool writeCR, bool linkCommand)
{
    m_ledger.queued(m_tmrTimeout->isActive(), ReplyTimeoutInterval);
    // The reply time-out of a command replaced on its way must not end the new one.
    m_tmrTimeout->stop();
    m_paced = linkCommand || m_pacing == SequencePacing::Classic;
    m_waitsForOwed = !linkCommand;
    m_state.ExpectedReplyEnd = atend;
    m_state.SendWithCR = writeCR;
    m_state.RetryCount = 0;
    m_state.ReplyState = TimeoutsPerCommand;
    m_refusalCounted = false;
    m_session.queueCommand(data);
    // The name only: the rest of a set line may be a password.
    qCDebug(lcLink) << "pending:" << m_session.PendingCommandName() << "end marker" << atend;
    if (!m_paced) {
        sendPending();
    } else {
        m_tmrRetryAT->setEnabled(true);
    }
}

void CommandSender::answered()
{
    m_ledger.answered(m_scheduler.now());
}

void CommandSender::accept()
{
    answered();
    rewind();
    m_tmrTimeout->stop();
    // The classic rhythm: the next command goes at the tick half a second after this answer.
    if (m_pacing == SequencePacing::Classic)
        m_tmrRetryAT->setEnabled(true);
}

void CommandSender::settle()
{
    answered();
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
    answered();
    retrySoon();
    m_tmrTimeout->stop();
}

void CommandSender::refuse()
{
    answered();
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
    if (!m_session.commandPending() || m_ledger.pendingSent())
        m_tmrTimeout->start();
}

void CommandSender::resendAtNextTick()
{
    m_tmrRetryAT->setEnabled(true);
}

void CommandSender::portOpened()
{
    // Nothing has gone out on the new port yet, so the line is as quiet as the escape needs it
    // to be; waiting for the tick would only add up to half a second to every START.
    if (m_session.commandPending() && !m_ledger.pendingSent()) {
        sendPending();
        return;
    }
    resendAtNextTick();
}

void CommandSender::stopRetry()
{
    m_tmrRetryAT->stop();
}

void CommandSender::stopAll()
{
    m_tmrRetryAT->stop();
    m_tmrTimeout->stop();
    m_ledger.reset();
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

void CommandSender::sendPending()
{
    m_tmrRetryAT->stop();
    m_tmrRetryAT->setInterval(RetryInterval);
    // Nothing to send: nothing needs to tick until a command is queued.
    if (!m_session.commandPending())
        return;
    const Millis now = m_scheduler.now();
    if (m_waitsForOwed && m_ledger.holding(now)) {
        m_tmrRetryAT->start(std::max(Millis(1), m_ledger.holdUntil() - now));
        return;
    }
    m_port.SendStringEx(m_session.PendingCommand(), m_state.ExpectedReplyEnd, m_state.SendWithCR);
    m_ledger.sent(now);
    m_session.commandSent();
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

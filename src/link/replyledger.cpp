#include "replyledger.h"

#include "common/logging.h"

namespace zel {

void ReplyLedger::queued(bool replyTimeoutRunning, Millis replyTimeout)
{
    if (m_sends > 0) {
        const int unanswered = m_sends - m_answers;
        if (m_answers > 0 && unanswered > 0) {
            // The first answer came for the first send: the others come as far apart as their
            // sends went out.
            m_owed = unanswered;
            m_owedUntil = m_firstAnswer + (m_lastSend - m_firstSend) + LateMargin;
        } else if (m_answers == 0 && replyTimeoutRunning) {
            m_owed = m_sends;
            m_owedUntil = m_lastSend + replyTimeout;
        }
        if (m_owed > 0)
            qCDebug(lcLink) << m_owed << "answers owed by the previous command";
    }
    m_sends = 0;
    m_answers = 0;
}

void ReplyLedger::sent(Millis now)
{
    if (m_sends == 0)
        m_firstSend = now;
    ++m_sends;
    m_lastSend = now;
}

void ReplyLedger::answered(Millis now)
{
    if (m_sends == 0 || m_answers >= m_sends)
        return;
    if (m_answers == 0)
        m_firstAnswer = now;
    ++m_answers;
}

void ReplyLedger::reset()
{
    *this = ReplyLedger();
}

bool ReplyLedger::looksLikeAnswer(const QString &line)
{
    return line.contains(QLatin1String("+OK"), Qt::CaseInsensitive)
        || line.contains(QLatin1String("+ERR"), Qt::CaseInsensitive);
}

ReplyLedger::Verdict ReplyLedger::judge(const QString &line, bool commandPending, Millis now)
{
    if (holding(now) && looksLikeAnswer(line)) {
        --m_owed;
        return Verdict::LateAnswer;
    }
    if (commandPending && m_sends == 0)
        return Verdict::NotSent;
    // The command is done with, but a resend's answer still comes: it is owed no more.
    if (!commandPending && m_answers > 0 && m_answers < m_sends && looksLikeAnswer(line))
        ++m_answers;
    return Verdict::Pending;
}

bool ReplyLedger::holding(Millis now)
{
    if (m_owed > 0 && now >= m_owedUntil)
        m_owed = 0;
    return m_owed > 0;
}

} // namespace zel

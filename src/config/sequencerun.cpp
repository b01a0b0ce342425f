#include "sequencerun.h"

#include "common/logging.h"

namespace zel {

SequenceRun::SequenceRun(Mode mode, Channel channel, QStringList list, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_channel(channel)
    , m_list(std::move(list))
    , m_caption(QLatin1String(ReadCaption))
    , m_maximum(int(m_list.size()))
    , m_outcomes(m_list.size())
{ }

SequenceRun::~SequenceRun() = default;

SequenceResult SequenceRun::result() const
{
    SequenceResult result;
    result.outcome = m_state == State::Stopped ? SequenceResult::Outcome::Stopped
                                               : SequenceResult::Outcome::Done;
    result.writeMode = writeMode();
    result.reason = m_reason;
    result.failedCommands = m_failed;
    result.verdict = m_verdict;
    return result;
}

void SequenceRun::appendReadBack(const QStringList &queries)
{
    if (queries.isEmpty())
        return;
    m_readBackFrom = int(m_list.size());
    m_list << queries;
    m_maximum += int(queries.size());
    m_outcomes.resize(m_list.size());
}

void SequenceRun::enterReadBack()
{
    if (m_readBackFrom < 0 || !running())
        return;
    m_step = m_readBackFrom + 1;
    m_readBackEntered = true;
}

void SequenceRun::noteAnswer(const QString &answer)
{
    const int index = currentIndex();
    // A line given up keeps the refusal it was given up on: what follows (the serial link's end
    // marker) is not its answer.
    if (index < 0 || index >= m_outcomes.size() || m_outcomes[index].failed)
        return;
    m_outcomes[index].answer = answer;
    m_outcomes[index].refused = false;
    emit answerNoted(index);
}

void SequenceRun::noteRefusal(const QString &answer)
{
    const int index = currentIndex();
    if (index < 0 || index >= m_outcomes.size())
        return;
    m_outcomes[index].answer = answer;
    m_outcomes[index].refused = true;
    emit answerNoted(index);
}

const LineOutcome &SequenceRun::outcome(int index) const
{
    static const LineOutcome none;
    return index >= 0 && index < m_outcomes.size() ? m_outcomes[index] : none;
}

void SequenceRun::setPosition(int position)
{
    m_position = position;
    emit positionChanged(position);
}

void SequenceRun::setDetail(const QString &detail)
{
    emit detailChanged(detail);
}

void SequenceRun::showAlarm(const QString &text)
{
    emit alarm(text);
}

void SequenceRun::setNote(const QString &text)
{
    emit noteChanged(text);
}

bool SequenceRun::takeLine(QString &line)
{
    if (!running() || m_step > m_list.size())
        return false;
    line = m_list.at(m_step - 1);
    ++m_step;
    return true;
}

void SequenceRun::requestStep()
{
    if (running())
        emit stepWanted();
}

void SequenceRun::fail(const QString &commandName)
{
    if (!m_open)
        return;
    if (const int index = currentIndex(); index >= 0 && index < m_outcomes.size())
        m_outcomes[index].failed = true;
    m_failed << commandName;
    emit failed(commandName);
}

void SequenceRun::recover()
{
    if (!m_open)
        return;
    m_failed.clear();
    emit recovering();
}

void SequenceRun::finish()
{
    end(State::Done, QString());
    // A run without failures has nothing left to show; a write shows its verdict.
    if (m_failed.isEmpty() && !m_verdict)
        close();
}

void SequenceRun::stop(const QString &reason)
{
    end(State::Stopped, reason);
}

void SequenceRun::dismiss()
{
    if (!m_open)
        return;
    end(State::Stopped, QLatin1String(DismissedText));
    emit dismissed();
    close();
}

void SequenceRun::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit closed();
}

void SequenceRun::end(State state, const QString &reason)
{
    if (!running())
        return;
    m_state = state;
    m_reason = reason;
    if (m_verdictMaker)
        m_verdict = m_verdictMaker(*this);
    qCDebug(lcConfig) << (writeMode() ? "write" : "read")
                      << "ended:" << (state == State::Done ? QStringLiteral("done") : reason)
                      << m_failed.size() << "errors";
    emit ended(result());
}

} // namespace zel

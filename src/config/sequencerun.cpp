/*
 * Walks a list of command lines and keeps the books on each: takeLine() hands out the next line,
 * lineSent() and lineAnswered() advance its fate, and settleLine() counts it as failed if it is
 * left behind without an answer. Two positions run side by side, the 1-based m_step and m_current
 * and the 0-based index into m_outcomes. Every ending goes through end(), which fixes the state,
 * the time and the verdict before it emits the result. Being open is separate from running, so
 * failures can still be added after the end.
 */
#include "sequencerun.h"

#include "common/fetch.h"
#include "common/logging.h"
#include "modulesession.h"

#include <utility>

namespace zel {

// Members are initialised in the order of their declaration, m_list before m_maximum and
// m_outcomes, so both sizes are those of the list just moved in.
SequenceRun::SequenceRun(Mode mode, Channel channel, QStringList list, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_channel(channel)
    , m_list(std::move(list))
    , m_caption(tr(ReadCaption))
    , m_maximum(int(m_list.size()))
    , m_outcomes(m_list.size())
{ }

SequenceRun::~SequenceRun() = default;

namespace {

// Blank lines are left out here as they are in takeLine()'s count of sent lines, so "sent of
// commands" compares like with like.
int commandCount(const QStringList &list)
{
    int count = 0;
    for (const QString &line : list)
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

} // namespace

QString SequenceResult::summary() const
{
    const QString seconds = QString::number(double(elapsedMs) / 1000.0, 'f', 1);
    if (outcome == Outcome::Stopped) {
        const QString why = reason == QLatin1String(SequenceRun::StoppedText)
            ? SequenceRun::tr(" after repeated time-outs")
            : QLatin1Char(' ') + SequenceRun::shownReason(reason);
        return (writeMode ? SequenceRun::tr("Write stopped%1: %2 of %3 lines went out")
                          : SequenceRun::tr("Read stopped%1: %2 of %3 commands went out"))
            .arg(why)
            .arg(sent)
            .arg(commands);
    }
    // Failures are counted per event, not per line, and may exceed the lines sent; the text then
    // shows 0 instead of a negative number. With 29 sent and 2 failures it reads "Read 27 of 29
    // commands", followed by ", 2 failed".
    const int good = sent - int(failures.size());
    QString text = (writeMode ? SequenceRun::tr("Wrote %1 of %2 lines in %3 s")
                              : SequenceRun::tr("Read %1 of %2 commands in %3 s"))
                       .arg(qMax(0, good))
                       .arg(commands)
                       .arg(seconds);
    if (!failures.isEmpty())
        text += SequenceRun::tr(", %1 failed").arg(failures.size());
    return text;
}

QString SequenceRun::shownReason(const QString &reason)
{
    // The reason is stored untranslated and serves as the lookup key here; a text without a
    // translation comes back unchanged.
    return tr(qUtf8Printable(reason));
}

SequenceResult SequenceRun::result() const
{
    SequenceResult result;
    result.failures = m_failures;
    result.commands = commandCount(m_list);
    result.sent = m_sent;
    if (m_startedAt >= 0 && m_endedAt >= m_startedAt)
        result.elapsedMs = m_endedAt - m_startedAt;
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
    // The 0-based index of the first query equals the old size: after 5 set lines it is 5.
    // m_outcomes must grow with the list, as both share their indexes.
    m_readBackFrom = int(m_list.size());
    m_list << queries;
    m_maximum += int(queries.size());
    m_outcomes.resize(m_list.size());
}

void SequenceRun::enterReadBack()
{
    if (m_readBackFrom < 0 || !running())
        return;
    // m_step is 1-based, so index 5 becomes step 6. currentIndex() is still 4 until that query is
    // taken, hence the flag that makes readingBack() true already.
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
    // An answer after a resend replaces an earlier refusal of the same line.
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
    // A static object, so that the reference returned for an index out of range stays valid.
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

void SequenceRun::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
    m_startedAt = m_clock ? m_clock() : -1;
}

void SequenceRun::setNote(const QString &text)
{
    emit noteChanged(text);
}

bool SequenceRun::takeLine(QString &line)
{
    if (!running())
        return false;
    // The line before is judged while m_step still points just past it, because fail() finds its
    // outcome through currentIndex(). This also runs on the call that finds the list walked, so
    // the last line is judged too.
    settleLine();
    if (m_step > m_list.size())
        return false;
    line = m_list.at(m_step - 1);
    ++m_step;
    if (!line.trimmed().isEmpty())
        ++m_sent;
    // An upload sends its lines without waiting for answers.
    if (m_mode != Mode::Upload && !trimSpaces(line).isEmpty()) {
        // m_step has moved on already: after the first line it is 2 and m_current is 1. For blank
        // lines and uploads m_current stays 0 and nothing is settled later.
        m_current = m_step - 1;
        m_fate = LineFate::Taken;
    }
    return true;
}

bool SequenceRun::isCurrent(const QString &command) const
{
    return m_current > 0 && m_list.at(m_current - 1) == command;
}

void SequenceRun::lineSent(const QString &command)
{
    if (isCurrent(command) && m_fate == LineFate::Taken)
        m_fate = LineFate::Sent;
}

void SequenceRun::lineAnswered(const QString &command)
{
    // An answer that comes before the line was sent belongs to an earlier command and does not
    // count.
    if (isCurrent(command) && m_fate == LineFate::Sent)
        m_fate = LineFate::Answered;
}

void SequenceRun::settleLine()
{
    if (m_current == 0)
        return;
    // Reset before fail() emits its signals, so the same line cannot be settled twice.
    const int index = std::exchange(m_current, 0);
    if (m_fate == LineFate::Answered || m_fate == LineFate::Failed)
        return;
    const QString name = CommandName(m_list.at(index - 1));
    qCWarning(lcConfig) << "line" << index << name
                        << (m_fate == LineFate::Sent ? "went on without its answer"
                                                     : "went on without being sent");
    fail(name);
}

void SequenceRun::requestStep()
{
    if (running())
        emit stepWanted();
}

void SequenceRun::fail(const QString &commandName, const QString &answer)
{
    if (!m_open)
        return;
    if (m_current > 0 && CommandName(m_list.at(m_current - 1)) == commandName)
        m_fate = LineFate::Failed;
    // Once the run has ended currentIndex() is -1: a late failure is still listed, but marks no
    // line.
    if (const int index = currentIndex(); index >= 0 && index < m_outcomes.size())
        m_outcomes[index].failed = true;
    m_failed << commandName;
    m_failures << FailedCommand { commandName, answer };
    emit failed(commandName);
    emit failedWith(m_failures.constLast());
}

void SequenceRun::recover()
{
    if (!m_open)
        return;
    m_failed.clear();
    m_failures.clear();
    emit recovering();
}

void SequenceRun::finish()
{
    // Must precede end(), after which currentIndex() no longer finds the line. stop() does not
    // settle, so a line still pending there is not counted as failed.
    if (running())
        settleLine();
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
    // Without effect on a run that has already ended, which keeps its first state and reason.
    end(State::Stopped, QLatin1String(DismissedText));
    emit dismissed();
    close();
}

void SequenceRun::close()
{
    if (!m_open)
        return;
    // Cleared before the signal, so a slot that calls close() again returns at once.
    m_open = false;
    emit closed();
}

void SequenceRun::end(State state, const QString &reason)
{
    if (!running())
        return;
    // Set first, so that a nested call returns above and the verdict maker sees a run that is no
    // longer running. It is called for stopped runs as well.
    m_state = state;
    m_reason = reason;
    if (m_clock)
        m_endedAt = m_clock();
    if (m_verdictMaker)
        m_verdict = m_verdictMaker(*this);
    qCDebug(lcConfig) << (writeMode() ? "write" : "read")
                      << "ended:" << (state == State::Done ? QStringLiteral("done") : reason)
                      << m_failed.size() << "errors";
    emit ended(result());
}

} // namespace zel

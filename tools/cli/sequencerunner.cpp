#include "sequencerunner.h"

#include "config/atnames.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "core/modulewriter.h"
#include "eventwait.h"
#include "modulelink.h"

#include <QPointer>
#include <algorithm>

namespace zel::cli {

namespace {

// The run ends by itself (answers, or the links' time-outs stop it); this only guards against a
// run that never ends.
constexpr Millis RunPatience { 15 * 60 * 1000 };

// The serial component delivers an end marker as a line of its own once an answer has ended;
// it is not what the module said.
bool isEndMarker(const QString &line)
{
    return line == EndMarkers::SetAnswer || line == EndMarkers::ListEnd
        || line == EndMarkers::Answer;
}

bool isRefusal(const QString &line)
{
    return line.contains(QLatin1String("+ERR"), Qt::CaseInsensitive);
}

} // namespace

SequenceRunner::SequenceRunner(ModuleLink &link, ModuleSession &session)
    : m_link(link)
    , m_session(session)
{
    connect(&link, &ModuleLink::lineSent, this, &SequenceRunner::sent);
    connect(&link, &ModuleLink::lineReceived, this, &SequenceRunner::received);
}

void SequenceRunner::sent(const QString &line)
{
    m_current = CommandName(line);
    m_answers.remove(m_current);
}

void SequenceRunner::received(const QString &line)
{
    if (line.trimmed().isEmpty() || m_current.isEmpty() || isEndMarker(line))
        return;
    m_answers.insert(m_current, line);
    if (m_watchRefusals && isRefusal(line) && m_session.sequenceRunning())
        m_refusals.append({ m_current, line });
}

RunReport SequenceRunner::read()
{
    return follow(m_link.sequencer().startRead(), QStringLiteral("read"));
}

RunReport SequenceRunner::write(ModuleWriter &writer, const WritePlan &plan, WriteChoice choice)
{
    QString refusal;
    const auto said = [&refusal](const QString &text) {
        refusal = refusal.isEmpty() ? text.simplified() : refusal;
    };
    const QList<QMetaObject::Connection> watches {
        connect(&writer, &ModuleWriter::informationRequested, this, said),
        connect(&writer, &ModuleWriter::warningRequested, this, said),
    };
    const bool started = writer.write(plan, choice);
    for (const QMetaObject::Connection &watch : watches)
        disconnect(watch);
    if (!started) {
        RunReport report;
        report.outcome = Outcome::failed(ExitStatus::Usage,
            refusal.isEmpty() ? QStringLiteral("the write could not start") : refusal);
        return report;
    }
    return follow(m_session.run(), QStringLiteral("write"));
}

QVector<FailedCommand> SequenceRunner::failuresOf(const SequenceResult &result) const
{
    QVector<FailedCommand> failed;
    for (const QString &name : result.failedCommands) {
        const auto answer = m_answers.constFind(name);
        failed.append(
            { name, answer == m_answers.cend() ? std::nullopt : std::optional<QString>(*answer) });
    }
    for (const FailedCommand &refused : m_refusals) {
        const bool counted = std::any_of(failed.cbegin(), failed.cend(),
            [&](const FailedCommand &f) { return f.command == refused.command; });
        if (!counted)
            failed.append(refused);
    }
    return failed;
}

RunReport SequenceRunner::follow(SequenceRun *started, const QString &what)
{
    RunReport report;
    if (!started) {
        report.outcome = Outcome::failed(
            ExitStatus::Unreachable, QStringLiteral("the module is not in command mode"));
        return report;
    }
    m_refusals.clear();
    m_watchRefusals = m_link.options().kind == LinkOptions::Kind::Udp;
    const QPointer<SequenceRun> run = started;
    runUntil([&run] { return !run || !run->running(); }, RunPatience);
    m_watchRefusals = false;
    if (!run) {
        report.outcome = Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("the %1 was replaced by another run").arg(what));
        return report;
    }
    const SequenceResult result = run->result();
    report.failed = failuresOf(result);
    report.verdict = result.verdict;
    // The run's dialog would stay open to list the failures; there is none to close here.
    run->close();
    if (result.outcome == SequenceResult::Outcome::Stopped) {
        report.outcome = Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("the module stopped answering during the %1 (%2)")
                .arg(what, result.reason.trimmed()));
    }
    return report;
}

} // namespace zel::cli

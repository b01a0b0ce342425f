/*
 * Ties a module link, its sequence runner and a progress bar together for one subcommand. open()
 * must succeed before read(); openAndRead() does both, and the destructor closes a link that was
 * opened. refusedBy() turns the failed commands of a report into an exit status and one line of
 * text.
 */
#include "opensession.h"

#include "clicore.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "output.h"

#include <cstdio>

namespace zel::cli {

OpenSession::OpenSession(CommandContext &context)
    : m_context(context)
    , m_link(ModuleLink::create(
          context.cli, context.options.link, Millis(context.options.answerTimeoutMs)))
    , m_runner(std::make_unique<SequenceRunner>(*m_link, context.cli.core().session()))
    , m_progress(std::make_unique<ProgressBar>(
          context.cli.core().session(), stderr, context.output.terminal()))
{ }

OpenSession::~OpenSession()
{
    // The link is closed while the runner and progress bar still exist, as members are destroyed
    // after this body. A link that failed to open is not closed here.
    if (m_opened)
        m_link->close();
}

Outcome OpenSession::open()
{
    const Outcome opened = m_link->open();
    m_opened = opened.ok();
    return opened;
}

Outcome OpenSession::read(RunReport *report)
{
    *report = m_runner->read();
    // A run that broke off comes before single refused commands: its own status is returned and
    // refusedBy() is not asked.
    if (!report->outcome.ok())
        return report->outcome;
    return refusedBy(*report, QStringLiteral("the read"));
}

bool OpenSession::openAndRead(RunReport *report, Outcome *outcome)
{
    *outcome = open();
    if (!outcome->ok())
        return false;
    *outcome = read(report);
    // Looks at the report, not at *outcome: when the read ran through but some commands were
    // refused, this returns true with *outcome set to Refused, so the caller can still use the
    // values and must check *outcome itself.
    return report->outcome.ok();
}

Outcome refusedBy(const RunReport &report, const QString &what)
{
    if (report.failed.isEmpty())
        return Outcome::done();
    const FailedCommand &first = report.failed.first();
    const QString answer = first.answer ? QStringLiteral("answered \"%1\"").arg(*first.answer)
                                        : QStringLiteral("no answer");
    // Only the first failure is quoted; with three in the report the line ends in " and 2 more".
    return Outcome::failed(ExitStatus::Refused,
        QStringLiteral("%1 failed: %2 (%3)%4")
            .arg(what, first.command, answer,
                report.failed.size() > 1
                    ? QStringLiteral(" and %1 more").arg(report.failed.size() - 1)
                    : QString()));
}

} // namespace zel::cli

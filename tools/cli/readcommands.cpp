// The subcommands that read: read, diff, and the raw commands of at.
#include "clicore.h"
#include "commands.h"
#include "config/configcore.h"
#include "config/configdifferences.h"
#include "config/profilebackup.h"
#include "configreport.h"
#include "core/appcore.h"
#include "opensession.h"
#include "output.h"
#include "profilecheck.h"

namespace zel::cli {

namespace {

ConfigReport moduleReport(CommandContext &context, const OpenSession &session,
    const QVector<ProfileValue> &values, const RunReport &read)
{
    ConfigReport report(context.options.showSecrets);
    report.setLink(session.link().describe(), session.link().identity());
    report.setConfig(values);
    report.setSurroundings(context.cli.core().shared().scanResults());
    report.setFailed(read.failed);
    return report;
}

Outcome saveProfile(CommandContext &context, const Outcome &read)
{
    const ProfileResult saved = context.cli.core().profiles().SaveProfile(context.options.profile);
    if (!saved.ok())
        return Outcome::failed(ExitStatus::Usage, saved.error);
    context.output.note(QStringLiteral("saved %1").arg(context.options.profile));
    return read;
}

} // namespace

Outcome runRead(CommandContext &context)
{
    OpenSession session(context);
    RunReport read;
    Outcome outcome;
    if (!session.openAndRead(&read, &outcome))
        return outcome;
    // A profile of a read that lost answers would hold values the module does not have.
    if (!context.options.profile.isEmpty())
        return outcome.ok() ? saveProfile(context, outcome) : outcome;
    const QVector<ProfileValue> values = ConfigDifferences::snapshot(context.cli.core().config());
    const ConfigReport report = moduleReport(context, session, values, read);
    if (context.options.json) {
        context.output.result(report.jsonText());
    } else {
        context.output.result(report.moduleText(session.link().identity())
            + report.configText(values)
            + report.surroundingsText(context.cli.core().shared().scanResults())
            + report.failedText(read.failed));
    }
    return outcome;
}

Outcome runDiff(CommandContext &context)
{
    ProfileCheck profile(context.cli.core(), context.options.profile);
    if (const Outcome readable = profile.readFile(); !readable.ok())
        return readable;
    OpenSession session(context);
    RunReport read;
    Outcome outcome;
    if (!session.openAndRead(&read, &outcome))
        return outcome;
    const QVector<ProfileValue> module = ConfigDifferences::snapshot(context.cli.core().config());
    // Made before the profile goes into the record: the identity is the module's.
    ConfigReport report = moduleReport(context, session, module, read);
    if (const Outcome loaded = profile.load(); !loaded.ok())
        return loaded;
    const QVector<ProfileDifference> differences = ConfigDifferences::between(
        module, ConfigDifferences::snapshot(context.cli.core().config()));
    report.setDifferences(differences);
    if (context.options.json)
        context.output.result(report.jsonText());
    else
        context.output.result(report.differencesText(differences) + report.failedText(read.failed));
    if (!outcome.ok())
        return outcome;
    if (!differences.isEmpty()) {
        return Outcome::failed(ExitStatus::Refused,
            QStringLiteral("%1 of the module's values differ from %2")
                .arg(differences.size())
                .arg(context.options.profile));
    }
    return Outcome::done();
}

Outcome runAt(CommandContext &context)
{
    OpenSession session(context);
    if (const Outcome opened = session.open(); !opened.ok())
        return opened;
    Outcome outcome;
    for (const QString &command : context.options.commands) {
        const std::optional<QStringList> answer = session.link().exchange(command);
        if (!answer)
            return Outcome::failed(
                ExitStatus::Unreachable, QStringLiteral("no answer to %1").arg(command));
        context.output.result(answer->join(u'\n') + u'\n');
        const auto refusal
            = std::find_if(answer->cbegin(), answer->cend(), [](const QString &line) {
                  return line.contains(QLatin1String("+ERR"), Qt::CaseInsensitive);
              });
        if (refusal != answer->cend() && outcome.ok()) {
            outcome = Outcome::failed(ExitStatus::Refused,
                QStringLiteral("the module refused %1: %2").arg(command, *refusal));
        }
    }
    return outcome;
}

} // namespace zel::cli

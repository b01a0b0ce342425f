#include "writecommand.h"

#include "clicore.h"
#include "config/configcore.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "output.h"

#include <QSet>

namespace zel::cli {

namespace {

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

} // namespace

WriteCommand::WriteCommand(CommandContext &context)
    : m_context(context)
    , m_profile(context.cli.core(), context.options.profile)
    , m_session(context)
{ }

Outcome WriteCommand::run()
{
    for (const auto step :
        { &WriteCommand::readModule, &WriteCommand::plan, &WriteCommand::refuseCut,
            &WriteCommand::send, &WriteCommand::verify, &WriteCommand::restartAndFollow }) {
        const Outcome outcome = (this->*step)();
        if (!outcome.ok()) {
            print(outcome);
            return outcome;
        }
    }
    print(Outcome::done());
    return Outcome::done();
}

Outcome WriteCommand::readModule()
{
    if (const Outcome readable = m_profile.readFile(); !readable.ok())
        return readable;
    RunReport read;
    Outcome outcome;
    // A command that failed leaves a record the write would be built over: nothing is written.
    if (!m_session.openAndRead(&read, &outcome) || !outcome.ok())
        return outcome;
    m_module = ConfigDifferences::snapshot(m_context.cli.core().config());
    m_link = m_session.link().describe();
    m_identity = m_session.link().identity();
    return Outcome::done();
}

Outcome WriteCommand::plan()
{
    const CliOptions &options = m_context.options;
    if (const Outcome loaded = m_profile.load(); !loaded.ok())
        return loaded;
    if (const Outcome built = m_profile.build(options.groups, &m_lines); !built.ok())
        return built;
    m_expected = ConfigDifferences::snapshot(m_context.cli.core().config());
    m_changes = ConfigDifferences::between(m_module, m_expected, asSet(options.groups));
    if (options.changedOnly)
        m_lines = changedLines(m_lines);
    const QString reachedAt
        = options.link.kind == LinkOptions::Kind::Udp ? m_identity.ip : QString();
    m_linkChange = judgeLinkChange(options.link, reachedAt, m_module, m_changes);
    showChanges();
    return Outcome::done();
}

QStringList WriteCommand::changedLines(const QStringList &lines) const
{
    QSet<QString> commands;
    for (const ProfileDifference &change : m_changes)
        commands.insert(ModuleConfig::info(change.field).command);
    QStringList kept;
    for (const QString &line : lines) {
        if (commands.contains(CommandName(line)))
            kept << line;
    }
    return kept;
}

void WriteCommand::showChanges() const
{
    const ConfigReport shown(m_context.options.showSecrets);
    if (m_changes.isEmpty())
        m_context.output.note(QStringLiteral("the module holds the profile's values already"));
    for (const QString &line : shown.differencesText(m_changes).split(u'\n', Qt::SkipEmptyParts))
        m_context.output.note(QStringLiteral("changing ") + line);
}

Outcome WriteCommand::refuseCut()
{
    const LinkChange &change = m_linkChange;
    if (!change.cuts || m_context.options.yes)
        return Outcome::done();
    if (!m_context.options.follow) {
        return Outcome::failed(ExitStatus::Usage,
            QStringLiteral("the write changes %1, which cuts the link in use once the module "
                           "restarts: add --follow to follow it, or --yes to write anyway")
                .arg(change.what));
    }
    if (!change.cannotFollow.isEmpty()) {
        return Outcome::failed(ExitStatus::Usage,
            QStringLiteral("the write changes %1 and cannot be followed (%2): add --yes to "
                           "write anyway")
                .arg(change.what, change.cannotFollow));
    }
    return Outcome::done();
}

Outcome WriteCommand::send()
{
    if (m_lines.isEmpty())
        return Outcome::done();
    m_written = m_session.runner().write(m_lines, QStringLiteral("Write config"));
    if (!m_written.outcome.ok())
        return m_written.outcome;
    // A refused command is reported after the read-back, which shows what the module kept.
    return Outcome::done();
}

Outcome WriteCommand::verify()
{
    if (!m_context.options.verify)
        return refusedBy(m_written, QStringLiteral("the write"));
    WriteVerification verification(m_session.runner(), m_context.cli.core().config());
    m_verification = verification.verify(m_expected, asSet(m_context.options.groups));
    const WriteVerification::Result &result = *m_verification;
    if (!result.readBack.outcome.ok())
        return result.readBack.outcome;
    if (const Outcome refused = refusedBy(m_written, QStringLiteral("the write")); !refused.ok())
        return refused;
    if (!result.differences.isEmpty()) {
        const ProfileDifference &first = result.differences.first();
        return Outcome::failed(ExitStatus::Refused,
            QStringLiteral("not verified: the module holds %1 value(s) other than written, "
                           "first %2")
                .arg(result.differences.size())
                .arg(ConfigDifferences::keyName(first.section, first.key)));
    }
    return refusedBy(result.readBack, QStringLiteral("the read-back"));
}

Outcome WriteCommand::restartAndFollow()
{
    const CliOptions &options = m_context.options;
    if (!options.restart || m_lines.isEmpty())
        return Outcome::done();
    if (const Outcome restarted = m_session.link().restart(); !restarted.ok())
        return restarted;
    if (!options.follow || !m_linkChange.cuts)
        return Outcome::done();
    m_context.output.note(QStringLiteral("following the module to its new link"));
    const Outcome reached = m_session.link().reachAgain(m_linkChange.next, m_identity);
    if (!reached.ok()) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("written, but the module was not reached again: %1")
                .arg(reached.reason));
    }
    m_followed = m_session.link().describe();
    return Outcome::done();
}

void WriteCommand::print(const Outcome &outcome) const
{
    // A run refused before anything was sent reports nothing on standard output.
    if (m_module.isEmpty() || (outcome.status == ExitStatus::Usage))
        return;
    ConfigReport report(m_context.options.showSecrets);
    report.setLink(m_link, m_identity);
    QVector<FailedCommand> failed = m_written.failed;
    if (m_verification)
        failed << m_verification->readBack.failed;
    report.setWritten(m_lines);
    report.setFailed(failed);
    report.setVerified(m_verification && m_verification->verified);
    const QVector<ProfileDifference> left
        = m_verification ? m_verification->differences : QVector<ProfileDifference>();
    report.setDifferences(left);
    // What the module holds when it was read back, else what the write meant it to hold.
    const bool readBack = m_verification && m_verification->readBack.outcome.ok();
    report.setConfig(readBack ? m_verification->held : m_expected);
    if (!m_followed.isEmpty())
        report.setFollowed(m_followed);
    if (m_context.options.json)
        m_context.output.result(report.jsonText());
    else
        m_context.output.result(summary(report, failed, left));
}

QString WriteCommand::summary(const ConfigReport &report, const QVector<FailedCommand> &failed,
    const QVector<ProfileDifference> &left) const
{
    QString text = QStringLiteral("written %1 command(s) of %2\n")
                       .arg(m_lines.size())
                       .arg(m_context.options.groups.join(u','));
    text += report.failedText(failed) + report.differencesText(left);
    text += !m_verification        ? QStringLiteral("not verified (--no-verify)\n")
        : m_verification->verified ? QStringLiteral("verified\n")
                                   : QStringLiteral("not verified\n");
    if (!m_followed.isEmpty())
        text += QStringLiteral("followed the module to its new link\n");
    return text;
}

Outcome runWrite(CommandContext &context)
{
    return WriteCommand(context).run();
}

} // namespace zel::cli

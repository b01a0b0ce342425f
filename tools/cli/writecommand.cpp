/*
 * Carries out one write as six steps that hand their results on through members: read the module,
 * lay the profile over its record and plan, refuse a cut link, send, judge, then restart and
 * follow. The core's config is shared and changes along the way, so it is copied at fixed points:
 * before the profile is loaded, after it, and once more for the report. The first step that fails
 * ends the run, and its outcome goes through the same report as a success.
 */
#include "writecommand.h"

#include "clicore.h"
#include "config/configcore.h"
#include "config/fieldrules.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "core/modulewriter.h"
#include "output.h"

#include <QSet>

namespace zel::cli {

namespace {

// A group named twice on the command line counts once here.
QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// Whatever is not UDP is planned as serial, so a new link kind needs its own case here.
SequenceRun::Channel linkOf(const LinkOptions &link)
{
    return link.kind == LinkOptions::Kind::Udp ? SequenceRun::Channel::Udp
                                               : SequenceRun::Channel::Serial;
}

} // namespace

WriteCommand::WriteCommand(CommandContext &context)
    : m_context(context)
    , m_profile(context.cli.core(), context.options.profile)
    , m_session(context)
{ }

Outcome WriteCommand::run()
{
    // Each step relies on members set by the ones before it. With refuseCut() ahead of send(), a
    // refusal leaves the module untouched; with verify() ahead of restartAndFollow(), a module
    // that refused a command or holds other values is not restarted.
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
    // The file is read before the link is opened, so an unreadable profile fails without
    // contacting the module.
    if (const Outcome readable = m_profile.readFile(); !readable.ok())
        return readable;
    RunReport read;
    Outcome outcome;
    // A command that failed leaves a record the write would be built over: nothing is written.
    if (!m_session.openAndRead(&read, &outcome) || !outcome.ok())
        return outcome;
    // This copy must be taken before plan() loads the profile into the same config, or there would
    // be nothing left to compare the profile with.
    m_module = ConfigDifferences::snapshot(m_context.cli.core().config());
    // Link and identity are kept as they were at the start: reachAgain() can change both, and the
    // report names the link the write went over.
    m_link = m_session.link().describe();
    m_identity = m_session.link().identity();
    return Outcome::done();
}

Outcome WriteCommand::plan()
{
    const CliOptions &options = m_context.options;
    if (const Outcome loaded = m_profile.load(); !loaded.ok())
        return loaded;
    AppCore &core = m_context.cli.core();
    // From here the config holds the profile's values laid over the module's. This copy serves
    // twice: for the list of changes, and in differencesLeft() to find the profile key of a field.
    m_expected = ConfigDifferences::snapshot(core.config());
    m_changes = ConfigDifferences::between(m_module, m_expected, asSet(options.groups));
    m_plan = core.writer().plan(linkOf(options.link), writeGroups(options.groups));
    if (const Outcome checked = m_profile.check(m_plan); !checked.ok())
        return checked;
    // The choice between changed and all lines is made again in send() and has to stay the same
    // there, since m_lines is what the report lists as written.
    m_lines = m_plan.setLines(options.changedOnly ? WriteLines::Changed : WriteLines::All);
    m_linkChange = judgeLinkChange(options.link, m_plan.impact, m_changes);
    // Shown before refuseCut() runs, so a user whose write is refused still sees which changes led
    // to it.
    showChanges();
    return Outcome::done();
}

void WriteCommand::showChanges() const
{
    const ConfigReport shown(m_context.options.showSecrets);
    // An empty list does not end the run; whether anything is sent depends on m_lines.
    if (m_changes.isEmpty())
        m_context.output.note(QStringLiteral("the module holds the profile's values already"));
    for (const QString &line : shown.differencesText(m_changes).split(u'\n', Qt::SkipEmptyParts))
        m_context.output.note(QStringLiteral("changing ") + line);
}

Outcome WriteCommand::refuseCut()
{
    const LinkChange &change = m_linkChange;
    // With --yes, a cut link is accepted whether or not it can be followed.
    if (!change.cuts || m_context.options.yes)
        return Outcome::done();
    if (!m_context.options.follow) {
        return Outcome::failed(ExitStatus::Usage,
            QStringLiteral("the write changes %1, which cuts the link in use once the module "
                           "restarts: add --follow to follow it, or --yes to write anyway")
                .arg(change.what));
    }
    // Here --follow was given, but the new link cannot be reached from this command line;
    // cannotFollow holds the reason, and empty means it can be followed.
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
    // The command line restarts and follows the module over its own link (restartAndFollow).
    const WriteChoice choice { m_context.options.changedOnly ? WriteLines::Changed
                                                             : WriteLines::All,
        false, m_context.options.verify };
    m_written = m_session.runner().write(m_context.cli.core().writer(), m_plan, choice);
    if (!m_written.outcome.ok())
        return m_written.outcome;
    // The verdict stays unset without a read-back, and verify(), differencesLeft() and the report
    // all test for that before using it.
    if (m_context.options.verify)
        m_verdict = m_written.verdict;
    // A refused command is reported after the read-back, which shows what the module kept.
    return Outcome::done();
}

Outcome WriteCommand::verify()
{
    // Nothing was read back, so only the commands of the write itself can be judged.
    if (!m_verdict)
        return refusedBy(m_written, QStringLiteral("the write"));
    // Refused commands are named ahead of differing values.
    if (!m_verdict->refused.isEmpty())
        return refusedBy(m_written, QStringLiteral("the write"));
    if (!m_verdict->differences.isEmpty()) {
        const QString first = FieldRules::name(m_verdict->differences.first().field);
        // The count comes from the verdict, the name from the profile's keys where there is one.
        // With two differences of which only the second has a key, the message says 2 values and
        // names the second; with no key at all it falls back to the field name of the first.
        const QVector<ProfileDifference> left = differencesLeft();
        return Outcome::failed(ExitStatus::Refused,
            QStringLiteral("not verified: the module holds %1 value(s) other than written, "
                           "first %2")
                .arg(m_verdict->differences.size())
                .arg(left.isEmpty()
                        ? first
                        : ConfigDifferences::keyName(left.first().section, left.first().key)));
    }
    return refusedBy(m_written, QStringLiteral("the read-back"));
}

QVector<ProfileDifference> WriteCommand::differencesLeft() const
{
    QVector<ProfileDifference> left;
    if (!m_verdict)
        return left;
    for (const FieldDifference &d : m_verdict->differences) {
        // A field without a key in the profile's values is dropped, so the result can be shorter
        // than the verdict's list, though in the same order.
        const auto key = std::find_if(m_expected.cbegin(), m_expected.cend(),
            [&d](const ProfileValue &value) { return value.field == d.field; });
        if (key != m_expected.cend())
            left << ProfileDifference { key->section, key->key, d.field, d.reported, d.written };
    }
    return left;
}

Outcome WriteCommand::restartAndFollow()
{
    const CliOptions &options = m_context.options;
    // Without a line to send there is nothing to restart for, even when a restart was asked.
    if (!options.restart || m_lines.isEmpty())
        return Outcome::done();
    if (const Outcome restarted = m_session.link().restart(); !restarted.ok())
        return restarted;
    if (!options.follow || !m_linkChange.cuts)
        return Outcome::done();
    m_context.output.note(QStringLiteral("following the module to its new link"));
    // The module is looked for with the identity read before the write. Over UDP that means by its
    // MAC, as its IP address may be another one after the restart.
    const Outcome reached = m_session.link().reachAgain(m_linkChange.next, m_identity);
    if (!reached.ok()) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("written, but the module was not reached again: %1")
                .arg(reached.reason));
    }
    // Described only now, because reachAgain() replaces the link's options.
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
    const QVector<FailedCommand> &failed = m_written.failed;
    report.setWritten(m_lines);
    report.setFailed(failed);
    // A missing verdict counts as not verified.
    report.setVerified(m_verdict && m_verdict->verified());
    const QVector<ProfileDifference> left = differencesLeft();
    report.setDifferences(left);
    // The record after the write: what was read, with what the read-back reported.
    report.setConfig(ConfigDifferences::snapshot(m_context.cli.core().config()));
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
    text += !m_verdict          ? QStringLiteral("not verified (--no-verify)\n")
        : m_verdict->verified() ? QStringLiteral("verified\n")
                                : QStringLiteral("not verified\n");
    if (!m_followed.isEmpty())
        text += QStringLiteral("followed the module to its new link\n");
    return text;
}

Outcome runWrite(CommandContext &context)
{
    // The command object, with its session, lives for this one run.
    return WriteCommand(context).run();
}

} // namespace zel::cli

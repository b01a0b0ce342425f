/*
 * Takes the batch subcommand from parsed options to an exit status. run() calls load() and then
 * findModules(), which between them fill m_options, m_earlier, m_wanted and m_targets; the core's
 * BatchProvisioner starts from these and does the writing. While run() waits, the provisioner's
 * moduleChanged signal reaches moduleEnded(), which notes a line and saves the report. finish()
 * then turns the provisioner's module list into output and an outcome. The order is fixed: the
 * search needs the password and the MAC list that load() prepares.
 */
#include "batchcommand.h"

#include "clicore.h"
#include "config/lastread.h"
#include "core/appcore.h"
#include "eventwait.h"
#include "output.h"
#include "udpfinder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace zel::cli {

namespace {

// One search round: three requests, then until 400 ms pass without an answer.
constexpr Millis SearchTime { 0 };

// Used both for the progress notes and for the final list, so a module reads the same in each.
// leftJustified() pads but does not cut: 15 columns hold the longest dotted IPv4 address, and a
// longer module ID only shifts the rest of its line.
QString moduleLine(const BatchModule &module)
{
    QString line = QStringLiteral("%1  %2  %3  %4")
                       .arg(module.mac, module.ip.leftJustified(15),
                           module.moduleId.leftJustified(12), BatchReport::resultWord(module));
    // Only a module done in this run shows its figures; 12340 ms comes out as 12.3 s. One taken
    // from the resumed report gets the remark below instead.
    if (module.state == BatchState::Done && !module.earlier)
        line += QStringLiteral(" (%1 changed, verified, %2 s)")
                    .arg(module.fieldsChanged)
                    .arg(double(module.elapsedMs) / 1000.0, 0, 'f', 1);
    if (module.earlier)
        line += QStringLiteral(" (in the report resumed)");
    if (!module.reason.isEmpty())
        line += QStringLiteral(": ") + module.reason;
    return line;
}

} // namespace

// Both members are references, so the context and its core must outlive the command.
BatchCommand::BatchCommand(CommandContext &context)
    : m_context(context)
    , m_batch(context.cli.core().batch())
{ }

Outcome BatchCommand::run()
{
    // The first step that fails ends the run before the provisioner has been started, and its
    // outcome goes to the caller unchanged.
    for (const auto &step : { &BatchCommand::load, &BatchCommand::findModules }) {
        const Outcome outcome = (this->*step)();
        if (!outcome.ok())
            return outcome;
    }
    for (const QString &note : BatchProvisioner::planNotes(m_options))
        m_context.output.note(note);
    // Connected before start(), so that a change signalled while the batch is starting is reported
    // too.
    QObject::connect(&m_batch, &BatchProvisioner::moduleChanged, &m_batch,
        [this](int index) { moduleEnded(index); });
    QString why;
    if (!m_batch.start(m_options, m_targets, m_earlier, &why))
        return Outcome::failed(ExitStatus::Usage, why);
    // The wait is bounded by a day: 24 * 3600 * 1000 = 86400000 ms. Its result is not looked at;
    // finish() judges by the module states.
    runUntil([this] { return !m_batch.running(); }, Millis(24LL * 3600 * 1000));
    return finish();
}

// Reads all that can be wrong in the options and files before the network is touched, and stops at
// the first error with a usage outcome.
Outcome BatchCommand::load()
{
    const CliOptions &options = m_context.options;
    QString why;
    const std::optional<BatchTemplate> profile = BatchTemplate::load(options.profile, &why);
    if (!profile)
        return Outcome::failed(ExitStatus::Usage, why);
    m_options.profile = *profile;
    if (!options.csv.isEmpty()) {
        m_options.csv = ModuleValuesTable::load(options.csv, &why);
        if (!m_options.csv)
            return Outcome::failed(ExitStatus::Usage, why);
    }
    if (!options.resume.isEmpty()) {
        const std::optional<QList<BatchModule>> earlier = BatchReport::load(options.resume, &why);
        if (!earlier)
            return Outcome::failed(ExitStatus::Usage, why);
        m_earlier = *earlier;
    }
    // One bad MAC fails the whole command. The canonical form is what findModules() looks up,
    // since it keys the answers the same way.
    for (const QString &typed : options.select) {
        const QString mac = canonicalMac(typed);
        if (mac.isEmpty())
            return Outcome::failed(ExitStatus::Usage,
                QStringLiteral("batch: --select: \"%1\" is not a MAC address").arg(typed));
        m_wanted << mac;
    }
    // The CSV's modules are the default choice only. With --all the list stays empty, otherwise
    // findModules() would add those modules to m_targets a second time.
    if (m_wanted.isEmpty() && !options.all && m_options.csv)
        m_wanted = m_options.csv->macs;
    m_options.groups = writeGroups(options.groups);
    m_options.parallel = options.parallel;
    m_options.restart = options.restart;
    // This password serves twice: for the search in findModules() and, as part of m_options, for
    // the batch itself.
    m_options.password
        = udpPassword(options.link, m_context.cli.settings().read(AppSettings::UdpDefaultPassword));
    return Outcome::done();
}

// Fills m_targets, with --all from the answers and otherwise from m_wanted. The finder is local,
// so it is destroyed before run() starts the batch.
Outcome BatchCommand::findModules()
{
    UdpFinder finder(m_context.cli.core().network());
    const Outcome started = finder.startServer(m_context.options.link);
    if (!started.ok())
        return started;
    const QList<UdpProtocol::DiscoveryReply> found
        = finder.discover(m_options.password, SearchTime);
    m_context.output.note(QStringLiteral("%1 modules answered the search.").arg(found.size()));
    QHash<QString, BatchModule> byMac;
    for (const UdpProtocol::DiscoveryReply &reply : found) {
        BatchModule module;
        module.mac = canonicalMac(reply.mac);
        module.ip = reply.ip;
        module.moduleId = reply.mid;
        // The first answer of a MAC wins; a repeated one, or one whose MAC has no canonical form,
        // is left out. The note above counts the answers before this filter.
        if (!module.mac.isEmpty() && !byMac.contains(module.mac)) {
            byMac.insert(module.mac, module);
            if (m_context.options.all)
                m_targets << module;
        }
    }
    // Modules asked for by MAC: those not found are reported as not found.
    for (const QString &mac : std::as_const(m_wanted)) {
        // value() gives a default module for a MAC that did not answer, so the MAC has to be set
        // again here. Its empty ip is what marks it as not found.
        BatchModule module = byMac.value(mac);
        module.mac = mac;
        m_targets << module;
    }
    const bool anyFound = std::any_of(m_targets.cbegin(), m_targets.cend(),
        [](const BatchModule &module) { return !module.ip.isEmpty(); });
    // With a resumed report the batch goes on even when nothing was found, as the earlier modules
    // are still handed to start().
    if (!anyFound && m_earlier.isEmpty())
        return Outcome::failed(ExitStatus::Unreachable,
            m_targets.isEmpty() ? QStringLiteral("batch: no module answered the search")
                                : QStringLiteral("batch: none of the modules asked for answered "
                                                 "the search"));
    return Outcome::done();
}

// Called for every change of state, not just the last one; modules still under way are dropped
// here. With 10 modules and 7 left, the note begins with [3/10].
void BatchCommand::moduleEnded(int index)
{
    const BatchModule &module = m_batch.modules().at(index);
    if (!module.finished())
        return;
    const BatchProvisioner::Summary summary = m_batch.summary();
    const int ended = summary.total - summary.left;
    m_context.output.note(
        QStringLiteral("[%1/%2] %3").arg(ended).arg(summary.total).arg(moduleLine(module)));
    // Kept up to date, so that a batch cut short (a closed terminal, a crash) resumes from it.
    if (!m_context.options.report.isEmpty())
        m_reportError = BatchReport::save(m_batch.modules(), m_context.options.report);
}

// Results are printed before a report error is returned, so an unwritable report does not cost the
// user the outcome of the batch. That error then takes precedence over the modules' results.
Outcome BatchCommand::finish()
{
    const QString &report = m_context.options.report;
    // This save replaces the error of the earlier ones: a save that failed midway no longer counts
    // once the complete report is written.
    if (!report.isEmpty())
        m_reportError = BatchReport::save(m_batch.modules(), report);
    if (m_context.options.json) {
        m_context.output.result(QJsonDocument(json()).toJson(QJsonDocument::Indented));
    } else {
        QString text;
        for (const BatchModule &module : m_batch.modules())
            text += moduleLine(module) + u'\n';
        m_context.output.result(text + m_batch.summaryText() + u'\n');
    }
    if (!m_reportError.isEmpty())
        return Outcome::failed(ExitStatus::Usage,
            QStringLiteral("batch: the report %1 could not be written: %2")
                .arg(report, m_reportError));
    const BatchProvisioner::Summary summary = m_batch.summary();
    // The order of the tests decides: a batch of no modules has done equal to total and ends as
    // done, though silent equals total as well. With 4 of 5 done and 1 silent neither test holds,
    // and the outcome is Refused.
    if (summary.done == summary.total)
        return Outcome::done();
    if (summary.silent == summary.total)
        return Outcome::failed(
            ExitStatus::Unreachable, QStringLiteral("batch: no module answered"));
    return Outcome::failed(
        ExitStatus::Refused, QStringLiteral("batch: %1").arg(m_batch.summaryText()));
}

// The keys are the output's format and partly differ from the fields behind them: ip goes out as
// address, silent as noAnswer, and milliseconds as seconds (1500 becomes 1.5).
QJsonObject BatchCommand::json() const
{
    QJsonArray modules;
    for (const BatchModule &module : m_batch.modules()) {
        modules.append(QJsonObject {
            { QStringLiteral("mac"), module.mac },
            { QStringLiteral("address"), module.ip },
            { QStringLiteral("moduleId"), module.moduleId },
            { QStringLiteral("result"), BatchReport::resultWord(module) },
            { QStringLiteral("fieldsChanged"), module.fieldsChanged },
            { QStringLiteral("verified"), module.verified },
            { QStringLiteral("seconds"), double(module.elapsedMs) / 1000.0 },
            { QStringLiteral("reason"), module.reason },
            { QStringLiteral("earlier"), module.earlier },
        });
    }
    const BatchProvisioner::Summary s = m_batch.summary();
    return QJsonObject {
        { QStringLiteral("subcommand"), QStringLiteral("batch") },
        { QStringLiteral("summary"),
            QJsonObject { { QStringLiteral("total"), s.total }, { QStringLiteral("done"), s.done },
                { QStringLiteral("failed"), s.failed }, { QStringLiteral("noAnswer"), s.silent },
                { QStringLiteral("cancelled"), s.cancelled },
                { QStringLiteral("seconds"), double(s.elapsedMs) / 1000.0 },
                { QStringLiteral("text"), m_batch.summaryText() } } },
        { QStringLiteral("notes"),
            QJsonArray::fromStringList(BatchProvisioner::planNotes(m_options)) },
        { QStringLiteral("modules"), modules },
    };
}

// A new command for each call matters: load() and findModules() append to m_wanted and m_targets,
// so a second run() on one object would add to the old lists.
Outcome runBatch(CommandContext &context)
{
    return BatchCommand(context).run();
}

} // namespace zel::cli

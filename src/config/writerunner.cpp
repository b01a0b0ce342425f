#include "writerunner.h"

#include "common/logging.h"
#include "lastread.h"
#include "linereading.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "sequencerun.h"
#include "verification.h"

namespace zel {

namespace {

constexpr QLatin1String MacChange("AT+WSMAC");

} // namespace

WriteRunner::WriteRunner(ModuleConfig &live, LastRead &lastRead, ConfigBackups &backups,
    const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_live(live)
    , m_lastRead(lastRead)
    , m_backups(backups)
    , m_settings(settings)
    , m_clock([] { return QDateTime::currentDateTime(); })
{ }

WriteRunner::~WriteRunner() = default;

WritePlan WriteRunner::plan(const QList<WriteGroup> &groups, SequenceRun::Channel channel,
    const QString &targetMac, const QString &reachedAt) const
{
    return WritePlanner::plan(m_live, m_lastRead, m_settings, groups, channel, targetMac, reachedAt);
}

void WriteRunner::markProblems(const WritePlan &plan) const
{
    WriteCheck::mark(m_live, plan.problems);
}

std::optional<WriteRunner::PreparedWrite> WriteRunner::prepare(
    const WritePlan &plan, WriteChoice choice, QString *why)
{
    if (!plan.ok()) {
        *why = plan.refusal();
        return std::nullopt;
    }
    PreparedWrite prepared { plan.setLines(choice.lines), {}, plan.caption, {} };
    if (prepared.setLines.isEmpty()) {
        *why = tr("Nothing to write: the module already holds these values.");
        return std::nullopt;
    }
    if (m_lastRead.isValid()) {
        const ConfigBackups::BackupResult saved
            = m_backups.save(m_lastRead.record(), m_lastRead.mac(), m_clock());
        if (!saved.ok()) {
            *why = tr("Nothing was written: the backup of the module's configuration could not be "
                      "saved (%1).")
                       .arg(saved.error);
            return std::nullopt;
        }
        prepared.backupPath = saved.path;
        emit backedUp(saved.path);
    }
    // One MAC change per unlocking, as the builders have it.
    for (const QString &line : std::as_const(prepared.setLines)) {
        if (CommandName(line) == MacChange)
            m_live.setEnabled(Field::edWSMAC, false);
    }
    if (choice.readBack)
        prepared.readBack = LineReading::readBackQueries(prepared.setLines);
    return prepared;
}

void WriteRunner::attach(SequenceRun &run)
{
    run.setVerdictMaker(&Verification::judge);
    connect(&run, &SequenceRun::ended, this, [this, &run](const SequenceResult &result) {
        m_lastRead.takeReadBack(Verification::answeredReadBack(run));
        if (result.verdict)
            qCDebug(lcConfig) << "write verdict:" << result.verdict->headline();
        emit writeEnded(result);
    });
}

} // namespace zel

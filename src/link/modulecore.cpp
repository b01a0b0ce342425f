/*
 * Builds the serial-side objects around one Rs232Link and turns the window's requests into
 * commands on it. Single queries go straight to the link, while a group write is checked, planned
 * and prepared by the shared write runner, then handed to the serial sequencer as a run. Nothing
 * here waits for the module's reply; a refused scan or write is reported by a signal.
 */
#include "modulecore.h"

#include "closequery.h"
#include "config/atnames.h"
#include "config/configcore.h"
#include "config/configreplyrows.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/writerunner.h"
#include "escapemessages.h"
#include "rs232link.h"
#include "serialrestarts.h"

namespace zel {

// Members are initialised in the order of their declaration, so m_link must stay declared ahead of
// those built from *m_link.
ModuleCore::ModuleCore(ConfigCore &shared, AbstractComPort &port, Scheduler &scheduler,
    SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_link(std::make_unique<Rs232Link>(port, shared.session(), scheduler, settings))
    , m_closeQuery(std::make_unique<CloseQuery>(*m_link))
    , m_escapeMessages(std::make_unique<EscapeMessages>(*m_link, scheduler))
    , m_serialReader(std::make_unique<ConfigSequencer>(
          shared.session(), *m_link, SequenceRun::Channel::Serial, shared.scanResults(), scheduler))
{
    installConfigRows(m_link->replyParser(), shared.config(), shared.scanResults());
    m_restarts = std::make_unique<SerialRestarts>(*m_link);
    connect(
        &writeBuilders(), &WriteBuilders::warningRequested, this, &ModuleCore::warningRequested);
    connect(m_serialReader.get(), &ConfigSequencer::informationRequested, this,
        &ModuleCore::informationRequested);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
ModuleCore::~ModuleCore() = default;

ModuleSession &ModuleCore::session() const
{
    return m_shared.session();
}

ModuleConfig &ModuleCore::config() const
{
    return m_shared.config();
}

ScanResults &ModuleCore::scanResults() const
{
    return m_shared.scanResults();
}

WriteBuilders &ModuleCore::writeBuilders() const
{
    return m_shared.writeBuilders();
}

void ModuleCore::scanNetworks()
{
    if (!m_link->InATMode()) {
        emit warningRequested(tr("Set AT command mode, first!"), tr("Warning"));
        return;
    }
    m_link->RS232SendString(AtNames::Scan, EndMarkers::ListEnd, true);
    scanResults().clearRows();
    session().setModuleBusy(true);
}

void ModuleCore::refreshClients()
{
    m_link->RS232SendString(AtNames::Clients, EndMarkers::ListEnd, true);
}

void ModuleCore::refreshSignal()
{
    m_link->RS232SendString(AtNames::Signal, EndMarkers::Answer, true);
}

void ModuleCore::refreshTime()
{
    m_link->refreshClock(config().text(Field::cbxGmtShift));
}

void ModuleCore::restoreFactoryDefaults()
{
    // Bypasses the pending command, so the reply time-out, which works on that command, does not
    // resend this one.
    m_link->sendDirect(AtNames::FactoryDefaults, QString(), true);
}

} // namespace zel

namespace zel {

bool ModuleCore::mayWrite(WriteGroup group)
{
    const auto inform = [this](const QString &text) {
        emit informationRequested(text, tr(InformationTitle));
        return false;
    };
    // The first failed check decides the message: without AT mode and without a read, only the
    // connection text appears.
    if (!m_link->InATMode())
        return inform(tr(group == WriteGroup::Ap ? NotConnectedApText : NotConnectedText));
    if (!session().ConfigReadOnce())
        return inform(tr(ReadFirstText));
    // The text belongs to ModuleSession's translation context; plain tr() would look it up under
    // ModuleCore.
    if (session().busy())
        return inform(ModuleSession::tr(ModuleSession::BusyText));
    return true;
}

WritePlan ModuleCore::planWrite(WriteGroup group) const
{
    return m_shared.writeRunner().plan({ group }, SequenceRun::Channel::Serial);
}

bool ModuleCore::writeGroup(WriteGroup group)
{
    if (!mayWrite(group))
        return false;
    return write(planWrite(group), WriteChoice {});
}

// The first group stands for the whole plan, because the group changes only the wording of the
// connection message. An empty plan skips this check and goes on to prepare().
bool ModuleCore::write(const WritePlan &plan, WriteChoice choice)
{
    // The link may have gone while the plan was shown.
    if (!plan.groups.isEmpty() && !mayWrite(plan.groups.first()))
        return false;
    WriteRunner &runner = m_shared.writeRunner();
    // Done ahead of prepare(), so the fields are marked even when the write is then refused.
    runner.markProblems(plan);
    QString why;
    const std::optional<WriteRunner::PreparedWrite> prepared = runner.prepare(plan, choice, &why);
    if (!prepared) {
        emit warningRequested(why, WriteCheck::shownCaption());
        return false;
    }
    SequenceRun *run
        = m_serialReader->startWrite(prepared->setLines, prepared->caption, prepared->readBack);
    runner.attach(*run);
    return true;
}

} // namespace zel

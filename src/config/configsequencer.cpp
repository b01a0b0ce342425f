/*
 * Walks the lines of a SequenceRun with one step timer. Each tick stops the timer, takes one line
 * from the run and sends it; the timer starts again when the run emits stepWanted, or at once
 * after a blank line. startRead(), beginRead() and startWrite() create their run in begin(), while
 * resume() takes one that exists already, and all of them meet in walk(). When no line is left,
 * endOfList() finishes the run and reports its result.
 */
#include "configsequencer.h"

#include "atnames.h"
#include "common/fetch.h"
#include "common/logging.h"
#include "modulesession.h"
#include "scanresults.h"

namespace zel {

ConfigSequencer::ConfigSequencer(ModuleSession &session, CommandChannel &channel,
    SequenceRun::Channel link, ScanResults &scan, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_channel(channel)
    , m_link(link)
    , m_scan(scan)
    , m_scheduler(scheduler)
    , m_tmrGetConfig(scheduler.createTimer())
{
    m_tmrGetConfig->setCallback([this] { tmrGetConfigTimer(); });
}

ConfigSequencer::~ConfigSequencer()
{
    // The callback captures this, so it is dropped before the members it uses are destroyed.
    m_tmrGetConfig->stop();
    m_tmrGetConfig->setCallback({});
}

SequenceRun *ConfigSequencer::startRead()
{
    if (!m_channel.inCommandMode()) {
        emit informationRequested(tr(NotInAtModeText), tr(InformationTitle));
        return nullptr;
    }
    return beginRead();
}

SequenceRun *ConfigSequencer::beginRead()
{
    qCDebug(lcConfig) << "read started";
    return &begin(SequenceRun::Mode::Read, ModuleSession::ReadList());
}

SequenceRun *ConfigSequencer::startWrite(
    const QStringList &lines, const QString &caption, const QStringList &readBack)
{
    qCDebug(lcConfig) << "write started:" << lines.size() << "lines," << readBack.size()
                      << "read back";
    return &begin(SequenceRun::Mode::Write, lines, caption, readBack);
}

void ConfigSequencer::resume(SequenceRun &run)
{
    qCDebug(lcConfig) << "read-back started:" << run.list().size() - run.readBackFrom()
                      << "queries";
    m_channel.beginAfresh();
    walk(run);
}

SequenceRun &ConfigSequencer::begin(SequenceRun::Mode mode, const QStringList &list,
    const QString &caption, const QStringList &readBack)
{
    m_channel.beginAfresh();
    SequenceRun &run = m_session.beginRun(mode, m_link, list, caption, -1, readBack);
    // Set before walk() starts the timer, so the run has its clock by the first step. The clock
    // reads this sequencer's scheduler and must not be called once the sequencer is gone.
    run.setClock([this] { return qint64(m_scheduler.now().count()); });
    walk(run);
    return run;
}

void ConfigSequencer::walk(SequenceRun &run)
{
    // A QPointer: if the run is deleted before the next tick, the tick finds null and does
    // nothing.
    m_run = &run;
    connect(&run, &SequenceRun::stepWanted, this, [this] {
        m_tmrGetConfig->stop();
        m_tmrGetConfig->start(m_channel.stepPolicy().interval);
    });
    connect(&run, &SequenceRun::ended, this, &ConfigSequencer::runEnded);
    // The hourglass of a serial run; a read over UDP leaves the window as it is.
    if (m_link == SequenceRun::Channel::Serial)
        m_session.setModuleBusy(true);
    m_tmrGetConfig->start(m_channel.stepPolicy().firstInterval);
}

void ConfigSequencer::tmrGetConfigTimer()
{
    m_tmrGetConfig->stop();
    SequenceRun *run = m_run;
    if (!run || !run->running())
        return; // stopped meanwhile (the dialog's close, or the time-out stop)
    m_channel.beforeStep();
    QString line;
    const int step = run->step();
    if (!run->takeLine(line)) {
        endOfList();
        return;
    }
    if (line == AtNames::Scan && !run->writeMode())
        m_scan.clearRows(); // a scan started by the read empties the scan view at once
    if (!trimSpaces(line).isEmpty()) {
        qCDebug(lcConfig) << "step" << step << CommandName(line);
        // The queries of a write's read-back are answered as those of a read.
        const bool setLine = run->writeMode() && line.contains(u'=');
        // An equals sign alone does not make a set line: a query such as AT+GMT=<shift> has one
        // too, so the run's mode counts as well.
        m_channel.sendCommand(line, m_channel.endMarkerFor(line, setLine));
    } else {
        // Nothing was sent, so no answer will ask for the next step; without this start the walk
        // would stand still.
        m_tmrGetConfig->start(m_channel.stepPolicy().interval);
    }
    run->setPosition(run->step());
}

void ConfigSequencer::endOfList()
{
    m_channel.sequenceDone();
    m_session.markConfigRead();
    SequenceRun *run = m_run;
    m_session.setModuleBusy(false);
    // The run is finished before its result is read, so that listeners of sequenceEnded() get the
    // final one.
    run->finish();
    emit sequenceEnded(run->result());
}

void ConfigSequencer::runEnded()
{
    // Drops a tick that is still pending, whichever way the run ended.
    m_tmrGetConfig->stop();
}

} // namespace zel

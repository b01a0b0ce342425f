/*
 * Walks a list of command lines over the serial link, paced by a timer that belongs to the
 * session. A start sets ReadStep to 1 and starts the timer; each tick sends the line at ReadStep
 * and advances it. A tick past the last line ends the run and signals the result. Position, mode
 * and lists live in the session, so a run can be stopped from outside this class by setting
 * ReadStep to 0.
 */
#include "serialconfigsequencer.h"

#include "atnames.h"
#include "commandchannel.h"
#include "common/fetch.h"
#include "common/logging.h"
#include "modulesession.h"
#include "progresssink.h"
#include "scanresults.h"
#include "sequenceprogress.h"

namespace zel {

SerialConfigSequencer::SerialConfigSequencer(ModuleSession &session, CommandChannel &channel,
    ScanResults &scan, SequenceProgress *progress, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_channel(channel)
    , m_scan(scan)
    , m_progress(progress)
{
    m_session.tmrGetConfig().setCallback([this] { tmrGetConfigTimer(); });
    if (m_progress)
        m_channel.setProgressSink(m_progress);
}

SerialConfigSequencer::~SerialConfigSequencer()
{
    // The callback captures this, and the session outlives the sequencer, so it must be removed or
    // a later tick would call into a destroyed object.
    m_session.tmrGetConfig().stop();
    m_session.tmrGetConfig().setCallback({});
}

void SerialConfigSequencer::Button26Click()
{
    if (!m_channel.inCommandMode()) {
        emit informationRequested(QLatin1String(NotInAtModeText), QLatin1String(InformationTitle));
        return;
    }
    qCDebug(lcConfig) << "serial read started";
    begin(false);
}

void SerialConfigSequencer::startSerialWrite(const QString &caption)
{
    qCDebug(lcConfig) << "serial write started:" << m_session.WriteList.size() << "lines";
    begin(true);
    if (m_progress)
        m_progress->setCaption(caption);
}

void SerialConfigSequencer::begin(bool writeMode)
{
    m_channel.beginAfresh();
    // Steps count from 1, because 0 means that no run is active. The step and the mode must be set
    // before the timer starts, since the tick reads both.
    m_session.ReadStep = 1;
    m_session.WriteMode = writeMode;
    m_session.tmrGetConfig().start();
    if (m_progress) {
        m_progress->ShowProgressDialog();
        m_progress->setPicture(
            writeMode ? SequenceProgress::Picture::Send : SequenceProgress::Picture::Read);
        m_progress->setMaximum(int(m_session.currentList().size()));
    }
    m_channel.setBusyCursor(true);
}

void SerialConfigSequencer::tmrGetConfigTimer()
{
    Timer &timer = m_session.tmrGetConfig();
    timer.setInterval(StepInterval);
    // Stopped before anything is sent, so that the next line cannot go out until something starts
    // the timer again.
    timer.stop();
    const QStringList &list = m_session.currentList();
    if (m_session.ReadStep <= 0)
        return; // stopped meanwhile (the dialog's close, or the time-out stop)
    // With three lines, steps 1 to 3 send and the tick at step 4 ends the run; an empty list ends
    // at the first tick.
    if (list.size() < m_session.ReadStep) {
        endOfList();
        return;
    }
    const QString line = list.at(m_session.ReadStep - 1);
    QString endMarker;
    if (m_session.WriteMode) {
        endMarker = EndMarkers::SetAnswer;
    } else if (line == AtNames::Scan) {
        endMarker = EndMarkers::ListEnd;
        // A scan started by the read empties the scan view at once.
        m_scan.clearRows();
    }
    if (!trimSpaces(line).isEmpty()) {
        qCDebug(lcConfig) << "step" << m_session.ReadStep << CommandName(line);
        m_channel.sendCommand(line, endMarker);
    } else {
        // A blank line gets no answer that could restart the timer, so the step does it itself.
        timer.start();
    }
    ++m_session.ReadStep;
    if (ProgressSink *progress = m_channel.openProgress())
        progress->setPosition(m_session.ReadStep);
}

void SerialConfigSequencer::endOfList()
{
    m_session.tmrGetConfig().stop();
    m_session.ConfigReadOnce = true;
    // From here a late tick returns at once. It is reset before the signal, so a slot may start a
    // new run.
    m_session.ReadStep = 0;
    int errors = 0;
    if (m_progress && m_progress->isOpen()) {
        errors = m_progress->errors();
        // After errors the dialog stays open and just the busy cursor is taken back; an error-free
        // run closes it.
        if (errors > 0)
            m_channel.setBusyCursor(false);
        else
            m_progress->close();
    }
    if (m_session.WriteMode)
        m_channel.setBusyCursor(false);
    qCDebug(lcConfig) << (m_session.WriteMode ? "write" : "read") << "ended," << errors << "errors";
    emit sequenceEnded(m_session.WriteMode, errors);
}

} // namespace zel

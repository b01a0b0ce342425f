/*
 * Steps through the session's current list over UDP, using a timer that belongs to the link. A
 * click sets ReadStep to 1 and starts the timer; each tick stops it, sends the line ReadStep
 * points at and advances the counter. The next tick therefore waits until something starts the
 * timer again. A ReadStep of 0 or less means no read is under way, and running past the list leads
 * to endOfList().
 */
#include "udpconfigsequencer.h"

#include "common/fetch.h"
#include "common/logging.h"
#include "config/atnames.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/sequenceprogress.h"
#include "udplink.h"

namespace zel {

UdpConfigSequencer::UdpConfigSequencer(ModuleSession &session, UdpLink &link, ScanResults &scan,
    SequenceProgress *progress, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_link(link)
    , m_scan(scan)
    , m_progress(progress)
{
    m_link.tmrUdpGetConfig().setInterval(StepInterval);
    m_link.tmrUdpGetConfig().setCallback([this] { tmrUdpGetConfigTimer(); });
    if (m_progress)
        m_link.setProgressSink(m_progress);
}

UdpConfigSequencer::~UdpConfigSequencer()
{
    // The timer outlives this object, and its callback captures `this`; left in place, a later
    // tick would call into a destroyed sequencer.
    m_link.tmrUdpGetConfig().stop();
    m_link.tmrUdpGetConfig().setCallback({});
}

void UdpConfigSequencer::btnReadConfigByUDPClick()
{
    qCDebug(lcConfig) << "udp read started from" << m_link.ActiveModuleIP();
    m_session.ReadStep = 1;
    m_session.WriteMode = false;
    m_link.tmrUdpGetConfig().start(StepInterval);
    if (m_progress) {
        m_progress->ShowProgressDialog();
        m_progress->setPicture(SequenceProgress::Picture::Read);
        m_progress->setMaximum(int(ModuleSession::ReadList().size()));
        m_progress->resetErrors();
    }
    m_link.beginRead();
}

void UdpConfigSequencer::tmrUdpGetConfigTimer()
{
    Timer &timer = m_link.tmrUdpGetConfig();
    timer.setInterval(StepInterval);
    timer.stop();
    if (m_session.ReadStep <= 0)
        return; // stopped meanwhile
    m_link.refreshLink();
    const QStringList &list = m_session.currentList();
    // ReadStep counts from 1: with three lines, steps 1 to 3 are handled and step 4 finds 3 < 4
    // and ends the read.
    if (list.size() < m_session.ReadStep) {
        endOfList();
        return;
    }
    const QString line = list.at(m_session.ReadStep - 1);
    if (!m_session.WriteMode && line == AtNames::Scan)
        m_scan.clearRows();
    if (!m_session.WriteMode) {
        if (!trimSpaces(line).isEmpty()) {
            qCDebug(lcConfig) << "udp step" << m_session.ReadStep << CommandName(line);
            m_link.sendCommand(line, QString());
        } else {
            // A blank line sends nothing, so no answer can be awaited; the timer is started here
            // to reach the next line.
            timer.start();
        }
    }
    ++m_session.ReadStep;
    if (ProgressSink *progress = m_link.openProgress())
        progress->setPosition(m_session.ReadStep);
}

void UdpConfigSequencer::endOfList()
{
    m_link.tmrUdpGetConfig().stop();
    m_link.endRead();
    m_session.ConfigReadOnce = true;
    m_session.ReadStep = 0;
    int errors = 0;
    if (m_progress && m_progress->isOpen()) {
        errors = m_progress->errors();
        if (errors > 0)
            m_link.setBusyCursor(false);
        else
            m_progress->close();
    }
    qCDebug(lcConfig) << "udp read ended," << errors << "errors";
    emit sequenceEnded(errors);
}

} // namespace zel

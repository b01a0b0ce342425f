#include "replytimeout.h"

#include "common/logging.h"
#include "common/stepsequence.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "rs232link.h"

namespace zel {

ReplyTimeout::ReplyTimeout(Rs232Link &link)
    : m_link(link)
{ }

void ReplyTimeout::expire()
{
    CommandState &state = m_link.linkState();
    const QString name = m_link.m_session.PendingCommandName();
    if (name.isEmpty())
        return;
    if (name == LinkCommands::Escape) {
        m_link.RS232SendString(LinkCommands::Probe, QString(), true);
        return;
    }
    if (name == LinkCommands::LeaveAtMode && state.ClosingStep == 1) {
        state.ClosingStep = 2;
        m_link.requestClose();
        return;
    }
    // A refused command was counted at its third refusal; this time-out only ends it.
    if (!m_link.refusalCounted())
        m_link.m_session.countFailure(name);
    ++state.ReplyTimeoutCount;
    if (state.ReplyTimeoutCount == Rs232Link::RecoveryTimeoutCount
        && name == LinkCommands::ReadLanguage) {
        recoverConnection(name);
        return;
    }
    finish();
}

// The first query of a read keeps failing: the module may have dropped out of AT mode, so
// escape again ("+", "+", "+", "a" with short gaps) before the query is retried.
void ReplyTimeout::recoverConnection(const QString &commandName)
{
    qCDebug(lcLink) << "escaping again to regain AT mode";
    if (SequenceRun *run = m_link.m_session.openRun()) {
        run->recover();
        m_link.linkState().ReplyTimeoutCount = 0;
    }
    Rs232Link *link = &m_link;
    const auto send = [link](QLatin1String text) {
        return [link, text] {
            link->sendDirect(text, QString(), false);
        };
    };
    StepSequence(link, link->m_scheduler)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(LinkCommands::EscapeConfirm))
        .then([this, link, commandName] {
            // A reply or a closed port may have settled the command during the escape.
            if (link->m_session.PendingCommandName() == commandName)
                finish();
        })
        .start();
}

void ReplyTimeout::finish()
{
    CommandState &state = m_link.linkState();
    if (state.ReplyTimeoutCount > Rs232Link::MaxCountedTimeouts) {
        stopRead();
        return;
    }
    if (state.ReplyState > 0) {
        --state.ReplyState;
        if (state.ReplyState == 0 && giveUp())
            return;
    }
    if (state.ReplyState > 0)
        m_link.m_tmrRetryAT->setEnabled(true);
}

void ReplyTimeout::stopRead()
{
    qCDebug(lcLink) << "read stopped after repeated time-outs";
    CommandState &state = m_link.linkState();
    ModuleSession &session = m_link.m_session;
    state.ReplyTimeoutCount = 0;
    session.stopRun(QLatin1String(SequenceRun::StoppedText));
    if (session.openRun())
        state.SerialInputMuted = true;
}

// True when a running read takes over: its sequencer queues the next line.
bool ReplyTimeout::giveUp()
{
    CommandState &state = m_link.linkState();
    ModuleSession &session = m_link.m_session;
    const QString name = session.PendingCommandName();
    m_link.appendToTerminal(name + QLatin1String(" - TIMEOUT"));
    m_link.m_tmrRetryAT->setEnabled(true);
    if (name == LinkCommands::Probe)
        m_link.atModeEnded(false);
    if (session.sequenceRunning()) {
        session.run()->requestStep();
        return true;
    }
    session.completePending();
    state.ReplyState = Rs232Link::TimeoutsPerCommand;
    state.RetryCount = 0;
    session.setModuleBusy(false);
    return false;
}

} // namespace zel

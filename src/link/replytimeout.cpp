#include "replytimeout.h"

#include "commandsender.h"
#include "common/logging.h"
#include "common/stepsequence.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "rs232link.h"

namespace zel {

ReplyTimeout::ReplyTimeout(
    Rs232Link &link, CommandSender &sender, ModuleSession &session, Scheduler &scheduler)
    : m_link(link)
    , m_sender(sender)
    , m_session(session)
    , m_scheduler(scheduler)
{ }

void ReplyTimeout::expire()
{
    const QString name = m_session.PendingCommandName();
    if (name.isEmpty())
        return;
    if (name == LinkCommands::Escape) {
        m_link.RS232SendString(LinkCommands::Probe, QString(), true);
        return;
    }
    if (name == LinkCommands::LeaveAtMode && m_link.ClosingStep() == 1) {
        m_link.leaveTimedOutWhileClosing();
        return;
    }
    // A refused command was counted at its third refusal; this time-out only ends it.
    if (!m_sender.refusalCounted())
        m_session.countFailure(name);
    const int counted = m_sender.countTimeout();
    if (counted == Rs232Link::RecoveryTimeoutCount && name == LinkCommands::ReadLanguage
        && atFirstQueryOfRead()) {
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
    if (SequenceRun *run = m_session.openRun()) {
        run->recover();
        m_sender.forgetTimeouts();
    }
    Rs232Link *link = &m_link;
    const auto send = [link](QLatin1String text) {
        return [link, text] {
            link->sendDirect(text, QString(), false);
        };
    };
    StepSequence(link, m_scheduler)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(QLatin1String("+")))
        .wait(Rs232Link::RecoveryGap)
        .then(send(LinkCommands::EscapeConfirm))
        .then([this, commandName] {
            // A reply or a closed port may have settled the command during the escape.
            if (m_session.PendingCommandName() == commandName)
                finish();
        })
        .start();
}

// The read list asks AT+PLANG twice; only the first, the read's link check, escapes again.
bool ReplyTimeout::atFirstQueryOfRead() const
{
    const SequenceRun *run = m_session.run();
    return run && run->running() && run->mode() == SequenceRun::Mode::Read && run->step() <= 2;
}

void ReplyTimeout::finish()
{
    if (m_sender.state().ReplyTimeoutCount > Rs232Link::MaxCountedTimeouts) {
        stopRead();
        return;
    }
    if (m_sender.useUpTimeout() && giveUp())
        return;
    if (m_sender.mayResend())
        m_sender.resendAtNextTick();
}

void ReplyTimeout::stopRead()
{
    qCDebug(lcLink) << "read stopped after repeated time-outs";
    m_sender.forgetTimeouts();
    m_session.stopRun(QLatin1String(SequenceRun::StoppedText));
    if (m_session.openRun())
        m_sender.setInputMuted(true);
}

// True when a running read takes over: its sequencer queues the next line.
bool ReplyTimeout::giveUp()
{
    const QString name = m_session.PendingCommandName();
    m_link.appendToTerminal(name + QLatin1String(" - TIMEOUT"));
    m_sender.resendAtNextTick();
    if (name == LinkCommands::Probe)
        m_link.atModeEnded(false);
    if (m_session.sequenceRunning()) {
        m_session.run()->requestStep();
        return true;
    }
    m_session.completePending();
    m_sender.rewind();
    m_session.setModuleBusy(false);
    return false;
}

} // namespace zel

#include "rs232link.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "components/abstractcomport.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "linkreplyrows.h"

#include <exception>

namespace zel {

namespace {

// The commands that move the module into and out of AT mode keep the tick in every pacing.
bool keepsTheTick(const QString &command)
{
    const QString name = CommandName(command);
    return name == LinkCommands::Escape || name == LinkCommands::Probe
        || name == LinkCommands::LeaveAtMode || name == LinkCommands::Restart;
}

std::unique_ptr<Timer> makeTimer(Scheduler &scheduler, Millis interval, Timer::Callback tick)
{
    auto timer = scheduler.createTimer();
    timer->setInterval(interval);
    timer->setCallback(std::move(tick));
    return timer;
}

} // namespace

Rs232Link::Rs232Link(AbstractComPort &port, ModuleSession &session, Scheduler &scheduler,
    SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_session(session)
    , m_settings(settings)
    , m_parser(session, *this)
    , m_sender(port, session, scheduler,
          [this] {
              m_replyTimeout.expire();
              offerDeferredStep();
          })
    , m_replyTimeout(*this, m_sender, session, scheduler)
    , m_clockRefresh(*this, scheduler)
    , m_timer2(makeTimer(scheduler, FirstDeferredStepInterval, [this] { Timer2Timer(); }))
    , m_timer1(makeTimer(scheduler, DiagnosticsInterval, [this] { Timer1Timer(); }))
{
    addLinkReplyRows(m_parser, *this);
    connect(&m_port, &AbstractComPort::OnConnected, this, &Rs232Link::OnConnected);
    connect(&m_port, &AbstractComPort::OnDisconnected, this, &Rs232Link::OnDisconnected);
    connect(&m_port, &AbstractComPort::OnComError, this, &Rs232Link::OnComError);
    connect(&m_port, &AbstractComPort::OnRxString, this, &Rs232Link::OnRxString);
    connect(&m_port, &AbstractComPort::OnSendStr, this, &Rs232Link::activityTick);
    m_view.setDiagnostics(false, false, m_port.AutoCR());
    m_published = m_view;
    applyPacing();
    m_timer1->start();
    connect(&m_session, &ModuleSession::runStarted, this, &Rs232Link::watchRun);
}

Rs232Link::~Rs232Link() = default;

void Rs232Link::setState(State next)
{
    if (next == m_state)
        return;
    qCDebug(lcLink) << "link" << m_state << "->" << next;
    const bool wasEscaping = escaping();
    m_state = next;
    switch (next) {
    case State::EscapeAnswered:
        // The escape takes Timer2: a prepared clock refresh gives way to it.
        m_clockRefresh.cancel();
        m_timer2->setEnabled(true);
        break;
    case State::Stopping:
    case State::LeavingForClose:
        m_clockRefresh.cancel();
        m_view.lamp = Lamp::Yellow;
        m_timer2->setInterval(DeferredStepInterval);
        m_timer2->setEnabled(true);
        break;
    case State::AtMode:
        // Confirmed while an escape was still under way: the rest of it is not needed.
        if (wasEscaping)
            m_timer2->stop();
        break;
    case State::Closed:
        m_clockRefresh.cancel();
        m_timer2->stop();
        break;
    default:
        break;
    }
}

int Rs232Link::ClosingStep() const
{
    if (m_state == State::CloseForced)
        return 2;
    return m_state == State::LeavingForClose || m_state == State::ClosingWindow ? 1 : 0;
}

int Rs232Link::DeferredStep() const
{
    switch (m_state) {
    case State::EscapeAnswered:
        return DeferredSteps::SendA;
    case State::EscapeConfirmed:
        return DeferredSteps::QueueProbe;
    case State::Stopping:
        return DeferredSteps::CloseLink;
    case State::LeavingForClose:
        return DeferredSteps::CloseWindow;
    default:
        return m_clockRefresh.pending() ? DeferredSteps::QueueNtpServer : DeferredSteps::SendA;
    }
}

void Rs232Link::watchRun(SequenceRun *run)
{
    const bool udpRead
        = run->channel() == SequenceRun::Channel::Udp && run->mode() == SequenceRun::Mode::Read;
    if (udpRead)
        m_sender.setInputMuted(true);
    connect(run, &SequenceRun::ended, this, [this, run, udpRead] {
        if (udpRead && run->state() == SequenceRun::State::Done) {
            m_sender.stopRetry();
            m_sender.setInputMuted(false);
        }
        offerDeferredStep();
    });
    // The dialog's close button: the sequence is over, input is shown again.
    connect(run, &SequenceRun::dismissed, this, [this] {
        m_sender.stopRetry();
        m_sender.setInputMuted(false);
        m_session.setModuleBusy(false);
    });
}

CommandChannel::StepPolicy Rs232Link::stepPolicy() const
{
    if (pacing() == SequencePacing::Classic)
        return { FirstStepInterval, StepInterval };
    return { Millis(0), Millis(0) };
}

QString Rs232Link::endMarkerFor(const QString &line, bool writeMode) const
{
    if (writeMode)
        return pacing() == SequencePacing::Classic ? QString(EndMarkers::SetAnswer) : QString();
    if (line == AtNames::Scan)
        return EndMarkers::ListEnd;
    return QString();
}

void Rs232Link::RS232SendString(const QString &data, const QString &atend, bool writeCR)
{
    m_sender.queue(data, atend, writeCR, keepsTheTick(data));
}

void Rs232Link::beginAfresh()
{
    m_sender.forgetTimeouts();
    m_sender.setInputMuted(false);
    applyPacing();
}

void Rs232Link::applyPacing()
{
    const SequencePacing pacing = sequencePacing(m_settings);
    m_sender.setPacing(pacing);
    m_parser.setBareOkAnswers(pacing == SequencePacing::AnswerDriven);
}

bool Rs232Link::freeForDeferredStep() const
{
    return !m_session.commandPending() && !m_session.busy();
}

void Rs232Link::offerDeferredStep()
{
    if (freeForDeferredStep())
        m_clockRefresh.linkFree();
}

void Rs232Link::nextStep()
{
    m_session.stepOn();
}

void Rs232Link::escapeAnswered()
{
    m_session.completePending();
    m_sender.stopReplyTimeout();
    m_sender.resendAtNextTick();
    setSendStringEnabled(true);
    // A Stop or a close that is waiting for Timer2 still happens.
    if (!closing())
        setState(State::EscapeAnswered);
}

QString Rs232Link::ParseRS232Reply(const QString &line)
{
    const ReplyLedger::Verdict verdict = m_sender.judge(line);
    // The reply time-out counts from the last line received, so a talking module holds it off.
    m_sender.restartReplyTimeout();
    if (verdict == ReplyLedger::Verdict::Pending)
        return m_parser.parse(line);
    // A line of an earlier command, or one before the pending command went out: it completes
    // nothing. (The line itself is not logged: an answer may hold a password.)
    qCDebug(lcLink) << "line taken for no command, verdict" << int(verdict);
    return m_parser.displayOf(line);
}

void Rs232Link::Timer2Timer()
{
    m_timer2->setInterval(DeferredStepInterval);
    switch (m_state) {
    case State::EscapeAnswered:
        sendDirect(LinkCommands::EscapeConfirm, QString(), false);
        setState(State::EscapeConfirmed);
        return;
    case State::EscapeConfirmed:
        m_timer2->stop();
        setState(State::Open);
        RS232SendString(LinkCommands::Probe, QString(), true);
        return;
    case State::Stopping:
        m_timer2->stop();
        closePort();
        setState(State::Closed);
        return;
    case State::LeavingForClose:
        m_timer2->stop();
        closePort();
        setState(State::ClosingWindow);
        emit closeRequested();
        return;
    default:
        m_timer2->stop();
        return;
    }
}

void Rs232Link::Timer1Timer()
{
    m_view.setDiagnostics(m_sender.retryPending(), m_sender.replyTimeoutRunning(), m_port.AutoCR());
    publishView();
}

void Rs232Link::OnConnected()
{
    m_view.portOpened(m_port.ComPort());
    m_sender.resendAtNextTick();
    if (m_state == State::Opening)
        setState(State::Open);
    publishView();
}

void Rs232Link::OnDisconnected()
{
    qCDebug(lcLink) << "port closed" << m_portError;
    m_view.portClosed(m_portError);
    emit terminalCleared();
    m_sender.stopAll();
    // With the reply time-out stopped nothing would ever move a read on: it ends here, and
    // its dialog says so and can be closed.
    if (m_session.sequenceRunning())
        m_replyTimeout.stopRead();
    // No answer can come now to the command the hourglass was waiting for.
    m_session.setModuleBusy(false);
    m_session.completePending();
    // An escape cut short would otherwise queue its probe on a closed port and end in a
    // time-out line; the window's close still waits for its step.
    if (m_state != State::LeavingForClose)
        setState(State::Closed);
    publishView();
}

void Rs232Link::OnComError(int error, const QString &desc)
{
    m_portError = QString::number(error) + QLatin1String(" - ") + desc;
    m_view.statusText = tr("RS232 connection error: %1").arg(m_portError);
    publishView();
}

void Rs232Link::OnRxString(const QString &received)
{
    if (m_sender.state().SerialInputMuted)
        return;
    emit activityTick();
    QString line = received;
    line.remove(QLatin1Char('\n'));
    line.remove(QLatin1Char('\r'));
    QString display = line;
    try {
        display = ParseRS232Reply(line);
    } catch (const std::exception &error) {
        emit replyParserFailed(QString::fromLocal8Bit(error.what()));
    }
    if (!display.isEmpty())
        emit terminalLine(display);
    offerDeferredStep();
    publishView();
}

void Rs232Link::atModeConfirmed()
{
    qCDebug(lcLink) << "AT command mode confirmed";
    m_view.atModeConfirmed();
    // A line can only have come over an open port, whatever the link last heard of it.
    if (!closing())
        setState(State::AtMode);
    publishView();
}

void Rs232Link::atModeEnded(bool leftByEntm)
{
    qCDebug(lcLink) << "AT command mode ended" << (leftByEntm ? "by AT+ENTM" : "");
    m_view.atModeEnded(leftByEntm);
    if (m_state == State::AtMode)
        setState(State::Open);
    publishView();
}

void Rs232Link::btnStartClick(const QString &portText, const QString &baudText)
{
    // A component that has lost its port may still be active for a moment while its worker
    // ends; the button already offers START then, and START it is.
    if (m_port.Active() && m_port.Connected()) {
        // The module is left in transparent mode, whatever it answers, before the port closes.
        RS232SendString(LinkCommands::LeaveAtMode, QString(), true);
        setState(State::Stopping);
        publishView();
        return;
    }
    beginAfresh();
    // The error of the last connection and its close are history now.
    m_portError.clear();
    m_view.statusText.clear();
    m_port.setActive(false);
    m_port.setComPort(portText);
    m_port.setBaudRate(baudText);
    setState(State::Opening);
    m_port.setActive(true);
    m_port.setConnected(true);
    m_settings.write(AppSettings::ComPort, portText);
    m_settings.write(AppSettings::Baud, baudText);
    emit terminalCleared();
    // The port opens in the serial worker; a send before that is lost and the time-out takes
    // over (the probe "AT+" follows).
    RS232SendString(LinkCommands::Escape, QString(), false);
    publishView();
}

void Rs232Link::sendDirect(const QString &text, const QString &atend, bool withCR)
{
    m_port.SendStringEx(text, atend, withCR);
}

void Rs232Link::setAutoCR(bool autoCR)
{
    m_port.setAutoCR(autoCR);
}

void Rs232Link::leaveAtModeBeforeClose()
{
    RS232SendString(LinkCommands::LeaveAtMode, QString(), true);
    setState(State::LeavingForClose);
    m_session.setModuleBusy(true);
    publishView();
}

void Rs232Link::closePort()
{
    m_port.setConnected(false);
    m_port.setActive(false);
}

void Rs232Link::publishView()
{
    if (m_view == m_published)
        return;
    m_published = m_view;
    emit viewChanged(m_view);
}

} // namespace zel

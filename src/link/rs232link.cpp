#include "rs232link.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "common/stepsequence.h"
#include "components/abstractcomport.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "linkreplyrows.h"

#include <exception>

namespace zel {

namespace {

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
    , m_scheduler(scheduler)
    , m_settings(settings)
    , m_parser(session, *this)
    , m_replyTimeout(*this)
    , m_tmrRetryAT(makeTimer(scheduler, RetryInterval, [this] { tmrRetryATTimer(); }))
    , m_tmrTimeout(makeTimer(scheduler, FirstReplyTimeoutInterval, [this] { tmrTimeoutTimer(); }))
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
    m_timer1->start();
    connect(&m_session, &ModuleSession::runStarted, this, &Rs232Link::watchRun);
}

Rs232Link::~Rs232Link() = default;

void Rs232Link::watchRun(SequenceRun *run)
{
    const bool udpRead
        = run->channel() == SequenceRun::Channel::Udp && run->mode() == SequenceRun::Mode::Read;
    if (udpRead)
        m_state.SerialInputMuted = true;
    connect(run, &SequenceRun::ended, this, [this, run, udpRead] {
        if (udpRead && run->state() == SequenceRun::State::Done) {
            stopRetry();
            m_state.SerialInputMuted = false;
        }
    });
    // The dialog's close button: the sequence is over, input is shown again.
    connect(run, &SequenceRun::dismissed, this, [this] {
        m_tmrRetryAT->stop();
        m_state.SerialInputMuted = false;
        m_session.setModuleBusy(false);
    });
}

QString Rs232Link::endMarkerFor(const QString &line, bool writeMode) const
{
    if (writeMode)
        return EndMarkers::SetAnswer;
    if (line == AtNames::Scan)
        return EndMarkers::ListEnd;
    return QString();
}

void Rs232Link::RS232SendString(const QString &data, const QString &atend, bool writeCR)
{
    m_state.ExpectedReplyEnd = atend;
    m_state.SendWithCR = writeCR;
    m_state.RetryCount = 0;
    m_state.ReplyState = TimeoutsPerCommand;
    m_refusalCounted = false;
    // A time-out still running from a line received before belongs to no command now: the new
    // one's starts when it is sent.
    m_tmrTimeout->stop();
    m_session.queueCommand(data);
    // The name only: the rest of a set line may be a password.
    qCDebug(lcLink) << "pending:" << m_session.PendingCommandName() << "end marker" << atend;
    m_tmrRetryAT->setEnabled(true);
}

void Rs232Link::sendCommand(const QString &line, const QString &endMarker)
{
    RS232SendString(line, endMarker, true);
}

void Rs232Link::acceptReply()
{
    m_state.ReplyState = TimeoutsPerCommand;
    m_state.RetryCount = 0;
    m_tmrTimeout->stop();
    m_tmrRetryAT->setEnabled(true);
}

void Rs232Link::RetrySoon()
{
    m_tmrRetryAT->setInterval(ErrorRetryInterval);
    m_tmrRetryAT->start();
}

void Rs232Link::settleCommand()
{
    m_state.ReplyState = TimeoutsPerCommand;
    m_state.RetryCount = 0;
    m_tmrTimeout->stop();
    m_tmrRetryAT->stop();
}

void Rs232Link::holdReplyTimeout()
{
    m_tmrTimeout->stop();
}

void Rs232Link::continueClockRefresh()
{
    if (m_state.DeferredStep == DeferredSteps::QueueNtpServer)
        m_timer2->start();
}

void Rs232Link::escapeAnswered()
{
    m_session.completePending();
    m_tmrTimeout->stop();
    m_tmrRetryAT->setEnabled(true);
    setSendStringEnabled(true);
    // A prepared clock refresh (or an escape under way) would otherwise take this tick and
    // break the escape; a Stop or a close that is waiting for Timer2 still happens.
    int &step = m_state.DeferredStep;
    if (step != DeferredSteps::CloseLink && step != DeferredSteps::CloseWindow)
        step = DeferredSteps::SendA;
    m_timer2->setEnabled(true);
}

void Rs232Link::resendAtOnce()
{
    RetrySoon();
    m_tmrTimeout->stop();
}

void Rs232Link::refuseReply()
{
    RetrySoon();
    if (m_state.RetryCount < TimeoutsPerCommand)
        return;
    // Sent three times and refused three times: counted now, and the next time-out gives it up
    // without counting it again.
    if (m_session.openRun()) {
        m_session.countFailure(m_session.PendingCommandName());
        m_refusalCounted = true;
    }
    m_state.ReplyState = 1;
    m_tmrRetryAT->stop();
    // Back to the normal pace: the give-up re-enables the timer, and a 10 ms tick would send
    // the failed command a fourth time before the sequencer can queue its next line.
    m_tmrRetryAT->setInterval(RetryInterval);
}

void Rs232Link::nextStep()
{
    m_session.stepOn();
}

QString Rs232Link::ParseRS232Reply(const QString &line)
{
    // The reply time-out counts from the last line received, so a talking module holds it off.
    m_tmrTimeout->start();
    return m_parser.parse(line);
}

void Rs232Link::tmrRetryATTimer()
{
    m_tmrRetryAT->stop();
    m_tmrRetryAT->setInterval(RetryInterval);
    if (!m_session.commandPending()) {
        m_tmrRetryAT->start();
        return;
    }
    m_port.SendStringEx(m_session.PendingCommand(), m_state.ExpectedReplyEnd, m_state.SendWithCR);
    ++m_state.RetryCount;
    if (m_state.RetryCount <= TimeoutsPerCommand) {
        m_tmrTimeout->start(ReplyTimeoutInterval);
        return;
    }
    // Only error replies get a command this far; it is dropped without a word.
    m_session.completePending();
    m_tmrTimeout->stop();
}

void Rs232Link::tmrTimeoutTimer()
{
    m_tmrTimeout->stop();
    qCDebug(lcLink) << "reply time-out:" << m_session.PendingCommandName() << "sent"
                    << m_state.RetryCount << "times," << m_state.ReplyTimeoutCount << "counted";
    m_replyTimeout.expire();
}

void Rs232Link::Timer2Timer()
{
    m_timer2->setInterval(DeferredStepInterval);
    const int step = m_state.DeferredStep;
    switch (step) {
    case DeferredSteps::SendA:
        sendDirect(LinkCommands::EscapeConfirm, QString(), false);
        m_state.DeferredStep = DeferredSteps::QueueProbe;
        return;
    case DeferredSteps::QueueProbe:
        RS232SendString(LinkCommands::Probe, QString(), true);
        break;
    case DeferredSteps::CloseLink:
    case DeferredSteps::CloseWindow:
        closePort();
        break;
    case DeferredSteps::QueueNtpServer:
        RS232SendString(LinkCommands::NtpServer, EndMarkers::Answer, true);
        break;
    default:
        break;
    }
    m_state.DeferredStep = DeferredSteps::SendA;
    m_timer2->stop();
    if (step == DeferredSteps::CloseWindow)
        emit closeRequested();
}

void Rs232Link::Timer1Timer()
{
    m_view.setDiagnostics(m_tmrRetryAT->isActive(), m_tmrTimeout->isActive(), m_port.AutoCR());
    publishView();
}

void Rs232Link::OnConnected()
{
    m_view.portOpened(m_port.ComPort());
    m_tmrRetryAT->setEnabled(true);
    publishView();
}

void Rs232Link::OnDisconnected()
{
    qCDebug(lcLink) << "port closed" << m_portError;
    m_view.portClosed(m_portError);
    m_state.InATMode = false;
    emit terminalCleared();
    m_tmrRetryAT->stop();
    m_tmrTimeout->stop();
    // With the reply time-out stopped nothing would ever move a read on: it ends here, and
    // its dialog says so and can be closed.
    if (m_session.sequenceRunning())
        m_replyTimeout.stopRead();
    // No answer can come now to the command the hourglass was waiting for.
    m_session.setModuleBusy(false);
    m_session.completePending();
    // An escape cut short would otherwise queue its probe on a closed port and end in a
    // time-out line; the closing steps still have to run.
    const int step = m_state.DeferredStep;
    if (step == DeferredSteps::SendA || step == DeferredSteps::QueueProbe) {
        m_timer2->stop();
        m_state.DeferredStep = DeferredSteps::SendA;
    }
    publishView();
}

void Rs232Link::OnComError(int error, const QString &desc)
{
    m_portError = QString::number(error) + QLatin1String(" - ") + desc;
    m_view.statusText = QLatin1String("RS232 connection error: ") + m_portError;
    publishView();
}

void Rs232Link::OnRxString(const QString &received)
{
    if (m_state.SerialInputMuted)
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
    publishView();
}

void Rs232Link::atModeConfirmed()
{
    qCDebug(lcLink) << "AT command mode confirmed";
    m_state.InATMode = true;
    m_view.atModeConfirmed();
    publishView();
}

void Rs232Link::atModeEnded(bool leftByEntm)
{
    qCDebug(lcLink) << "AT command mode ended" << (leftByEntm ? "by AT+ENTM" : "");
    m_state.InATMode = false;
    m_view.atModeEnded(leftByEntm);
    publishView();
}

void Rs232Link::setSendStringEnabled(bool enabled)
{
    m_view.sendStringEnabled = enabled;
    publishView();
}

void Rs232Link::appendToTerminal(const QString &text)
{
    emit terminalLine(text);
}

void Rs232Link::requestClose()
{
    emit closeRequested();
}

void Rs232Link::btnStartClick(const QString &portText, const QString &baudText)
{
    // A component that has lost its port may still be active for a moment while its worker
    // ends; the button already offers START then, and START it is.
    if (m_port.Active() && m_port.Connected()) {
        // The module is left in transparent mode, whatever it answers, before the port closes.
        RS232SendString(LinkCommands::LeaveAtMode, QString(), true);
        startDeferredStep(DeferredSteps::CloseLink);
        m_view.lamp = Lamp::Yellow;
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

void Rs232Link::stopRetry()
{
    m_tmrRetryAT->stop();
}

void Rs232Link::beginAfresh()
{
    m_state.ReplyTimeoutCount = 0;
    m_state.SerialInputMuted = false;
}

void Rs232Link::sendDirect(const QString &text, const QString &atend, bool withCR)
{
    m_port.SendStringEx(text, atend, withCR);
}

void Rs232Link::requestAtMode()
{
    RS232SendString(LinkCommands::Escape, QString(), false);
}

void Rs232Link::requestTransparentMode()
{
    RS232SendString(LinkCommands::LeaveAtMode, EndMarkers::ListEnd, true);
}

void Rs232Link::restartModule()
{
    RS232SendString(LinkCommands::Restart, QStringLiteral("+ok"), true);
}

void Rs232Link::refreshClock(const QString &gmtShift)
{
    if (m_view.lamp == Lamp::Grey)
        return;
    RS232SendString(AtNames::Gmt + QLatin1Char('=') + gmtShift, EndMarkers::Answer, true);
    // Prepared, not started: the answer's row starts it, and without an answer no NTP server
    // query follows.
    m_timer2->setInterval(DeferredStepInterval);
    m_state.DeferredStep = DeferredSteps::QueueNtpServer;
}

void Rs232Link::setAutoCR(bool autoCR)
{
    m_port.setAutoCR(autoCR);
}

bool Rs232Link::FormCloseQuery()
{
    m_timer1->stop();
    if (m_state.ClosingStep == 0) {
        m_state.ClosingStep = 1;
        if (m_port.Connected() && m_state.InATMode) {
            // Leave the module in transparent mode; Timer2 closes the port and asks again.
            m_view.lamp = Lamp::Yellow;
            RS232SendString(LinkCommands::LeaveAtMode, QString(), true);
            startDeferredStep(DeferredSteps::CloseWindow);
            m_session.setModuleBusy(true);
            return false;
        }
    }
    // The serial component's own close hook waits for its worker to end.
    if (m_port.Active())
        m_port.setActive(false);
    return true;
}

void Rs232Link::handleMessage4A5()
{
    StepSequence(this, m_scheduler)
        .wait(MessageDelay)
        .then([this] {
            for (QLatin1String text : { LinkCommands::Escape, LinkCommands::EscapeConfirm,
                     LinkCommands::Escape, LinkCommands::EscapeConfirm })
                sendDirect(text, QString(), false);
        })
        .start();
}

void Rs232Link::handleMessage4A6()
{
    StepSequence(this, m_scheduler)
        .wait(MessageDelay)
        .then([this] {
            sendDirect(LinkCommands::LeaveAtMode, QString(), true);
            handleMessage4A5();
        })
        .start();
}

void Rs232Link::closePort()
{
    m_port.setConnected(false);
    m_port.setActive(false);
}

void Rs232Link::startDeferredStep(int step)
{
    m_state.DeferredStep = step;
    m_timer2->setInterval(DeferredStepInterval);
    m_timer2->setEnabled(true);
}

void Rs232Link::publishView()
{
    if (m_view == m_published)
        return;
    m_published = m_view;
    emit viewChanged(m_view);
}

} // namespace zel

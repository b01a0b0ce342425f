/*
 * Sends the output commands to the module's Net Port through the server, and the mode switches as
 * AT commands through the link. m_readBackIndex says which state is expected next (1 to 3, 0 when
 * none), and m_pendingPwm holds the latest unsent slider command of each output. Arriving
 * datagrams enter at takeNetPortAnswer(), where the answer watch decides first whether a text
 * belongs to a command. The index here and the watch's own record of due states have to be ended
 * together.
 */
#include "gpiopwmcontrol.h"

#include "common/logging.h"
#include "components/tvxtcpsrv.h"
#include "gpioanswerwatch.h"
#include "udplink.h"
#include "udpprotocol.h"

#include <algorithm>
#include <utility>

namespace zel {

GpioPwmControl::GpioPwmControl(
    TvxTCPSrv &server, UdpLink &link, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_link(link)
    , m_tmrGpioPWM(scheduler.createTimer())
    , m_answers(std::make_unique<GpioAnswerWatch>(scheduler))
{
    m_tmrGpioPWM->setInterval(PwmDebounce);
    m_tmrGpioPWM->setCallback([this] { tmrGpioPWMTimer(); });
    // When the watch gives up on "read all", the index must go back to 0, or a later datagram
    // would be taken for a state.
    connect(m_answers.get(), &GpioAnswerWatch::readBackUnanswered, this,
        [this] { m_readBackIndex = 0; });
}

// Defined here because the header only declares GpioAnswerWatch, and unique_ptr needs the full
// type to delete it.
GpioPwmControl::~GpioPwmControl() = default;

bool GpioPwmControl::hasNetPort() const
{
    return !m_netPort.trimmed().isEmpty();
}

void GpioPwmControl::sendToNetPort(const QString &text)
{
    qCDebug(lcNetwork) << "net port" << m_address << m_netPort << text;
    m_server.SrvUdpSendTo(m_address, m_netPort, text);
}

bool GpioPwmControl::sendAndAwait(const QString &text, const char *ack, int boxIndex, bool before)
{
    // An empty port is sent to all the same (nothing leaves): the notice says so.
    sendToNetPort(text);
    if (!hasNetPort()) {
        m_answers->notSent();
        return false;
    }
    m_answers->awaitAck(text, QLatin1String(ack), boxIndex, before);
    return true;
}

bool GpioPwmControl::SendGpioOut(int output, bool on)
{
    // Leaves before sendAndAwait(), so an empty port raises no notice on this path.
    if (!hasNetPort())
        return false;
    // A click toggles the box, so its state before the click is the opposite of `on`.
    return sendAndAwait(GpioCommands::switchOutput(output, on), "GPIO OK", slotOf(output), !on);
}

void GpioPwmControl::readAll()
{
    // Set to the first output even if a read-back is under way, which then starts over.
    m_readBackIndex = 1;
    for (int output : GpioCommands::Outputs)
        sendToNetPort(GpioCommands::readOutput(output));
    if (hasNetPort())
        m_answers->awaitStates();
    else
        m_answers->notSent();
}

void GpioPwmControl::cancelReadBack()
{
    m_readBackIndex = 0;
    m_answers->readBackDone();
}

std::optional<GpioPwmControl::ReadBack> GpioPwmControl::takeReadBack(const QString &text)
{
    if (m_readBackIndex <= 0)
        return std::nullopt;
    // Index 1, 2, 3 gives box 0, 1, 2, and the third state ends the read-back. Any text other than
    // "1" counts as low.
    const ReadBack state { m_readBackIndex - 1, text == QLatin1String("1") };
    m_readBackIndex = m_readBackIndex >= 3 ? 0 : m_readBackIndex + 1;
    return state;
}

std::optional<GpioPwmControl::ReadBack> GpioPwmControl::takeNetPortAnswer(const QString &text)
{
    // Asked before heard(), which takes the answered command off the list that answersACommand()
    // looks at. With index 2, "GPIO OK" is no state and the index stays; a following "1" then sets
    // box 1 high and moves it to 3.
    const bool stateDue = m_readBackIndex > 0 && !m_answers->answersACommand(text);
    m_answers->heard(text, stateDue);
    if (!stateDue)
        return std::nullopt;
    const std::optional<ReadBack> state = takeReadBack(text);
    // heard() has just started the timer again because states were still due; without this call it
    // would run out and report "read all" as unanswered.
    if (m_readBackIndex == 0)
        m_answers->readBackDone();
    return state;
}

void GpioPwmControl::saveGpioState()
{
    cancelReadBack();
    for (int output : GpioCommands::Outputs)
        sendAndAwait(GpioCommands::saveGpioState(output), "GPIO OK");
}

void GpioPwmControl::savePwmState()
{
    if (m_tmrGpioPWM->isActive())
        tmrGpioPWMTimer();
    cancelReadBack();
    for (int output : GpioCommands::Outputs)
        sendAndAwait(GpioCommands::savePwmState(output), "PWM OK");
}

int GpioPwmControl::slotOf(int output)
{
    const auto *at
        = std::find(std::begin(GpioCommands::Outputs), std::end(GpioCommands::Outputs), output);
    // The position in Outputs is both the box index and the place in m_pendingPwm; -1 for an
    // unknown output reads as "no box" in the watch.
    return at == std::end(GpioCommands::Outputs) ? -1 : int(at - std::begin(GpioCommands::Outputs));
}

int GpioPwmControl::sliderMoved(int output, int position, bool reversePhase, int frequencyIndex)
{
    if (const int slot = slotOf(output); slot >= 0) {
        // Overwrites a command not yet sent, so of several moves within the wait only the last
        // goes out.
        m_pendingPwm[size_t(slot)] = GpioCommands::pwm(
            output, GpioCommands::frequencyAt(frequencyIndex), position, reversePhase);
        m_tmrGpioPWM->stop();
        m_tmrGpioPWM->start();
    }
    // The label shows the complement of the duty: a duty of 30 gives 70.
    return 100 - GpioCommands::pwmDuty(position, reversePhase);
}

QStringList GpioPwmControl::PendingPwmCommands() const
{
    QStringList commands;
    for (const QString &command : m_pendingPwm) {
        if (!command.isEmpty())
            commands << command;
    }
    return commands;
}

void GpioPwmControl::tmrGpioPWMTimer()
{
    // savePwmState() calls this directly while the timer still runs, so it is stopped here.
    m_tmrGpioPWM->stop();
    for (QString &command : m_pendingPwm) {
        if (command.isEmpty())
            continue;
        // The place is emptied before the signal, so a slot that asks PendingPwmCommands() no
        // longer finds this command.
        const QString sent = std::exchange(command, QString());
        sendAndAwait(sent, "PWM OK");
        emit pwmSent(sent);
    }
}

void GpioPwmControl::switchOn()
{
    for (const QString &command : GpioCommands::switchOnCommands())
        m_link.sendAt(command);
    switched(true);
}

void GpioPwmControl::switchOff()
{
    for (const QString &command : GpioCommands::switchOffCommands())
        m_link.sendAt(command);
    switched(false);
}

void GpioPwmControl::switched(bool on)
{
    // The index alone is reset, without cancelReadBack(), because switched() of the watch clears
    // its own side. A countdown of 0 still counts as an open link.
    m_readBackIndex = 0;
    // The module takes AT commands only while its UDP command mode lasts.
    m_answers->switched(on, m_link.UdpLinkCountdown() >= 0);
}

} // namespace zel

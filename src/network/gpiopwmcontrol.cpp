#include "gpiopwmcontrol.h"

#include "common/logging.h"
#include "components/tvxtcpsrv.h"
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
{
    m_tmrGpioPWM->setInterval(PwmDebounce);
    m_tmrGpioPWM->setCallback([this] { tmrGpioPWMTimer(); });
}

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

bool GpioPwmControl::SendGpioOut(int output, bool on)
{
    if (!hasNetPort())
        return false;
    sendToNetPort(GpioCommands::switchOutput(output, on));
    return true;
}

void GpioPwmControl::readAll()
{
    m_readBackIndex = 1;
    for (int output : GpioCommands::Outputs)
        sendToNetPort(GpioCommands::readOutput(output));
}

std::optional<GpioPwmControl::ReadBack> GpioPwmControl::takeReadBack(const QString &text)
{
    if (m_readBackIndex <= 0)
        return std::nullopt;
    const ReadBack state { m_readBackIndex - 1, text == QLatin1String("1") };
    m_readBackIndex = m_readBackIndex >= 3 ? 0 : m_readBackIndex + 1;
    return state;
}

void GpioPwmControl::saveGpioState()
{
    for (int output : GpioCommands::Outputs)
        sendToNetPort(GpioCommands::saveGpioState(output));
    m_readBackIndex = 0;
}

void GpioPwmControl::savePwmState()
{
    if (m_tmrGpioPWM->isActive())
        tmrGpioPWMTimer();
    for (int output : GpioCommands::Outputs)
        sendToNetPort(GpioCommands::savePwmState(output));
    m_readBackIndex = 0;
}

int GpioPwmControl::slotOf(int output)
{
    const auto *at
        = std::find(std::begin(GpioCommands::Outputs), std::end(GpioCommands::Outputs), output);
    return at == std::end(GpioCommands::Outputs) ? -1 : int(at - std::begin(GpioCommands::Outputs));
}

int GpioPwmControl::sliderMoved(int output, int position, bool reversePhase, int frequencyIndex)
{
    if (const int slot = slotOf(output); slot >= 0) {
        m_pendingPwm[size_t(slot)] = GpioCommands::pwm(
            output, GpioCommands::frequencyAt(frequencyIndex), position, reversePhase);
        m_tmrGpioPWM->stop();
        m_tmrGpioPWM->start();
    }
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
    m_tmrGpioPWM->stop();
    for (QString &command : m_pendingPwm) {
        if (command.isEmpty())
            continue;
        const QString sent = std::exchange(command, QString());
        sendToNetPort(sent);
        emit pwmSent(sent);
    }
}

void GpioPwmControl::switchOn()
{
    for (const QString &command : GpioCommands::switchOnCommands())
        m_link.sendAt(command);
    m_readBackIndex = 0;
}

void GpioPwmControl::switchOff()
{
    for (const QString &command : GpioCommands::switchOffCommands())
        m_link.sendAt(command);
    m_readBackIndex = 0;
}

} // namespace zel

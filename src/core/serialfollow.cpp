/*
 * Moves from state to state on two inputs: the link's viewChanged signal, read as in AT mode or
 * not, and one single-shot timer shared by the waiting states. Whichever comes first ends the
 * current step, and the timer is armed anew for the next one. The new settings are kept in m_line
 * from start() to the end, since the port format, the baud rate and the messages are all taken
 * from it.
 */
#include "serialfollow.h"

#include "common/logging.h"
#include "link/modulecore.h"
#include "link/rs232link.h"

namespace zel {

SerialFollow::SerialFollow(ModuleCore &module, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { deadline(); });
    connect(&module.link(), &Rs232Link::viewChanged, this, &SerialFollow::linkChanged);
}

SerialFollow::~SerialFollow()
{
    // The callback captures this, so the timer is stopped and its callback dropped before the
    // members go.
    m_timer->stop();
    m_timer->setCallback({});
}

LineFormat SerialFollow::formatOf(const SerialLine &line)
{
    // Values not recognised fall back: parity other than EVEN or ODD keeps the LineFormat default,
    // and stop bits other than "2" count as one. For example "", "even", "2", "FC" give "8",
    // prEven, sbTwoStopBits and hardware flow control.
    LineFormat format;
    format.dataBits = line.dataBits.isEmpty() ? QStringLiteral("8") : line.dataBits;
    if (line.parity.compare(QLatin1String("EVEN"), Qt::CaseInsensitive) == 0)
        format.parity = prEven;
    else if (line.parity.compare(QLatin1String("ODD"), Qt::CaseInsensitive) == 0)
        format.parity = prOdd;
    format.stopBits = line.stopBits == u"2" ? sbTwoStopBits : sbOneStopBit;
    format.hardwareFlow = line.flowControl == u"FC";
    return format;
}

void SerialFollow::start(const SerialLine &line)
{
    if (running())
        return;
    m_line = line;
    qCDebug(lcLink) << "following the module to" << line.text();
    emit progress(tr("Restarting the module (AT+Z) ..."));
    setState(State::Restarting);
    m_module.link().restartModule();
    m_timer->start(RestartAnswerWait);
}

void SerialFollow::setState(State state)
{
    m_state = state;
}

void SerialFollow::linkChanged()
{
    const bool atMode = m_module.link().InATMode();
    if (m_state == State::Restarting && !atMode) {
        m_timer->stop();
        restartOver();
    } else if (m_state == State::Reopening && atMode) {
        m_timer->stop();
        finish(true);
    }
}

void SerialFollow::deadline()
{
    switch (m_state) {
    case State::Restarting:
        // No answer to AT+Z: the module may have restarted all the same.
        restartOver();
        return;
    case State::Waiting:
        reopenPort();
        return;
    case State::Reopening:
        finish(false);
        return;
    // Reached if AT mode comes during btnStartClick(): linkChanged() has then finished the follow,
    // and reopenPort() arms the timer afterwards.
    case State::Idle:
        return;
    }
}

void SerialFollow::restartOver()
{
    // The port is closed and reopened with the module's new settings once it is back.
    AbstractComPort &port = m_module.link().port();
    // The baud rate is not part of this format; reopenPort() passes it to btnStartClick() from
    // m_line.
    port.setConnected(false);
    port.setActive(false);
    port.setLineFormat(formatOf(m_line));
    setState(State::Waiting);
    emit progress(tr("Waiting for the module to restart ..."));
    m_timer->start(ModuleRestartTime);
}

void SerialFollow::reopenPort()
{
    setState(State::Reopening);
    emit progress(tr("Reopening the port at %1 ...").arg(m_line.text()));
    Rs232Link &link = m_module.link();
    link.btnStartClick(link.port().ComPort(), m_line.baud);
    m_timer->start(AtModeWait);
}

void SerialFollow::finish(bool reached)
{
    // Idle comes before the signal, so a slot of finished() sees running() as false and can call
    // start() again.
    setState(State::Idle);
    const QString text = reached
        ? tr("The module is in AT command mode again, at %1.").arg(m_line.text())
        : tr("The module did not answer at %1. The port stays open with these "
             "settings; check the module, or set its old settings and press START.")
              .arg(m_line.text());
    qCDebug(lcLink) << (reached ? "followed the module" : "lost the module");
    emit finished(reached, text);
}

} // namespace zel

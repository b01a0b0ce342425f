/*
 * Plays a serial port component and its worker thread on one scheduler timer, with a
 * ModuleSimulator as the device. setActive() arms the timer; onTimer() then resumes from m_phase,
 * which says what was being waited for, and run() steps through begin(), receive() and
 * afterReceive() until one of them arms a new wait or ends the worker. Module output gathers in
 * m_received and leaves through deliverRead(), while texts to send queue up in m_queue and are
 * written one per round.
 */
#include "simulatedcomport.h"

#include "common/wirecodec.h"
#include "modulesimulator.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace zel {

namespace {

using namespace std::chrono_literals;

// The real worker's waits.
constexpr Millis ClosedPortPause = 1ms;
constexpr Millis DataWait = 10ms;
constexpr Millis TerminatorWait = 100ms;
// Passes run back to back without any wait before the loop yields for a millisecond: a
// handler that answers every line with a send cannot then spin forever at one instant.
constexpr int MaxPassesWithoutWait = 10000;

} // namespace

SimulatedComPort::SimulatedComPort(ModuleSimulator *module, QObject *parent)
    : AbstractComPort(parent)
    , m_timer(Scheduler::instance().createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { onTimer(); });
    setModule(module);
}

SimulatedComPort::~SimulatedComPort() = default;

// The old module is disconnected first, so that its late output cannot mix with the new one's.
// Without a module the port still opens, and commands are taken from the queue and go nowhere.
void SimulatedComPort::setModule(ModuleSimulator *module)
{
    if (m_module)
        disconnect(m_module, nullptr, this, nullptr);
    m_module = module;
    m_deviceGone = false;
    if (!module)
        return;
    connect(module, &ModuleSimulator::output, this, &SimulatedComPort::onModuleOutput);
    connect(module, &ModuleSimulator::unplugged, this, &SimulatedComPort::onModuleUnplugged);
    // A module that is powered again is a device that is back.
    connect(module, &ModuleSimulator::modeChanged, this, [this](ModuleSimulator::Mode mode) {
        if (mode != ModuleSimulator::Mode::Unplugged)
            m_deviceGone = false;
    });
}

void SimulatedComPort::setActive(bool active)
{
    if (!active) {
        if (!m_active)
            return;
        // When a handler called from run() asks for the stop, the worker must not be ended beneath
        // it; begin() sees the flag on the next round.
        m_stopRequested = true;
        // The real component waits for its worker here; the worker ends at once unless it is
        // the one calling (from inside a handler), and then at its next pass.
        if (!m_running)
            endWorker();
        return;
    }
    // Activating again before a requested stop was carried out withdraws it, and the worker goes
    // on without a new OnActive.
    m_stopRequested = false;
    if (m_active)
        return;
    m_active = true;
    m_markerRule.reset();
    emit OnActive();
    // The worker's first pass runs once the caller has returned, as a started thread would.
    wait(Phase::Polling, 0ms);
}

// The line-end and marker settings are taken over even when the text is refused. They also apply
// to texts already queued, because afterReceive() looks at m_autoCR when it writes.
void SimulatedComPort::SendStringEx(const QString &text, const QString &atend, bool withCR)
{
    m_autoCR = withCR;
    m_checkEndMarker = !atend.isEmpty();
    m_endMarker = atend;
    if (!m_active || !m_connectRequested || !m_open)
        return;
    emit OnSendStr(text);
    m_queue.append(text);
}

QStringList SimulatedComPort::AvailableComPorts()
{
    QStringList ports = m_ports;
    std::sort(ports.begin(), ports.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return ports;
}

void SimulatedComPort::onModuleOutput(const QByteArray &bytes)
{
    // With the port closed nobody listens: the bytes are lost, as on a real line.
    if (!m_open)
        return;
    m_received += bytes;
    // Output ends a wait early by restarting the timer at zero, so the read happens in onTimer()
    // and not inside the module's call. While waiting for a terminator the buffer holds no CR, so
    // looking at the new bytes is enough.
    const bool readCanGoOn = m_phase == Phase::WaitingForData
        || (m_phase == Phase::WaitingForTerminator && bytes.contains('\r'));
    if (readCanGoOn)
        m_timer->start(0ms);
}

// Sets a flag and nothing more; afterReceive() reports the error when the worker gets there.
void SimulatedComPort::onModuleUnplugged()
{
    m_deviceGone = true;
}

void SimulatedComPort::onTimer()
{
    // The phase is cleared before the work starts, since the stages below may set the next one
    // through wait().
    switch (std::exchange(m_phase, Phase::Idle)) {
    case Phase::Idle:
        return;
    case Phase::Polling:
        run(Stage::Begin);
        return;
    case Phase::WaitingForData:
        run(m_received.isEmpty() ? Stage::AfterReceive : Stage::Receive);
        return;
    // If the time ran out without a CR, an empty read is delivered and the partial line stays:
    // "+ok" remains in m_received and is joined by whatever arrives next.
    case Phase::WaitingForTerminator: {
        const qsizetype cr = m_received.indexOf('\r');
        QByteArray line;
        if (cr >= 0) {
            line = m_received.left(cr);
            m_received.remove(0, cr + 1);
        }
        deliverRead(line);
        run(Stage::AfterReceive);
        return;
    }
    }
}

void SimulatedComPort::run(Stage stage)
{
    const QScopedValueRollback running(m_running, true);
    for (int pass = 0; stage != Stage::Done; ++pass) {
        // Each stage counts as a pass, so the limit is reached after about 3333 rounds of three
        // stages. Unread bytes and queued texts are kept for the next run.
        if (pass > MaxPassesWithoutWait) {
            wait(Phase::Polling, ClosedPortPause);
            return;
        }
        switch (stage) {
        case Stage::Begin:
            stage = begin();
            break;
        case Stage::Receive:
            stage = receive();
            break;
        case Stage::AfterReceive:
            stage = afterReceive();
            break;
        case Stage::Done:
            break;
        }
    }
}

SimulatedComPort::Stage SimulatedComPort::begin()
{
    if (m_stopRequested) {
        endWorker();
        return Stage::Done;
    }
    // A failed openPort() has already ended the worker, so no wait may be armed here.
    if (!m_open && m_connectRequested && !openPort())
        return Stage::Done;
    if (!m_open) {
        wait(Phase::Polling, ClosedPortPause);
        return Stage::Done;
    }
    return Stage::Receive;
}

SimulatedComPort::Stage SimulatedComPort::receive()
{
    if (m_received.isEmpty()) {
        wait(Phase::WaitingForData, DataWait);
        return Stage::Done;
    }
    // Without line ends there is nothing to wait for: all that has arrived is one read. The buffer
    // is emptied before the handlers run.
    if (!m_autoCR) {
        deliverRead(std::exchange(m_received, {}));
        return Stage::AfterReceive;
    }
    const qsizetype cr = m_received.indexOf('\r');
    if (cr < 0) {
        wait(Phase::WaitingForTerminator, TerminatorWait);
        return Stage::Done;
    }
    const QByteArray line = m_received.left(cr);
    // The CR is dropped but a following LF is not: "+ok\r\n" gives "+ok" now and leaves "\n" at
    // the front of the next read.
    m_received.remove(0, cr + 1);
    deliverRead(line);
    return Stage::AfterReceive;
}

// The check for a lost device comes after the read, so a line that was already buffered is still
// delivered before the error. One text is written per round, which gives replies a chance to be
// read between two commands.
SimulatedComPort::Stage SimulatedComPort::afterReceive()
{
    if (m_deviceGone) {
        emit OnComError(DeviceGoneError, QStringLiteral("Input/output error"));
        endWorker();
        return Stage::Done;
    }
    if (!m_queue.isEmpty()) {
        const QByteArray bytes = encodeWire(m_queue.takeFirst()) + (m_autoCR ? "\r" : "");
        // Counts the complete lines still unread before the command goes out. This has to precede
        // receive(), or a reply given from within that call would be counted as well.
        m_markerRule.commandSent(int(m_received.count('\r')));
        if (m_module) {
            m_module->setHostLine(m_openLine);
            m_module->receive(bytes);
        }
    }
    return Stage::Begin;
}

// A marker that is due takes the place of the read. Text that is empty after normalizing raises no
// signal, and m_rxIsEndMarker is true just while the handlers of a marker run.
void SimulatedComPort::deliverRead(const QByteArray &read)
{
    QByteArray text = read;
    // As the real worker: no marker while a command waits to be written.
    const bool marker = m_autoCR && m_checkEndMarker && m_markerRule.markerDue(read.isEmpty())
        && m_queue.isEmpty();
    if (marker)
        text = encodeWire(m_endMarker);
    text = normalizeReceived(text);
    if (text.isEmpty())
        return;
    const QScopedValueRollback deliveringMarker(m_rxIsEndMarker, marker);
    emit OnRxString(decodeWire(text));
}

// The caller has to leave the stage loop afterwards, as onTimer() continues from the phase set
// here.
void SimulatedComPort::wait(Phase phase, Millis delay)
{
    m_phase = phase;
    m_timer->start(delay);
}

bool SimulatedComPort::openPort()
{
    if (!m_ports.contains(m_portName) || m_deviceGone) {
        emit OnComError(NoSuchPortError, QStringLiteral("No such file or directory"));
        endWorker();
        return false;
    }
    m_open = true;
    m_received.clear();
    // The line keeps the settings it was opened with, as a real port's does.
    const LineFormat format = lineFormat();
    // Indexed by format.parity, so the order must follow its values.
    static constexpr const char *Parities[] = { "NONE", "ODD", "EVEN", "MARK", "SPACE" };
    m_openLine = UartLine { m_baudRate, format.dataBits,
        format.stopBits == sbTwoStopBits ? QStringLiteral("2") : QStringLiteral("1"),
        QLatin1String(Parities[format.parity]),
        format.hardwareFlow ? QStringLiteral("FC") : QStringLiteral("NFC") };
    emit OnConnected();
    return true;
}

// Closing an open port raises OnDisconnected twice, before and after OnActive; a worker whose port
// never opened raises it once. m_open is cleared before the first signal, so a handler that sends
// at that point is refused.
void SimulatedComPort::endWorker()
{
    m_timer->stop();
    m_phase = Phase::Idle;
    if (m_open) {
        m_open = false;
        m_received.clear();
        m_queue.clear();
        disconnectionStep();
    }
    m_active = false;
    m_stopRequested = false;
    emit OnActive();
    disconnectionStep();
}

void SimulatedComPort::disconnectionStep()
{
    // The request is used up, so activating again does not reopen the port until a connection is
    // asked for anew.
    m_connectRequested = false;
    emit OnDisconnected();
}

} // namespace zel

#include "tvxcomthread.h"

#include "common/wirecodec.h"
#include "components/blockserial.h"
#include "components/comerrors.h"
#include "components/serialworkerreports.h"

#include <array>

namespace zel {

TVxComThread::TVxComThread(QObject *owner, SerialWorkerReports &reports,
    std::shared_ptr<SharedComSettings> settings, ModemLevels levels)
    : WorkerThread(owner)
    , m_reports(&reports)
    , m_settings(std::move(settings))
    , m_levels(levels)
{ }

TVxComThread::~TVxComThread() = default;

void TVxComThread::AddSendString(const QString &str, bool generalCall)
{
    m_queue.append({ str, generalCall });
    wake();
}

void TVxComThread::requestTimeOut()
{
    // Set before the wake so that the pass it starts sees the flag.
    m_timeOut = true;
    wake();
}

void TVxComThread::requestOutputs()
{
    m_outputsChanged = true;
    wake();
}

void TVxComThread::work()
{
    BlockSerial serial;
    m_serial = &serial;
    wakeOn(&serial, &BlockSerial::activity);
    try {
        serial.purge();
        const ComSettings settings = m_settings->get();
        if (settings.connected)
            openPort(settings);
        while (pass()) { }
    } catch (...) {
        // Leaving is marked before the error goes out, so a handler that activates the component
        // again meets a worker that can no longer be resumed.
        leaveLoop();
        reportError(comerror::ThreadException, comerror::threadExceptionText());
    }
    finish();
    m_serial = nullptr;
}

bool TVxComThread::pass()
{
    if (!keepLooping())
        return false;
    if (m_timeOut.exchange(false))
        closeAtTimeOut();
    // Read after the time-out step, whose disconnection report clears the connected request; an
    // older copy would reopen the port at once.
    const ComSettings settings = m_settings->get();
    if (!m_connected && settings.connected)
        openPort(settings);
    if (!m_connected) {
        // A port that failed to open ends the worker now, not after an idle sleep: until it has
        // ended, a START would be taken as a stop.
        if (stopRequested())
            return keepLooping();
        sleepUntilWoken(IdleLimit);
        return true;
    }
    if (m_outputsChanged.exchange(false))
        applyOutputs(settings);
    receive();
    if (!checkPort())
        return false;
    watchModemLines();
    // One line per pass, so receiving and stop requests get their turn between lines.
    if (!m_queue.isEmpty())
        sendHead();
    return true;
}

void TVxComThread::openPort(const ComSettings &settings)
{
    m_serial->purge();
    // Configuring a port that did not open would only add a second error that hides the first
    // one's advice; the worker ends either way.
    if (!m_serial->connectPort(settings.comPort)) {
        portFailed(settings.comPort, "did not open");
        return;
    }
    m_serial->config(portConfig(settings));
    m_serial->purge();
    if (m_serial->lastError() != 0) {
        portFailed(settings.comPort, "refused its settings");
        return;
    }
    m_outputsChanged = false;
    applyOutputs(settings);
    m_lastWrite.invalidate();
    m_connected = true;
    m_timeOut = false;
    m_trace.opened(settings);
    report([](SerialWorkerReports &reports) { reports.portOpened(); });
}

void TVxComThread::portFailed(const QString &port, const char *what)
{
    m_trace.openFailed(port, what);
    reportError(m_serial->lastError(), m_serial->lastErrorDesc());
    stopAtNextPass();
}

// Only the port closes; the worker idles on until Connected is requested again.
void TVxComThread::closeAtTimeOut()
{
    m_connected = false;
    m_serial->purge();
    m_serial->closePort();
    m_trace.closed("connection time-out");
    disconnectionStep();
}

void TVxComThread::applyOutputs(const ComSettings &settings)
{
    const OutputLevels levels = outputLevels(settings);
    m_serial->setDtr(levels.dtr);
    m_serial->setRts(levels.rts);
}

bool TVxComThread::readyToRead()
{
    if (readWanted())
        return true;
    if (!m_serial->isOpen()) // lost while sending: the port check comes next
        return false;
    if (!m_queue.isEmpty()) {
        if (!m_serial->hasBuffered())
            m_serial->canReadEx(sendSpacing());
        return readWanted();
    }
    // Nothing to read or send: sleep until bytes arrive, a line is queued, a stop or time-out is
    // requested, or the modem inputs are due. Observably the same as passes every 10 ms.
    sleepUntilWoken(m_serial->hasModemLines() ? ModemPoll : IdleLimit);
    return readWanted();
}

Millis TVxComThread::sendSpacing() const
{
    return sendWait(
        m_lastWrite.isValid() ? std::optional(Millis(m_lastWrite.elapsed())) : std::nullopt,
        PassWait);
}

bool TVxComThread::readWanted()
{
    if (!m_serial->hasBuffered())
        return false;
    const ComSettings settings = m_settings->get();
    if (!settings.autoCR)
        return true;
    // A line read that can only time out empty is worth doing while it may bring the end
    // marker; otherwise the leftover LF of the last reply would wake the worker ten times a
    // second for nothing.
    return m_serial->hasLineReady('\r') || (settings.checkDoubleCRend && m_endMarker.pending());
}

void TVxComThread::receive()
{
    if (!readyToRead())
        return;
    const ComSettings settings = m_settings->get();
    const QByteArray raw = settings.autoCR ? m_serial->recvTerminated(LineReadTimeout, '\r')
                                           : m_serial->recvPacket(PacketReadTimeout);
    QByteArray bytes = raw;
    // A command waiting to go out has superseded the reply: its marker would close nothing,
    // and would carry the waiting command's marker text as if its own reply had ended.
    const bool marker = settings.autoCR && settings.checkDoubleCRend
        && m_endMarker.markerDue(raw.isEmpty()) && m_queue.isEmpty();
    if (marker)
        bytes = encodeWire(settings.doubleCRstring);
    bytes = normalizeReceived(bytes);
    if (bytes.isEmpty())
        return;
    const QString line = decodeWire(bytes);
    m_trace.received(line);
    report([line, marker](SerialWorkerReports &reports) { reports.lineReceived(line, marker); });
}

bool TVxComThread::checkPort()
{
    if (m_serial->commState())
        return true;
    leaveLoop();
    reportError(m_serial->lastError(), m_serial->lastErrorDesc());
    return false;
}

void TVxComThread::watchModemLines()
{
    if (!m_serial->hasModemLines())
        return;
    const ModemLevels now = m_serial->modemLevels();
    const std::array<std::pair<bool ModemLevels::*, ModemLine>, 4> lines = { {
        { &ModemLevels::cts, ModemLine::Cts },
        { &ModemLevels::dsr, ModemLine::Dsr },
        { &ModemLevels::dcd, ModemLine::Dcd },
        { &ModemLevels::ring, ModemLine::Ring },
    } };
    for (const auto &[level, line] : lines) {
        if (now.*level == m_levels.*level)
            continue;
        m_levels.*level = now.*level;
        report([line = line, value = now.*level](
                   SerialWorkerReports &reports) { reports.modemLineChanged(line, value); });
    }
}

void TVxComThread::sendHead()
{
    const std::optional<QueuedLine> head = m_queue.head();
    if (!head)
        return;
    const ComSettings s = m_settings->get();
    const SendFraming framing { s.useCRC, s.useRS485, s.autoCR, s.rs485adr, s.startStr };
    const int linesBuffered = m_serial->bufferedLines('\r');
    const SendOutcome out
        = m_sendStep.run(*m_serial, *head, framing, [this] { return stopRequested(); });
    m_queue.setFramedHead(out.framed);
    for (const ComErrorReport &failure : out.reports)
        reportError(failure.code, failure.text);
    if (out.disposition == SendOutcome::Sent) {
        m_lastWrite.start();
        m_trace.sent(head->text);
        m_endMarker.commandSent(linesBuffered);
        const int left = m_queue.removeHead();
        report([left](SerialWorkerReports &reports) { reports.lineSent(left); });
    } else if (out.disposition == SendOutcome::Dropped) {
        m_queue.removeHead();
        disconnectionStep();
    }
}

// An open port yields two disconnection reports, one after its close and one after workerEnded. A
// port that never opened yields only the second, which clears the connected request so that the
// next worker does not start by opening it.
void TVxComThread::finish()
{
    if (m_connected) {
        m_connected = false;
        m_serial->closePort();
        m_trace.closed("worker ending");
        disconnectionStep();
    }
    report([](SerialWorkerReports &reports) { reports.workerEnded(); });
    disconnectionStep();
}

void TVxComThread::reportError(int code, const QString &text)
{
    m_trace.error(code, text);
    report([code, text](SerialWorkerReports &reports) { reports.comError(code, text); });
}

void TVxComThread::disconnectionStep()
{
    report([](SerialWorkerReports &reports) { reports.portDisconnected(); });
}

void TVxComThread::report(std::function<void(SerialWorkerReports &)> step)
{
    handOver([reports = m_reports, step = std::move(step)] { step(*reports); });
}

} // namespace zel

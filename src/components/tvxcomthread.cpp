#include "tvxcomthread.h"

#include "common/wirecodec.h"
#include "components/blockserial.h"
#include "components/comerrors.h"
#include "components/tvxcomport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <array>

namespace zel {

TVxComThread::TVxComThread(TVxComPort *parent, std::shared_ptr<SharedComSettings> settings,
    ModemLevels levels)
    : m_parent(parent)
    , m_settings(std::move(settings))
    , m_handover(parent)
    , m_levels(levels)
{
}

TVxComThread::~TVxComThread() = default;

void TVxComThread::AddSendString(const QString &str, bool generalCall)
{
    m_queue.append({ str, generalCall });
    wake();
}

void TVxComThread::requestStop()
{
    m_stop = true;
    wake();
}

bool TVxComThread::resume()
{
    QMutexLocker locker(&m_stopLock);
    if (m_leftLoop)
        return false;
    m_stop = false;
    return true;
}

void TVxComThread::requestTimeOut()
{
    m_timeOut = true;
    wake();
}

void TVxComThread::requestOutputs()
{
    m_outputsChanged = true;
    wake();
}

void TVxComThread::wake()
{
    QMutexLocker locker(&m_wakeLock);
    // One wake-up in flight is enough: it makes the next sleep return at once.
    if (!m_wakeContext || m_wakePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        m_wakeContext,
        [this] {
            m_wakePosted = false;
            if (m_sleepLoop)
                m_sleepLoop->quit();
        },
        Qt::QueuedConnection);
}

void TVxComThread::abandon()
{
    m_handover.release();
    requestStop();
}

int TVxComThread::lastError() const
{
    QMutexLocker locker(&m_errorLock);
    return m_lastError;
}

QString TVxComThread::lastErrorDesc() const
{
    QMutexLocker locker(&m_errorLock);
    return m_lastErrorDesc;
}

void TVxComThread::run()
{
    BlockSerial serial;
    QObject wakeContext;
    m_serial = &serial;
    {
        QMutexLocker locker(&m_wakeLock);
        m_wakeContext = &wakeContext;
    }
    try {
        serial.purge();
        const ComSettings settings = m_settings->get();
        if (settings.connected)
            openPort(settings);
        while (pass()) { }
    } catch (...) {
        leaveLoop();
        storeError(comerror::ThreadException, comerror::threadExceptionText());
        raiseComError();
    }
    finish();
    QMutexLocker locker(&m_wakeLock);
    m_wakeContext = nullptr;
    m_serial = nullptr;
}

bool TVxComThread::keepLooping()
{
    QMutexLocker locker(&m_stopLock);
    // A termination request alone does not end the loop, except while the application ends.
    const bool appEnding = isInterruptionRequested() && QCoreApplication::closingDown();
    if (m_stop || appEnding)
        m_leftLoop = true;
    return !m_leftLoop;
}

void TVxComThread::leaveLoop()
{
    QMutexLocker locker(&m_stopLock);
    m_stop = true;
    m_leftLoop = true;
}

bool TVxComThread::pass()
{
    if (!keepLooping())
        return false;
    if (m_timeOut.exchange(false))
        closeAtTimeOut();
    const ComSettings settings = m_settings->get();
    if (!m_connected && settings.connected)
        openPort(settings);
    if (!m_connected) {
        // A port that failed to open ends the worker now, not after an idle sleep: until it has
        // ended, a START would be taken as a stop.
        if (m_stop)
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
    if (!m_queue.isEmpty())
        sendHead();
    return true;
}

void TVxComThread::openPort(const ComSettings &settings)
{
    m_serial->purge();
    if (!m_serial->connectPort(settings.comPort)) {
        storeError(m_serial->lastError(), m_serial->lastErrorDesc());
        raiseComError();
        // Configuring a port that did not open would only add a second error that hides the
        // first one's advice; the worker ends either way.
        m_stop = true;
        return;
    }
    m_serial->config(portConfig(settings));
    m_serial->purge();
    if (m_serial->lastError() != 0) {
        storeError(m_serial->lastError(), m_serial->lastErrorDesc());
        raiseComError();
        m_stop = true;
        return;
    }
    m_outputsChanged = false;
    applyOutputs(settings);
    m_connected = true;
    m_timeOut = false;
    handOver([](TVxComPort *port) { emit port->OnConnected(); });
}

void TVxComThread::closeAtTimeOut()
{
    m_connected = false;
    m_serial->purge();
    m_serial->closePort();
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
            m_serial->canReadEx(PassWait);
        return readWanted();
    }
    // Nothing to read or send: sleep until bytes arrive, a line is queued, a stop or time-out is
    // requested, or the modem inputs are due. Observably the same as passes every 10 ms.
    sleepUntilWoken(m_serial->hasModemLines() ? ModemPoll : IdleLimit);
    return readWanted();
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
    if (settings.autoCR && settings.checkDoubleCRend && m_endMarker.markerDue(raw.isEmpty()))
        bytes = encodeWire(settings.doubleCRstring);
    bytes = normalizeReceived(bytes);
    if (bytes.isEmpty())
        return;
    handOver([line = decodeWire(bytes)](TVxComPort *port) { port->deliverLine(line); });
}

bool TVxComThread::checkPort()
{
    if (m_serial->commState())
        return true;
    leaveLoop();
    storeError(m_serial->lastError(), m_serial->lastErrorDesc());
    raiseComError();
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
        handOver([line = line, value = now.*level](TVxComPort *port) {
            port->modemLineChanged(line, value);
        });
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
        = m_sendStep.run(*m_serial, *head, framing, [this] { return m_stop.load(); });
    m_queue.setFramedHead(out.framed);
    for (const ComErrorReport &report : out.reports) {
        storeError(report.code, report.text);
        raiseComError();
    }
    if (out.disposition == SendOutcome::Sent) {
        m_endMarker.commandSent(linesBuffered);
        const int left = m_queue.removeHead();
        handOver([left](TVxComPort *port) { port->txProgress(left); });
    } else if (out.disposition == SendOutcome::Dropped) {
        m_queue.removeHead();
        disconnectionStep();
    }
}

void TVxComThread::finish()
{
    if (m_connected) {
        m_connected = false;
        m_serial->closePort();
        disconnectionStep();
    }
    handOver([](TVxComPort *port) { port->workerEnded(); });
    disconnectionStep();
}

void TVxComThread::sleepUntilWoken(Millis limit)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_serial, &BlockSerial::activity, &loop, &QEventLoop::quit);
    timer.start(limit);
    m_sleepLoop = &loop;
    loop.exec();
    m_sleepLoop = nullptr;
}

void TVxComThread::storeError(int code, const QString &desc)
{
    QMutexLocker locker(&m_errorLock);
    m_lastError = code;
    m_lastErrorDesc = desc;
}

void TVxComThread::raiseComError()
{
    handOver([](TVxComPort *port) { port->DoComError(); });
}

void TVxComThread::disconnectionStep()
{
    handOver([](TVxComPort *port) { port->disconnectionStep(); });
}

void TVxComThread::handOver(std::function<void(TVxComPort *)> step)
{
    m_handover.run([port = m_parent, step = std::move(step)] { step(port); });
}

} // namespace zel

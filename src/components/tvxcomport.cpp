/*
 * Runs a serial port from the owner's thread while a TVxComThread worker handles the port itself.
 * Settings travel through an object shared with the worker, outgoing strings through its queue,
 * and what the worker reports arrives in the handlers at the end, which update the state and emit
 * the signals. Stopping waits a bounded time, and a worker that is too slow on closing is let go.
 * Two timers watch the line: one queues a check command, the other reports when no line has come
 * for too long.
 */
#include "tvxcomport.h"

#include "common/closequerychain.h"
#include "components/serialdevices.h"
#include "components/tvxcomthread.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace zel {

namespace {

// A given-up or destroyed component's worker needs nothing more from the main thread and ends
// within one line read; the destructor waits that long for it.
constexpr Millis AbandonedWorkerWait{1000};

} // namespace

void sortComPortEntries(QList<ComPortEntry> &entries)
{
    // Stable, so names that differ only in case keep the order they came in. The comparison is by
    // character, which puts COM10 before COM2.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
}

TVxComPort::TVxComPort(QObject *owner, Scheduler &scheduler)
    : AbstractComPort(owner)
    , m_settings(std::make_shared<SharedComSettings>())
    , m_atCommands(this)
    , m_checkTimer(scheduler.createTimer())
    , m_conTimeOutTimer(scheduler.createTimer())
{
    m_checkTimer->setInterval(Millis(m_checkInterval));
    m_checkTimer->setCallback([this] { checkTimerTick(); });
    m_checkTimer->setEnabled(m_enableCheckTimer);
    // At creation the connection time-out is CheckInterval and a quarter (6250 ms), running;
    // setting CheckInterval makes it three times the interval.
    m_conTimeOutTimer->setInterval(Millis(m_checkInterval + qRound(m_checkInterval / 4.0)));
    m_conTimeOutTimer->setCallback([this] { conTimeOutTick(); });
    m_conTimeOutTimer->start();
}

TVxComPort::~TVxComPort()
{
    // Both timers stop first, as their callbacks use this object.
    m_checkTimer->stop();
    m_conTimeOutTimer->stop();
    if (!m_worker)
        return;
    TVxComThread *worker = m_worker;
    worker->abandon();
    // Deleted only if it has ended: destroying a QThread that still runs would bring the program
    // down. A late worker is left to free itself.
    if (worker->wait(QDeadlineTimer(AbandonedWorkerWait)))
        delete worker;
}

ComSettings TVxComPort::settings() const
{
    return m_settings->get();
}

template<typename Change>
void TVxComPort::changeSettings(Change &&change)
{
    // All fields a caller changes in one function go through a single update, as setLineFormat()
    // does with its four.
    m_settings->update(std::forward<Change>(change));
}

void TVxComPort::setActive(bool active)
{
    if (active) {
        startOrResumeWorker();
        return;
    }
    m_checkTimer->stop();
    m_conTimeOutTimer->stop();
    if (!m_worker)
        return;
    m_worker->requestStop();
    waitForWorkerEnd(StopWait);
    // Tested again because the finished handler may have cleared the pointer during the wait. A
    // worker that is still running is interrupted but kept, so that a later setActive(true) can
    // resume it or wait for its end.
    if (m_worker)
        m_worker->requestInterruption();
}

void TVxComPort::startOrResumeWorker()
{
    // A worker still in its loop takes the stop back and carries on, with no new thread and no
    // OnActive.
    if (m_worker && m_worker->resume())
        return;
    // A worker that has left its loop ends whatever it is told: let it end, then start afresh.
    if (m_worker && !waitForWorkerEnd(CloseWait))
        abandonWorker();
    startWorker();
}

void TVxComPort::startWorker()
{
    m_atWork = false;
    auto *worker = new TVxComThread(this, *this, m_settings, m_levels);
    m_worker = worker;
    connect(worker, &QThread::finished, this, [this, worker] {
        // The comparison keeps a late finished signal of an earlier worker from clearing the
        // pointer to its successor.
        if (m_worker == worker)
            m_worker = nullptr;
    });
    // Set and announced before the thread starts, so that OnActive precedes whatever this worker
    // reports.
    m_active = true;
    emit OnActive();
    worker->start();
}

bool TVxComPort::waitForWorkerEnd(Millis bound)
{
    return WorkerThread::waitForEnd(m_worker, bound);
}

void TVxComPort::hookCloseQuery(CloseQueryChain &chain)
{
    // The chain may outlive the component, hence the guarded pointer. The answer is true in either
    // case: the port delays closing by the wait at most and does not forbid it.
    chain.append([self = QPointer<TVxComPort>(this)] {
        if (self)
            self->stopForClose();
        return true;
    });
}

void TVxComPort::stopForClose()
{
    if (!m_worker)
        return;
    m_worker->requestStop();
    // Unlike setActive(false), a worker that misses this bound is given up, since the program is
    // closing.
    if (!waitForWorkerEnd(CloseWait))
        abandonWorker();
}

void TVxComPort::abandonWorker()
{
    // No forcible end of a thread here: the worker is released, stops at its next pass and frees
    // itself, and no event of it reaches this component any more.
    disconnect(m_worker, nullptr, this, nullptr);
    // Follows the disconnect, so that nothing the worker does on its way out is reported here.
    m_worker->abandon();
    m_worker = nullptr;
    // Set by hand because the worker's own reports of its end no longer arrive; for the same
    // reason neither OnActive nor OnDisconnected is emitted.
    m_active = false;
    changeSettings([](ComSettings &s) { s.connected = false; });
}

bool TVxComPort::Connected() const
{
    return settings().connected;
}

void TVxComPort::setConnected(bool connected)
{
    // This records the wish and wakes the worker to act on it; OnConnected tells when the port is
    // open. Connected() therefore returns what was asked for, which is why SendString() also tests
    // portOpen().
    changeSettings([&](ComSettings &s) { s.connected = connected; });
    if (m_worker)
        m_worker->wake();
}

QString TVxComPort::ComPort() const
{
    return settings().comPort;
}

void TVxComPort::setComPort(const QString &port)
{
    // Stored without waking the worker, unlike setConnected().
    changeSettings([&](ComSettings &s) { s.comPort = port; });
}

QString TVxComPort::BaudRate() const
{
    return settings().baudRate;
}

void TVxComPort::setBaudRate(const QString &baud)
{
    changeSettings([&](ComSettings &s) { s.baudRate = baud; });
}

bool TVxComPort::AutoCR() const
{
    return settings().autoCR;
}

void TVxComPort::setAutoCR(bool autoCR)
{
    changeSettings([&](ComSettings &s) { s.autoCR = autoCR; });
}

LineFormat TVxComPort::lineFormat() const
{
    // One copy serves all four fields, instead of four reads between which a setting could change.
    const ComSettings s = settings();
    return { s.dataBits, s.parityBits, s.stopBits, s.hardwareFlow };
}

void TVxComPort::setLineFormat(const LineFormat &format)
{
    changeSettings([&](ComSettings &s) {
        s.dataBits = format.dataBits;
        s.parityBits = format.parity;
        s.stopBits = format.stopBits;
        s.hardwareFlow = format.hardwareFlow;
    });
}

QString TVxComPort::DataBits() const
{
    return settings().dataBits;
}

void TVxComPort::setDataBits(const QString &bits)
{
    changeSettings([&](ComSettings &s) { s.dataBits = bits; });
}

TParityBits TVxComPort::ParityBits() const
{
    return settings().parityBits;
}

void TVxComPort::setParityBits(TParityBits parity)
{
    changeSettings([&](ComSettings &s) { s.parityBits = parity; });
}

TStopBits TVxComPort::StopBits() const
{
    return settings().stopBits;
}

void TVxComPort::setStopBits(TStopBits stopBits)
{
    changeSettings([&](ComSettings &s) { s.stopBits = stopBits; });
}

bool TVxComPort::CheckDoubleCRend() const
{
    return settings().checkDoubleCRend;
}

void TVxComPort::setCheckDoubleCRend(bool check)
{
    changeSettings([&](ComSettings &s) { s.checkDoubleCRend = check; });
}

QString TVxComPort::DoubleCRstring() const
{
    return settings().doubleCRstring;
}

void TVxComPort::setDoubleCRstring(const QString &marker)
{
    changeSettings([&](ComSettings &s) { s.doubleCRstring = marker; });
}

bool TVxComPort::RTS() const
{
    return settings().rts;
}

void TVxComPort::setRTS(bool rts)
{
    changeSettings([&](ComSettings &s) { s.rts = rts; });
    // With no port open the level is just kept in the settings; an open one needs the worker to be
    // told.
    if (m_worker && m_worker->portOpen())
        m_worker->requestOutputs();
}

bool TVxComPort::DTR() const
{
    return settings().dtr;
}

void TVxComPort::setDTR(bool dtr)
{
    changeSettings([&](ComSettings &s) { s.dtr = dtr; });
    if (m_worker && m_worker->portOpen())
        m_worker->requestOutputs();
}

void TVxComPort::setCheckInterval(int ms)
{
    m_checkInterval = ms;
    // The time-out changes at once, 2000 ms giving 6000 ms. The check timer takes the new interval
    // at its next tick, in checkTimerTick().
    m_conTimeOutTimer->setInterval(Millis(3 * ms));
}

void TVxComPort::setEnableCheckTimer(bool enable)
{
    m_enableCheckTimer = enable;
    m_checkTimer->setEnabled(enable);
    // Both timers switch together, as the time-out has no effect unless check commands are going
    // out.
    m_conTimeOutTimer->setEnabled(enable);
}

bool TVxComPort::UseCRC() const
{
    return settings().useCRC;
}

void TVxComPort::setUseCRC(bool use)
{
    changeSettings([&](ComSettings &s) { s.useCRC = use; });
}

QString TVxComPort::RS485adr() const
{
    return settings().rs485adr;
}

void TVxComPort::setRS485adr(const QString &address)
{
    changeSettings([&](ComSettings &s) { s.rs485adr = address; });
}

bool TVxComPort::UseRS485() const
{
    return settings().useRS485;
}

void TVxComPort::setUseRS485(bool use)
{
    changeSettings([&](ComSettings &s) { s.useRS485 = use; });
}

QString TVxComPort::FStartStr() const
{
    return settings().startStr;
}

void TVxComPort::setFStartStr(const QString &start)
{
    changeSettings([&](ComSettings &s) { s.startStr = start; });
}

bool TVxComPort::SendString(const QString &data, bool asGeneralCall)
{
    // A refusal comes before OnSendStr, so that signal is emitted only for strings that passed
    // these tests.
    if (!m_active || !Connected() || !m_worker || !m_worker->portOpen())
        return false;
    emit OnSendStr(data);
    // A handler of OnSendStr may have closed the port and so removed the worker.
    if (!m_worker)
        return false;
    // True from here means queued, not sent; progress follows through OnTxProgress. With
    // m_generalCall set, every string goes as a general call whatever the argument says.
    m_worker->AddSendString(data, m_generalCall || asGeneralCall);
    return true;
}

void TVxComPort::SendStringEx(const QString &text, const QString &atend, bool withCR)
{
    // These settings outlast the call and hold for later strings too, and they change even when
    // the string is refused. An empty `atend` turns the end marker check off.
    changeSettings([&](ComSettings &s) {
        s.autoCR = withCR;
        s.checkDoubleCRend = !atend.isEmpty();
        s.doubleCRstring = atend;
    });
    SendString(text, false);
}

void TVxComPort::PurgeTx()
{
    // Without an open port this does nothing, and strings already queued stay.
    if (m_active && Connected() && m_worker && m_worker->portOpen())
        m_worker->queue().clear();
}

int TVxComPort::GetQueue() const
{
    // -1 means there is no worker, as distinct from 0 for an empty queue.
    return m_worker ? m_worker->queue().size() : -1;
}

QString TVxComPort::GetLine() const
{
    return m_worker ? m_worker->queue().framedHead() : QString();
}

QStringList TVxComPort::AvailableComPorts()
{
    QStringList names;
    for (const ComPortEntry &entry : AvailableComPortEntries())
        names.append(entry.path);
    return names;
}

QList<ComPortEntry> TVxComPort::AvailableComPortEntries()
{
    QList<ComPortEntry> entries;
    const QHash<QString, QString> byId = SerialDevices::byIdLinks();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        // On Windows a port is opened by its name, such as COM3; elsewhere by its device file,
        // such as /dev/ttyUSB0.
        const QString path = info.portName();
#else
        const QString path = info.systemLocation();
#endif
        // The by-id link is looked up by the canonical path, with symbolic links resolved; a port
        // without one gets an empty string. The last field is true only when both the vendor and
        // the product identifier are known.
        entries.append({ info.portName(), info.description(), path,
            byId.value(QFileInfo(path).canonicalFilePath()),
            info.hasVendorIdentifier() && info.hasProductIdentifier() });
    }
    sortComPortEntries(entries);
    return entries;
}

void TVxComPort::checkTimerTick()
{
    if (!m_worker)
        return;
    // Applies an interval set since the last tick.
    m_checkTimer->setInterval(Millis(m_checkInterval));
    // The check command goes in only when nothing else waits, so it neither delays data nor piles
    // up behind a slow line.
    if (m_worker->queue().insertIfEmpty({ m_checkCmd, false }))
        m_worker->wake();
}

void TVxComPort::conTimeOutTick()
{
    // With no check commands going out, silence is expected, so neither step below is taken.
    // OnATTimeOut needs just the running check timer, while the worker is told only when the
    // component is active and connected.
    const bool checking = m_checkTimer->isActive();
    if (m_active && Connected() && m_worker && checking)
        m_worker->requestTimeOut();
    if (checking)
        emit OnATTimeOut();
}

void TVxComPort::DoComError()
{
    // After the worker is gone the error stays in the fields but is not announced.
    if (m_worker)
        emit OnComError(m_workerError, m_workerErrorDesc);
}

void TVxComPort::DoRxString()
{
    emit OnRxString(m_rxString);
    // A received line proves the other side alive, so the next check is put off by a whole
    // interval. The time-out is only stopped here; lineReceived() starts it again.
    m_conTimeOutTimer->stop();
    m_checkTimer->stop();
    if (m_enableCheckTimer)
        m_checkTimer->start();
}

void TVxComPort::portOpened()
{
    emit OnConnected();
}

void TVxComPort::lineReceived(const QString &line, bool endMarker)
{
    m_rxString = line;
    // Set before the handlers of OnRxString run and reset after them, so the flag is meaningful
    // only inside such a handler.
    m_rxIsEndMarker = endMarker;
    DoRxString();
    m_rxIsEndMarker = false;
    // Set after the handlers, so during the first line after a start they still find it false.
    m_atWork = true;
    m_conTimeOutTimer->stop();
    // Counted from the end of the handlers, so the time they take is not held against the other
    // side.
    m_conTimeOutTimer->start();
}

void TVxComPort::comError(int code, const QString &text)
{
    // Stored first, because DoComError() emits from these fields.
    m_workerError = code;
    m_workerErrorDesc = text;
    DoComError();
}

void TVxComPort::portDisconnected()
{
    // Withdraws the request as well, so handlers of OnDisconnected find Connected() false and
    // setConnected(true) is needed to ask for the port again.
    changeSettings([](ComSettings &s) { s.connected = false; });
    m_atWork = false;
    emit OnDisconnected();
}

void TVxComPort::workerEnded()
{
    // Cleared before the signal: OnActive is emitted at start and at end alike, so a handler has
    // to read the state to tell which. m_worker stays set until the thread's finished signal.
    m_active = false;
    emit OnActive();
}

void TVxComPort::lineSent(int linesLeft)
{
    emit OnTxProgress(linesLeft);
}

void TVxComPort::modemLineChanged(ModemLine line, bool level)
{
    // Each level is stored before its signal, which carries no value, so that a handler can read
    // the new one here. The stored levels are also what startWorker() passes to the next worker.
    switch (line) {
    case ModemLine::Cts:
        m_levels.cts = level;
        emit OnGetCTS();
        break;
    case ModemLine::Dsr:
        m_levels.dsr = level;
        emit OnGetDSR();
        break;
    case ModemLine::Dcd:
        m_levels.dcd = level;
        emit OnGetDCD();
        break;
    case ModemLine::Ring:
        m_levels.ring = level;
        emit OnGetRING();
        break;
    }
}

} // namespace zel

/*
 * Reads and writes a serial port with calls that block up to a time-out, keeping received bytes in
 * a buffer until a line or packet is taken. Bytes move from QSerialPort through pull() into
 * m_buffer and leave through take(). A lost device is handled in two steps: the error signal only
 * records the loss, and a later call closes the port once QSerialPort has returned. connectPort()
 * comes before config(), which fails on a closed port.
 */
#include "blockserial.h"

#include "components/comerrors.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace zel {

BlockSerial::BlockSerial()
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &BlockSerial::onPortError);
    connect(&m_port, &QSerialPort::readyRead, this, &BlockSerial::activity);
}

BlockSerial::~BlockSerial() = default;

void BlockSerial::onPortError(QSerialPort::SerialPortError error)
{
    // Other errors, such as a wait that timed out, do not count as a loss. Only the first fatal
    // error is kept, so a follow-up cannot replace the text that commState() reports.
    const bool fatal = error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    if (!fatal || m_deviceLost || !m_port.isOpen())
        return;
    // Closed by the caller once QSerialPort has returned (closeIfLost): not from inside its own
    // notification.
    m_deviceLost = true;
    m_lostError = error;
    m_lostDesc = comerror::deviceLostText(m_port.errorString());
    emit activity();
}

void BlockSerial::closeIfLost()
{
    if (m_deviceLost && m_port.isOpen())
        closePort();
}

bool BlockSerial::connectPort(const QString &name)
{
    clearError();
    // While this flag is set, commState() fails and onPortError() ignores new errors, so a new
    // connection has to start without it.
    m_deviceLost = false;
    m_buffer.clear();
    m_port.setPortName(name);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error = m_port.error();
        const auto failure = comerror::classifyOpenFailure(error, name);
        setError(error, comerror::openFailureText(failure, m_port.errorString(), name));
        return false;
    }
    // A pseudo-terminal has no modem lines: found out once, never asked again.
    m_port.clearError();
    // Called for its error alone; the levels it returns are dropped, and commState() reads them
    // again later.
    m_port.pinoutSignals();
    m_modemLines = m_port.error() != QSerialPort::UnsupportedOperationError;
    m_levels = {};
    return true;
}

bool BlockSerial::config(const PortConfig &config)
{
    clearError();
    if (!m_port.isOpen()) {
        setError(comerror::ErrPortNotOpen, comerror::name(comerror::ErrPortNotOpen));
        return false;
    }
    m_port.clearError();
    // The chain stops at the first setting the port refuses, so the error read below belongs to
    // that one. Settings made before it stay applied.
    const bool ok = m_port.setBaudRate(config.baudRate)
        && m_port.setDataBits(QSerialPort::DataBits(config.dataBits))
        && m_port.setParity(config.parity) && m_port.setStopBits(config.stopBits)
        && m_port.setFlowControl(config.flowControl);
    if (!ok)
        setError(m_port.error(), m_port.errorString());
    return ok;
}

void BlockSerial::purge()
{
    m_buffer.clear();
    if (m_port.isOpen())
        m_port.clear();
}

void BlockSerial::setDtr(bool level)
{
    if (m_port.isOpen())
        m_port.setDataTerminalReady(level);
    // A port without this line leaves an error behind; it is dropped here and does not reach
    // lastError().
    m_port.clearError();
}

void BlockSerial::setRts(bool level)
{
    if (m_port.isOpen())
        m_port.setRequestToSend(level);
    m_port.clearError();
}

void BlockSerial::closePort()
{
    // Buffered bytes are lost with the port, but m_deviceLost stays set, so commState() keeps
    // reporting the loss until the next connectPort().
    m_port.close();
    m_buffer.clear();
}

bool BlockSerial::isOpen() const
{
    return m_port.isOpen();
}

bool BlockSerial::hasBuffered() const
{
    return !m_buffer.isEmpty() || m_port.bytesAvailable() > 0;
}

bool BlockSerial::hasLineReady(char terminator) const
{
    return m_port.bytesAvailable() > 0 || m_buffer.contains(terminator)
        || m_buffer.size() >= MaxLineBytes;
}

int BlockSerial::bufferedLines(char terminator)
{
    // Bytes still held by QSerialPort are fetched first so that they count too. With CR as the
    // terminator, "A\rB\rC" gives 2: the unfinished "C" is no line yet.
    pull();
    return int(m_buffer.count(terminator));
}

bool BlockSerial::waitForBytes(Millis timeout)
{
    const bool arrived = m_port.waitForReadyRead(int(timeout.count()));
    closeIfLost();
    return arrived;
}

void BlockSerial::pull()
{
    // Caps the buffer at twice MaxLineBytes, 8192 bytes: with 5000 buffered, at most 3192 more are
    // read and the rest waits in QSerialPort.
    const qint64 room = 2 * MaxLineBytes - m_buffer.size();
    if (room > 0 && m_port.bytesAvailable() > 0)
        m_buffer.append(m_port.read(room));
}

QByteArray BlockSerial::take(qsizetype count, qsizetype skip)
{
    // `skip` drops bytes without handing them out: from "AB\rC", a count of 2 and a skip of 1
    // return "AB" and leave "C".
    QByteArray out = m_buffer.left(count);
    m_buffer.remove(0, count + skip);
    return out;
}

bool BlockSerial::canReadEx(Millis timeout)
{
    if (hasBuffered())
        return true;
    if (m_port.isOpen())
        waitForBytes(timeout);
    return hasBuffered();
}

QByteArray BlockSerial::recvTerminated(Millis timeout, char terminator)
{
    QElapsedTimer quiet;
    quiet.start();
    for (;;) {
        pull();
        const qsizetype end = m_buffer.indexOf(terminator);
        if (end >= 0)
            return take(end, 1);
        // No terminator in at least 4096 bytes: a full piece goes out with nothing skipped, as
        // there is no terminator to drop.
        if (m_buffer.size() >= MaxLineBytes)
            return take(MaxLineBytes, 0);
        if (m_port.bytesAvailable() > 0)
            continue;
        // With a time-out of 100 ms, bytes that arrive after 80 ms give the line another full 100
        // ms. A time-out of 0 only looks at what is already there.
        const qint64 left = timeout.count() - quiet.elapsed();
        if (left <= 0 || !m_port.isOpen())
            return {};
        // The time-out counts from the last bytes that arrived.
        if (waitForBytes(Millis(left)))
            quiet.restart();
    }
}

QByteArray BlockSerial::recvPacket(Millis timeout)
{
    pull();
    if (m_buffer.isEmpty() && m_port.isOpen()) {
        waitForBytes(timeout);
        pull();
    }
    // Hands out at most one piece and keeps the rest: 6000 buffered bytes come as 4096 and then
    // 1904. Nothing received gives an empty packet.
    return take(std::min(m_buffer.size(), MaxLineBytes), 0);
}

bool BlockSerial::commState()
{
    clearError();
    if (m_modemLines && m_port.isOpen()) {
        m_port.clearError();
        const QSerialPort::PinoutSignals lines = m_port.pinoutSignals();
        closeIfLost();
        // Having no modem lines is not a failure: the port is not asked again until it is
        // reopened, and the last levels stand.
        if (m_port.error() == QSerialPort::UnsupportedOperationError) {
            m_modemLines = false;
        } else if (m_port.error() == QSerialPort::NoError) {
            m_levels = { lines.testFlag(QSerialPort::ClearToSendSignal),
                lines.testFlag(QSerialPort::DataSetReadySignal),
                lines.testFlag(QSerialPort::DataCarrierDetectSignal),
                lines.testFlag(QSerialPort::RingIndicatorSignal) };
        } else if (!m_deviceLost) {
            setError(m_port.error(), m_port.errorString());
            return false;
        }
    }
    // Tested outside the branch above, so a loss noticed by an earlier read or write is reported
    // as well, even though the port is closed by now and lastError was cleared on entry.
    if (m_deviceLost) {
        setError(m_lostError, m_lostDesc);
        return false;
    }
    return true;
}

bool BlockSerial::canWrite(Millis timeout)
{
    // One deadline spans all rounds, since each wait may return after only part of the bytes has
    // gone out.
    QDeadlineTimer deadline(timeout);
    while (m_port.isOpen() && m_port.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_port.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    closeIfLost();
    return m_port.isOpen() && m_port.bytesToWrite() == 0;
}

void BlockSerial::sendBytes(const QByteArray &bytes)
{
    clearError();
    if (!m_port.isOpen()) {
        setError(comerror::ErrPortNotOpen, comerror::name(comerror::ErrPortNotOpen));
        return;
    }
    m_port.clearError();
    const qint64 written = m_port.write(bytes);
    if (written == bytes.size())
        m_port.waitForBytesWritten(0); // hand the bytes to the system now
    // The zero wait above may end in a time-out with bytes still queued. That is no failure, as
    // canWrite() can wait for them later.
    const QSerialPort::SerialPortError error = m_port.error();
    const bool failed = written != bytes.size()
        || (error != QSerialPort::NoError && error != QSerialPort::TimeoutError);
    if (failed) {
        // A short write without a port error still needs a code other than 0, the value
        // clearError() stores.
        const int code = error == QSerialPort::NoError ? QSerialPort::WriteError : error;
        setError(code, m_port.errorString());
    }
    closeIfLost();
}

void BlockSerial::setError(int code, const QString &desc)
{
    m_error = code;
    m_errorDesc = desc;
}

} // namespace zel

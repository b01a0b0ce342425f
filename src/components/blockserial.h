#pragma once

#include "common/scheduler.h"
#include "components/comsettings.h"
#include "components/serialsend.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

namespace zel {

// A serial port with blocking, buffered line and packet reads, on QSerialPort. It belongs to the
// worker thread: create it there. Bytes that a read does not return stay buffered for the next
// read, which the end-of-reply marker relies on: the LF after a reply's last CR stays behind, so
// every further line read times out empty.
//
// On the first read or resource error (device unplugged, pseudo-terminal closed) the port is
// closed at once: left open, QSerialPort reports the error again on every wake-up.
class BlockSerial final : public QObject, public SerialWriter
{
    Q_OBJECT

public:
    // No line or packet handed out is longer: a peer that never sends CR gets its data delivered
    // in pieces of this size rather than a buffer that grows without bound.
    static constexpr qsizetype MaxLineBytes = 4096;

    BlockSerial();
    ~BlockSerial() override;

    // Opens the port by name or device path; sets lastError on failure.
    bool connectPort(const QString &name);
    // Sets speed, bits, parity and stop bits, no flow control; sets lastError on failure.
    bool config(const PortConfig &config);
    // Discards both directions' buffers.
    void purge();
    // Drive the output lines; ignored where the port has none (pseudo-terminal).
    void setDtr(bool level);
    void setRts(bool level);
    void closePort();
    bool isOpen() const override;

    // Bytes are waiting in a buffer.
    bool hasBuffered() const;
    // New bytes have arrived, or a whole line (or a line-sized piece) is buffered: a line read
    // would not merely time out on what is already there.
    bool hasLineReady(char terminator) const;
    // The complete lines buffered now, counting bytes that have arrived and not been read yet.
    int bufferedLines(char terminator);
    // True at once when bytes are buffered, else waits up to `timeout` for incoming bytes.
    bool canReadEx(Millis timeout);
    // The bytes before the terminator (consumed), or empty when no terminator arrives within
    // `timeout` of the last received bytes; unterminated bytes stay buffered.
    QByteArray recvTerminated(Millis timeout, char terminator);
    // The buffered bytes if any, else whatever arrives within `timeout`.
    QByteArray recvPacket(Millis timeout);

    // Clears lastError, re-reads the modem inputs where the port has them; false (lastError set)
    // when the port is no longer usable.
    bool commState();
    bool hasModemLines() const { return m_modemLines; }
    ModemLevels modemLevels() const { return m_levels; }

    bool canWrite(Millis timeout) override;
    void sendBytes(const QByteArray &bytes) override;
    int lastError() const override { return m_error; }
    QString lastErrorDesc() const override { return m_errorDesc; }

signals:
    // Bytes arrived or the device failed: ends the worker's idle wait.
    void activity();

private:
    void onPortError(QSerialPort::SerialPortError error);
    void closeIfLost();
    bool waitForBytes(Millis timeout);
    void pull();
    QByteArray take(qsizetype count, qsizetype skip);
    void setError(int code, const QString &desc);
    void clearError() { setError(0, {}); }

    QSerialPort m_port;
    QByteArray m_buffer;
    int m_error = 0;
    QString m_errorDesc;
    bool m_deviceLost = false;
    int m_lostError = 0;
    QString m_lostDesc;
    bool m_modemLines = false;
    ModemLevels m_levels;
};

} // namespace zel

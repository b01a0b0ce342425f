#pragma once

#include "components/comsettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace zel {

// The character format of a serial line besides its baud rate.
struct LineFormat
{
    QString dataBits = QStringLiteral("8");
    TParityBits parity = prNone;
    TStopBits stopBits = sbOneStopBit;
    // RTS/CTS handshake.
    bool hardwareFlow = false;
    bool operator==(const LineFormat &) const = default;
};

// What the RS232 link controller needs of a serial port: the real TVxComPort, or a simulated
// module driven in virtual time by tests. Events are delivered on the main thread.
class AbstractComPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool Active() const = 0;
    // True starts the worker, false stops it (and closes the port).
    virtual void setActive(bool active) = 0;
    virtual bool Connected() const = 0;
    // Only stores the request: the worker opens the port while Active and Connected are set.
    virtual void setConnected(bool connected) = 0;

    virtual QString ComPort() const = 0;
    virtual void setComPort(const QString &port) = 0;
    virtual QString BaudRate() const = 0;
    virtual void setBaudRate(const QString &baud) = 0;
    // The format the next opening of the port uses (8 data bits, no parity, 1 stop bit and no
    // handshake unless set).
    virtual LineFormat lineFormat() const { return m_lineFormat; }
    virtual void setLineFormat(const LineFormat &format) { m_lineFormat = format; }

    // Line mode (cut at CR, append CR) or packet mode, both directions.
    virtual bool AutoCR() const = 0;
    virtual void setAutoCR(bool autoCR) = 0;

    // Queues one line: sets AutoCR := withCR and the end marker := atend (empty: none).
    // Silently ignored while the port is not open.
    virtual void SendStringEx(const QString &text, const QString &atend, bool withCR) = 0;

    // The ports of the PC, sorted case-insensitively, enumerated afresh on each call.
    virtual QStringList AvailableComPorts() = 0;

    // True while OnRxString delivers the end marker that the port put in the place of the empty
    // read after a reply: a line of the program's, not of the module's.
    virtual bool rxIsEndMarker() const { return false; }

signals:
    void OnActive();
    void OnConnected();
    void OnDisconnected();
    void OnComError(int error, const QString &desc);
    void OnRxString(const QString &line);
    void OnSendStr(const QString &line);

private:
    LineFormat m_lineFormat;
};

} // namespace zel

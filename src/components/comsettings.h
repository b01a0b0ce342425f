#pragma once

#include <QMutex>
#include <QSerialPort>
#include <QString>

namespace zel {

enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TStopBits { sbOneStopBit, sbTwoStopBits };

// The properties of TVxComPort that its worker reads, with the component's defaults.
struct ComSettings
{
    // Request to have the port open; the worker opens it while the component is active.
    bool connected = false;
    QString comPort = QStringLiteral("COM1");
    QString baudRate = QStringLiteral("9600");
    QString dataBits = QStringLiteral("8");
    TParityBits parityBits = prNone;
    TStopBits stopBits = sbOneStopBit;
    // RTS/CTS handshake instead of none.
    bool hardwareFlow = false;
    // Line mode (cut received data at CR, append CR to sent lines) or packet mode.
    bool autoCR = true;
    bool checkDoubleCRend = false;
    QString doubleCRstring = QStringLiteral("#5A5A#");
    // The RTS and DTR settings; the lines are driven to the opposite level.
    bool rts = true;
    bool dtr = true;
    bool useCRC = false;
    QString rs485adr;
    bool useRS485 = false;
    // Put in front of every line sent in plain framing.
    QString startStr;
};

// The settings as the component writes them on the main thread and its worker reads them. The
// lock is held only for one copy or one change.
class SharedComSettings
{
public:
    ComSettings get() const
    {
        QMutexLocker locker(&m_lock);
        return m_settings;
    }
    template<typename Change>
    void update(Change &&change)
    {
        QMutexLocker locker(&m_lock);
        change(m_settings);
    }

private:
    mutable QMutex m_lock;
    ComSettings m_settings;
};

// Levels of the modem inputs.
struct ModemLevels
{
    bool cts = false;
    bool dsr = false;
    bool dcd = false;
    bool ring = false;
};
enum class ModemLine { Cts, Dsr, Dcd, Ring };

// The port configuration that the texts of the settings stand for.
struct PortConfig
{
    qint32 baudRate = 9600;
    int dataBits = 8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

// A baud rate or data bits text that is not a number counts as 9600 or 8. Rates that
// QSerialPort's enum does not list (380400, 460800, ...) are kept as custom rates.
PortConfig portConfig(const ComSettings &settings);

// The levels the RTS and DTR lines are driven to. Their settings work inverted: true (the
// default) leaves the line inactive, false raises it.
struct OutputLevels
{
    bool rts = false;
    bool dtr = false;
    bool operator==(const OutputLevels &) const = default;
};
OutputLevels outputLevels(const ComSettings &settings);

} // namespace zel

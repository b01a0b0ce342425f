#pragma once

#include "common/scheduler.h"
#include "components/abstractcomport.h"
#include "components/serialframing.h"
#include "modulesimulator.h"

#include <QByteArray>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>
#include <memory>

namespace zel {

// A serial port wired in-process to a ModuleSimulator, with no thread and no pty: the serial
// worker's loop is replayed on the Scheduler, so a test advances virtual time and sees lines at
// the times the real component would deliver them.
//
// The worker loop, one pass at a time:
//   1. stop requested: end (close, OnDisconnected; OnActive with Active false; OnDisconnected).
//      Active := false ends the worker before it returns, as the real component's wait for its
//      worker does; called from inside an event handler, the worker ends at its next pass;
//   2. port not open but Connected requested: open it (OnConnected, or OnComError and end);
//   3. port still not open: pass again 1 ms later;
//   4. receive: with nothing buffered wait up to 10 ms for bytes; line mode then waits up to
//      100 ms for a CR (an empty read when none comes, every byte kept), packet mode takes what
//      is buffered; the end-marker rule and the receive normalisation apply as in the real
//      worker, and a non-empty result is delivered as OnRxString;
//   5. the module was unplugged: OnComError and end;
//   6. write the head of the send queue to the module.
class SimulatedComPort : public AbstractComPort
{
    Q_OBJECT

public:
    // What the port reports when it cannot be opened and when its device vanishes: the codes a
    // serial port of the platform gives.
    static constexpr int NoSuchPortError = QSerialPort::DeviceNotFoundError;
    static constexpr int DeviceGoneError = QSerialPort::ResourceError;

    // With no module the port opens but nothing answers ("nothing connected").
    explicit SimulatedComPort(ModuleSimulator *module = nullptr, QObject *parent = nullptr);
    ~SimulatedComPort() override;

    void setModule(ModuleSimulator *module);
    ModuleSimulator *module() const { return m_module; }
    // The ports the PC has; opening any other name fails ("port does not exist").
    void setAvailablePorts(const QStringList &ports) { m_ports = ports; }

    bool Active() const override { return m_active; }
    void setActive(bool active) override;
    bool Connected() const override { return m_connectRequested; }
    void setConnected(bool connected) override { m_connectRequested = connected; }
    QString ComPort() const override { return m_portName; }
    void setComPort(const QString &port) override { m_portName = port; }
    QString BaudRate() const override { return m_baudRate; }
    void setBaudRate(const QString &baud) override { m_baudRate = baud; }
    bool AutoCR() const override { return m_autoCR; }
    void setAutoCR(bool autoCR) override { m_autoCR = autoCR; }
    void SendStringEx(const QString &text, const QString &atend, bool withCR) override;
    QStringList AvailableComPorts() override;
    bool rxIsEndMarker() const override { return m_rxIsEndMarker; }

    bool isOpen() const { return m_open; }
    // The settings the port was last opened with, as the module sees them.
    UartLine openLine() const { return m_openLine; }
    // Lines queued and not yet written.
    int queuedLines() const { return int(m_queue.size()); }

private:
    enum class Phase { Idle, Polling, WaitingForData, WaitingForTerminator };
    enum class Stage { Begin, Receive, AfterReceive, Done };

    void onModuleOutput(const QByteArray &bytes);
    void onModuleUnplugged();
    void onTimer();
    void run(Stage stage);
    Stage begin();
    Stage receive();
    Stage afterReceive();
    void deliverRead(const QByteArray &read);
    void wait(Phase phase, Millis delay);
    bool openPort();
    void endWorker();
    void disconnectionStep();

    QPointer<ModuleSimulator> m_module;
    std::unique_ptr<Timer> m_timer;
    Phase m_phase = Phase::Idle;
    QStringList m_ports { QStringLiteral("COM1") };
    QString m_portName { QStringLiteral("COM1") };
    QString m_baudRate { QStringLiteral("9600") };
    bool m_active = false;
    bool m_stopRequested = false;
    bool m_running = false; // inside a worker pass
    bool m_connectRequested = false;
    bool m_open = false;
    UartLine m_openLine;
    bool m_deviceGone = false;
    bool m_autoCR = true;
    bool m_checkEndMarker = false;
    bool m_rxIsEndMarker = false;
    QString m_endMarker;
    EndMarkerRule m_markerRule;
    QByteArray m_received;
    QStringList m_queue;
};

} // namespace zel

#pragma once

#include "common/scheduler.h"
#include "components/abstractcomport.h"
#include "components/comsettings.h"
#include "components/serialworkerreports.h"
#include "components/tatcommands.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace zel {

class CloseQueryChain;
class TVxComThread;

struct ComPortEntry
{
    QString name;
    // What the system says about the device ("USB-Serial Controller"); may be empty.
    QString description;
    // The device path to open ("/dev/ttyUSB0"; on Windows the name, "COM3").
    QString path;
    // Its stable name under /dev/serial/by-id, when udev gave it one.
    QString byId;
    // A USB adapter (vendor and product known), rather than a port built into the PC.
    bool usb = false;
};

// By name as text, case-insensitively: COM10 comes before COM2.
void sortComPortEntries(QList<ComPortEntry> &entries);

// The serial port component. Active starts a worker thread (TVxComThread) that opens the port
// while Connected is requested, cuts received data into lines (or packets), drains the send
// queue and watches the modem inputs. Every event is a signal delivered on the main thread while
// the worker waits for its handlers, so handlers may send from inside them. The worker reaches
// the component only through SerialWorkerReports.
//
//   inactive (no worker) --Active:=true--> active, port closed --Connected:=true--> port open
//   any active state --Active:=false, close query, port failure--> inactive
//
// The keep-alive check (off by default) queues CheckCmd every CheckInterval; the connection
// time-out fires when no line has arrived for its interval and then closes the port.
class TVxComPort : public AbstractComPort, private SerialWorkerReports
{
    Q_OBJECT

public:
    static constexpr int DefaultCheckInterval = 5000;
    // Active := false waits this long for the worker to end, dispatching events.
    static constexpr Millis StopWait { 200 };
    // The close query waits this long (301 steps of WorkerThread::WaitStep, 10 ms), then gives
    // the worker up.
    static constexpr Millis CloseWait { 3010 };

    explicit TVxComPort(QObject *owner = nullptr, Scheduler &scheduler = Scheduler::instance());
    ~TVxComPort() override;

    bool Active() const override { return m_active; }
    void setActive(bool active) override;
    bool Connected() const override;
    void setConnected(bool connected) override;
    QString ComPort() const override;
    void setComPort(const QString &port) override;
    QString BaudRate() const override;
    void setBaudRate(const QString &baud) override;
    bool AutoCR() const override;
    void setAutoCR(bool autoCR) override;

    // The format as DataBits, ParityBits and StopBits hold it, with the handshake.
    LineFormat lineFormat() const override;
    void setLineFormat(const LineFormat &format) override;

    QString DataBits() const;
    void setDataBits(const QString &bits);
    TParityBits ParityBits() const;
    void setParityBits(TParityBits parity);
    TStopBits StopBits() const;
    void setStopBits(TStopBits stopBits);
    bool CheckDoubleCRend() const;
    void setCheckDoubleCRend(bool check);
    QString DoubleCRstring() const;
    void setDoubleCRstring(const QString &marker);
    TATCommands &ATCommands() { return m_atCommands; }
    void setATCommands(const TATCommands &commands) { m_atCommands.assign(commands); }

    // The component's further options. The configuration program leaves them at their
    // defaults; other hosts of the component (and its own tests) set them.
    // _RTS and _DTR: true drives the line inactive.
    bool RTS() const;
    void setRTS(bool rts);
    bool DTR() const;
    void setDTR(bool dtr);
    bool AT_WORK() const { return m_atWork; }
    int CheckInterval() const { return m_checkInterval; }
    void setCheckInterval(int ms);
    QString CheckCmd() const { return m_checkCmd; }
    void setCheckCmd(const QString &cmd) { m_checkCmd = cmd; }
    bool EnableCheckTimer() const { return m_enableCheckTimer; }
    void setEnableCheckTimer(bool enable);
    bool UseCRC() const;
    void setUseCRC(bool use);
    QString RS485adr() const;
    void setRS485adr(const QString &address);
    bool UseRS485() const;
    void setUseRS485(bool use);
    bool GeneralCall() const { return m_generalCall; }
    void setGeneralCall(bool generalCall) { m_generalCall = generalCall; }
    QString FStartStr() const;
    void setFStartStr(const QString &start);
    // _CTS, _DSR, _DCD, _RING: the last seen levels of the modem inputs.
    bool CTS() const { return m_levels.cts; }
    bool DSR() const { return m_levels.dsr; }
    bool DCD() const { return m_levels.dcd; }
    bool RING() const { return m_levels.ring; }

    // Queues one line while the port is open; otherwise does nothing. True when queued.
    bool SendString(const QString &data, bool asGeneralCall = false);
    void SendStringEx(const QString &text, const QString &atend, bool withCR) override;
    void PurgeTx();
    // Lines queued; -1 without a worker.
    int GetQueue() const;
    // The framed form of the head of the queue as last built for sending; empty when empty.
    QString GetLine() const;
    // On Linux the device paths ("/dev/ttyUSB0"), so that a port picked is a port opened.
    QStringList AvailableComPorts() override;
    // The same ports with their descriptions, for a drop-down.
    static QList<ComPortEntry> AvailableComPortEntries();
    // The end marker is being delivered (inside OnRxString).
    bool rxIsEndMarker() const override { return m_rxIsEndMarker; }

    // After the queries already in the chain allow closing, stops the worker, waiting up to
    // CloseWait while dispatching events; a worker that is still there is given up.
    void hookCloseQuery(CloseQueryChain &chain);

signals:
    void OnGetCTS();
    void OnGetDSR();
    void OnGetDCD();
    void OnGetRING();
    void OnATTimeOut();
    void OnTxProgress(int position);

protected:
    // Raise OnComError with the worker's last reported error, and OnRxString with the last line.
    virtual void DoComError();
    virtual void DoRxString();

private:
    ComSettings settings() const;
    template<typename Change> void changeSettings(Change &&change);
    void startOrResumeWorker();
    void startWorker();
    bool waitForWorkerEnd(Millis bound);
    void stopForClose();
    void abandonWorker();
    void checkTimerTick();
    void conTimeOutTick();

    // SerialWorkerReports: the worker's events, run on the main thread.
    void portOpened() override;
    void lineReceived(const QString &line, bool endMarker) override;
    void lineSent(int linesLeft) override;
    void modemLineChanged(ModemLine line, bool level) override;
    void comError(int code, const QString &text) override;
    void portDisconnected() override;
    void workerEnded() override;

    std::shared_ptr<SharedComSettings> m_settings;
    QPointer<TVxComThread> m_worker;
    bool m_active = false;
    bool m_atWork = false;
    bool m_generalCall = false;
    int m_checkInterval = DefaultCheckInterval;
    QString m_checkCmd = QStringLiteral("AT");
    bool m_enableCheckTimer = false;
    TATCommands m_atCommands;
    ModemLevels m_levels;
    QString m_rxString; // FRxString
    bool m_rxIsEndMarker = false;
    // The worker's last error (FTLastError, FTLastErrorDesc) as it reported it.
    int m_workerError = 0;
    QString m_workerErrorDesc;
    std::unique_ptr<Timer> m_checkTimer; // FCheckTimer
    std::unique_ptr<Timer> m_conTimeOutTimer; // FConTimeOutTimer
};

} // namespace zel

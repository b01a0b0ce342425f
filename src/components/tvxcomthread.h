#pragma once

#include "common/scheduler.h"
#include "components/comsettings.h"
#include "components/sendqueue.h"
#include "components/serialframing.h"
#include "components/serialsend.h"
#include "components/serialtrace.h"
#include "components/workerthread.h"

#include <QElapsedTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace zel {

class BlockSerial;
class SerialWorkerReports;

// The worker of TVxComPort: opens and configures the port, reads it into lines, drains the send
// queue and watches the modem inputs, reporting every event through SerialWorkerReports on the
// owner's thread and waiting there until it has been handled. It frees itself when it ends.
//
// Each pass of its loop: close the port after a connection time-out; open it when requested;
// receive one line or packet; check the port; report changed modem inputs; send the head of the
// queue. A queued line waits for received data until a pass (PassWait) has gone by since the
// previous line left, and goes out at once after a quieter spell. With the port open, the queue
// empty and nothing buffered it sleeps in its event loop until bytes arrive, a line is queued or
// it is told to stop.
class TVxComThread final : public WorkerThread
{
    Q_OBJECT

public:
    static constexpr Millis PassWait { 10 };
    static constexpr Millis LineReadTimeout { 100 };
    static constexpr Millis PacketReadTimeout { 5000 };
    // Longest idle sleep: modem inputs are re-read this often where the port has them.
    static constexpr Millis ModemPoll { 100 };
    static constexpr Millis IdleLimit { 1000 };

    // `reports` lives on the thread of `owner`, and is called there only.
    TVxComThread(QObject *owner, SerialWorkerReports &reports,
        std::shared_ptr<SharedComSettings> settings, ModemLevels levels);
    ~TVxComThread() override;

    // Any thread.
    void AddSendString(const QString &str, bool generalCall);
    SendQueue &queue() { return m_queue; }
    bool portOpen() const { return m_connected; }
    void requestTimeOut();
    // A setting that the worker applies itself (RTS, DTR) changed.
    void requestOutputs();

protected:
    void work() override;

private:
    bool pass();
    void openPort(const ComSettings &settings);
    // The port did not open or refused its settings: report why, and end the worker.
    void portFailed(const QString &port, const char *what);
    void closeAtTimeOut();
    void receive();
    bool readyToRead();
    // How long a queued line still waits for received data before it goes out.
    Millis sendSpacing() const;
    bool readWanted();
    bool checkPort();
    void watchModemLines();
    void sendHead();
    void finish();
    void applyOutputs(const ComSettings &settings);
    void reportError(int code, const QString &text);
    void disconnectionStep();
    void report(std::function<void(SerialWorkerReports &)> step);

    SerialWorkerReports *m_reports;
    std::shared_ptr<SharedComSettings> m_settings;
    SendQueue m_queue;
    SendStep m_sendStep;
    EndMarkerRule m_endMarker;
    ModemLevels m_levels;

    std::atomic<bool> m_timeOut { false };
    std::atomic<bool> m_outputsChanged { false };
    std::atomic<bool> m_connected { false };

    // Worker thread only.
    BlockSerial *m_serial = nullptr;
    // Since the last line written on the open port; invalid before the first.
    QElapsedTimer m_lastWrite;
    SerialTrace m_trace;
};

} // namespace zel

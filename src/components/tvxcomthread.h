#pragma once

#include "common/scheduler.h"
#include "components/comsettings.h"
#include "components/mainthreadhandover.h"
#include "components/sendqueue.h"
#include "components/serialframing.h"
#include "components/serialsend.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QEventLoop;

namespace zel {

class BlockSerial;
class TVxComPort;

// The worker of TVxComPort: opens and configures the port, reads it into lines, drains the send
// queue and watches the modem inputs, handing every event to the main thread and waiting there
// until its handler has run. It frees itself when it ends.
//
// Each pass of its loop: close the port after a connection time-out; open it when requested;
// receive one line or packet; check the port; report changed modem inputs; send the head of the
// queue. With the port open, the queue empty and nothing buffered it sleeps in its event loop
// until bytes arrive, a line is queued or it is told to stop.
class TVxComThread final : public QThread
{
    Q_OBJECT

public:
    static constexpr Millis PassWait{10};
    static constexpr Millis LineReadTimeout{100};
    static constexpr Millis PacketReadTimeout{5000};
    // Longest idle sleep: modem inputs are re-read this often where the port has them.
    static constexpr Millis ModemPoll{100};
    static constexpr Millis IdleLimit{1000};

    TVxComThread(TVxComPort *parent, std::shared_ptr<SharedComSettings> settings,
        ModemLevels levels);
    ~TVxComThread() override;

    // Any thread.
    void AddSendString(const QString &str, bool generalCall);
    SendQueue &queue() { return m_queue; }
    bool portOpen() const { return m_connected; }
    void requestStop();
    // Clears the stop request; false when the loop has already ended (the worker is ending).
    bool resume();
    void requestTimeOut();
    // A setting that the worker applies itself (RTS, DTR) changed.
    void requestOutputs();
    // Ends an idle sleep so that the next pass runs now.
    void wake();
    // Releases the worker from its parent for good: nothing more is handed over, and it stops.
    void abandon();
    int lastError() const;
    QString lastErrorDesc() const;

protected:
    void run() override;

private:
    bool keepLooping();
    void leaveLoop();
    bool pass();
    void openPort(const ComSettings &settings);
    void closeAtTimeOut();
    void receive();
    bool readyToRead();
    bool readWanted();
    bool checkPort();
    void watchModemLines();
    void sendHead();
    void finish();
    void sleepUntilWoken(Millis limit);
    void applyOutputs(const ComSettings &settings);
    void storeError(int code, const QString &desc);
    void raiseComError();
    void disconnectionStep();
    void handOver(std::function<void(TVxComPort *)> step);

    TVxComPort *m_parent;
    std::shared_ptr<SharedComSettings> m_settings;
    MainThreadHandover m_handover;
    SendQueue m_queue;
    SendStep m_sendStep;
    EndMarkerRule m_endMarker;
    ModemLevels m_levels;

    // FT_STOP; whether the loop has ended is decided under the lock, so a resume is never lost.
    QMutex m_stopLock;
    std::atomic<bool> m_stop{false};
    bool m_leftLoop = false;
    std::atomic<bool> m_timeOut{false};
    std::atomic<bool> m_outputsChanged{false};
    std::atomic<bool> m_connected{false};

    mutable QMutex m_errorLock;
    int m_lastError = 0;
    QString m_lastErrorDesc;

    // The wake-up path into the worker's idle sleep; set while run() executes.
    QMutex m_wakeLock;
    QObject *m_wakeContext = nullptr;
    std::atomic<bool> m_wakePosted{false};
    // Worker thread only.
    BlockSerial *m_serial = nullptr;
    QEventLoop *m_sleepLoop = nullptr;
};

} // namespace zel

#pragma once

#include "common/scheduler.h"

#include <QObject>

namespace zel {

class ModuleSession;
class ScanResults;
class SequenceProgress;
class UdpLink;

// The UDP stepper: walks the session's ReadList one query per tick of the link's
// tmrUdpGetConfig, each sent as a datagram to the active module. Each tick stops the timer;
// the reply rows (an answer) or the link's watchdog (no answer within 2.5 s) start it again.
//
//   [Idle] --btnReadConfigByUDPClick--> [query sent] --answer / time-out--> [next step] --+
//     ^                                      ^                                            |
//     |                                      +--------------------------------------------+
//     +-- list exhausted: ConfigReadOnce, serial input heard again
//     +-- third time-out: "Reading stopped!" (the link stops it)
class UdpConfigSequencer : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis StepInterval { 50 };

    // The link, session and scan results must outlive the sequencer.
    UdpConfigSequencer(ModuleSession &session, UdpLink &link, ScanResults &scan,
        SequenceProgress *progress, QObject *parent = nullptr);
    ~UdpConfigSequencer() override;

    // "Read config" of the UDP tab.
    void btnReadConfigByUDPClick();
    // One step (tmrUdpGetConfigTimer).
    void tmrUdpGetConfigTimer();

signals:
    // The list was walked to its end (not emitted for a read stopped by time-outs).
    void sequenceEnded(int errors);

private:
    void endOfList();

    ModuleSession &m_session;
    UdpLink &m_link;
    ScanResults &m_scan;
    SequenceProgress *m_progress;
};

} // namespace zel

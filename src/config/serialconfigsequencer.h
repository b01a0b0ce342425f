#pragma once

#include "common/scheduler.h"

#include "link/rs232link.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace zel {

class ScanResults;
class SequenceProgress;

// The serial stepper: walks ReadList (or, with WriteMode, WriteList)
// one line per tick of the link's tmrGetConfig. Each tick sends one line through
// RS232SendString and stops the timer; the reply rows (installConfigRows) or the link's
// time-out handling start it again, a blank line restarts it at once.
//
//   [Idle] --Button26Click (InATMode)--> [Reading: line sent, awaiting answer]
//     ^                                     |  answer / given up -> tmrGetConfig (20 ms)
//     |                                     v
//     +--- list exhausted: ConfigReadOnce --[Reading: next step]   (blank line: next step)
//     +--- nine time-outs: "Reading stopped!" (the link stops it; ConfigReadOnce unchanged)
class SerialConfigSequencer : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis StepInterval { 20 };
    // End markers of the lines sent by the stepper.
    static constexpr const char *ScanEndMarker = "+OK+";
    static constexpr const char *WriteEndMarker = "+ok=";
    static constexpr const char *NotInAtModeText
        = "Module isn't in AT command mode, please set it on RS232 config tab.   ";
    static constexpr const char *InformationTitle = "Information";

    // The fixed read list: 38 lines, blank lines included.
    static const QStringList &ReadList();

    // Installs the step on link.tmrGetConfig() and `progress` as the link's progress sink. The
    // link and the sequencer may be destroyed in either order.
    SerialConfigSequencer(Rs232Link &link, ScanResults &scan, SequenceProgress *progress,
        QObject *parent = nullptr);
    ~SerialConfigSequencer() override;

    // READ config (Button26, Button25, Button27, Button33): start a serial read.
    void Button26Click();
    void startSerialRead() { Button26Click(); }

    // The lines of a configuration write: walked instead of ReadList while WriteMode is set. The
    // write start itself comes with the upload sequencer.
    void setWriteList(const QStringList &lines) { m_writeList = lines; }
    const QStringList &writeList() const { return m_writeList; }

    // One step (tmrGetConfigTimer).
    void tmrGetConfigTimer();

signals:
    // ShowInfo(text) with its title; the window shows the message box.
    void informationRequested(const QString &text, const QString &title);
    // The list was walked to its end (not emitted for a read stopped by time-outs).
    void sequenceEnded(bool writeMode, int errors);

private:
    void endOfList();

    Rs232Link &m_link;
    ScanResults &m_scan;
    SequenceProgress *m_progress;
    // Null once the link is gone: either may be destroyed first.
    QPointer<Rs232Link> m_linkAlive;
    QStringList m_writeList;
};

} // namespace zel

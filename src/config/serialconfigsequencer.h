#pragma once

#include "common/scheduler.h"

#include <QObject>
#include <QStringList>

namespace zel {

class CommandChannel;
class ModuleSession;
class ScanResults;
class SequenceProgress;

// The serial stepper: walks the session's ReadList (or, with WriteMode, its WriteList)
// one line per tick of the session's tmrGetConfig. Each tick sends one line through the
// channel and stops the timer; the reply rows (installConfigRows) or the link's time-out
// handling start it again, a blank line restarts it at once.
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
    static constexpr const char *NotInAtModeText
        = "Module isn't in AT command mode, please set it on RS232 config tab.   ";
    static constexpr const char *InformationTitle = "Information";

    // Installs the step on session.tmrGetConfig() and `progress` as the channel's progress sink.
    // The session and the channel must outlive the sequencer.
    SerialConfigSequencer(ModuleSession &session, CommandChannel &channel, ScanResults &scan,
        SequenceProgress *progress, QObject *parent = nullptr);
    ~SerialConfigSequencer() override;

    // READ config (Button26, Button25, Button27, Button33): start a serial read.
    void Button26Click();
    void startSerialRead() { Button26Click(); }
    // Sends the session's WriteList (built by the caller) line by line, each completed by the
    // set answer's end marker; the progress dialog shows `caption` and the send picture.
    void startSerialWrite(const QString &caption);

    // One step (tmrGetConfigTimer).
    void tmrGetConfigTimer();

signals:
    // ShowInfo(text) with its title; the window shows the message box.
    void informationRequested(const QString &text, const QString &title);
    // The list was walked to its end (not emitted for a read stopped by time-outs).
    void sequenceEnded(bool writeMode, int errors);

private:
    // A sequence over ReadList, or with `writeMode` over WriteList, starts with its dialog.
    void begin(bool writeMode);
    void endOfList();

    ModuleSession &m_session;
    CommandChannel &m_channel;
    ScanResults &m_scan;
    SequenceProgress *m_progress;
};

} // namespace zel

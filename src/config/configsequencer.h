#pragma once

#include "commandchannel.h"
#include "sequencerun.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace zel {

class ModuleSession;
class ScanResults;

// Walks a read or a write over one link: one line per tick of its step timer, each sent through
// the channel; the link's reply rows and time-outs ask the run for the next step, a blank line
// takes the next one after a step interval. The same sequencer runs over the serial link and
// over UDP; the channel's step policy gives each its pace.
//
//   [Idle] --startRead()/startWrite() (command mode)--> [line sent, awaiting answer]
//     ^                                                  |  answer / given up: stepWanted
//     |                                                  v
//     +--- list walked: ConfigReadOnce, run done --- [next step]   (blank line: next step)
//     +--- the run stopped (time-outs, the user): the timer stops
class ConfigSequencer : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *NotInAtModeText
        = QT_TR_NOOP("Module isn't in AT command mode, please set it on RS232 config tab.   ");
    static constexpr const char *InformationTitle = QT_TR_NOOP("Information");

    // The session, channel and scan results must outlive the sequencer.
    ConfigSequencer(ModuleSession &session, CommandChannel &channel, SequenceRun::Channel link,
        ScanResults &scan, Scheduler &scheduler, QObject *parent = nullptr);
    ~ConfigSequencer() override;

    // READ config (Button26, Button25, Button27, Button33, and "Read config" over UDP): the whole
    // read list. Null, with informationRequested(), when the link takes no commands now.
    SequenceRun *startRead();
    void Button26Click() { startRead(); }
    // The read without asking the link first (over UDP a silent module ends it by time-outs).
    SequenceRun *beginRead();
    // Sends `lines` one by one, each completed by its answer, then asks the `readBack` queries
    // in the same run; the run's dialog shows `caption`.
    SequenceRun *startWrite(
        const QStringList &lines, const QString &caption, const QStringList &readBack = {});
    // Walks the rest of a run begun elsewhere: an upload's read-back, after the upload sent its
    // lines at its own pace (SequenceRun::enterReadBack()).
    void resume(SequenceRun &run);

    // One step (tmrGetConfigTimer).
    void tmrGetConfigTimer();
    // The step timer (tmrGetConfig), for the tests' eyes.
    const Timer &tmrGetConfig() const { return *m_tmrGetConfig; }

signals:
    // ShowInfo(text) with its title; the window shows the message box.
    void informationRequested(const QString &text, const QString &title);
    // The list was walked to its end (not emitted for a run that stopped).
    void sequenceEnded(const zel::SequenceResult &result);

private:
    SequenceRun &begin(SequenceRun::Mode mode, const QStringList &list,
        const QString &caption = QString(), const QStringList &readBack = {});
    void walk(SequenceRun &run);
    void endOfList();
    void runEnded();

    ModuleSession &m_session;
    CommandChannel &m_channel;
    SequenceRun::Channel m_link;
    ScanResults &m_scan;
    Scheduler &m_scheduler;
    std::unique_ptr<Timer> m_tmrGetConfig;
    QPointer<SequenceRun> m_run;
};

} // namespace zel

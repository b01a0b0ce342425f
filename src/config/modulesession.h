#pragma once

#include "common/scheduler.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zel {

// The one record of what the program is doing with the module, shared by both links (serial
// and UDP), their reply rows and the read and write sequencers: the command waiting for its
// answer and the running sequence. Everything runs on the main thread, so it is a plain,
// unlocked record; the link that sends a command fills it, the rows and the sequencers read it.
class ModuleSession
{
public:
    // Interval of the first step of a serial read; the later ones come at the sequencer's pace.
    static constexpr Millis FirstReadStepInterval { 50 };

    explicit ModuleSession(Scheduler &scheduler);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    // The fixed read list: 38 lines, blank lines included.
    static const QStringList &ReadList();
    // The list a running sequence walks: WriteList with WriteMode, else ReadList.
    const QStringList &currentList() const { return WriteMode ? WriteList : ReadList(); }
    bool sequenceRunning() const { return ReadStep > 0; }
    // A read or write sequence, or a write over UDP, is under way: a write must not start now,
    // since they all share WriteList (and the serial ones the step).
    bool busy() const { return sequenceRunning() || UdpUploadRunning; }
    static constexpr const char *BusyText
        = "Please wait until the configuration read or write in progress has ended.";

    // Step timer of the serial read and write sequence. The serial sequencer installs its step
    // with setCallback(); the reply rows and the link's time-out handling move it on or stop
    // it. Single shot in use: the step stops it, the next answer starts it again.
    Timer &tmrGetConfig() { return *m_tmrGetConfig; }

    // Full text of the command waiting for its reply; resent as is on retries.
    QString PendingCommand;
    // Name the replies are dispatched on (see CommandName()); empty: nothing is pending.
    QString PendingCommandName;
    // 1-based position in the running read or write list; 0 when none runs.
    int ReadStep = 0;
    bool WriteMode = false;
    bool ConfigReadOnce = false;
    // A service technician watches the answers of a running sequence in the terminal too.
    bool ServiceMode = false;
    // The lines of a configuration write, walked instead of ReadList while WriteMode is set.
    QStringList WriteList;
    // A write over UDP is sending or settling.
    bool UdpUploadRunning = false;

private:
    std::unique_ptr<Timer> m_tmrGetConfig;
};

// The name a command line is dispatched on: its text before the first "=", and of that the
// text before the first "?", trimmed of blanks ("AT+WSKEY=WPA2PSK,AES,key" -> "AT+WSKEY").
QString CommandName(const QString &commandLine);

} // namespace zel

#pragma once

#include "sequencerun.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace zel {

// The one record of what the program is doing with the module, shared by both links (serial
// and UDP), their reply rows and the sequencers: the command waiting for its answer, the running
// read or write, and whether the module is busy. Everything runs on the main thread, so it is a
// plain, unlocked record; it changes only through the operations below, each named for what the
// program means by it.
class ModuleSession : public QObject
{
    Q_OBJECT

public:
    explicit ModuleSession(QObject *parent = nullptr);
    ~ModuleSession() override;

    // The fixed read list: 38 lines, blank lines included.
    static const QStringList &ReadList();
    static constexpr const char *BusyText
        = QT_TR_NOOP("Please wait until the configuration read or write in progress has ended.");

    // The pending command.
    // Full text of the command waiting for its reply; resent as is on retries.
    const QString &PendingCommand() const { return m_pendingCommand; }
    // Name the replies are dispatched on (see CommandName()); empty: nothing is pending.
    const QString &PendingCommandName() const { return m_pendingCommandName; }
    bool commandPending() const { return !m_pendingCommandName.isEmpty(); }
    // `line` becomes the pending command.
    void queueCommand(const QString &line);
    // The link wrote the pending command out: a running sequence's line is on its way.
    void commandSent();
    // The pending command has gone out at least once since it was queued.
    bool pendingSent() const { return m_pendingSent; }
    // The pending command is answered or given up: nothing is pending.
    void completePending();
    // A query with an argument ("AT+GMT=+1") was answered: what follows reads its answer as
    // that of the bare query.
    void answerAsPlainQuery();
    // The last line received for the pending command: a failure counted now names it when the
    // module refused ("+ERR=-2").
    void noteReply(const QString &line) { m_lastReply = line; }
    // The pending command is the plain query its name says (a set line has "=" and values).
    bool pendingIsPlainQuery() const { return m_pendingCommandName == m_pendingCommand; }

    // The read or write in progress.
    // Starts a run over `list`, replacing the previous one (whose dialog closes). Its dialog
    // shows `caption` (empty: the read's) and a bar up to `maximum` (negative: the list's size).
    // A write's `readBack` queries follow its lines in the same run, and in its bar.
    SequenceRun &beginRun(SequenceRun::Mode mode, SequenceRun::Channel channel, QStringList list,
        const QString &caption = QString(), int maximum = -1, const QStringList &readBack = {});
    // The latest run, running or ended; null before the first.
    SequenceRun *run() const { return m_run.get(); }
    // The latest run while it is open (its failures still counted and shown), else null.
    SequenceRun *openRun() const;
    // A read or write is walking its list (an upload is not: it waits for no answer).
    // An upload's read-back is walked as a read is.
    bool sequenceRunning() const
    {
        return m_run && m_run->running()
            && (m_run->mode() != SequenceRun::Mode::Upload || m_run->readingBack());
    }
    // Answers to plain queries go into the record now: outside a sequence, and in a read; a
    // write's read-back is compared with what was written and leaves the tabs as they are.
    bool answersFillRecord() const
    {
        return !sequenceRunning() || m_run->mode() == SequenceRun::Mode::Read;
    }
    // 1-based position in the running read or write list; 0 when none runs.
    int ReadStep() const { return m_run ? m_run->step() : 0; }
    bool WriteMode() const { return m_run && m_run->writeMode(); }
    // Counts a failed command into the open run, if there is one, with the module's refusal
    // when the last line for it was one.
    void countFailure(const QString &commandName);
    // The pending command was answered: a running sequence takes its next line.
    void stepOn();
    // The pending command failed (its failure counted already): nothing is pending, and a
    // running sequence takes its next line.
    void abandonPending();
    // The running sequence stops (`reason` is shown), its pending command forgotten.
    void stopRun(const QString &reason);
    // The open run's dialog was closed by the user.
    void dismissRun();

    // A configuration has been read completely at least once: writes and profiles may use it.
    bool ConfigReadOnce() const { return m_configReadOnce; }
    void markConfigRead() { m_configReadOnce = true; }

    // A service technician watches the answers of a running sequence in the terminal too.
    bool ServiceMode() const { return m_serviceMode; }
    void setServiceMode(bool on) { m_serviceMode = on; }

    // A read or write sequence, or a write over UDP, is under way: a write must not start now,
    // since they share the module's attention and the progress dialog.
    bool busy() const { return m_run && m_run->running(); }

    // The module works on a long command (a scan, a sequence, the close): the hourglass shows.
    bool moduleBusy() const { return m_moduleBusy; }
    void setModuleBusy(bool busy);

signals:
    // A run began; observers (the progress dialog) attach to it.
    void runStarted(zel::SequenceRun *run);
    void moduleBusyChanged(bool busy);

private:
    QString m_pendingCommand;
    QString m_pendingCommandName;
    QString m_lastReply;
    bool m_pendingSent = false;
    std::unique_ptr<SequenceRun> m_run;
    bool m_configReadOnce = false;
    bool m_serviceMode = false;
    bool m_moduleBusy = false;
};

// The name a command line is dispatched on: its text before the first "=", and of that the
// text before the first "?", trimmed of blanks ("AT+WSKEY=WPA2PSK,AES,key" -> "AT+WSKEY").
QString CommandName(const QString &commandLine);

} // namespace zel

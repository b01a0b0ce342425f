#pragma once

#include "writeverdict.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace zel {

// A command that failed in a run, and what the module said to it (empty: no answer).
struct FailedCommand
{
    QString command;
    QString answer;
    friend bool operator==(const FailedCommand &, const FailedCommand &) = default;
};

// How a configuration read or write ended, for whoever started or watched it.
struct SequenceResult
{
    enum class Outcome { Done, Stopped };
    Outcome outcome = Outcome::Done;
    bool writeMode = false;
    // Why a stopped run stopped ("Reading stopped!", or the user closing its dialog).
    QString reason;
    // The commands counted as failed, in the order they failed (one entry per failure), and
    // the same with the module's answers.
    QStringList failedCommands;
    QList<FailedCommand> failures;
    // A write's verdict, once its read-back was compared (none for a read).
    std::optional<WriteVerdict> verdict;
    // The commands of the list (its non-blank lines), and how many of them went out.
    int commands = 0;
    int sent = 0;
    // From the start to the end, in the scheduler's time; 0 when not measured.
    qint64 elapsedMs = 0;

    int errors() const { return int(failedCommands.size()); }
    // A write succeeded only once its read-back verified it.
    bool succeeded() const
    {
        return outcome == Outcome::Done && failedCommands.isEmpty()
            && (!verdict || verdict->verified());
    }
    // What the status bar says: "Read 29 of 29 commands in 1.4 s", "Write stopped: 3 of 7
    // lines went out", ...
    QString summary() const;
};

// What became of one line of a run: the last answer it got ("+ok=STA", "+ERR=-2"), whether
// that answer was a refusal, and whether the line was given up (counted as failed).
struct LineOutcome
{
    QString answer;
    bool refused = false;
    bool failed = false;
};

// One configuration read or write: the list it walks, where it stands, the commands that failed
// and how it ended. The sequencer that started it moves it on; the links count failures into
// it through the session; the progress dialog, the command line and the tests only observe it.
//
//   [Running] --list walked--> [Done] --no failure--> closed at once
//      |                          \--failures------> open until dismissed
//      +--stop(reason)--> [Stopped] -- open until dismissed
//      +--dismiss() (the user closes its dialog)--> [Stopped], closed
//
// A run is open from its start until it is closed; failures are counted while it is open, also
// after it ended (a command that times out while the dialog still lists the errors). A run with
// failures or a write's verdict stays open to show them.
//
// A read or write that ends without a failure has sent every line of its list and had each
// answered: the run follows the line it took last (taken, sent, answered or failed), and a
// line that it leaves behind neither answered nor counted as failed (an answer that belonged to
// another command moved it on) is counted as failed when it takes the next line or ends.
//
// A write carries its read-back: its list is the set lines followed by the queries that read
// them back (appendReadBack()); each line's answer is noted as it comes (outcome()), and a
// verdict maker given by the write judges them when the list is walked (result().verdict).
class SequenceRun : public QObject
{
    Q_OBJECT

public:
    // A read or a write walks its list answer by answer; an upload (the write over UDP) sends
    // its lines at a fixed pace and judges afterwards whether the module heard.
    enum class Mode { Read, Write, Upload };
    enum class State { Running, Stopped, Done };
    // The link the run goes over.
    enum class Channel { Serial, Udp };

    static constexpr const char *ReadCaption = QT_TR_NOOP("Reading module configuration");
    // Why a run stopped, as the result keeps it; shownReason() says it in the window's language.
    static constexpr const char *StoppedText = QT_TR_NOOP("Reading stopped!");
    static constexpr const char *DismissedText = QT_TR_NOOP("by the user");
    static QString shownReason(const QString &reason);

    SequenceRun(Mode mode, Channel channel, QStringList list, QObject *parent = nullptr);
    ~SequenceRun() override;

    Mode mode() const { return m_mode; }
    bool writeMode() const { return m_mode != Mode::Read; }
    Channel channel() const { return m_channel; }
    const QStringList &list() const { return m_list; }
    // ReadStep: the 1-based position of the next line to take; 0 once the run is not running.
    int step() const { return m_state == State::Running ? m_step : 0; }
    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }
    bool isOpen() const { return m_open; }
    const QStringList &failedCommands() const { return m_failed; }
    const QList<FailedCommand> &failures() const { return m_failures; }
    int errors() const { return int(m_failed.size()); }
    // The commands of the list that went out so far.
    int sent() const { return m_sent; }
    // The clock the run is timed by (the sequencer's scheduler, in ms); the run starts now.
    void setClock(std::function<qint64()> clock);
    SequenceResult result() const;

    // What the dialog shows: its caption, the bar's maximum and position, the last answer.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    int position() const { return m_position; }
    void setPosition(int position);
    void setDetail(const QString &detail);
    // A notice in red in the status line ("REMOTE RESTART AT+Z").
    void showAlarm(const QString &text);
    // What happens after the run's end, shown below its verdict (following the module through
    // its restart); each note replaces the one before.
    void setNote(const QString &text);

    // The line at step() (and the step moves on), or nothing once the list is walked.
    bool takeLine(QString &line);
    // The link wrote `command` out, and an answer to it arrived; each counts only for the line
    // taken last.
    void lineSent(const QString &command);
    void lineAnswered(const QString &command);
    // The index of the line taken last (its answer is awaited), -1 before the first.
    int currentIndex() const { return running() ? m_step - 2 : -1; }

    // The read-back of a write: queries after its set lines, walked as a part of the same run.
    void appendReadBack(const QStringList &queries);
    // Index of the first read-back query; -1 without one.
    int readBackFrom() const { return m_readBackFrom; }
    bool readingBack() const
    {
        return running() && m_readBackFrom >= 0
            && (m_readBackEntered || currentIndex() >= m_readBackFrom);
    }
    // An upload sent its lines itself: the run goes on with its first read-back query.
    void enterReadBack();

    // The answer to the line taken last; a refusal of it.
    void noteAnswer(const QString &answer);
    void noteRefusal(const QString &answer);
    const LineOutcome &outcome(int index) const;

    // Judges the run once its list is walked or it stops; the verdict goes into result().
    using VerdictMaker = std::function<WriteVerdict(const SequenceRun &)>;
    void setVerdictMaker(VerdictMaker maker) { m_verdictMaker = std::move(maker); }
    const std::optional<WriteVerdict> &verdict() const { return m_verdict; }
    // The link is done with the pending line: the sequencer takes the next one.
    void requestStep();

    // Counts one failed command, while the run is open; `answer` is the module's (empty: none).
    void fail(const QString &commandName, const QString &answer = QString());
    // The serial read tries to regain AT mode: the failures counted so far are forgotten.
    void recover();
    void finish();
    void stop(const QString &reason);
    // The user closed the run's dialog: a running run stops, and the run is closed.
    void dismiss();
    void close();

signals:
    void positionChanged(int position);
    void detailChanged(const QString &detail);
    void failed(const QString &commandName);
    void failedWith(const zel::FailedCommand &failure);
    // The line at `index` got an answer (or a refusal).
    void answerNoted(int index);
    void recovering();
    void alarm(const QString &text);
    void noteChanged(const QString &text);
    void stepWanted();
    // Done or stopped; the run may stay open to show its failures.
    void ended(const zel::SequenceResult &result);
    void dismissed();
    void closed();

private:
    enum class LineFate { Taken, Sent, Answered, Failed };

    void end(State state, const QString &reason);
    // The invariant, once the line taken last is left behind.
    void settleLine();
    bool isCurrent(const QString &command) const;

    Mode m_mode;
    Channel m_channel;
    QStringList m_list;
    int m_step = 1;
    // 1-based index of the line taken last while it awaits its fate; 0: none (or blank).
    int m_current = 0;
    LineFate m_fate = LineFate::Taken;
    State m_state = State::Running;
    bool m_open = true;
    QString m_reason;
    QStringList m_failed;
    QList<FailedCommand> m_failures;
    int m_sent = 0;
    std::function<qint64()> m_clock;
    qint64 m_startedAt = -1;
    qint64 m_endedAt = -1;
    QString m_caption;
    int m_maximum = 0;
    int m_position = 0;
    int m_readBackFrom = -1;
    bool m_readBackEntered = false;
    QVector<LineOutcome> m_outcomes;
    VerdictMaker m_verdictMaker;
    std::optional<WriteVerdict> m_verdict;
};

} // namespace zel

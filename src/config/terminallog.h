#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>

namespace zel {

// One line of a terminal's log.
struct TerminalEntry
{
    enum class Kind {
        Sent, // a line this program sent to the module
        Received, // a line the module sent
        Added, // an end marker the serial component delivers after a reply: not the module's
        Note, // the program's own remark (" - TIMEOUT", an upload's end line)
        Warning, // the program's own remark about something that went wrong
        Separator, // the link opened or closed
    };

    Kind kind = Kind::Received;
    QDateTime time;
    QString text;
    // The bytes on the wire: what was queued (with its CR in line mode), or what the port
    // delivered for a line (its terminating CR consumed); empty for lines the program adds.
    QByteArray bytes;
    // Shown in brackets before the text: who sent a received line when it is not the module
    // this terminal talks to (another module's address, or "UDP" for an answer over UDP shown
    // in the serial log), or what a sent line is for ("keep-alive").
    QString origin;

    // Written by this program rather than sent or received.
    bool fromProgram() const { return kind >= Kind::Added; }
    // A module's line refusing a command.
    bool isRefusal() const;
};

// How a log line is written: its mark, optionally its time, and the text or the bytes in hex.
namespace TerminalText {
struct Options
{
    bool timestamps = false;
    bool hex = false;
    // With the date as well as the time (files).
    bool date = false;
};

// "→", "←", "·" (added or noted by this program), "!" (a warning), "─" (a separator).
QString mark(TerminalEntry::Kind kind);
QString timeText(const QDateTime &time, bool withDate);
// "41 54 2B 0D": every byte in two upper-case hex digits.
QString hexBytes(const QByteArray &bytes);
// The whole line as the files show it: the time (when asked for), then the body.
QString line(const TerminalEntry &entry, const Options &options);
// The line without its time: the mark and the text (or bytes); a separator has its time in it
// unless the options show the time of every line.
QString body(const TerminalEntry &entry, const Options &options);
} // namespace TerminalText

// What a terminal shows: the lines sent, received and added by the program, in order, bounded
// as the log has always been: holding more than MaxLines, it drops its oldest LinesDropped
// before the next line is added. The view and the log file follow it through its signals; it is
// emptied only by the user (clear()).
class TerminalLog : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 400;
    static constexpr int LinesDropped = 50;
    using Clock = std::function<QDateTime()>;

    explicit TerminalLog(QObject *parent = nullptr);
    ~TerminalLog() override;

    void add(TerminalEntry::Kind kind, const QString &text, const QByteArray &bytes = {},
        const QString &origin = {});
    void addNote(const QString &text) { add(TerminalEntry::Kind::Note, text); }
    void addWarning(const QString &text) { add(TerminalEntry::Kind::Warning, text); }
    // Shown as "── 12:04:05 <text> ──".
    void addSeparator(const QString &text);

    const std::deque<TerminalEntry> &entries() const { return m_entries; }
    void clear();

    // What the log is of (a port, a module's address): names the log file.
    QString source() const { return m_source; }
    void setSource(const QString &source);

    // Wall-clock time of each line; tests fix it.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;

signals:
    void appended(const zel::TerminalEntry &entry);
    // The oldest `count` lines were dropped.
    void trimmed(int count);
    void cleared();
    void sourceChanged(const QString &source);

private:
    std::deque<TerminalEntry> m_entries;
    QString m_source;
    Clock m_clock;
};

} // namespace zel

#pragma once

#include "config/terminallog.h"

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTimer>
#include <deque>

namespace zel {

// A terminal's log on screen: the lines of a TerminalLog, each with its mark (→ sent, ←
// received, · added by the program, ! a warning) in a colour of its kind, optionally with its
// time (milliseconds) or with its bytes in hex. Read-only, no wrapping, both scroll bars.
// Lines arriving faster than the screen refreshes are laid out together, once a frame.
class TerminalView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int LeftMargin = 10;
    static constexpr int MaxQueuedLines = TerminalLog::MaxLines;
    static constexpr int QueuedLinesDropped = TerminalLog::LinesDropped;
    // Matches beyond this are not highlighted (a search for "+" in a full log).
    static constexpr int MaxHighlighted = 2000;

    explicit TerminalView(QWidget *parent = nullptr);
    ~TerminalView() override;

    // The log shown; the view starts with one of its own.
    TerminalLog &log() const { return *m_log; }
    void setLog(TerminalLog *log);
    // The font of the lines ("Consolas" 11 by default).
    void setLineFont(const QString &family, int pointSize);

    bool timestamps() const { return m_options.timestamps; }
    void setTimestamps(bool on);
    bool hex() const { return m_options.hex; }
    void setHex(bool on);

    // Lays out what is queued now.
    void flushQueued();
    // The user's "clear": empties the log itself.
    void clearLog();
    // The texts of the lines, without marks or times, in order (queued ones included).
    QStringList lines() const;
    // The lines shown and queued, in order.
    std::vector<TerminalEntry> entries() const;

    // Highlights every match of `text` (case ignored) and returns how many there are.
    int highlightMatches(const QString &text);
    // Moves the selection to the next (or previous) match, wrapping around; false when none.
    bool findMatch(const QString &text, bool backward);

    // Shown after the standard entries of the context menu.
    void setMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }

    static QColor kindColour(TerminalEntry::Kind kind, bool refusal, bool darkBase);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A palette changed after start (a dark desktop theme): the lines are coloured anew.
    void changeEvent(QEvent *event) override;

private:
    void append(const TerminalEntry &entry);
    void trim(int count);
    void logCleared();
    void rerender();
    void insertEntry(QTextCursor &cursor, const TerminalEntry &entry);
    void showLastLine();
    bool darkBase() const;

    TerminalLog *m_log = nullptr;
    TerminalLog m_ownLog;
    std::deque<TerminalEntry> m_rendered;
    std::deque<TerminalEntry> m_queued;
    TerminalText::Options m_options;
    QString m_family;
    int m_pointSize = 11;
    QTimer m_flushTimer;
    QList<QAction *> m_menuActions;
};

} // namespace zel

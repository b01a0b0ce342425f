#pragma once

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTimer>

#include <deque>

namespace zel {

// A read-only log of what a link receives: plain text, no wrapping, both scroll bars.
class TerminalView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int LeftMargin = 10;
    static constexpr int MaxQueuedLines = 400;
    static constexpr int QueuedLinesDropped = 50;

    explicit TerminalView(QWidget *parent = nullptr);

    // Appends a line in the log's colour and font, keeping the log to about 400 lines.
    void appendLine(const QString &line, const QColor &colour, const QString &fontName = {},
        int pointSize = 11);
    // Appends a line at the next frame together with every other line queued meanwhile: one
    // layout and one repaint however fast lines arrive. What is queued is bounded like the log.
    void queueLine(const QString &line, const QColor &colour, const QString &fontName = {},
        int pointSize = 11);
    // Appends what is queued now.
    void flushQueued();
    // Empties the log and drops what is queued.
    void clearLog();
    QStringList lines() const;

protected:
    bool event(QEvent *event) override;

private:
    struct Queued
    {
        QString line;
        QTextCharFormat format;
    };
    std::deque<Queued> m_queued;
    QTimer m_flushTimer;
};

} // namespace zel

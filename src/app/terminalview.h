#pragma once

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTimer>
#include <deque>

namespace zel {

// A read-only log of what a link receives: plain text, no wrapping, both scroll bars. Each line
// has a colour of its own, drawn lighter or darker where the palette needs it to read.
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
    void changeEvent(QEvent *event) override;

private:
    // Where a line's format keeps the colour it was given, as on a light palette.
    static constexpr int AskedColour = QTextFormat::UserProperty + 1;
    QTextCharFormat lineFormat(const QColor &colour) const;
    void recolourLines();

    struct Queued
    {
        QString line;
        QTextCharFormat format;
    };
    std::deque<Queued> m_queued;
    QTimer m_flushTimer;
};

} // namespace zel

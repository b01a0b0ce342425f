#pragma once

#include <QPlainTextEdit>

namespace zel {

// A read-only log of what a link receives: plain text, no wrapping, both scroll bars.
class TerminalView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int LeftMargin = 10;

    explicit TerminalView(QWidget *parent = nullptr);

    // Appends a line in the log's colour and font, keeping the log to about 400 lines.
    void appendLine(const QString &line, const QColor &colour, const QString &fontName = {},
        int pointSize = 11);
    QStringList lines() const;

protected:
    bool event(QEvent *event) override;
};

} // namespace zel

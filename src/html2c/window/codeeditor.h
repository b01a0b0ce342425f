#pragma once

#include <QStringList>
#include <Qsci/qsciscintilla.h>

namespace zel {

// A code editor pane of the converter: 13-pixel fixed-pitch font, line numbers, a right margin,
// no wrapping, four columns per TAB with blanks typed for it, CR LF line breaks, and the usual
// editing context menu.
class CodeEditor : public QsciScintilla
{
    Q_OBJECT

public:
    explicit CodeEditor(QWidget *parent = nullptr);

    static QFont editorFont();

    // The text as lines: a final line break does not start another line; no text, no lines.
    QStringList lines() const;
    void setLines(const QStringList &lines);
    // Replaces one line (0-based) in place, keeping undo and the view.
    void replaceLine(int line, const QString &text);
    // Drops trailing blanks of every line, keeping the view where it was.
    void trimTrailingBlanks();
};

} // namespace zel

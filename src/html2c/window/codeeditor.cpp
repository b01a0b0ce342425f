/*
 * Sets up a QScintilla pane and gives line-wise access to its text. lines() and setLines() convert
 * the whole text, while replaceLine() edits a byte range inside the document; trimTrailingBlanks()
 * combines them, reading all lines once and writing back just those that got shorter.
 */
#include "codeeditor.h"

#include "html2c/pagetext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

namespace zel {

CodeEditor::CodeEditor(QWidget *parent)
    : QsciScintilla(parent)
{
    // replaceLine() hands over UTF-8 bytes, which relies on this mode.
    setUtf8(true);
    setFont(editorFont());
    setMarginsFont(editorFont());
    setMarginType(0, NumberMargin);
    setMarginWidth(0, QStringLiteral("00000"));
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setWrapMode(WrapNone);
    setTabWidth(4);
    setIndentationsUseTabs(false);
    setEolMode(EolWindows);
    setBraceMatching(SloppyBraceMatch);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xf2, 0xf6, 0xfc));
    // The horizontal scroll bar follows the longest line shown, not a fixed width.
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    // Pasted text takes the pane's line breaks.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
}

QFont CodeEditor::editorFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // 13 pixels, given in points: the editor sizes its styles by point size.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dpi this is 13 * 72 / 96 = 9.75 points.
    font.setPointSizeF(13.0 * 72.0 / dpi);
    return font;
}

QStringList CodeEditor::lines() const
{
    const QString all = text();
    if (all.isEmpty())
        return {};
    QStringList result = html2c::editorText(all).split(QStringLiteral("\r\n"));
    // "a\r\nb\r\n" splits into "a", "b" and an empty string, which goes; a lone "\r\n" still gives
    // one empty line.
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

void CodeEditor::setLines(const QStringList &lines)
{
    setText(lines.join(QStringLiteral("\r\n")));
}

void CodeEditor::replaceLine(int line, const QString &text)
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The end position lies before the line break, so the CR LF stays, and later lines keep their
    // numbers as long as `text` holds no break.
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const QByteArray utf8 = text.toUtf8();
    SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(end));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
}

void CodeEditor::trimTrailingBlanks()
{
    // One undo takes back all the trimming.
    beginUndoAction();
    const QStringList current = lines();
    for (int i = 0; i < current.size(); ++i) {
        QString line = current[i];
        while (line.endsWith(u' ') || line.endsWith(u'\t'))
            line.chop(1);
        // lines() has expanded TABs, so a trimmed line is written back with blanks for its inner
        // TABs; other lines are not touched.
        if (line.size() != current[i].size())
            replaceLine(i, line);
    }
    endUndoAction();
}

} // namespace zel

/*
 * Provides a read-only text log and paints its left margin. appendLine passes each line with its
 * font and colour to AddToTerminal, and lines() reads the text back from the document block by
 * block. The constructor's viewport margin and the painting in event() rely on the same
 * LeftMargin.
 */
#include "terminalview.h"

#include "fonts.h"
#include "uihelpers.h"

#include <QPainter>
#include <QTextBlock>

namespace zel {

TerminalView::TerminalView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(LeftMargin, 0, 0, 0);
    setFont(designFont(QStringLiteral("Consolas"), 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0, 128, 255));
    setPalette(pal);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TerminalView::appendLine(
    const QString &line, const QColor &colour, const QString &fontName, int pointSize)
{
    const QString family = fontName.isEmpty() ? QStringLiteral("Consolas") : fontName;
    AddToTerminal(this, line, QString(), pointSize, family, QFont::StyleNormal, colour);
}

bool TerminalView::event(QEvent *event)
{
    // The left margin lies outside the viewport, where the frame would show the window colour
    // as a strip beside the text: it is painted as the log's own background.
    if (event->type() == QEvent::Paint) {
        // The geometry is in this widget's coordinates: with a viewport starting at x = 11 and a
        // LeftMargin of 10, the strip covers x = 1 to 10.
        const QRect text = viewport()->geometry();
        QPainter painter(this);
        painter.fillRect(QRect(text.left() - LeftMargin, text.top(), LeftMargin, text.height()),
            palette().base());
    }
    return QPlainTextEdit::event(event);
}

QStringList TerminalView::lines() const
{
    QStringList out;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        out << b.text();
    // An empty document still has one blank block, which would otherwise count as a line. A log
    // holding just one blank line also comes back empty.
    if (out.size() == 1 && out.front().isEmpty())
        out.clear();
    return out;
}

} // namespace zel

#include "terminalview.h"

#include "fonts.h"
#include "uihelpers.h"
#include "windows/owncolours.h"
#include "windows/palettes.h"

#include <QPainter>
#include <QTextBlock>

namespace zel {

TerminalView::TerminalView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // A log takes no typing: Tab moves on to the next control.
    setTabChangesFocus(true);
    // Nobody can undo a log, and the undo history would keep every line ever appended or cut
    // away: a flood of datagrams would grow it without bound.
    document()->setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(LeftMargin, 0, 0, 0);
    setFont(designFont(QStringLiteral("Consolas"), 13));
    setTextColour(this, QColor(0, 128, 255));
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // About one frame: lines arriving faster are laid out together.
    m_flushTimer.setInterval(16);
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &TerminalView::flushQueued);
}

void TerminalView::queueLine(
    const QString &line, const QColor &colour, const QString &fontName, int pointSize)
{
    QTextCharFormat format = lineFormat(colour);
    format.setFontFamilies(
        designFamilies(fontName.isEmpty() ? QStringLiteral("Consolas") : fontName));
    format.setFontPointSize(pointSize);
    m_queued.push_back({ line, format });
    // The log keeps at most about 400 lines, so more never need to wait.
    if (m_queued.size() > size_t(MaxQueuedLines))
        m_queued.erase(m_queued.begin(), m_queued.begin() + QueuedLinesDropped);
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void TerminalView::clearLog()
{
    m_flushTimer.stop();
    m_queued.clear();
    clear();
}

void TerminalView::flushQueued()
{
    m_flushTimer.stop();
    if (m_queued.empty())
        return;
    setUpdatesEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const Queued &queued : m_queued) {
        if (!document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(queued.line, queued.format);
    }
    m_queued.clear();
    while (document()->blockCount() > MaxQueuedLines) {
        QTextCursor cut(document());
        cut.movePosition(QTextCursor::Start);
        cut.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, QueuedLinesDropped);
        cut.removeSelectedText();
    }
    cursor.endEditBlock();
    setUpdatesEnabled(true);
    ScrollToEnd(this);
}

void TerminalView::appendLine(
    const QString &line, const QColor &colour, const QString &fontName, int pointSize)
{
    const QString family = fontName.isEmpty() ? QStringLiteral("Consolas") : fontName;
    AddToTerminal(this, line, QString(), pointSize, family, QFont::StyleNormal, colour);
    // The line as a whole takes the colour as the palette allows it.
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(lineFormat(colour));
}

QTextCharFormat TerminalView::lineFormat(const QColor &colour) const
{
    QTextCharFormat format;
    format.setProperty(AskedColour, colour);
    format.setForeground(legibleOn(colour, palette().color(QPalette::Base)));
    return format;
}

void TerminalView::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        recolourLines();
}

// Every line keeps the colour it was given; what is drawn follows the log's new base colour.
void TerminalView::recolourLines()
{
    struct Part
    {
        int position;
        int length;
        QColor asked;
    };
    std::vector<Part> parts;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant asked = fragment.charFormat().property(AskedColour);
            if (asked.isValid())
                parts.push_back({ fragment.position(), fragment.length(), asked.value<QColor>() });
        }
    }
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const Part &part : parts) {
        cursor.setPosition(part.position);
        cursor.setPosition(part.position + part.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(lineFormat(part.asked));
    }
    cursor.endEditBlock();
}

bool TerminalView::event(QEvent *event)
{
    // The left margin lies outside the viewport, where the frame would show the window colour
    // as a strip beside the text: it is painted as the log's own background.
    if (event->type() == QEvent::Paint) {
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
    if (out.size() == 1 && out.front().isEmpty())
        out.clear();
    return out;
}

} // namespace zel

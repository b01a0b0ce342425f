#include "terminalview.h"

#include "fonts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace zel {

namespace {

using Kind = TerminalEntry::Kind;

// About one frame: lines arriving faster are laid out together.
constexpr int FlushInterval = 16;

QColor shade(bool dark, QColor light, QColor onDark)
{
    return dark ? onDark : light;
}

} // namespace

TerminalView::TerminalView(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_family(QStringLiteral("Consolas"))
{
    setReadOnly(true);
    // Nobody can undo a log, and the undo history would keep every line ever appended or cut
    // away: a flood of datagrams would grow it without bound.
    document()->setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(LeftMargin, 0, 0, 0);
    setFont(designFont(QStringLiteral("Consolas"), 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0, 128, 255));
    setPalette(pal);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setPlaceholderText(tr("waiting ..."));
    m_flushTimer.setInterval(FlushInterval);
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &TerminalView::flushQueued);
    setLog(&m_ownLog);
}

TerminalView::~TerminalView() = default;

void TerminalView::setLog(TerminalLog *log)
{
    if (m_log)
        disconnect(m_log, nullptr, this, nullptr);
    m_log = log ? log : &m_ownLog;
    connect(m_log, &TerminalLog::appended, this, &TerminalView::append);
    connect(m_log, &TerminalLog::trimmed, this, &TerminalView::trim);
    connect(m_log, &TerminalLog::cleared, this, &TerminalView::logCleared);
    m_rendered.clear();
    m_queued.assign(m_log->entries().begin(), m_log->entries().end());
    rerender();
}

void TerminalView::setLineFont(const QString &family, int pointSize)
{
    m_family = family;
    m_pointSize = pointSize;
    rerender();
}

void TerminalView::setTimestamps(bool on)
{
    if (on == m_options.timestamps)
        return;
    m_options.timestamps = on;
    rerender();
}

void TerminalView::setHex(bool on)
{
    if (on == m_options.hex)
        return;
    m_options.hex = on;
    rerender();
}

void TerminalView::append(const TerminalEntry &entry)
{
    m_queued.push_back(entry);
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void TerminalView::trim(int count)
{
    // The oldest lines go, whether already on screen or still waiting for the next frame.
    const int shown = std::min<int>(count, int(m_rendered.size()));
    if (shown > 0) {
        QTextCursor cut(document());
        cut.movePosition(QTextCursor::Start);
        cut.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, shown);
        if (shown == int(m_rendered.size()))
            cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        m_rendered.erase(m_rendered.begin(), m_rendered.begin() + shown);
    }
    const int waiting = std::min<int>(count - shown, int(m_queued.size()));
    m_queued.erase(m_queued.begin(), m_queued.begin() + waiting);
}

void TerminalView::logCleared()
{
    m_flushTimer.stop();
    m_queued.clear();
    m_rendered.clear();
    clear();
}

void TerminalView::clearLog()
{
    m_log->clear();
}

void TerminalView::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        rerender();
}

void TerminalView::rerender()
{
    m_flushTimer.stop();
    for (auto it = m_rendered.rbegin(); it != m_rendered.rend(); ++it)
        m_queued.push_front(*it);
    m_rendered.clear();
    clear();
    flushQueued();
}

void TerminalView::flushQueued()
{
    m_flushTimer.stop();
    if (m_queued.empty())
        return;
    // A user who scrolled up to read stays where they are; at the end the log follows.
    const QScrollBar *bar = verticalScrollBar();
    const bool following = bar->value() >= bar->maximum() || m_rendered.empty();
    setUpdatesEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const TerminalEntry &entry : m_queued) {
        if (!m_rendered.empty())
            cursor.insertBlock();
        insertEntry(cursor, entry);
        m_rendered.push_back(entry);
    }
    m_queued.clear();
    cursor.endEditBlock();
    setUpdatesEnabled(true);
    if (following)
        showLastLine();
}

void TerminalView::showLastLine()
{
    // The last line from its start: moving the caret to its end would scroll a long line
    // sideways and hide the marks and times of every line.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

bool TerminalView::darkBase() const
{
    return palette().color(QPalette::Base).lightness() < 128;
}

QColor TerminalView::kindColour(Kind kind, bool refusal, bool dark)
{
    switch (kind) {
    case Kind::Sent:
        return shade(dark, QColor(168, 84, 0), QColor(255, 176, 96));
    case Kind::Received:
        return refusal ? shade(dark, QColor(200, 0, 0), QColor(255, 120, 120))
                       : shade(dark, QColor(0, 128, 255), QColor(100, 176, 255));
    case Kind::Warning:
        return shade(dark, QColor(190, 0, 0), QColor(255, 120, 120));
    case Kind::Added:
    case Kind::Note:
    case Kind::Separator:
        break;
    }
    return shade(dark, QColor(112, 112, 112), QColor(176, 176, 176));
}

void TerminalView::insertEntry(QTextCursor &cursor, const TerminalEntry &entry)
{
    const bool dark = darkBase();
    QTextCharFormat format;
    format.setFontFamilies(designFamilies(m_family));
    format.setFontPointSize(m_pointSize);
    if (m_options.timestamps) {
        QTextCharFormat time = format;
        time.setForeground(shade(dark, QColor(136, 136, 136), QColor(150, 150, 150)));
        cursor.insertText(TerminalText::timeText(entry.time, false) + QLatin1Char(' '), time);
    }
    format.setForeground(kindColour(entry.kind, entry.isRefusal(), dark));
    format.setFontItalic(entry.kind == Kind::Added || entry.kind == Kind::Note);
    format.setFontWeight(entry.kind == Kind::Warning ? QFont::Bold : QFont::Normal);
    cursor.insertText(TerminalText::body(entry, m_options), format);
}

QStringList TerminalView::lines() const
{
    QStringList out;
    for (const TerminalEntry &entry : m_rendered)
        out << entry.text;
    for (const TerminalEntry &entry : m_queued)
        out << entry.text;
    return out;
}

std::vector<TerminalEntry> TerminalView::entries() const
{
    std::vector<TerminalEntry> out(m_rendered.begin(), m_rendered.end());
    out.insert(out.end(), m_queued.begin(), m_queued.end());
    return out;
}

int TerminalView::highlightMatches(const QString &text)
{
    flushQueued();
    QList<QTextEdit::ExtraSelection> marks;
    int count = 0;
    if (!text.isEmpty()) {
        QTextCharFormat mark;
        mark.setBackground(palette().color(QPalette::Highlight).lighter(darkBase() ? 80 : 170));
        for (QTextCursor at = document()->find(text); !at.isNull();
             at = document()->find(text, at)) {
            if (++count <= MaxHighlighted)
                marks.append({ at, mark });
        }
    }
    setExtraSelections(marks);
    return count;
}

bool TerminalView::findMatch(const QString &text, bool backward)
{
    if (text.isEmpty())
        return false;
    flushQueued();
    const QTextDocument::FindFlags flags
        = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (find(text, flags))
        return true;
    // Round again from the other end.
    QTextCursor from(document());
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor found = document()->find(text, from, flags);
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    // A log that was showing its last line still does when it gets smaller (a message appears
    // above it, the window shrinks).
    const QScrollBar *bar = verticalScrollBar();
    const bool following = bar->value() >= bar->maximum();
    QPlainTextEdit::resizeEvent(event);
    if (following)
        showLastLine();
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!m_menuActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_menuActions);
    }
    menu->exec(event->globalPos());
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

} // namespace zel

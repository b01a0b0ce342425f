#include "uihelpers.h"

#include "fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace zel {

namespace {

constexpr int MaxTerminalLines = 400;
constexpr int TerminalLinesDropped = 50;

MessagePresenter &presenter()
{
    // Built on first use and returned by reference, so that an assignment through the accessor
    // replaces the stored function.
    static MessagePresenter instance;
    return instance;
}

QMessageBox::StandardButton present(const MessageRequest &request)
{
    if (presenter())
        return presenter()(request);
    QMessageBox box(
        request.icon, request.caption, request.text, request.buttons, QApplication::activeWindow());
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
        box.setEscapeButton(request.defaultButton);
    }
    return QMessageBox::StandardButton(box.exec());
}

void dropOldestLines(QPlainTextEdit *log)
{
    QTextDocument *doc = log->document();
    if (doc->blockCount() <= MaxTerminalLines)
        return;
    QTextCursor cut(doc);
    cut.movePosition(QTextCursor::Start);
    // The selection runs from the start of the first block to the start of the 51st, so whole
    // lines go, breaks included: 401 blocks become 351.
    cut.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, TerminalLinesDropped);
    cut.removeSelectedText();
}

// A layout's items in reading order: a grid's by row, then column; any other's as they stand.
QList<QLayoutItem *> itemsInReadingOrder(QLayout *layout)
{
    QList<QLayoutItem *> items;
    for (int i = 0; i < layout->count(); ++i)
        items << layout->itemAt(i);
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (!grid)
        return items;
    const auto place = [grid](QLayoutItem *item) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
        return std::pair(row, column);
    };
    std::stable_sort(items.begin(), items.end(),
        [&](QLayoutItem *a, QLayoutItem *b) { return place(a) < place(b); });
    return items;
}

void collectTabStops(QLayout *layout, QList<QWidget *> &stops)
{
    for (QLayoutItem *item : itemsInReadingOrder(layout)) {
        if (QLayout *inner = item->layout()) {
            collectTabStops(inner, stops);
            continue;
        }
        QWidget *widget = item->widget();
        if (!widget)
            continue;
        if (widget->focusPolicy() & Qt::TabFocus)
            stops << widget;
        // Into panels and group boxes, not into composite controls or tab widgets.
        if (widget->layout() && !(widget->focusPolicy() & Qt::TabFocus)
            && !qobject_cast<QTabWidget *>(widget))
            collectTabStops(widget->layout(), stops);
    }
}

} // namespace

QList<QWidget *> TabStopsByLayout(QWidget *container)
{
    QList<QWidget *> stops;
    if (container->layout())
        collectTabStops(container->layout(), stops);
    return stops;
}

void SetTabChain(const QList<QWidget *> &stops)
{
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void AddToTerminal(QPlainTextEdit *log, const QString &line, const QString &part, int pointSize,
    const QString &fontName, QFont::Style style, const QColor &colour, bool bold)
{
    log->setUpdatesEnabled(false);
    dropOldestLines(log);

    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontFamilies(designFamilies(fontName));
    format.setFontPointSize(pointSize);
    format.setFontItalic(style == QFont::StyleItalic);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);

    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    const bool firstLine = log->document()->isEmpty();
    if (!firstLine)
        cursor.insertBlock();
    const int styled
        = part.isEmpty() ? int(line.size()) : std::min(int(part.size()), int(line.size()));
    cursor.insertText(line.left(styled), format);
    if (styled < line.size())
        cursor.insertText(line.mid(styled), QTextCharFormat());

    log->setUpdatesEnabled(true);
    ScrollToEnd(log);
}

void ScrollToEnd(QPlainTextEdit *log)
{
    // `textCursor()` returns a copy, so the move takes effect only once it is set back.
    QTextCursor cursor = log->textCursor();
    cursor.movePosition(QTextCursor::End);
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void SetCheckedSilently(QAbstractButton *box, bool checked)
{
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void EnableChildren(QWidget *container, bool enabled)
{
    // Only containers: a group box, or a plain widget used as a panel.
    const QMetaObject *kind = container->metaObject();
    // Exact class comparison for the plain kinds: a cast would also accept subclasses such as
    // QLabel, which is a QFrame.
    const bool isPanel = qobject_cast<QGroupBox *>(container) || kind == &QWidget::staticMetaObject
        || kind == &QFrame::staticMetaObject;
    if (!isPanel)
        return;
    const auto children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setEnabled(enabled);
}

QMessageBox::StandardButton ShowError(const QString &text, const QString &caption)
{
    return present(
        { QMessageBox::Critical, text, caption, QMessageBox::Ok, QMessageBox::NoButton });
}

QMessageBox::StandardButton ShowInfo(const QString &text, const QString &caption)
{
    return present(
        { QMessageBox::Information, text, caption, QMessageBox::Ok, QMessageBox::NoButton });
}

QMessageBox::StandardButton ShowWarning(const QString &text, const QString &caption)
{
    return present({ QMessageBox::Warning, text, caption, QMessageBox::Ok, QMessageBox::NoButton });
}

QMessageBox::StandardButton AskYesNo(const QString &text, const QString &caption)
{
    // The questions ask before something that cannot be undone: Enter and Escape say No.
    return present({ QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No });
}

bool AskDestructive(const QString &text, const QString &caption)
{
    // A warning, not a question: the module restarts or loses its settings.
    return present({ QMessageBox::Warning, text, caption, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No })
        == QMessageBox::Yes;
}

void setMessagePresenter(MessagePresenter p)
{
    presenter() = std::move(p);
}

} // namespace zel

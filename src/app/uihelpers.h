#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QWidget;

namespace zel {

// Appends `line` to a terminal log, coloured and styled over `part` (the first part.size()
// characters) or over the whole line when `part` is empty. A log holding more than 400 lines
// first drops its oldest 50, so it never holds more than 401 before an addition.
void AddToTerminal(QPlainTextEdit *log, const QString &line, const QString &part, int pointSize,
    const QString &fontName, QFont::Style style, const QColor &colour, bool bold = false);

// Caret to the end, scrolled into view.
void ScrollToEnd(QPlainTextEdit *log);

// Sets a check box without running its click handlers (clicked/toggled stay silent).
void SetCheckedSilently(QAbstractButton *box, bool checked);

// The controls of `container` that Tab stops at, in the order its layouts place them: box
// layouts item by item, grids row by row, into group boxes and plain panels as they come; a
// tab widget inside keeps its own order.
QList<QWidget *> TabStopsByLayout(QWidget *container);
// Makes Tab go through `stops` in that order.
void SetTabChain(const QList<QWidget *> &stops);

// Enables or disables the direct children of a group box or a plain container widget;
// grandchildren and other kinds of control are left alone.
void EnableChildren(QWidget *container, bool enabled);

// The four message boxes, modal over the application, returning the button pressed. They go
// through one presenter so that tests can see what would have been shown and answer it.
QMessageBox::StandardButton ShowError(const QString &text, const QString &caption);
QMessageBox::StandardButton ShowInfo(const QString &text, const QString &caption);
QMessageBox::StandardButton ShowWarning(const QString &text, const QString &caption);
// The caller tests for QMessageBox::Yes. No is the default: Enter does not confirm.
QMessageBox::StandardButton AskYesNo(const QString &text, const QString &caption);
// A question before an action that restarts or resets the module: "No" is the default button,
// so that Enter or a hurried click changes nothing. True for "Yes".
bool AskDestructive(const QString &text, const QString &caption);

struct MessageRequest
{
    QMessageBox::Icon icon;
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    // What Enter and Escape press; none: the box's own choice.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};
using MessagePresenter = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
// Replaces the presenter (tests); an empty function restores the real message boxes.
void setMessagePresenter(MessagePresenter presenter);

} // namespace zel

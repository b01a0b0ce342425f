#include "uihelpers.h"

#include "fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

namespace zel {

namespace {

constexpr int MaxTerminalLines = 400;
constexpr int TerminalLinesDropped = 50;

MessagePresenter &presenter()
{
    static MessagePresenter instance;
    return instance;
}

QMessageBox::StandardButton present(const MessageRequest &request)
{
    if (presenter())
        return presenter()(request);
    QMessageBox box(request.icon, request.caption, request.text, request.buttons,
        QApplication::activeWindow());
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
    cut.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, TerminalLinesDropped);
    cut.removeSelectedText();
}

} // namespace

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
    const int styled = part.isEmpty() ? int(line.size()) : std::min(int(part.size()), int(line.size()));
    cursor.insertText(line.left(styled), format);
    if (styled < line.size())
        cursor.insertText(line.mid(styled), QTextCharFormat());

    log->setUpdatesEnabled(true);
    ScrollToEnd(log);
}

void ScrollToEnd(QPlainTextEdit *log)
{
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
    return present({ QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::NoButton });
}

bool AskDestructive(const QString &text, const QString &caption)
{
    return present({ QMessageBox::Warning, text, caption, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No })
        == QMessageBox::Yes;
}

void setMessagePresenter(MessagePresenter p)
{
    presenter() = std::move(p);
}

} // namespace zel

#include "terminalbar.h"

#include "terminalview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>

namespace zel {

namespace {

constexpr int RefreshDelay = 200;

// `name` names the action and its button whatever the language.
QAction *makeAction(
    QObject *parent, const char *name, const QString &text, const QString &tip, bool checkable)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tip);
    action->setCheckable(checkable);
    return action;
}

// The position of the match the cursor is on, counted from 1; 0 when it is on none.
int matchIndex(const QTextDocument *document, const QString &text, const QTextCursor &current)
{
    int index = 0;
    for (QTextCursor at = document->find(text); !at.isNull(); at = document->find(text, at)) {
        ++index;
        if (at.selectionStart() == current.selectionStart())
            return index;
    }
    return 0;
}

} // namespace

TerminalBar::TerminalBar(QWidget *parent)
    : QWidget(parent)
    , m_find(new QLineEdit(this))
    , m_matches(new QLabel(this))
    , m_timestamps(makeAction(this, "Time", tr("Time"),
          tr("Show when each line was sent or received (to the millisecond)"), true))
    , m_hex(makeAction(this, "Hex", tr("Hex"),
          tr("Show the bytes of each line in hex (a sent line with its CR)"), true))
    , m_save(makeAction(this, "Savelog", tr("Save log..."),
          tr("Save the lines shown, with date and time, to a text file"), false))
    , m_logFile(makeAction(this, "Logfile", tr("Log file"),
          tr("Also write every line to a log file of the day"), true))
    , m_copyAll(
          makeAction(this, "Copyall", tr("Copy all"), tr("Copy the whole log as shown"), false))
    , m_previous(makeAction(
          this, "Previous", QStringLiteral("\u25b2"), tr("Previous match (Shift+Enter)"), false))
    , m_next(makeAction(this, "Next", QStringLiteral("\u25bc"), tr("Next match (Enter)"), false))
{
    setObjectName(QStringLiteral("terminalBar"));
    m_find->setPlaceholderText(tr("Find (Ctrl+F)"));
    m_find->setAccessibleName(tr("Find in the log"));
    m_find->setClearButtonEnabled(true);
    m_find->setMinimumWidth(90);
    m_find->installEventFilter(this);
    m_matches->setObjectName(QStringLiteral("lbMatches"));
    m_matches->setMinimumWidth(
        m_matches->fontMetrics().horizontalAdvance(tr("%1 of %2").arg(999).arg(999)));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_find, 1);
    layout->addWidget(toolButton(m_previous));
    layout->addWidget(toolButton(m_next));
    layout->addWidget(m_matches);
    layout->addSpacing(6);
    for (QAction *action : { m_timestamps, m_hex, m_save, m_logFile })
        layout->addWidget(toolButton(action));
    connect(m_find, &QLineEdit::textChanged, this, &TerminalBar::searchChanged);
    connect(m_next, &QAction::triggered, this, [this] { findNext(false); });
    connect(m_previous, &QAction::triggered, this, [this] { findNext(true); });
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshDelay);
    connect(&m_refresh, &QTimer::timeout, this, &TerminalBar::showMatches);
}

TerminalBar::~TerminalBar() = default;

QToolButton *TerminalBar::toolButton(QAction *action)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setObjectName(QStringLiteral("tb") + action->objectName());
    return button;
}

void TerminalBar::setView(TerminalView *view, QWidget *scope)
{
    m_view = view;
    auto *shortcut = new QShortcut(QKeySequence::Find, scope);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    connect(m_copyAll, &QAction::triggered, this,
        [this] { QApplication::clipboard()->setText(m_view->toPlainText()); });
    m_view->setMenuActions({ m_copyAll, m_timestamps, m_hex, m_save, m_logFile });
    // What was found stays marked as lines come and go.
    connect(&m_view->log(), &TerminalLog::appended, this, [this] {
        if (!m_find->text().isEmpty() && !m_refresh.isActive())
            m_refresh.start();
    });
}

void TerminalBar::searchChanged()
{
    if (!m_view)
        return;
    m_count = m_view->highlightMatches(m_find->text());
    if (m_count > 0)
        m_view->findMatch(m_find->text(), true);
    showMatches();
}

void TerminalBar::findNext(bool backward)
{
    if (!m_view || m_find->text().isEmpty())
        return;
    m_view->findMatch(m_find->text(), backward);
    showMatches();
}

void TerminalBar::showMatches()
{
    if (!m_view)
        return;
    const QString text = m_find->text();
    m_count = text.isEmpty() ? 0 : m_view->highlightMatches(text);
    m_matches->setText(matchText());
}

QString TerminalBar::matchText() const
{
    const QString text = m_find->text();
    if (text.isEmpty() || !m_view)
        return {};
    if (m_count == 0)
        return tr("no match");
    const int at = matchIndex(m_view->document(), text, m_view->textCursor());
    return at > 0 ? tr("%1 of %2").arg(at).arg(m_count) : tr("%1 found").arg(m_count);
}

bool TerminalBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers().testFlag(Qt::ShiftModifier));
            return true; // not the page's default button
        }
        if (key->key() == Qt::Key_Escape && m_view) {
            m_find->clear();
            m_view->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zel

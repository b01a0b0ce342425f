#include "commandlineedit.h"

#include "config/atcatalogue.h"
#include "config/commandhistory.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace zel {

namespace {

// The name a completion inserts; the list shows the name with what the command is for.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int HintRole = Qt::UserRole + 2;

QStandardItemModel *completionModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const AtCompletion &c : AtCatalogue::completions()) {
        auto *item = new QStandardItem(c.name + QStringLiteral("  \u2014 ") + c.shownMeaning());
        item->setData(c.name, NameRole);
        item->setData(c.hint(), HintRole);
        item->setToolTip(c.hint());
        model->appendRow(item);
    }
    return model;
}

} // namespace

CommandLineEdit::CommandLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    auto *completer = new QCompleter(completionModel(this), this);
    completer->setCompletionRole(NameRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    setCompleter(completer);
    connect(completer, qOverload<const QModelIndex &>(&QCompleter::highlighted), this,
        [this](const QModelIndex &index) {
            m_hint = index.data(HintRole).toString();
            emit hintChanged(m_hint);
        });
    connect(this, &QLineEdit::textChanged, this, &CommandLineEdit::updateHint);
    // Enter in the list takes the command into the line, and the list hands that Enter on to
    // the line: it is not a send. The next Enter sends.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
        [this] { m_completedByEnter = true; });
}

CommandLineEdit::~CommandLineEdit() = default;

QCompleter *CommandLineEdit::commandCompleter() const
{
    return completer();
}

void CommandLineEdit::setHistory(CommandHistory *history)
{
    m_history = history;
    m_position = history ? history->entries().size() : 0;
}

void CommandLineEdit::commit()
{
    if (m_history) {
        m_history->add(text());
        m_position = m_history->entries().size();
    }
    m_draft.clear();
}

void CommandLineEdit::updateHint(const QString &text)
{
    const AtCompletion *found = AtCatalogue::completionFor(text);
    const QString hint = found ? found->hint() : QString();
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged(m_hint);
}

void CommandLineEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (std::exchange(m_completedByEnter, false) && enter) {
        event->accept();
        return;
    }
    // While the completion list is open, Up and Down move in it.
    const bool listOpen = completer() && completer()->popup()->isVisible();
    if (!listOpen && m_history && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Up) {
            step(-1);
            return;
        }
        if (event->key() == Qt::Key_Down) {
            step(+1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CommandLineEdit::step(int direction)
{
    const QStringList &entries = m_history->entries();
    const qsizetype size = entries.size();
    m_position = std::clamp<qsizetype>(m_position, 0, size);
    const qsizetype next = std::clamp<qsizetype>(m_position + direction, 0, size);
    if (next == m_position)
        return;
    if (m_position == size)
        m_draft = text(); // what was being typed comes back after the newest entry
    m_position = next;
    // Walking the history opens no completion list.
    const QSignalBlocker quiet(completer());
    setText(m_position == size ? m_draft : entries.at(m_position));
    completer()->popup()->hide();
}

} // namespace zel

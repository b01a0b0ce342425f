#pragma once

#include <QLineEdit>

class QCompleter;
class QStandardItemModel;

namespace zel {

class CommandHistory;

// The line a terminal's commands are typed into: Up and Down walk the commands typed before
// (the line being typed comes back after the newest), and the AT commands of the catalogue are
// completed as their name is typed, each with its syntax as the hint (hintChanged()).
class CommandLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CommandLineEdit(QWidget *parent = nullptr);
    ~CommandLineEdit() override;

    void setHistory(CommandHistory *history);
    CommandHistory *history() const { return m_history; }
    // The command is being sent: it goes into the history, and Up starts from it again.
    void commit();
    QString hint() const { return m_hint; }
    QCompleter *commandCompleter() const;

signals:
    void hintChanged(const QString &hint);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void step(int direction);
    void updateHint(const QString &text);

    CommandHistory *m_history = nullptr;
    // Where Up and Down are in the history; its size means the line being typed.
    qsizetype m_position = 0;
    QString m_draft;
    QString m_hint;
    // A completion was just taken with Enter: that Enter is not a send.
    bool m_completedByEnter = false;
};

} // namespace zel

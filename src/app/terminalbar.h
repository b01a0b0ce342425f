#pragma once

#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zel {

class TerminalView;

// The row above a terminal's log: a search field (Ctrl+F anywhere on the page, Enter and
// Shift+Enter for the next and previous match, Esc back to the log), and the switches for
// the time of each line, the hex view, "Save log..." and the continuous log file. The same
// actions are in the log's context menu.
class TerminalBar : public QWidget
{
    Q_OBJECT

public:
    explicit TerminalBar(QWidget *parent = nullptr);
    ~TerminalBar() override;

    // The log the search and the switches work on; Ctrl+F is taken within `scope`.
    void setView(TerminalView *view, QWidget *scope);

    QLineEdit *findField() const { return m_find; }
    QAction *timestampsAction() const { return m_timestamps; }
    QAction *hexAction() const { return m_hex; }
    QAction *saveAction() const { return m_save; }
    QAction *logFileAction() const { return m_logFile; }
    QAction *copyAllAction() const { return m_copyAll; }
    // "3 of 12", "no match".
    QString matchText() const;

    void findNext(bool backward = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *toolButton(QAction *action);
    void searchChanged();
    void showMatches();

    TerminalView *m_view = nullptr;
    QLineEdit *m_find;
    QLabel *m_matches;
    QAction *m_timestamps;
    QAction *m_hex;
    QAction *m_save;
    QAction *m_logFile;
    QAction *m_copyAll;
    QAction *m_previous;
    QAction *m_next;
    int m_count = 0;
    // New lines are searched again once they have settled, not line by line.
    QTimer m_refresh;
};

} // namespace zel

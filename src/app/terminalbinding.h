#pragma once

#include <QObject>

class QLabel;

namespace zel {

class CommandHistory;
class CommandLineEdit;
class TerminalBar;
class TerminalLog;
class TerminalLogFile;
class TerminalView;
class Terminals;

// Binds one terminal of the core (its log, log file and history) to its controls: the view
// shows the log, the bar's switches follow the shared settings (the time of each line, the log
// files) and save the log, the command line walks the history and shows the hint of the
// command being typed. A log file that cannot be written says so in the log.
class TerminalBinding : public QObject
{
    Q_OBJECT

public:
    struct Terminal
    {
        TerminalLog &log;
        TerminalLogFile &file;
        CommandHistory &history;
    };
    struct Controls
    {
        TerminalView *view;
        TerminalBar *bar;
        CommandLineEdit *edit;
        QLabel *hint;
        // Where Ctrl+F reaches the search field.
        QWidget *scope;
    };

    TerminalBinding(
        Terminals &terminals, const Terminal &terminal, const Controls &controls, QObject *parent);

    // "Save log...": asks for a file, writes it, says what went wrong.
    void saveLog();

private:
    void bindBar();
    void showLogFilePath();

    Terminals &m_terminals;
    Terminal m_terminal;
    Controls m_controls;
};

} // namespace zel

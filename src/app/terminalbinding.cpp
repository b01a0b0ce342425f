#include "terminalbinding.h"

#include "commandlineedit.h"
#include "config/terminallogfile.h"
#include "core/terminals.h"
#include "filedialogs.h"
#include "terminalbar.h"
#include "terminalview.h"
#include "uihelpers.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>

namespace zel {

TerminalBinding::TerminalBinding(
    Terminals &terminals, const Terminal &terminal, const Controls &controls, QObject *parent)
    : QObject(parent)
    , m_terminals(terminals)
    , m_terminal(terminal)
    , m_controls(controls)
{
    m_controls.view->setLog(&m_terminal.log);
    m_controls.view->setTimestamps(m_terminals.timestamps());
    m_controls.edit->setHistory(&m_terminal.history);
    if (m_controls.hint) {
        m_controls.hint->setText(m_controls.edit->hint());
        connect(m_controls.edit, &CommandLineEdit::hintChanged, m_controls.hint, &QLabel::setText);
    }
    connect(&m_terminal.file, &TerminalLogFile::failed, this,
        [this](const QString &message) { m_terminal.log.addWarning(message); });
    bindBar();
}

void TerminalBinding::bindBar()
{
    TerminalBar *bar = m_controls.bar;
    bar->setView(m_controls.view, m_controls.scope);
    QAction *time = bar->timestampsAction();
    time->setChecked(m_terminals.timestamps());
    connect(time, &QAction::toggled, &m_terminals, &Terminals::setTimestamps);
    connect(&m_terminals, &Terminals::timestampsChanged, this, [this, time](bool on) {
        time->setChecked(on);
        m_controls.view->setTimestamps(on);
    });
    connect(bar->hexAction(), &QAction::toggled, m_controls.view, &TerminalView::setHex);
    connect(bar->saveAction(), &QAction::triggered, this, &TerminalBinding::saveLog);
    QAction *file = bar->logFileAction();
    file->setChecked(m_terminals.logToFile());
    connect(file, &QAction::toggled, &m_terminals, &Terminals::setLogToFile);
    connect(&m_terminals, &Terminals::logToFileChanged, file, &QAction::setChecked);
    connect(
        &m_terminal.file, &TerminalLogFile::pathChanged, this, &TerminalBinding::showLogFilePath);
    showLogFilePath();
}

void TerminalBinding::showLogFilePath()
{
    m_controls.bar->logFileAction()->setToolTip(
        tr("Also write every line, passwords left out, to a log file of the day:\n%1")
            .arg(QDir::toNativeSeparators(m_terminal.file.path())));
}

void TerminalBinding::saveLog()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name
        = TerminalLogFile::fileName(QDate::currentDate(), QString(), m_terminal.log.source());
    const QString path = AskFileName(m_controls.view->window(),
        { FileDialogRequest::Mode::Save, tr("Save log"), QDir(folder).filePath(name),
            tr("Log ( *.log *.txt )"), QStringLiteral("log"), QString() });
    if (path.isEmpty())
        return;
    const QString error = saveTerminalLog(path, m_terminal.log.source(), m_terminal.log.entries());
    if (!error.isEmpty())
        ShowError(tr("The log was not saved to %1: %2").arg(QDir::toNativeSeparators(path), error),
            tr("Save log"));
}

} // namespace zel

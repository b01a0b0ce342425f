#pragma once

#include "terminallog.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <vector>

namespace zel {

// Passwords kept out of what leaves the screen: the argument of a set line of a command that
// carries one (AT+WSKEY, AT+WAKEY, AT+WEBU, AT+ASWD) and every line the module sends after
// such a command (query or set) until the next line is sent, since the answer to a query
// carries the password.
class SecretFilter
{
public:
    static constexpr const char *LeftOut = "(password left out)";

    // The entry's text as it may be written down; entries must come in log order.
    QString text(const TerminalEntry &entry);
    static QString masked(const QString &line);

private:
    bool m_replyDue = false;
};

// The continuous log of one terminal: every line the log gets, none trimmed away, appended to a
// file of the day and the source ("2024-05-01_ttyUSB0.log") in the user's data folder. Switched
// on and off by the user; a file that cannot be written is reported once and then left alone
// until the name changes.
class TerminalLogFile : public QObject
{
    Q_OBJECT

public:
    // `prefix` goes in front of the source in the file name ("udp").
    TerminalLogFile(TerminalLog &log, QString prefix, QObject *parent = nullptr);
    ~TerminalLogFile() override;

    // $XDG_DATA_HOME/zelwifi-config/logs (~/.local/share/zelwifi-config/logs).
    static QString defaultFolder();
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The file the next line goes to.
    QString path() const;
    static QString fileName(const QDate &date, const QString &prefix, const QString &source);

signals:
    // The file could not be opened or written (the system's reason in `message`).
    void failed(const QString &message);
    void pathChanged(const QString &path);

private:
    void write(const TerminalEntry &entry);
    bool openFor(const QString &path);

    TerminalLog &m_log;
    QString m_prefix;
    QString m_folder;
    bool m_enabled = false;
    QFile m_file;
    QString m_failedPath;
    SecretFilter m_secrets;
};

// "Save log...": the lines given, with date and time, passwords left out, written as a whole
// (QSaveFile) or not at all. Empty on success, else the reason.
QString saveTerminalLog(
    const QString &path, const QString &source, const std::deque<TerminalEntry> &entries);

} // namespace zel

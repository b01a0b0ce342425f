#pragma once

#include "config/replywatch.h"

#include <QObject>
#include <optional>

namespace zel {

class AbstractComPort;
class ModuleSession;
class Rs232Link;
class TerminalLog;

// Fills the serial terminal's log from the link and its port, through their signals:
//  - every line queued on the port is shown as sent, with its bytes (and CR in line mode),
//    except the lines of a running read or write, whose answers are not shown either;
//  - every line the link shows is shown as received with the bytes the port delivered, or as
//    the program's when it is the end marker the port put after a reply;
//  - the link's own remarks (" - TIMEOUT") are the program's lines;
//  - the port opening and closing (with the reason) are separator lines; the log is not cleared;
//  - a command typed or clicked in AT mode that nobody else waits for is watched: no answer
//    within the reply time-out, or a refusal, gets a line saying so; one sent while the port
//    is open in transparent mode gets a line saying that the module takes it as data.
//
// The link is connected to the port before this feed, so for each received line the link has
// decided whether to show it by the time the feed sees the port's line.
class SerialTerminalFeed : public QObject
{
    Q_OBJECT

public:
    SerialTerminalFeed(
        Rs232Link &link, TerminalLog &log, Scheduler &scheduler, QObject *parent = nullptr);
    ~SerialTerminalFeed() override;

    TerminalLog &log() const { return m_log; }
    ReplyWatch &replyWatch() { return m_watch; }
    // A ping waits for the module's own ping to end.
    static constexpr Millis PingWait { 5000 };

private:
    void sent(const QString &text);
    void shown(const QString &text);
    void portLine(const QString &line);
    void note(const QString &text);
    void opened();
    void closed();
    void portError(int code, const QString &desc);
    bool shownWhileRunning() const;
    bool watchable(const QString &text) const;
    bool commandAsData(const QString &text) const;

    Rs232Link &m_link;
    AbstractComPort &m_port;
    ModuleSession &m_session;
    TerminalLog &m_log;
    ReplyWatch m_watch;
    std::optional<QString> m_shown;
    bool m_open = false;
    QString m_lastError;
};

} // namespace zel

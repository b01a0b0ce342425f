#pragma once

#include "config/replywatch.h"

#include <QObject>
#include <optional>

namespace zel {

class NetworkCore;
class TerminalLog;

// Fills the UDP terminal's log (and the serial one, for the answers over UDP that the serial
// terminal also shows) from the UDP side's signals:
//  - every AT command sent to the active module is shown as sent (the datagram's bytes), except
//    the lines of a running read or write; the keep-alive is marked as such;
//  - every datagram the terminal shows is shown as received with its bytes, named with its
//    sender when that is not the active module; the server's own error lines and an upload's
//    verdicts are the program's;
//  - the server starting and stopping are separator lines; the log is not cleared;
//  - a command typed (or sent by a button) outside a sequence is watched for an answer from
//    the active module, as in the serial terminal.
//
// The core is connected to the server before this feed, so for each datagram the core has
// decided whether to show it by the time the feed sees the server's signal.
class UdpTerminalFeed : public QObject
{
    Q_OBJECT

public:
    UdpTerminalFeed(NetworkCore &network, TerminalLog &udpLog, TerminalLog &serialLog,
        Scheduler &scheduler, QObject *parent = nullptr);
    ~UdpTerminalFeed() override;

    ReplyWatch &replyWatch() { return m_watch; }

private:
    void sent(const QString &command);
    void shown(const QString &text);
    void datagram(const QString &packet, const QString &peerIP);
    void serverStatus(bool active, int error);
    void flushShown();

    NetworkCore &m_network;
    TerminalLog &m_log;
    TerminalLog &m_serialLog;
    ReplyWatch m_watch;
    std::optional<QString> m_shown;
    bool m_serverActive = false;
};

} // namespace zel

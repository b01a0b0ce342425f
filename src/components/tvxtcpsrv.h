#pragma once

#include "common/scheduler.h"
#include "components/tcpclientsession.h"
#include "components/tcpuserserver.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QNetworkDatagram;

namespace zel {

class UdpEndpoint;

// The program's UDP endpoint: one socket bound to a chosen local address and port, every
// datagram it receives handed to the owner as one OnGetPacketUDP on the owner's thread, and the
// datagrams the owner queues sent from that same socket (so modules answer to the bound port),
// in the order they were queued, without ever blocking the caller.
//
// Also a description of the PC it runs on (addresses, host name, MAC address) and two one-shot
// senders on sockets of their own.
//
//   off --setUDPActive(true)--> starting --bound--> active --setUDPActive(false)--> off
//                                  `--bind failed: OnUDPStatus(false, error, text) twice--> off
//
// And a TCP server for named users (Active, Port, Users): they log in with a password checked
// against the user table, every frame of theirs comes to the owner as OnUserRx, the owner
// sends to them by name, and every three seconds each one online is told who else is.
class TvxTCPSrv : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool UDPActive READ UDPActive WRITE setUDPActive)
    Q_PROPERTY(bool Active READ Active WRITE setActive)

public:
    explicit TvxTCPSrv(QObject *parent = nullptr, Scheduler &scheduler = Scheduler::instance());
    ~TvxTCPSrv() override;

    // Starts or stops the TCP listener. Stopping tells every client the server goes and
    // reports each one gone (OnUpdateUsers) before it returns; OnTCPStatus follows. The last
    // bytes to a client leave after the return, within TcpClientSession::CloseTime.
    bool Active() const;
    void setActive(bool active);
    // TCP port to listen on, decimal text ("0": any free one, see listeningPort). Default "0".
    QString Port() const { return m_tcpPort; }
    void setPort(const QString &port) { m_tcpPort = port; }
    // Local address to listen on; "0.0.0.0" or empty is every interface. Default "0.0.0.0".
    QString TCPHostIP() const { return m_tcpHostIp; }
    void setTCPHostIP(const QString &address) { m_tcpHostIp = address; }
    // The port listened on while Active, else 0.
    quint16 listeningPort() const;
    // The single-byte code page of the frames ("windows-1250" unless set; an unknown name
    // falls back to it). Taken at each start.
    QByteArray TCPCodePage() const { return m_tcpCodePage; }
    void setTCPCodePage(const QByteArray &codePage) { m_tcpCodePage = codePage; }
    // The user table: name "^" Argon2id verifier per entry (TcpUserTable::makeVerifier).
    QStringList Users() const;
    void setUsers(const QStringList &users);
    // The names logged in, in order of login. Read-only: assigning changes nothing and says so.
    QStringList UsersOnLine() const;
    void setUsersOnLine(const QStringList &ignored);

    // Sends the frame command "^" data to an online user: written at once, or queued behind
    // what is waiting for that user. Never waits for the client. False when the listener is
    // off or the user is not online; true otherwise, also when the client is then cut off for
    // not reading what it is sent.
    bool SendToUser(const QString &userName, const QString &cmd, const QString &data);
    bool SendToUserBuffered(const QString &userName, const QString &cmd, const QString &data);
    // The same as a system frame.
    bool SendToUserSys(const QString &userName, const QString &cmd, const QString &data);
    // Sends the users list to everyone online now (the timer does so every three seconds).
    void FOnTimer();

    // Starts or stops the receive side. Starting while started, or stopping while stopped, does
    // nothing. Settings below take effect at the next start.
    bool UDPActive() const;
    void setUDPActive(bool active);

    // Local port to bind, decimal text ("0": any free port). Default "0".
    QString UDPRxPort() const { return m_rxPort; }
    void setUDPRxPort(const QString &port) { m_rxPort = port; }
    // Destination port of the one-shot senders. Default "0".
    QString UDPTxPort() const { return m_txPort; }
    void setUDPTxPort(const QString &port) { m_txPort = port; }
    // Local address to bind; "0.0.0.0" or empty binds every interface. Also the destination of
    // SendUDP. Default "127.0.0.1".
    QString UDPHostIP() const { return m_hostIp; }
    void setUDPHostIP(const QString &address) { m_hostIp = address; }
    // Broadcast permission of the sockets; also forces 255.255.255.255 in the one-shot senders.
    bool UDPBroadcast() const { return m_broadcast; }
    void setUDPBroadcast(bool broadcast) { m_broadcast = broadcast; }
    // Appended to every datagram sent: "CRLF" and "CR" (any letter case) mean CR LF and CR, any
    // other text is used as it stands. Default empty.
    QString UDPLineEnd() const { return m_lineEnd; }
    void setUDPLineEnd(const QString &lineEnd) { m_lineEnd = lineEnd; }
    // The receive buffer to ask the system for, in bytes; 0 (the default) leaves the system's.
    // What arrives while the owner is busy waits there; what does not fit is lost.
    int UDPReceiveBuffer() const { return m_receiveBuffer; }
    void setUDPReceiveBuffer(int bytes) { m_receiveBuffer = bytes; }
    // While active: the buffer the system granted (as UdpEndpoint::receiveBufferSize), and the
    // datagrams it dropped since the start for want of room; -1 when not active or not told.
    int UDPReceiveBufferGranted() const;
    qint64 UDPSystemDrops() const;
    // Kept for the owner; datagrams carry no mark of the sending program, so it changes nothing.
    bool UDPBlockFromOwnApp() const { return m_blockFromOwnApp; }
    void setUDPBlockFromOwnApp(bool block) { m_blockFromOwnApp = block; }

    // The PC: its IPv4 addresses (pcIP is the first, empty when none), host name and MAC address
    // ("00-50-56-C0-00-08" form), as read when first asked for: a program that never serves
    // does not wait for the system's interface list.
    QString pcIP() const { return pc().ips.value(0); }
    QStringList pcIPs() const { return pc().ips; }
    QString pcName() const { return pc().name; }
    QString pcMAC() const { return pc().mac; }
    // The server's name, the PC's host name unless set.
    QString ServerNAME() const { return m_serverName ? *m_serverName : pcName(); }
    void setServerNAME(const QString &name) { m_serverName = name; }

    // The PC's IPv4 addresses, each followed by CR LF; empty when it has none.
    static QString getIPs();

    // Queues one datagram, sent from the bound socket to ip:port with the line end appended.
    // Does nothing while the receive side is not active. A destination that is the limited
    // broadcast (255.255.255.255) while bound to every interface also goes to the directed
    // broadcast address of each IPv4 interface that is up, so that it leaves on every adapter.
    void SrvUdpSendTo(const QString &ip, const QString &port, const QString &data);
    // One-shot senders from a socket of their own on any free port, to UDPTxPort; answers to them
    // are never read. Errors are not reported.
    void SendUDP(const QString &data);

    // Stops everything the component runs: the TCP listener with its clients, and the UDP side.
    void ServerDown();

signals:
    // One received datagram from peerIP:peerPort (dotted IPv4). peerAppHandle is always 0. A
    // handler (connected directly) may fill `response`, which is then sent back at once to the
    // sender, without line end.
    void OnGetPacketUDP(const QString &packetUDP, const QString &peerIP, quint16 peerPort,
        quintptr peerAppHandle, QString &response);
    // The receive side became active, failed to start (twice, with the error), or stopped.
    // `error` is the socket layer's error number (0 when fine), `errorDesc` the system's text.
    void OnUDPStatus(bool active, int error, const QString &errorDesc);
    // The TCP listener started (true, 0), failed to start (twice, with the error), or stopped.
    void OnTCPStatus(bool active, int error, const QString &errorDesc);
    // A user logged in (lsLogIN, userPtr its connection), or a connection ended (lsLogOUT,
    // userName "*" when it never logged in, no userPtr). userCount: clients connected.
    void OnUpdateUsers(int userCount, TLoginStatus loginStatus, const QString &userName,
        const QString &userIP, TcpClientSession *userPtr);
    // One frame of a logged-in user.
    void OnUserRx(
        const QString &user, const QString &userIP, const QString &cmd, const QString &data);

private:
    void takeDatagram(const QNetworkDatagram &datagram);
    void postStatus(bool active, int error, const QString &errorDesc);
    void sendOneShot(const QString &target, const QString &data);
    void retireEndpoint();
    void postTcpStatus(bool active, int error, const QString &errorDesc);
    QString loginOkData() const;

    QString m_rxPort = QStringLiteral("0");
    QString m_txPort = QStringLiteral("0");
    QString m_hostIp = QStringLiteral("127.0.0.1");
    bool m_broadcast = false;
    QString m_lineEnd;
    bool m_blockFromOwnApp = false;
    int m_receiveBuffer = 0;
    struct PcIdentity
    {
        QStringList ips;
        QString name;
        QString mac;
    };
    const PcIdentity &pc() const;
    mutable std::optional<PcIdentity> m_pc;
    std::optional<QString> m_serverName;
    // Taken at each start.
    QByteArray m_activeLineEnd;
    QByteArray m_activeTerminator;
    std::unique_ptr<UdpEndpoint> m_endpoint;
    QString m_tcpPort = QStringLiteral("0");
    QString m_tcpHostIp = QStringLiteral("0.0.0.0");
    QByteArray m_tcpCodePage = TcpFrames::DefaultCodePage;
    TcpUserServer *m_tcp; // a child
};

} // namespace zel

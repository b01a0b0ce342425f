#pragma once

#include "components/udpsupport.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <chrono>

class QUdpSocket;

namespace zel {

// One bound UDP socket on the owner's thread: every datagram it receives is handed on as one
// `received` signal, and datagrams are sent from it at once (a UDP send never waits for the
// network), so they leave in the order they were given.
//
// Reading is event driven and paced: one turn reads at most MaxDatagramsPerTurn datagrams or
// for MaxTurnTime, then the rest waits for a queued continuation, so a flood from another host
// leaves the event loop in control between turns. What has not been read stays in the
// system's receive buffer, whose size bounds the memory a flood can take.
class UdpEndpoint : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxDatagramsPerTurn = 64;
    static constexpr std::chrono::milliseconds MaxTurnTime { 10 };

    explicit UdpEndpoint(QObject *parent = nullptr);
    ~UdpEndpoint() override;

    // Binds to `host` (IPv4 text; empty or "0.0.0.0": every interface) and `port` (decimal
    // text), with the system's broadcast permission as given. False with the system's error.
    // A `receiveBuffer` above 0 asks the system for a receive buffer of that many bytes.
    bool bind(const QString &host, const QString &port, bool broadcast, SocketFailure *failure,
        int receiveBuffer = 0);
    // Stops receiving and sending; no signal comes after it.
    void close();
    bool isBound() const;

    // Sends one datagram. To the limited broadcast from a socket bound to every interface it
    // also goes to the other adapters (broadcastTargetsFromAll). Failures drop it silently.
    void send(const QByteArray &data, const QHostAddress &address, quint16 port);

    // The receive buffer the system granted, in bytes as it accounts them (Linux counts the
    // bookkeeping of each datagram too, and grants twice what was asked up to its limit); -1
    // when not bound.
    int receiveBufferSize() const;
    // Datagrams the system dropped on this socket since it was bound (a socket of its own: none
    // before), for want of room in the receive buffer; -1 where the system does not tell.
    qint64 systemDrops() const;

signals:
    void received(const QNetworkDatagram &datagram);

private:
    void readyRead();
    void drain();
    bool hasPending();
    void rearmReading();
    void socketError(QAbstractSocket::SocketError error);

    QUdpSocket *m_socket = nullptr; // a child
    bool m_boundToAll = false;
    bool m_draining = false;
    bool m_continuationQueued = false;
};

} // namespace zel

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

namespace zel {

// The module's two UDP ports: the command port (discovery, AT commands) and the network data
// port (the Net Port of AT+NETP: GPIO and PWM texts, the reset request).
enum class UdpPort { Command, NetData };

// One datagram as the simulated module sees it.
struct SimDatagram
{
    QByteArray data;
    // The other end: where a datagram came from, or where it goes.
    QHostAddress peer;
    quint16 peerPort = 0;
    // The module's own address as the peer reaches it: what a discovery reply reports.
    QHostAddress moduleAddress;

    QString peerText() const
    {
        return QStringLiteral("%1:%2").arg(peer.toString(), QString::number(peerPort));
    }
};

} // namespace zel

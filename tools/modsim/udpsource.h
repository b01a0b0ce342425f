#pragma once

#include <QByteArray>
#include <QHostAddress>

namespace zel {

// Sends one datagram from the UDP socket `fd` (bound to every address) with `source` as its
// sender address, one of this machine's: what a module with several addresses on one interface
// answers from. True when it was handed to the system.
bool sendFromAddress(int fd, const QByteArray &data, const QHostAddress &peer, quint16 peerPort,
    const QHostAddress &source);

} // namespace zel

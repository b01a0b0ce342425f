#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// The first hardware address that is not all zeros, among addresses as Qt writes them
// ("00:50:56:c0:00:08"), in the order given: its first six bytes as "00-50-56-C0-00-08".
// Empty when there is none.
QString firstMacAddress(const QStringList &hardwareAddresses);

// The MAC address of this PC: firstMacAddress() over its interfaces in the system's order.
QString pcMacAddress();
// The IPv4 addresses of this PC on the interfaces that are up, loopback left out. Resolving
// the host name instead would give the 127.0.1.1 that many Linux systems list for it, and could
// keep the caller waiting on a name server.
QStringList pcIpAddresses();
// This PC's host name.
QString pcHostName();

} // namespace zel

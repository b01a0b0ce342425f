#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

// What the program tells a person after a Refresh or a search by address: how many modules
// answered, whether any reply was lost to the system or to the list's limit, and, when nothing
// answered, where it asked and what usually keeps replies away.
namespace DiscoveryNote {

// One IPv4 address of this PC.
struct LocalAddress
{
    QString interfaceName;
    QString ip;
    int prefixLength = 0;
    bool loopback = false;
};

struct Facts
{
    bool serverActive = false;
    // The address the server is bound to ("0.0.0.0": every interface) and its port.
    QString bindAddress;
    QString rxPort;
    // Where the request went (ModuleDiscovery::targets) and whether a person listed them.
    QStringList asked;
    bool byAddress = false;
    QList<LocalAddress> localAddresses;
    int answered = 0;
    int added = 0;
    int known = 0;
    int overCap = 0;
    int cap = 0;
    // Datagrams the system dropped during the Refresh (-1: it does not tell).
    qint64 systemDrops = -1;
    int receiveBuffer = -1;
};

// The IPv4 addresses of this PC's interfaces that are up.
QList<LocalAddress> localAddresses();

// One line for the list's status: "37 modules answered (2 new), 40 listed", with the losses.
QString summary(const Facts &facts);
// When nothing answered: the lines that say where the request went and why replies may not
// have come back. Empty when a module answered.
QStringList silence(const Facts &facts);

} // namespace DiscoveryNote

} // namespace zel

#pragma once

#include "clioptions.h"
#include "clistatus.h"
#include "common/scheduler.h"
#include "network/udpprotocol.h"

#include <QList>

namespace zel {
class NetworkCore;
} // namespace zel

namespace zel::cli {

// Modules found as the window finds them: the UDP server on the chosen local address, the UDP
// password sent to the command port (broadcast on every interface, or to one address), and
// every answer collected until 400 ms pass without one (ModuleDiscovery).
class UdpFinder
{
public:
    explicit UdpFinder(NetworkCore &network);

    // Starts the UDP server as the link options say; Unreachable when it cannot bind.
    Outcome startServer(const LinkOptions &options);
    // One round; `target` empty broadcasts. Only answers that name a module are kept.
    QList<UdpProtocol::DiscoveryReply> ask(const QString &target, const QString &password);
    // Rounds until `wait` has passed (one round for 0), each module (by MAC) listed once.
    QList<UdpProtocol::DiscoveryReply> discover(const QString &password, Millis wait);
    // Rounds until the module with `mac` answers or `patience` has passed.
    std::optional<UdpProtocol::DiscoveryReply> findByMac(
        const QString &mac, const QString &password, Millis patience);

private:
    NetworkCore &m_network;
    LinkOptions m_options;
};

// The UDP password to use: --password, else $ZELWIFI_PASSWORD, else the factory password of
// the user's settings.
QString udpPassword(const LinkOptions &options, const QString &factoryPassword);

} // namespace zel::cli

#pragma once

#include "modulelink.h"
#include "udpfinder.h"

namespace zel {
class UdpLink;
} // namespace zel

namespace zel::cli {

// The module at an address over UDP: asked who it is with the UDP password (its answer gives
// MAC and module ID, and proves the password), the window's link handshake, the UDP
// ConfigSequencer for reads and writes, and raw commands as datagrams to its command port.
class UdpModuleLink final : public ModuleLink
{
    Q_OBJECT

public:
    UdpModuleLink(CliCore &cli, const LinkOptions &options, Millis answerTimeout);
    ~UdpModuleLink() override;

    Outcome open() override;
    void close() override;
    ConfigSequencer &sequencer() const override;
    Outcome restart() override;
    Outcome reachAgain(const LinkOptions &next, const ModuleIdentity &was) override;
    std::optional<QStringList> exchange(const QString &command) override;
    ModuleIdentity identity() const override;
    QJsonObject describe() const override;

private:
    UdpLink &link() const;
    Outcome handshake();

    UdpFinder m_finder;
    QString m_password;
    UdpProtocol::DiscoveryReply m_identity;
};

} // namespace zel::cli

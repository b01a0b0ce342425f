/*
 * Holds what the serial and UDP links share and picks between them: create() returns a
 * UdpModuleLink for Kind::Udp and a SerialLink otherwise, owned by the caller and not yet opened.
 */
#include "modulelink.h"

#include "seriallink.h"
#include "udpmodulelink.h"

namespace zel::cli {

ModuleLink::ModuleLink(CliCore &cli, LinkOptions options, Millis answerTimeout)
    : m_cli(cli)
    , m_options(std::move(options))
    , m_answerTimeout(answerTimeout)
{ }

ModuleLink::~ModuleLink() = default;

std::unique_ptr<ModuleLink> ModuleLink::create(
    CliCore &cli, const LinkOptions &options, Millis answerTimeout)
{
    if (options.kind == LinkOptions::Kind::Udp)
        return std::make_unique<UdpModuleLink>(cli, options, answerTimeout);
    return std::make_unique<SerialLink>(cli, options, answerTimeout);
}

} // namespace zel::cli

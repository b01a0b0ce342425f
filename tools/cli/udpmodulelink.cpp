#include "udpmodulelink.h"

#include "clicore.h"
#include "common/settingsaccess.h"
#include "components/tvxtcpsrv.h"
#include "config/atnames.h"
#include "core/appcore.h"
#include "eventwait.h"
#include "network/networkcore.h"
#include "network/udplink.h"

#include <QJsonObject>

namespace zel::cli {

namespace {

// The three parts of the handshake go out 100 ms apart; the module answers the password.
constexpr Millis HandshakePatience { 3000 };
// A restarting module answers the discovery again after a few seconds.
constexpr Millis RestartPatience { 20000 };

} // namespace

UdpModuleLink::UdpModuleLink(CliCore &cli, const LinkOptions &options, Millis answerTimeout)
    : ModuleLink(cli, options, answerTimeout)
    , m_finder(cli.core().network())
    , m_password(udpPassword(options, cli.settings().read(AppSettings::UdpDefaultPassword)))
{
    connect(&link(), &UdpLink::commandSent, this, &ModuleLink::lineSent);
    connect(&m_cli.core().network().server(), &TvxTCPSrv::OnGetPacketUDP, this,
        [this](const QString &packet, const QString &peerIP, quint16, quintptr, QString &) {
            if (peerIP == link().ActiveModuleIP())
                emit lineReceived(UdpProtocol::cleanDatagram(packet));
        });
}

UdpModuleLink::~UdpModuleLink() = default;

UdpLink &UdpModuleLink::link() const
{
    return m_cli.core().network().link();
}

ConfigSequencer &UdpModuleLink::sequencer() const
{
    return m_cli.core().network().reader();
}

Outcome UdpModuleLink::open()
{
    if (const Outcome started = m_finder.startServer(m_options); !started.ok())
        return started;
    const QList<UdpProtocol::DiscoveryReply> rows = m_finder.ask(m_options.address, m_password);
    if (rows.isEmpty()) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("no module answered at %1 (is the address right, and the UDP "
                           "password?)")
                .arg(m_options.address));
    }
    m_identity = rows.first();
    return handshake();
}

Outcome UdpModuleLink::handshake()
{
    NetworkCore &network = m_cli.core().network();
    // The password of the handshake is answered like a discovery: that answer, however late,
    // must be in before the first command, or it would be taken for that command's answer.
    int answers = 0;
    const QMetaObject::Connection watch
        = connect(this, &ModuleLink::lineReceived, this, [&answers] { ++answers; });
    network.openLink(m_identity.ip, m_password);
    runUntil([&] { return link().countdownRunning() && answers > 0; }, HandshakePatience);
    disconnect(watch);
    if (!link().countdownRunning()) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("the UDP link to %1 did not open").arg(m_identity.ip));
    }
    return Outcome::done();
}

void UdpModuleLink::close()
{
    // The module leaves UDP command mode by itself, as it does when the window lets it go.
    m_cli.core().network().stopServer();
}

Outcome UdpModuleLink::restart()
{
    const std::optional<QStringList> answer = exchange(AtNames::Restart);
    if (!answer)
        return Outcome::failed(ExitStatus::Unreachable, QStringLiteral("no answer to AT+Z"));
    return Outcome::done();
}

Outcome UdpModuleLink::reachAgain(const LinkOptions &next, const ModuleIdentity &was)
{
    m_options = next;
    m_password = udpPassword(next, m_password);
    const std::optional<UdpProtocol::DiscoveryReply> found
        = m_finder.findByMac(was.mac, m_password, RestartPatience);
    if (!found) {
        return Outcome::failed(ExitStatus::Unreachable,
            QStringLiteral("the module %1 did not answer again after its restart").arg(was.mac));
    }
    m_identity = *found;
    m_options.address = found->ip;
    return handshake();
}

std::optional<QStringList> UdpModuleLink::exchange(const QString &command)
{
    // One datagram answers a command; a scan sends one per network and an empty one last.
    const bool listing = command.trimmed().compare(AtNames::Scan, Qt::CaseInsensitive) == 0;
    QStringList lines;
    bool ended = false;
    const QMetaObject::Connection watch
        = connect(this, &ModuleLink::lineReceived, this, [&](const QString &text) {
              if (ended)
                  return;
              if (!listing || text.isEmpty())
                  ended = true;
              if (!text.isEmpty())
                  lines << text;
          });
    link().sendAt(command);
    link().refreshLink();
    runUntil([&] { return ended; }, m_answerTimeout);
    disconnect(watch);
    if (lines.isEmpty())
        return std::nullopt;
    return lines;
}

ModuleIdentity UdpModuleLink::identity() const
{
    return { m_identity.mac, m_identity.mid, m_identity.ip };
}

QJsonObject UdpModuleLink::describe() const
{
    return { { QStringLiteral("kind"), QStringLiteral("udp") },
        { QStringLiteral("address"), m_options.address },
        { QStringLiteral("localIp"),
            m_options.localIp.isEmpty() ? QStringLiteral("0.0.0.0") : m_options.localIp } };
}

} // namespace zel::cli

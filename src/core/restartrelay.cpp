/*
 * Tells each link about a restart command sent over the other, so that both learn that the module
 * is going down. Each direction first compares MAC addresses, but they treat an unknown address
 * differently.
 */
#include "restartrelay.h"

#include "components/abstractcomport.h"
#include "config/lastread.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "link/serialrestarts.h"
#include "network/networkcore.h"

namespace zel {

RestartRelay::RestartRelay(ModuleCore &module, NetworkCore &network, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_network(network)
{
    connect(&network, &NetworkCore::restartSent, this, &RestartRelay::restartedOverUdp);
    connect(
        &module.restarts(), &SerialRestarts::restartSent, this, &RestartRelay::restartedOverSerial);
}

RestartRelay::~RestartRelay() = default;

namespace {

// Both sides give their MAC addresses in one spelling (canonicalMac()).
bool sameModule(const QString &a, const QString &b)
{
    // Two unknown addresses are both empty and must not pass for one module.
    return !a.isEmpty() && a == b;
}

} // namespace

void RestartRelay::restartedOverUdp(
    const QString &mac, const QString &command, const QString &address)
{
    const QString serialMac = m_module.restarts().moduleMac();
    // Only two known and different addresses stop the message; if either is unknown it is passed
    // on.
    if (!serialMac.isEmpty() && !mac.isEmpty() && !sameModule(serialMac, mac))
        return;
    m_module.restarts().restartedOverUdp(command, address);
}

void RestartRelay::restartedOverSerial(const QString &mac, const QString &command)
{
    // Stricter than the other way: an unknown address on either side leaves the UDP link alone,
    // since ending it needs a sure match.
    if (!sameModule(mac, canonicalMac(m_network.activeModuleMac())))
        return;
    m_network.endLinkAfterRestart(command, m_module.link().port().ComPort());
}

} // namespace zel

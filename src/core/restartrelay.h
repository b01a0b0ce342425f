#pragma once

#include <QObject>

namespace zel {

class ModuleCore;
class NetworkCore;

// Where the two links meet about a restart. A module restarted over one link has left its
// command mode on the other as well, so what that link shows is stale:
//  - a restart over UDP (the GPIO page's "Switch ON" / "Switch OFF", the write's restart, AT+Z
//    or AT+RELD typed, "AT+RST?" to a listed module) ends AT mode on the serial link, unless
//    both MAC addresses are known and differ: the module on the port is another one;
//  - a restart over the serial link ends the UDP link to the module only when both MAC
//    addresses are known and equal, since the link may well reach another module.
class RestartRelay : public QObject
{
    Q_OBJECT

public:
    RestartRelay(ModuleCore &module, NetworkCore &network, QObject *parent = nullptr);
    ~RestartRelay() override;

private:
    void restartedOverUdp(const QString &mac, const QString &command, const QString &address);
    void restartedOverSerial(const QString &mac, const QString &command);

    ModuleCore &m_module;
    NetworkCore &m_network;
};

} // namespace zel

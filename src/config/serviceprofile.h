#pragma once

#include <QString>

namespace zel {

class ModuleConfig;

// The two profiles of the service mode, put into the configuration record (and so into the
// tabs); nothing is sent here.
namespace ServiceProfile {

// The fields a module leaves the service bench with: an access point "VORAN-WIFI232-T" at
// 10.10.100.254 with DHCP, a station that takes its address by DHCP, UDP client to the AP's
// address, the UART at 115200 8N1, and `ntpServer` as the time server. The work mode is emptied
// first and set to "AP" once the STA fields are in; the authentication lists are rebuilt as
// their change handlers rebuild them.
void loadDefault(ModuleConfig &config, const QString &ntpServer);

// The station profile of the maker's production network: `ssid` and `key` with WPA2PSK/AES,
// work mode "STA", the address by DHCP.
void setStation(ModuleConfig &config, const QString &ssid, const QString &key);

} // namespace ServiceProfile
} // namespace zel

#pragma once

#include <QLatin1String>

namespace zel {

// The commands that code refers to by name (to send them, or to give their replies a row of
// their own). The plain configuration queries are named once, in the read list and the
// command catalogue.
namespace AtNames {
inline constexpr QLatin1String Escape("+++");
inline constexpr QLatin1String EscapeConfirm("a");
inline constexpr QLatin1String Probe("AT+");
inline constexpr QLatin1String LeaveAtMode("AT+ENTM");
inline constexpr QLatin1String Restart("AT+Z");
inline constexpr QLatin1String FactoryDefaults("AT+RELD");
inline constexpr QLatin1String Language("AT+PLANG");
inline constexpr QLatin1String Scan("AT+WSCAN");
inline constexpr QLatin1String Clients("AT+WALK");
inline constexpr QLatin1String Signal("AT+WSLQ");
inline constexpr QLatin1String NtpTime("AT+NTPTM");
inline constexpr QLatin1String NtpServer("AT+NTPSER");
inline constexpr QLatin1String Gmt("AT+GMT");
inline constexpr QLatin1String Ping("AT+PING");
inline constexpr QLatin1String StaMac("AT+WSMAC");

// The service mode's commands.
inline constexpr QLatin1String UpgradeUrl("AT+UPURL");
inline constexpr QLatin1String UpgradeStart("AT+UPST");
inline constexpr QLatin1String Firmware("AT+CUSTOMER");
inline constexpr QLatin1String EchoOn("AT+ECHO=ON");
inline constexpr QLatin1String StoreFactoryDefaults("AT+CFGTF");
} // namespace AtNames

// End markers: what the serial component delivers as an extra line once a reply ends with it.
namespace EndMarkers {
// The end of a scan or client list, and the answer to AT+ENTM.
inline constexpr QLatin1String ListEnd("+OK+");
// A one-line answer to a query.
inline constexpr QLatin1String Answer("+OK=");
// The answer to a set line of a write.
inline constexpr QLatin1String SetAnswer("+ok=");
// The end of the answers to the service mode's commands.
inline constexpr QLatin1String ServiceAnswer("OK\r\n");
} // namespace EndMarkers

} // namespace zel

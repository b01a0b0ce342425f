#pragma once

#include <QString>

namespace zel {

// Every value the program keeps in its per-user store, with its default, in one place.
// Read once at start-up, written at once on change; a missing or malformed value silently
// takes its default and a failed write is lost silently.
namespace AppSettings {

#ifdef Q_OS_WIN
inline constexpr const char *DefaultFolder = "c:\\";
#else
// A drive letter means nothing here; an empty folder falls back to the user's home.
inline constexpr const char *DefaultFolder = "";
#endif

// The key of the program's own values ("Software\ZEL-WiFi").
QString keyPath();

struct TextSetting
{
    const char *name;
    const char *defaultValue;
    QString read() const;
    void write(const QString &value) const;
};

struct BoolSetting
{
    const char *name;
    bool defaultValue;
    bool read() const;
    void write(bool value) const;
};

struct IntSetting
{
    const char *name;
    int defaultValue;
    int read() const;
    void write(int value) const;
};

#ifdef Q_OS_WIN
inline constexpr TextSetting ComPort { "comport", "COM1" };
#else
// No COM1 here: a first start offers the first port found (see firstStartPort()).
inline constexpr TextSetting ComPort { "comport", "" };
#endif
inline constexpr TextSetting Baud { "baud", "115200" };
inline constexpr BoolSetting ComAutostart { "ComAutostart", false };
// A serial adapter that vanished and came back is opened again (and AT mode entered) without
// asking first.
inline constexpr BoolSetting ComAutoReconnect { "ComAutoReconnect", false };
// The terminals: the commands typed (a JSON list each), whether lines show their time, and
// whether every line also goes to a log file of the day.
inline constexpr TextSetting SerialTerminalHistory { "TerminalHistory", "" };
inline constexpr TextSetting UdpTerminalHistory { "UdpTerminalHistory", "" };
inline constexpr BoolSetting TerminalTimestamps { "TerminalTimestamps", false };
inline constexpr BoolSetting TerminalLogToFile { "TerminalLogToFile", false };
inline constexpr BoolSetting UdpAutostart { "UdpAutostart", false };
inline constexpr TextSetting UdpTxPort { "udp_txport", "6789" };
inline constexpr TextSetting UdpRxPort { "udp_rxport", "9876" };
// Its default is the PC's first IPv4 address: see udpLocalIp().
inline constexpr TextSetting UdpIpIdx { "udp_ip_idx", "" };
inline constexpr BoolSetting MaintainUdp { "maintainudp", false };
inline constexpr BoolSetting AutoRestartAferUdpUpload { "AutoRestartAferUdpUpload", false };
inline constexpr BoolSetting AutoFill { "AutoFill", true };
// How a configuration read or write moves from one command to the next (SequencePacing):
// "classic" keeps the fixed rhythm of the timers for modules or adapters that need it; anything
// else sends each command as soon as the previous one is answered.
inline constexpr TextSetting SequencePacing { "SequencePacing", "answers" };
// A write first lists what it changes in the module and asks; off for bench work, where it then
// asks only about fields not read from the module and about a write that cuts the link.
inline constexpr BoolSetting ShowChangesBeforeWrite { "ShowChangesBeforeWrite", true };
// The module's four-digit code that a MAC address change (AT+WSMAC) must quote. Modules differ,
// so it is a setting rather than a constant; the default is the code of a module as it leaves
// the factory, and the simulated module's factory code matches it.
inline constexpr TextSetting MacChangeCode { "MacChangeCode", "1234" };
inline constexpr TextSetting GmtShift { "GmtShift", "2" };
// The language of the window (uilanguage.h): "auto" follows the system's locale (Polish for a
// Polish locale, English otherwise); "en" and "pl" force one. Taken at the next start.
inline constexpr TextSetting Language { "Language", "auto" };
inline constexpr TextSetting LoadProfileDir { "LoadProfileDir", DefaultFolder };
inline constexpr TextSetting SaveProfileDir { "SaveProfileDir", DefaultFolder };
// The profile files saved or loaded last from the window, newest first (a JSON list).
inline constexpr TextSetting RecentProfiles { "RecentProfiles", "" };
inline constexpr IntSetting HtmlSplitY { "htmlsplity", 150 };
inline constexpr TextSetting ZapiszC { "zapisz_c", DefaultFolder };
inline constexpr TextSetting WczytajHtml { "wczytaj_html", DefaultFolder };

// Addresses and hosts the program refers to; settings so that a rebranded build or a user
// behind a proxy can change them without a rebuild.
// The module pings this host for "AT+PING": a public DNS resolver, which answers pings.
inline constexpr TextSetting PingTarget { "PingTarget", "8.8.8.8" };
inline constexpr TextSetting UrlHome { "UrlHome", "https://www.zel-wifi.example/" };
inline constexpr TextSetting UrlShop { "UrlShop", "https://shop.zel-wifi.example/wifi-rs232-kit" };
inline constexpr TextSetting UrlGuide { "UrlGuide", "https://video.zel-wifi.example/guides" };
inline constexpr TextSetting UrlPhoneApp { "UrlPhoneApp",
    "https://apps.zel-wifi.example/zel-wifi-config" };

// The modules' factory UDP password, which "default pass" puts back and a first start shows: a
// setting so that a site whose modules all carry a password of its own can make that the one.
inline constexpr TextSetting UdpDefaultPassword { "UdpDefaultPassword", "KV-B27NOVELMIXTER" };

// Network time: whether the window asks time servers at all (a user may not want the PC to
// reach public servers), and which ones, separated by blanks or commas, "host" or "host:port";
// none stored means the built-in list.
inline constexpr BoolSetting NetworkTimeSync { "NetworkTimeSync", true };
inline constexpr TextSetting TimeServerList { "TimeServerList", "" };
// The advertising page shown in a small window beside the main window once it is up. Empty (the
// default) means no ads window at all, and Qt WebEngine is never loaded; only an http or https
// address is loaded.
inline constexpr TextSetting AdsPageAddress { "AdsPageAddress", "" };

// The service mode. The unlock checks the entry against this Argon2id verifier
// (crypto_pwhash_str); the password itself is kept nowhere. Empty: the service mode is not set
// up on this computer ("zelwifi-config --set-service-password" sets it).
inline constexpr TextSetting ServicePassword { "ServicePassword", "" };
// The STA profile of the maker's production network, written by the service window.
inline constexpr TextSetting ServiceStaSsid { "ServiceStaSsid", "VORAN" };
inline constexpr TextSetting ServiceStaPass { "ServiceStaPass", "3C9E3C9E3C" };
// The firmware server of a module upgrade: an HTTP server on the service bench's network.
inline constexpr TextSetting ServiceUpgradeUrl { "ServiceUpgradeUrl", "http://192.168.1.100/" };
// The NTP server the default service profile puts into the Common tab: the first address of
// Cloudflare's public time service, anycast and reachable by IP without a name lookup.
inline constexpr TextSetting ServiceNtpServer { "ServiceNtpServer", "162.159.200.1" };

// "udp_ip_idx" with its live default.
QString udpLocalIp();
// Folder offered by a file dialog: the stored one, or the user's home when none is stored or
// the stored one is gone.
QString folderOrHome(const TextSetting &setting);
QString folderOrHome(const QString &stored);
// The folder of a chosen file as the folder settings keep it: native, with a trailing separator.
QString folderOf(const QString &filePath);

} // namespace AppSettings
} // namespace zel

#include "modsimexpect.h"

#include "config/moduleconfig.h"

using namespace zel;

// What the tabs must show after reading a module in `state` (the fields of every query).
QStringList expectationsFor(const ModuleState &s)
{
    // Both ends of the DHCP range show the same prefix, taken from the module's own LAN address.
    const QString prefix = ModuleConfig::apPrefixFrom(s.lanAddress);
    // In AP mode, or at level 0, the label keeps its words without a number and the bar stands at
    // 0. STA with 72 gives "signal level 72 %" and a bar of 72.
    const bool linked = s.workMode != QLatin1String("AP") && s.signalLevel > 0;
    const QString level = linked ? QString::number(s.signalLevel) : QString();
    // The date, time and day are constants, not taken from the state, so the module being read
    // must report exactly this clock. Any WAN mode other than "static", in whatever case, counts
    // as dhcp, and any language other than "PL" as English.
    return { "cbxWorkMode=" + s.workMode, "edSSID=" + s.staSsid, "cbxAuth=" + s.staAuth,
        "cbxEncrypt=" + s.staEncryption, "edSTApass=" + s.staKey, "edWSMAC=" + s.staMac,
        "enabled:edWSMAC=0",
        "rbSTADHCP=" + QString(s.wanMode.toLower() == "static" ? "static" : "dhcp"),
        "edIPadr=" + s.wanAddress, "edIPmask=" + s.wanMask, "edGateway=" + s.wanGateway,
        "edDNSserver=" + s.staDns, "cbxSTAprotocol=" + s.netProtocol, "cbxSTAnetmode=" + s.netMode,
        "edSTANETport=" + s.netPort, "edSTANETipaddress=" + s.netAddress,
        "cbxWiFimode=" + s.apWifiMode, "edAPssid=" + s.apSsid, "cbxChannel=" + s.apChannel,
        "cbxAPauth=" + s.apAuth, "cbxAPencrypt=" + s.apEncryption, "edAPpass=" + s.apKey,
        "edAPipaddress=" + s.lanAddress, "edAPsubnetmask=" + s.lanMask, "edAPMAC=" + s.apMac,
        "edAPDHCPFromPref=" + prefix, "edAPDHCPToPref=" + prefix, "cbxAPDHCP=" + s.dhcpState,
        "edAPDHCPfrom=" + s.dhcpFrom, "edAPDHCPto=" + s.dhcpTo, "cbxUartBaud=" + s.uartBaud,
        "cbxUartDataBits=" + s.uartDataBits, "cbxUartStopBits=" + s.uartStopBits,
        "cbxUartParity=" + s.uartParity, "cbxUartFlowControl=" + s.uartFlowControl,
        "cbxUartAutoFrame=" + s.uartAutoFrame, "edUartTriggerTime=" + s.uartFrameTime,
        "edTriggerLength=" + s.uartFrameLength, "cbxUartTimeBetwBytes=" + s.uartTimeBetweenBytes,
        "cbxWebLang=" + QString(s.webLanguage == "PL" ? "Polski" : "English"),
        "edWebUser=" + s.webUser, "edWebPass=" + s.webPassword, "edModuleID=" + s.moduleId,
        "edWiFiPassword=" + s.udpPassword, "cbxNTPEN=" + s.ntpEnabled, "edNtpSer=" + s.ntpServer,
        "edNTPDate=2015-05-19", "edNTPTime=09:03:51", "edNTPDay=Tuesday",
        "lbSignal=signal level " + level + " %",
        "pbarSignal=" + QString::number(linked ? s.signalLevel : 0) };
}

ModuleState customState()
{
    // Starting from the defaults keeps a member that is not assigned below at a valid value.
    ModuleState s = ModuleState::factoryDefaults();
    s.workMode = "STA";
    // A comma is possible here because the station SSID is the whole reply to its query and is not
    // split.
    s.staSsid = "Home,Net";
    s.staAuth = "WPA2PSK";
    s.staEncryption = "AES";
    // The key is the last field of its reply and takes the rest of it, comma included.
    s.staKey = "secret,key1";
    s.wanMode = "static";
    s.wanAddress = "192.168.7.20";
    s.wanMask = "255.255.255.0";
    s.wanGateway = "192.168.7.1";
    s.staDns = "192.168.7.1";
    s.netProtocol = "UDP";
    s.netMode = "CLIENT";
    s.netPort = "9000";
    s.netAddress = "192.168.7.2";
    s.apWifiMode = "11BG";
    // No comma in this one: in the AT+WAP reply the SSID stands between other fields, and a comma
    // would push the channel out of place.
    s.apSsid = "ZEL-AP";
    s.apChannel = "CH6";
    s.apAuth = "WPA2PSK";
    s.apEncryption = "AES";
    s.apKey = "apkey,1234";
    s.lanAddress = "10.1.2.3";
    s.lanMask = "255.255.0.0";
    s.dhcpState = "OFF";
    // Only the last number of the address; the prefix is expected in fields of its own.
    s.dhcpFrom = "100";
    s.dhcpTo = "120";
    s.uartBaud = "57600";
    s.uartDataBits = "7";
    s.uartStopBits = "2";
    s.uartParity = "EVEN";
    s.uartFlowControl = "FC";
    s.uartAutoFrame = "Enable";
    s.uartFrameTime = "250";
    s.uartFrameLength = "512";
    s.uartTimeBetweenBytes = "FAST";
    s.webLanguage = "PL";
    s.webUser = "user";
    s.webPassword = "pw,2";
    s.moduleId = "Kitchen";
    s.udpPassword = "udp,pass";
    s.txPower = "5";
    s.ntpEnabled = "ON";
    s.ntpServer = "192.0.2.7";
    // Together with the STA mode this makes expectationsFor() treat the module as linked.
    s.signalLevel = 72;
    s.clients = { "02:5A:45:20:00:09" };
    // Last in the list, so that the end-to-end read double-clicks it: an SSID with a comma.
    s.networks.append({ "3", "Cafe, Bar", "02:5A:45:10:00:04", "WPA2PSK/AES", 55 });
    return s;
}

SimOptions fixedClockOptions()
{
    SimOptions options;
    options.clock = [] {
        return QDateTime(QDate(2015, 5, 19), QTime(9, 3, 51), Qt::UTC);
    };
    return options;
}

/*
 * Describes one sample module in three matching forms: the field values of the tabs, the command
 * lines a write of them gives, and the answers a read of the same module gets. A value changed in
 * one form has to be changed in the others too, or the tests comparing them fail. The forms may
 * spell a value differently: a transmit power of 10 in the fields is 12 in the commands and
 * answers.
 */
#include "writeexpect.h"

namespace WriteExpect {

// Defined above the lists that append it, because objects in one source file are initialized from
// top to bottom. NetLine has the same place before the command lists.
static const QStringList NetPresets { "cbxSTAprotocol=TCP", "cbxSTAnetmode=SERVER",
    "edSTANETport=8899", "edSTANETipaddress=10.10.100.100" };
// The work mode is one field shown on both tabs.
const QStringList StaPresets = QStringList { "cbxWorkMode=APSTA", "edSSID=Office", "cbxAuth=OPEN",
    "cbxEncrypt=NONE", "edSTApass=", "rbSTADHCP=dhcp", "edDNSserver=10.0.0.1" }
    + NetPresets;
const QStringList ApPresets
    = QStringList { "cbxWorkMode=APSTA", "edAPssid=ZEL-AP", "cbxWiFimode=11BGN", "cbxChannel=CH6",
          "cbxAPauth=OPEN", "cbxAPencrypt=NONE", "edAPpass=", "cbxAPDHCP=ON", "edAPDHCPfrom=150",
          "edAPDHCPto=200", "edAPipaddress=10.10.100.254", "edAPsubnetmask=255.255.255.0" }
    + NetPresets;
// The comma in the web password is deliberate test data: it goes out unescaped, as
// AT+WEBU=admin,pa,ss.
const QStringList CommonPresets { "cbxUartBaud=115200", "cbxUartDataBits=8", "cbxUartStopBits=1",
    "cbxUartParity=NONE", "cbxUartFlowControl=NFC", "cbxUartAutoFrame=Disable",
    "edUartTriggerTime=100", "edTriggerLength=1000", "cbxUartTimeBetwBytes=NORMAL",
    "cbxWebLang=English", "edWebUser=admin", "edWebPass=pa,ss", "edModuleID=ZEL-1",
    "edWiFiPassword=KV-PASS", "cbxTXPWR=10", "cbxNTPEN=OFF", "edNtpSer=192.0.2.1" };

const QString NetLine = QStringLiteral("AT+NETP=TCP,SERVER,8899,10.10.100.100");
// An empty key keeps its comma at the end of AT+WSKEY, and with dhcp the three addresses go out as
// zeros.
const QStringList StaLines { "AT+WMODE=APSTA", "AT+WSSSID=Office", "AT+WSKEY=OPEN,NONE,",
    "AT+WANN=dhcp,0.0.0.0,0.0.0.0,0.0.0.0", "AT+WSDNS=10.0.0.1", NetLine };
const QStringList ApLines { "AT+WMODE=APSTA", "AT+WAP=11BGN,ZEL-AP,CH6", "AT+WAKEY=OPEN,NONE,",
    "AT+WADHCP=ON,150,200", "AT+LANN=10.10.100.254,255.255.255.0", NetLine };
const QStringList CommonLines { "AT+UART=115200,8,1,NONE,NFC", "AT+UARTF=Disable", "AT+UARTFT=100",
    "AT+UARTFL=1000", "AT+UARTTE=NORMAL", "AT+PLANG=EN", "AT+WEBU=admin,pa,ss", "AT+WRMID=ZEL-1",
    "AT+ASWD=KV-PASS", "AT+TXPWR=12", "AT+NTPEN=OFF", "AT+NTPSER=192.0.2.1" };

// Works on a copy, so the caller keeps the original state for comparison. The SSID and the key
// contain commas, the character that also separates values in a command.
zel::ModuleState roundTripEdits(zel::ModuleState s)
{
    s.staSsid = "Lab Net,2";
    s.staAuth = "WPA2PSK";
    s.staEncryption = "AES";
    s.staKey = "s3cret,key";
    s.wanMode = "static";
    s.wanAddress = "192.168.5.20";
    s.wanMask = "255.255.255.0";
    s.wanGateway = "192.168.5.1";
    s.staDns = "192.168.5.1";
    s.apSsid = "ZEL-LAB";
    s.apChannel = "CH11";
    s.uartBaud = "57600";
    s.txPower = "8"; // 12 dBm
    return s;
}

// Keys are bare queries and values lack the +ok= prefix. Unlike the written line, AT+WANN answers
// with the address in use, and the ID written by AT+WRMID is read by AT+MID.
QHash<QString, QString> presetAnswers(const QString &mac)
{
    return { { "AT+WMODE", "APSTA" }, { "AT+WSSSID", "Office" }, { "AT+WSKEY", "OPEN,NONE," },
        { "AT+WANN", "DHCP,10.0.0.9,255.255.255.0,10.0.0.1" }, { "AT+WSDNS", "10.0.0.1" },
        { "AT+NETP", "TCP,SERVER,8899,10.10.100.100" }, { "AT+WSMAC", mac },
        { "AT+WAP", "11BGN,ZEL-AP,CH6" }, { "AT+LANN", "10.10.100.254,255.255.255.0" },
        { "AT+WADHCP", "ON,150,200" }, { "AT+WAKEY", "OPEN,NONE," }, { "AT+WAMAC", mac },
        { "AT+UART", "115200,8,1,NONE,NFC" }, { "AT+UARTF", "Disable" }, { "AT+UARTFT", "100" },
        { "AT+UARTFL", "1000" }, { "AT+UARTTE", "NORMAL" }, { "AT+PLANG", "EN" },
        { "AT+WEBU", "admin,pa,ss" }, { "AT+MID", "ZEL-1" }, { "AT+ASWD", "KV-PASS" },
        { "AT+TXPWR", "12" }, { "AT+NTPEN", "OFF" }, { "AT+NTPSER", "192.0.2.1" },
        { "AT+NTPTM", "2027-01-01 10:00:00 Friday" }, { "AT+WSCAN", "" }, { "AT+WALK", "" },
        { "AT+WSLQ", "Disconnected" } };
}

} // namespace WriteExpect

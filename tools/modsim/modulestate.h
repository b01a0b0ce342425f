#pragma once

#include "gpiooutput.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

// A network in reach of the simulated module, as AT+WSCAN reports it.
struct ScannedNetwork
{
    QString channel;
    QString ssid;
    QString bssid;
    QString security; // authentication and encryption joined by "/"
    int signal = 0; // percent

    bool operator==(const ScannedNetwork &) const = default;
};

// Everything the simulated module stores or sees: its configuration (the values the set commands
// change), its read-only identity, and its surroundings (networks in reach, stations on its
// access point, link quality) and its output pins. Text fields hold the texts the module answers
// with; choice values are kept in their canonical spelling.
//
// The JSON form is one object whose keys are the member names below. Keys left out take the
// factory value; an unknown key or a value of the wrong type makes the whole file invalid, so a
// typo in a test fixture is reported instead of silently ignored.
struct ModuleState
{
    // STA
    QString workMode;
    QString staSsid;
    QString staAuth;
    QString staEncryption;
    QString staKey;
    QString wanMode; // "static" or "DHCP"
    QString wanAddress;
    QString wanMask;
    QString wanGateway;
    QString staDns;
    QString staMac;
    QString netProtocol;
    QString netMode;
    QString netPort;
    QString netAddress;
    // AP
    QString apWifiMode;
    QString apSsid;
    QString apChannel;
    QString apAuth;
    QString apEncryption;
    QString apKey;
    QString apMac;
    QString lanAddress;
    QString lanMask;
    QString dhcpState;
    QString dhcpFrom;
    QString dhcpTo;
    // COMMON
    QString uartBaud;
    QString uartDataBits;
    QString uartStopBits;
    QString uartParity;
    QString uartFlowControl;
    QString uartAutoFrame;
    QString uartFrameTime;
    QString uartFrameLength;
    QString uartTimeBetweenBytes;
    QString webLanguage;
    QString webUser;
    QString webPassword;
    QString moduleId;
    QString udpPassword;
    QString txPower; // step 0..24, half decibels below 16 dBm
    QString ntpEnabled;
    QString ntpServer;
    QString transferMode; // AT+TMODE
    QString gpioLowPower; // AT+LPTIO
    QString upgradeUrl;
    // Identity and security
    QString firmware;
    // Four digits a MAC change must quote ("1234" from the factory); empty accepts any four.
    QString macChangeCode;
    // Surroundings
    QList<ScannedNetwork> networks;
    QStringList clients;
    int signalLevel = 0;
    bool pingReachable = true;
    // The outputs the network data port drives (GPIO 11, 12, 18).
    QList<GpioOutput> outputs;

    bool operator==(const ModuleState &) const = default;

    static ModuleState factoryDefaults();

    QJsonObject toJson() const;
    // Fields missing from `json` keep their factory values.
    static std::optional<ModuleState> fromJson(const QJsonObject &json, QString *error = nullptr);

    static std::optional<ModuleState> loadFile(const QString &path, QString *error = nullptr);
    bool saveFile(const QString &path, QString *error = nullptr) const;
};

} // namespace zel

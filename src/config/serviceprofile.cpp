/*
 * Fills the configuration record with fixed service values, field by field. A full default load
 * runs the station, access point and common groups in turn, while the station profile overwrites
 * just the fields needed to join a given network. Both set an authentication choice first, then
 * call its change handler, and only then choose the encryption, because the handler rebuilds
 * dependent lists. The record is the sole state touched, so values not named here stay as they
 * were.
 */
#include "serviceprofile.h"

#include "moduleconfig.h"

#include <initializer_list>
#include <utility>

namespace zel::ServiceProfile {

namespace {

using Values = std::initializer_list<std::pair<Field, const char *>>;

// Applies the pairs in the order given, which matters where one field depends on another. The
// texts are read as UTF-8.
void setAll(ModuleConfig &config, Values values)
{
    for (const auto &[field, text] : values)
        config.setText(field, QString::fromUtf8(text));
}

void loadStation(ModuleConfig &config)
{
    // Index -1 leaves no work mode chosen while the station fields are filled; the real mode is
    // set as the last step of this function.
    config.setChoiceIndex(Field::cbxWorkMode, -1);
    config.setText(Field::edSSID, QStringLiteral("VORAN-WIFI232"));
    config.setText(Field::cbxAuth, QStringLiteral("OPEN"));
    // Must run between the authentication and the encryption: a rebuild after the encryption was
    // set could discard that choice.
    config.cbxAuthChange();
    // The station key is a single space, not an empty text, unlike the access point key.
    setAll(config, { { Field::cbxEncrypt, "NONE" }, { Field::edSTApass, " " } });
    config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
    config.setChecked(Field::cbxAutoFill, false);
    setAll(config,
        { { Field::edIPadr, "0.0.0.0" }, { Field::edIPmask, "0.0.0.0" },
            { Field::edGateway, "0.0.0.0" }, { Field::edDNSserver, "10.10.100.254" },
            { Field::cbxSTAprotocol, "UDP" }, { Field::cbxSTAnetmode, "CLIENT" },
            { Field::edSTANETport, "8899" }, { Field::edSTANETipaddress, "10.10.100.254" } });
    config.setText(Field::cbxWorkMode, QStringLiteral("AP"));
}

void loadAccessPoint(ModuleConfig &config)
{
    setAll(config,
        { { Field::cbxWiFimode, "11BGN" }, { Field::cbxChannel, "CH1" },
            { Field::edAPssid, "VORAN-WIFI232-T" }, { Field::cbxAPauth, "OPEN" } });
    // Same order as for the station: the handler runs before the encryption is chosen below.
    config.cbxAPauthChange();
    setAll(config,
        { { Field::cbxAPencrypt, "NONE" }, { Field::edAPpass, "" },
            { Field::edAPipaddress, "10.10.100.254" }, { Field::edAPsubnetmask, "255.255.255.0" },
            { Field::cbxAPDHCP, "ON" }, { Field::edAPDHCPfrom, "150" },
            { Field::edAPDHCPto, "200" } });
}

void loadCommon(ModuleConfig &config, const QString &ntpServer)
{
    setAll(config,
        { { Field::cbxUartBaud, "115200" }, { Field::cbxUartDataBits, "8" },
            { Field::cbxUartStopBits, "1" }, { Field::cbxUartParity, "NONE" },
            { Field::cbxUartFlowControl, "NFC" }, { Field::cbxUartAutoFrame, "Disable" },
            { Field::cbxUartTimeBetwBytes, "NORMAL" }, { Field::edUartTriggerTime, "100" },
            { Field::edTriggerLength, "1000" }, { Field::cbxTXPWR, "16" } });
    // The one value of this profile that the caller supplies; the rest are constants.
    config.setText(Field::edNtpSer, ntpServer);
    setAll(config,
        { { Field::cbxWebLang, "Polski" }, { Field::edWebUser, "admin" },
            { Field::edWebPass, "kelpo" }, { Field::edModuleID, "VORAN-WIFI232-T" },
            { Field::edWiFiPassword, "KV-B27NOVELMIXTER" } });
}

} // namespace

void loadDefault(ModuleConfig &config, const QString &ntpServer)
{
    loadStation(config);
    loadAccessPoint(config);
    loadCommon(config, ntpServer);
}

void setStation(ModuleConfig &config, const QString &ssid, const QString &key)
{
    config.setText(Field::edSSID, ssid);
    config.setText(Field::edSTApass, key);
    config.setText(Field::cbxAuth, QStringLiteral("WPA2PSK"));
    // The lists have to match WPA2PSK before AES is selected.
    config.cbxAuthChange();
    config.setText(Field::cbxEncrypt, QStringLiteral("AES"));
    config.setText(Field::cbxWorkMode, QStringLiteral("STA"));
    config.setRadio(Field::rbSTADHCP, ModuleConfig::Radio::First);
}

} // namespace zel::ServiceProfile

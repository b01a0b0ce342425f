#include "linkimpact.h"

#include "common/fetch.h"
#include "fieldrules.h"
#include "moduleconfig.h"

namespace zel {

namespace {

using F = Field;

constexpr Field SerialFields[] = { F::cbxUartBaud, F::cbxUartDataBits, F::cbxUartStopBits,
    F::cbxUartParity, F::cbxUartFlowControl };
// What a link over UDP relies on, whichever side of the module it reaches: the work mode, the
// UDP password and the data port.
constexpr Field UdpFields[] = { F::cbxWorkMode, F::edWiFiPassword, F::edSTANETport };
// Reached on the station side: the network the module joins and its address there.
constexpr Field StationFields[] = { F::edSSID, F::cbxAuth, F::cbxEncrypt, F::edSTApass,
    F::rbSTADHCP, F::edIPadr, F::edIPmask, F::edGateway };
// Reached on its access point: the network it offers and its address there.
constexpr Field AccessPointFields[] = { F::cbxWiFimode, F::cbxChannel, F::edAPssid, F::cbxAPauth,
    F::cbxAPencrypt, F::edAPpass, F::edAPipaddress, F::edAPsubnetmask };
constexpr Field NotKnownFields[] = { F::rbSTADHCP, F::edIPadr, F::edIPmask, F::edAPipaddress };

template<size_t N> bool among(const Field (&fields)[N], Field field)
{
    return std::find(std::begin(fields), std::end(fields), field) != std::end(fields);
}

// The module's access point address before the write: the change's "from", else the record's.
bool reachedOnAccessPoint(
    const QString &reachedAt, const QList<FieldChange> &changes, const ModuleConfig &record)
{
    if (reachedAt.isEmpty())
        return false;
    QString apAddress = record.text(F::edAPipaddress);
    for (const FieldChange &change : changes) {
        if (change.field == F::edAPipaddress && !change.fromUnknown)
            apAddress = change.from;
    }
    return trimSpaces(apAddress) == trimSpaces(reachedAt);
}

bool cutsUdp(Field field, bool onAccessPoint, bool sideKnown)
{
    if (among(UdpFields, field))
        return true;
    if (onAccessPoint)
        return among(AccessPointFields, field);
    if (sideKnown)
        return among(StationFields, field);
    // Not knowing the side: the addresses of both.
    return among(NotKnownFields, field);
}

QString plural(const QString &count, const char *one, const char *many)
{
    return count + u' ' + QLatin1String(count == u"1" ? one : many);
}

QString fieldNames(const QList<Field> &fields)
{
    QStringList names;
    for (Field field : fields)
        names << FieldRules::name(field);
    return names.join(QStringLiteral(", "));
}

} // namespace

SerialLine SerialLine::of(const ModuleConfig &record)
{
    return { record.text(F::cbxUartBaud), record.text(F::cbxUartDataBits),
        record.text(F::cbxUartStopBits), record.text(F::cbxUartParity),
        record.text(F::cbxUartFlowControl) };
}

QString SerialLine::text() const
{
    const QString parityText = parity.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("no parity")
        : parity.toLower() + QStringLiteral(" parity");
    const QString flow = flowControl == u"FC" ? QStringLiteral("hardware flow control")
                                              : QStringLiteral("no flow control");
    return QStringLiteral("%1 baud, %2, %3, %4, %5")
        .arg(baud, plural(dataBits, "data bit", "data bits"),
            plural(stopBits, "stop bit", "stop bits"), parityText, flow);
}

QString LinkImpact::text() const
{
    switch (follow) {
    case Follow::None:
        break;
    case Follow::SerialSettings:
        return QStringLiteral(
            "This write changes the module's serial port (%1). The module takes the new "
            "settings when it restarts, and until then it keeps %2. The program can restart it "
            "now, reopen the port with %3 and enter AT command mode again.")
            .arg(fieldNames(fields), serialBefore.text(), serial.text());
    case Follow::FindByMac:
        return QStringLiteral(
            "This write changes what the UDP link relies on (%1). The module takes it when it "
            "restarts, and this link ends then. The program can restart it, find it again on "
            "the network by its MAC %2 and open the link where it is then.")
            .arg(fieldNames(fields), mac.isEmpty() ? QStringLiteral("(unknown)") : mac);
    }
    return QString();
}

LinkImpact LinkImpact::assess(const QList<FieldChange> &changes, SequenceRun::Channel channel,
    const ModuleConfig &record, const QString &mac, const QString &reachedAt)
{
    LinkImpact impact;
    const bool serial = channel == SequenceRun::Channel::Serial;
    const bool onAccessPoint = reachedOnAccessPoint(reachedAt, changes, record);
    for (const FieldChange &change : changes) {
        const bool cuts = serial ? among(SerialFields, change.field)
                                 : cutsUdp(change.field, onAccessPoint, !reachedAt.isEmpty());
        if (cuts && !impact.fields.contains(change.field))
            impact.fields << change.field;
    }
    if (impact.fields.isEmpty())
        return impact;
    if (serial) {
        impact.follow = Follow::SerialSettings;
        impact.serial = SerialLine::of(record);
        impact.serialBefore = impact.serial;
        for (const FieldChange &change : changes) {
            if (change.fromUnknown)
                continue;
            SerialLine &before = impact.serialBefore;
            QString *slot = change.field == F::cbxUartBaud ? &before.baud
                : change.field == F::cbxUartDataBits       ? &before.dataBits
                : change.field == F::cbxUartStopBits       ? &before.stopBits
                : change.field == F::cbxUartParity         ? &before.parity
                : change.field == F::cbxUartFlowControl    ? &before.flowControl
                                                           : nullptr;
            if (slot)
                *slot = change.from;
        }
        return impact;
    }
    impact.follow = Follow::FindByMac;
    impact.mac = mac;
    if (impact.fields.contains(F::edWiFiPassword))
        impact.password = record.text(F::edWiFiPassword);
    return impact;
}

} // namespace zel

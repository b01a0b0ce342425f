#include "linkimpact.h"

#include "fieldrules.h"
#include "moduleconfig.h"

namespace zel {

namespace {

using F = Field;

constexpr Field SerialFields[] = { F::cbxUartBaud, F::cbxUartDataBits, F::cbxUartStopBits,
    F::cbxUartParity, F::cbxUartFlowControl };
// What a link over UDP relies on: where the module is, that it answers there, its password and
// its data port.
constexpr Field UdpFields[] = { F::cbxWorkMode, F::rbSTADHCP, F::edIPadr, F::edIPmask,
    F::edAPipaddress, F::edWiFiPassword, F::edSTANETport };

template<size_t N> bool among(const Field (&fields)[N], Field field)
{
    return std::find(std::begin(fields), std::end(fields), field) != std::end(fields);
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
    const ModuleConfig &record, const QString &mac)
{
    LinkImpact impact;
    const bool serial = channel == SequenceRun::Channel::Serial;
    for (const FieldChange &change : changes) {
        const bool cuts
            = serial ? among(SerialFields, change.field) : among(UdpFields, change.field);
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

/*
 * Decides from a list of field changes whether a write will break the connection it travels over,
 * and words the result for the user. assess() picks the changes that matter for the channel: the
 * UART settings over serial, or the settings of the module's reachable side over UDP. It then
 * stores what is needed to connect again, and text() builds the message from that alone. The
 * record passed in is expected to hold the new values already, while the old ones come from each
 * change's "from".
 */
#include "linkimpact.h"

#include "common/fetch.h"
#include "fieldrules.h"
#include "moduleconfig.h"

#include <QCoreApplication>

namespace zel {

namespace {

using F = Field;

// Gives the free functions and plain structs here a tr() without a QObject. Its context must stay
// equal to the "zel::LinkImpact" named in the QT_TRANSLATE_N_NOOP marks below, or the plural texts
// would not be found in the translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::LinkImpact)
};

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
// Used when the address the link talks to is not known. Only address settings count then: a
// changed edSSID, for instance, is not taken as cutting the link.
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

// The tests run from the general to the particular: fields that matter on both sides first, then
// those of the side in use. onAccessPoint can be true only with a known address, so sideKnown
// needs testing only after it.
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

// English says "1 stop bit" and "2 stop bits"; other languages choose among their own plural
// forms of each ("%n stop bit" stands only for one).
QString plural(const QString &count, const char *one, const char *many)
{
    // The source text is chosen by comparing with "1", and the number is passed as well so that a
    // translation can pick its own form: "8" gives "8 data bits".
    return Texts::tr(count == u"1" ? one : many, nullptr, count.toInt());
}

QString parityText(const QString &parity)
{
    const QString upper = parity.toUpper();
    if (upper == u"NONE")
        return Texts::tr("no parity");
    if (upper == u"EVEN")
        return Texts::tr("even parity");
    if (upper == u"ODD")
        return Texts::tr("odd parity");
    // A parity with no wording of its own is shown in lower case, so "MARK" would read "mark
    // parity".
    return Texts::tr("%1 parity").arg(parity.toLower());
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
    // The values are assigned by position, so their order must follow the declaration order in
    // SerialLine.
    return { record.text(F::cbxUartBaud), record.text(F::cbxUartDataBits),
        record.text(F::cbxUartStopBits), record.text(F::cbxUartParity),
        record.text(F::cbxUartFlowControl) };
}

QString SerialLine::text() const
{
    const QString flow
        = flowControl == u"FC" ? Texts::tr("hardware flow control") : Texts::tr("no flow control");
    // One arg() call with all five texts replaces the places in a single pass, so a "%" inside a
    // value is not taken for another place.
    return Texts::tr("%1 baud, %2, %3, %4, %5")
        .arg(baud,
            plural(dataBits, QT_TRANSLATE_N_NOOP("zel::LinkImpact", "%n data bit"),
                QT_TRANSLATE_N_NOOP("zel::LinkImpact", "%n data bits")),
            plural(stopBits, QT_TRANSLATE_N_NOOP("zel::LinkImpact", "%n stop bit"),
                QT_TRANSLATE_N_NOOP("zel::LinkImpact", "%n stop bits")),
            parityText(parity), flow);
}

QString LinkImpact::text() const
{
    switch (follow) {
    case Follow::None:
        break;
    case Follow::SerialSettings:
        return Texts::tr(
            "This write changes the module's serial port (%1). The module takes the new "
            "settings when it restarts, and until then it keeps %2. The program can restart it "
            "now, reopen the port with %3 and enter AT command mode again.")
            .arg(fieldNames(fields), serialBefore.text(), serial.text());
    case Follow::FindByMac:
        return Texts::tr(
            "This write changes what the UDP link relies on (%1). The module takes it when it "
            "restarts, and this link ends then. The program can restart it, find it again on "
            "the network by its MAC %2 and open the link where it is then.")
            .arg(fieldNames(fields), mac.isEmpty() ? Texts::tr("(unknown)") : mac);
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
        // Keeps the order of the changes and names a field once, even if several changes touch it.
        if (cuts && !impact.fields.contains(change.field))
            impact.fields << change.field;
    }
    if (impact.fields.isEmpty())
        return impact;
    if (serial) {
        impact.follow = Follow::SerialSettings;
        impact.serial = SerialLine::of(record);
        // Starts as a copy of the new settings; the changes then put the old values back. With a
        // baud change from 57600 to 115200, serial.baud is 115200 and serialBefore.baud 57600,
        // while the unchanged settings are equal in both.
        impact.serialBefore = impact.serial;
        for (const FieldChange &change : changes) {
            // There is no old value to put back here, so the record's value stays.
            if (change.fromUnknown)
                continue;
            SerialLine &before = impact.serialBefore;
            QString *slot = change.field == F::cbxUartBaud ? &before.baud
                : change.field == F::cbxUartDataBits       ? &before.dataBits
                : change.field == F::cbxUartStopBits       ? &before.stopBits
                : change.field == F::cbxUartParity         ? &before.parity
                : change.field == F::cbxUartFlowControl    ? &before.flowControl
                                                           : nullptr;
            // The list may also hold changes of fields outside the UART, which have no slot.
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

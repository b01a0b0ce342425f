#pragma once

#include "configdiff.h"
#include "sequencerun.h"

#include <QList>
#include <QString>

namespace zel {

class ModuleConfig;

// The serial settings of the module's UART, as its fields give them ("57600", "8", "1", "NONE",
// "NFC").
struct SerialLine
{
    QString baud;
    QString dataBits;
    QString stopBits;
    QString parity;
    QString flowControl;
    bool operator==(const SerialLine &) const = default;

    static SerialLine of(const ModuleConfig &record);
    // "57600 baud, 8 data bits, 1 stop bit, no parity, no flow control".
    QString text() const;
};

// Whether a write cuts the link it goes over, and how the program can reach the module again.
// A module takes these settings when it restarts: over RS232 its UART (baud, data bits, stop
// bits, parity, flow control), so the port must be reopened with the new settings; over UDP the
// work mode, the UDP password, the net port, and the network and address of the side the link
// reaches the module on (its station, or its access point when the link talks to the access
// point's address), so the module must be found again by its MAC.
//
//   const LinkImpact impact = LinkImpact::assess(changes, SequenceRun::Channel::Serial, record,
//   mac); if (impact.cutsLink()) ask(impact.text());
struct LinkImpact
{
    enum class Follow { None, SerialSettings, FindByMac };

    Follow follow = Follow::None;
    // The changes that cut the link.
    QList<Field> fields;
    // SerialSettings: the settings to reopen the port with, and those it has now.
    SerialLine serial;
    SerialLine serialBefore;
    // FindByMac: the module to look for, and the UDP password to look with (the new one when the
    // write changes it; empty: the link's own).
    QString mac;
    QString password;

    bool cutsLink() const { return follow != Follow::None; }
    // What will happen and how the program reaches the module again.
    QString text() const;

    // `reachedAt`: the address the UDP link talks to (empty when not known).
    static LinkImpact assess(const QList<FieldChange> &changes, SequenceRun::Channel channel,
        const ModuleConfig &record, const QString &mac, const QString &reachedAt = QString());
};

} // namespace zel

#pragma once

#include "clioptions.h"
#include "config/configdifferences.h"
#include "modulelink.h"

#include <QString>
#include <QVector>

namespace zel::cli {

// What a write does to the link the command line reaches the module over, once the module runs
// the written values (after its restart): nothing, or a cut, with the link to follow it on.
struct LinkChange
{
    bool cuts = false;
    // "baudrate 115200 -> 9600": what changes, for the refusal and the notes.
    QString what;
    // The link after the change.
    LinkOptions next;
    // Empty when the command line can follow; else why it cannot.
    QString cannotFollow;
};

// Judges the differences the write makes (module vs profile, of the written groups only).
// Serial: the UART settings of the COMMON group. UDP: the UDP password, the work mode, and the
// network side the module is reached on: its access point when `reachedAt` is the AP's
// address, else its station (network, key, address).
LinkChange judgeLinkChange(const LinkOptions &link, const QString &reachedAt,
    const QVector<ProfileValue> &module, const QVector<ProfileDifference> &written);

} // namespace zel::cli

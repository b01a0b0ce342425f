#pragma once

#include <QString>

namespace zel {

class ModuleConfig;
class ScanResults;

// The field filling, shared by both reply parsers: the answer `reply` (the whole
// line or datagram, "+ok=" and all; the value is what follows the first "=") to the command
// named `commandName` is split as the catalogue says and written into the configuration, the
// client list or the signal level. Returns false when the command fills nothing (no catalogue
// row, or AT+WSCAN, whose lines the parsers collect themselves).
bool fillFromReply(ModuleConfig &config, ScanResults &scan, const QString &commandName,
    const QString &reply);

} // namespace zel

#pragma once

namespace zel {

class ModuleConfig;
class Rs232Link;
class ScanResults;

// Completes ParseRS232Reply: registers into the link's reply parser the rows of
// every configuration query (the answer is accepted, written into `config` when the command was
// a plain query of a running sequence, and the sequence moves on; "+ERR" is retried and counted
// after the third), the scan reply collection and its end marker, the client list, the signal
// level, and the clock and NTP rows that also act outside a sequence. The link's own rows
// ("+++", "AT+", "AT+ENTM", "AT+Z") stay as they are. `config` and `scan` must outlive the
// link's use of the rows.
void installConfigRows(Rs232Link &link, ModuleConfig &config, ScanResults &scan);

} // namespace zel

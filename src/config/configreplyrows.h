#pragma once

namespace zel {

class ModuleConfig;
class ReplyParser;
class ScanResults;

// Registers into a link's reply parser (the serial link's and UDP's alike) the rows of
// every configuration query (the answer is accepted, written into `config` when the command was
// a plain query of a running sequence, and the sequence moves on; "+ERR" is retried and counted
// after the third), the scan reply collection and its end marker, the client list, the signal
// level, and the clock and NTP rows that also act outside a sequence. The link's own rows
// stay as they are. `config` and `scan` must outlive the parser's use of the rows.
void installConfigRows(ReplyParser &parser, ModuleConfig &config, ScanResults &scan);

} // namespace zel

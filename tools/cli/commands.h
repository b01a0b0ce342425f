#pragma once

#include "clioptions.h"
#include "clistatus.h"

namespace zel::cli {

class CliCore;
class Output;

// What every subcommand works with.
struct CommandContext
{
    const CliOptions &options;
    CliCore &cli;
    Output &output;
};

Outcome runPorts(CommandContext &context);
Outcome runDiscover(CommandContext &context);
Outcome runRead(CommandContext &context);
Outcome runDiff(CommandContext &context);
Outcome runWrite(CommandContext &context);
Outcome runAt(CommandContext &context);
Outcome runBatch(CommandContext &context);

// The subcommand the options name.
Outcome runCommand(CommandContext &context);

} // namespace zel::cli

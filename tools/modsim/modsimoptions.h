#pragma once

#include "simfaults.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

// The command line of zelwifi-modsim.
struct ModsimOptions
{
    QString statePath;
    bool saveState = false;
    QString linkPath;
    QString transcriptPath;
    QString faultsPath;
    // Faults given as flags; a faults file is applied on top of them.
    SimFaults faults;
    bool loopback = false;
    bool dumpDefaults = false;

    // Exit statuses of the executable.
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailure = 1;
    static constexpr int ExitUnplugged = 3;

    // Parses `arguments` (argv, program name first). On --help or --version it prints and
    // exits the process, as QCommandLineParser does; on an error it returns nothing and sets
    // `error`.
    static std::optional<ModsimOptions> parse(const QStringList &arguments, QString *error);
};

} // namespace zel

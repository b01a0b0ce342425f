#pragma once

#include "fleetrouter.h"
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
    // The module's UART rate at start (AT+UART); empty: the state's.
    QString baud;
    // Only a host at the module's UART rate is understood.
    bool strictBaud = false;
    bool dumpDefaults = false;
    // The UDP side: off unless asked for.
    bool udp = false;
    QString udpAddress { QStringLiteral("127.0.0.1") };
    quint16 udpPort = 48899;
    // Where the module answers over UDP after its next restart (empty: where it was).
    QString addressAfterRestart;
    // Replaces the state's Net Port when set; 0 asks for a free port.
    std::optional<quint16> netPort;
    // A fleet of modules on UDP only, laid out by this file (FleetHost), with its network's
    // faults and the pattern of its module IDs.
    QString fleetPath;
    FleetRouter::Faults fleetFaults;
    QString fleetNames { QStringLiteral("MODSIM-%1") };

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

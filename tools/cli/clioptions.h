#pragma once

#include "clistatus.h"
#include "config/writebuilders.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel::cli {

enum class Subcommand { Ports, Discover, Read, Diff, Write, At, Batch };

// How to reach the module: a serial port, or a module's address over UDP.
struct LinkOptions
{
    enum class Kind { Serial, Udp };
    Kind kind = Kind::Serial;
    QString device;
    int baud = 115200;
    // Data bits, parity and stop bits as one word ("8N1", "7E2").
    QString framing = QStringLiteral("8N1");
    QString address;
    // Empty: the one from the environment, else the factory password of the settings.
    QString password;
    bool passwordGiven = false;
    // The PC's address to bind; empty for every interface.
    QString localIp;
    // The local UDP port answers come to (0: a free one).
    quint16 rxPort = 0;
};

struct CliOptions
{
    Subcommand subcommand = Subcommand::Ports;
    LinkOptions link;
    bool json = false;
    QString profile;
    bool showSecrets = false;
    // discover: how long to go on asking, in milliseconds (0: one round).
    int waitMs = 0;
    // write: the sections to write, in the order they go out.
    QStringList groups;
    bool changedOnly = false;
    bool verify = true;
    bool follow = false;
    bool yes = false;
    bool restart = false;
    // batch: the per-module values, the modules (MACs, or every one found), how many at once,
    // and the report to write and the one to resume from.
    QString csv;
    QStringList select;
    bool all = false;
    int parallel = 8;
    QString report;
    QString resume;
    // at: the commands, in order.
    QStringList commands;
    // How long one answer may take, in milliseconds.
    int answerTimeoutMs = 3000;
};

// What the command line asked for: options to run, a text to print (help, version) with the
// status to exit with, or a usage error.
struct ParsedCommandLine
{
    std::optional<CliOptions> options;
    QString text;
    Outcome outcome;
};

ParsedCommandLine parseCommandLine(const QStringList &arguments);

// The subcommand's name as typed.
QString subcommandName(Subcommand subcommand);

// The sections of --groups ("STA", "AP", "COMMON") as the core's write groups.
QList<WriteGroup> writeGroups(const QStringList &sections);

} // namespace zel::cli

/*
 * Keeps the options and help texts of the subcommands as tables and builds the printed help from
 * them. optionsOf() feeds both helpFor() and the parser in clioptions.cpp, so an option added
 * there is accepted and shown together, though its value still has to be read by the parsing code.
 * helpTexts() supplies the prose for helpFor() and the summaries for overviewHelp(). The link
 * options are shared between subcommands by position in one list, which makes their order part of
 * the design.
 */
#include "clihelp.h"

namespace zel::cli {

namespace {


// Points at string literals, so copies are cheap and nothing is owned. The texts are read through
// QLatin1String: a character outside Latin-1 would come out garbled.
struct SubcommandHelp
{
    const char *synopsis;
    const char *summary;
    const char *details;
};

// Names are given without dashes, as the parser wants them; optionLine() adds the dashes for
// display. A null valueName makes the option a plain switch, which takes no value on the command
// line and shows none in the help.
OptionHelp opt(
    std::initializer_list<const char *> names, const char *valueName, const char *description)
{
    OptionHelp help;
    for (const char *name : names)
        help.names << QLatin1String(name);
    help.valueName = valueName;
    help.description = description;
    return help;
}

// optionsOf() cuts slices out of this list by index, so the order must hold: serial 0, baud 1,
// framing 2, udp 3, password 4, local-ip 5, rx-port 6, timeout 7. A new entry placed before the
// end shifts the slices of Discover and Batch.
QList<OptionHelp> linkOptions()
{
    return {
        opt({ "serial" }, "DEVICE", "Reach the module on this serial port (/dev/ttyUSB0, COM3)."),
        opt({ "baud" }, "N", "The port's baud rate (default 115200)."),
        opt({ "framing" }, "DPS", "Data bits, parity and stop bits (default 8N1)."),
        opt({ "udp" }, "ADDR", "Reach the module at this IPv4 address over UDP."),
        opt({ "password" }, "TEXT",
            "The module's UDP password (default: $ZELWIFI_PASSWORD, else the factory one)."),
        opt({ "local-ip" }, "ADDR", "Bind this address of the PC (default: every interface)."),
        opt({ "rx-port" }, "PORT", "The local UDP port answers come to (default: a free one)."),
        opt({ "timeout" }, "MS", "How long one answer may take (default 3000)."),
    };
}

// The summary has to stay a single line, because overviewHelp() puts it beside the subcommand's
// name. Nothing wraps the longer texts, so their line breaks and the indent of continued synopsis
// lines are set by hand.
SubcommandHelp helpTexts(Subcommand subcommand)
{
    switch (subcommand) {
    case Subcommand::Ports:
        return { "ports [--json]", "List the serial ports.",
            "Every serial port of the PC with its description and, on Linux, the stable\n"
            "names under /dev/serial/by-id that point to it." };
    case Subcommand::Discover:
        return { "discover [--local-ip ADDR] [--password TEXT] [--wait MS] [--json]",
            "Find the modules on the LAN.",
            "Broadcasts the UDP password on every IPv4 interface that is up (or from\n"
            "--local-ip) and lists the modules that answer: address, MAC and module ID.\n"
            "A round ends 400 ms after the last answer; with --wait the rounds go on\n"
            "until that many milliseconds have passed, each module listed once." };
    case Subcommand::Read:
        return { "read LINK [--json | --profile FILE] [--show-secrets]",
            "Read the module's configuration.",
            "Prints the configuration with the profile's section and key names, the\n"
            "networks the module sees and the clients of its access point. Passwords\n"
            "are shown only with --show-secrets. --profile FILE saves it as a profile\n"
            "instead, exactly as the window's Save does (passwords included, the file\n"
            "readable by its owner only)." };
    case Subcommand::Diff:
        return { "diff LINK --profile FILE [--json] [--show-secrets]",
            "Compare the module with a profile.",
            "Reads the module and lists, key by key, what differs from the profile.\n"
            "Exit status 1 when something differs, 0 when nothing does." };
    // The defaults and rules told here are carried out elsewhere: readWrite() in clioptions.cpp
    // makes --follow imply a restart, and readGroups() picks all groups when none are named.
    // Change the text along with them.
    case Subcommand::Write:
        return { "write LINK --profile FILE [--groups sta,ap,common] [--changed-only]\n"
                 "      [--no-verify] [--follow] [--yes] [--restart] [--json]",
            "Write a profile into the module and verify it.",
            "Reads the module, checks the profile, writes the chosen groups (all by\n"
            "default) and reads the module again to verify that it holds what was\n"
            "written. A write that would cut the link in use (new serial settings; over\n"
            "UDP a new address, network or UDP password) is refused unless --follow\n"
            "(restart the module and reach it again: reopen the port at the new\n"
            "settings, or find the module again by its MAC) or --yes." };
    case Subcommand::Batch:
        return { "batch --profile TEMPLATE.ini [--csv MODULES.csv] [--select MAC,...|--all]\n"
                 "      [--local-ip ADDR] [--parallel N] [--groups sta,ap,common] [--restart]\n"
                 "      [--report FILE.csv] [--resume FILE.csv] [--json]",
            "Write one profile to many modules over UDP and verify each.",
            "Finds the modules on the LAN, then writes the template to each, N at once:\n"
            "link, read, back up, check, write only what changes, read back and compare,\n"
            "and with --restart restart it and find it again by its MAC. The module ID\n"
            "and the STA static address are never copied from the template; the CSV\n"
            "(a MAC column, then profile keys as \"SECTION KEY\" or SECTION.KEY) gives\n"
            "values per module. Without --select or --all the CSV's modules are written.\n"
            "The report (CSV: MAC, address, module ID, result, fields changed, verified,\n"
            "time, reason) can be resumed with --resume: modules done are skipped.\n"
            "Exit status 1 when a module failed, 3 when none could be reached." };
    case Subcommand::At:
        return { "at LINK COMMAND...", "Send AT commands and print the answers.",
            "Sends each command in turn, as typed, and prints each answer as the module\n"
            "sent it. Exit status 1 when the module refused one (+ERR)." };
    }
    // Reached only by a value without a case above. Its three pointers are null, which
    // QLatin1String turns into empty text.
    return {};
}

// Lays out one option in two columns, the description starting at column 24. "  --udp ADDR" is 12
// characters long and gets 12 spaces after it.
QString optionLine(const OptionHelp &option)
{
    QStringList names;
    // One letter takes one dash and a longer name two, so h and help become "-h, --help".
    for (const QString &name : option.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
    if (option.valueName)
        left += u' ' + QLatin1String(option.valueName);
    constexpr int Column = 24;
    // Strictly less than 24, so that at least one space parts the columns. A left side of 24 or
    // more sends the description to a line of its own, indented to the same column.
    if (left.size() < Column)
        return left.leftJustified(Column) + QLatin1String(option.description);
    return left + u'\n' + QString(Column, u' ') + QLatin1String(option.description);
}

} // namespace

// The names listed here decide what a subcommand accepts: the parser rejects others, and
// Parse::isSet() reports them as not given. That lets the shared reading code ask for an option a
// subcommand does not have.
QList<OptionHelp> optionsOf(Subcommand subcommand)
{
    QList<OptionHelp> options { opt({ "h", "help" }, nullptr, "Show this help and exit.") };
    const auto json = opt({ "json" }, nullptr, "Print one JSON document.");
    const auto secrets = opt({ "show-secrets" }, nullptr, "Show passwords and keys in the output.");
    const auto profile = opt({ "profile" }, "FILE", "The profile file.");
    switch (subcommand) {
    case Subcommand::Ports:
        return options << json;
    case Subcommand::Discover:
        // Indexes 4 to 7: password, local-ip, rx-port and timeout. The search has no single module
        // to reach, so the serial options and udp stay out.
        options << linkOptions().mid(4, 4);
        options << opt({ "wait" }, "MS", "Go on asking this long (default: one round).") << json;
        return options;
    case Subcommand::Read:
        // Read describes its own profile option, because here FILE is written, while the shared
        // entry stands for a file to be read.
        return options << linkOptions() << json
                       << opt({ "profile" }, "FILE", "Save the configuration as this profile.")
                       << secrets;
    case Subcommand::Diff:
        return options << linkOptions() << profile << json << secrets;
    case Subcommand::Write:
        return options << linkOptions() << profile
                       << opt({ "groups" }, "LIST", "The groups to write: sta, ap, common (all).")
                       << opt({ "changed-only" }, nullptr,
                              "Send only the commands whose values change.")
                       << opt({ "no-verify" }, nullptr, "Do not read the module back.")
                       << opt({ "follow" }, nullptr,
                              "Restart the module and follow a link the write changes.")
                       << opt({ "yes" }, nullptr, "Write even when the write cuts the link in use.")
                       << opt({ "restart" }, nullptr, "Restart the module after the write.") << json
                       << secrets;
    case Subcommand::At:
        return options << linkOptions();
    case Subcommand::Batch:
        // Indexes 4 to 6, one fewer than for Discover: timeout is not an option of batch.
        return options << linkOptions().mid(4, 3) << profile
                       << opt({ "csv" }, "FILE", "Per-module values by MAC (see above).")
                       << opt({ "select" }, "MACS", "Only these modules, comma-separated.")
                       << opt({ "all" }, nullptr, "Every module that answers the search.")
                       << opt({ "parallel" }, "N", "How many modules at once (default 8).")
                       << opt({ "groups" }, "LIST", "The groups to write: sta, ap, common (all).")
                       << opt({ "restart" }, nullptr,
                              "Restart each module after its write and find it again.")
                       << opt({ "report" }, "FILE", "Write the report (CSV) here.")
                       << opt({ "resume" }, "FILE", "Skip the modules this report has done.")
                       << json;
    }
    return options;
}

// Puts the help together from the synopsis, the prose and the option table. The three texts go
// into one arg() call, which fills all markers in a single pass, so a percent sign within a text
// is not taken for a marker.
QString helpFor(Subcommand subcommand)
{
    const SubcommandHelp help = helpTexts(subcommand);
    QString text = QStringLiteral("Usage: zelwifi-cli %1\n\n%2\n\n%3\n\nOptions:\n")
                       .arg(QLatin1String(help.synopsis), QLatin1String(help.summary),
                           QLatin1String(help.details));
    for (const OptionHelp &option : optionsOf(subcommand))
        text += optionLine(option) + u'\n';
    // The same three subcommands are excepted as in linkNeeded in parseSubcommand(). The two
    // conditions must change together, or the help explains a LINK that the parser does not ask
    // for.
    if (subcommand != Subcommand::Ports && subcommand != Subcommand::Discover
        && subcommand != Subcommand::Batch)
        text += QStringLiteral(
            "\nLINK is --serial DEVICE [--baud N] or --udp ADDR [--password TEXT].\n");
    // The statuses are plain text here and in some of the details above, so a change to the
    // ExitStatus values has to be carried over by hand.
    text += QStringLiteral(
        "\nExit status: 0 done, 1 refused or different, 2 wrong usage or a profile that\n"
        "fails the checks, 3 the module could not be reached.\n");
    return text;
}

QString overviewHelp()
{
    QString text = QStringLiteral("Usage: zelwifi-cli SUBCOMMAND [OPTIONS]\n\n"
                                  "Read, compare, write and verify WiFi-to-RS232 modules.\n\n"
                                  "Subcommands:\n");
    // A list written out, as in subcommandFor(): a new subcommand has to be added to both,
    // otherwise it is missing from this help or not recognised when typed.
    for (Subcommand s : { Subcommand::Ports, Subcommand::Discover, Subcommand::Read,
             Subcommand::Diff, Subcommand::Write, Subcommand::At, Subcommand::Batch }) {
        // Ten columns leave two spaces after "discover", the longest name with 8 letters, and
        // eight after "at".
        text += QStringLiteral("  %1%2\n")
                    .arg(subcommandName(s).leftJustified(10), QLatin1String(helpTexts(s).summary));
    }
    text += QStringLiteral(
        "\nzelwifi-cli SUBCOMMAND --help shows its options. See zelwifi-cli(1).\n");
    return text;
}

// ZEL_VERSION_TEXT must be a macro that expands to a string literal, since it is joined to its
// neighbours at compile time.
QString versionText()
{
    // The one project version, as every program of the package shows it.
    return QStringLiteral("zelwifi-cli " ZEL_VERSION_TEXT "\n");
}

} // namespace zel::cli

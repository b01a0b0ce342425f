/*
 * Turns the argument list into one of three results: filled CliOptions, a text to print, or a
 * usage failure. parseCommandLine() settles the general help and version requests itself and hands
 * the rest to parseSubcommand(), which builds a QCommandLineParser from the table in optionsOf().
 * The read functions then check the values through a shared Parse and store them in its options.
 * Each returns an error text, empty for success, and the first one that is not empty becomes the
 * outcome.
 */
#include "clioptions.h"

#include "clihelp.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QRegularExpression>

namespace zel::cli {

namespace {

// Bundles what the read functions share. The parser and the options are references to locals of
// parseSubcommand(), so a Parse must not outlive that call. The functions take it as const and can
// still fill the options, because const does not reach through a reference member.
struct Parse
{
    QCommandLineParser &parser;
    CliOptions &options;
    QString name;
    // The options this subcommand has: asking the parser about another one is a mistake.
    QStringList defined;

    // An option the subcommand lacks simply counts as not set: asking for "serial" under ports
    // gives false. The test of the defined names must come first, so that the parser is not asked.
    bool isSet(const char *option) const
    {
        return defined.contains(QLatin1String(option)) && parser.isSet(QLatin1String(option));
    }
    // An absent option and one given an empty value both come back empty. Where the difference
    // matters the caller asks isSet() as well, as readNetwork() does for the password.
    QString value(const char *option) const
    {
        return isSet(option) ? parser.value(QLatin1String(option)) : QString();
    }

    // The name fills both %1 markers, which gives "write: --profile FILE is needed (see
    // zelwifi-cli write --help)".
    ParsedCommandLine usage(const QString &why) const
    {
        return { std::nullopt, QString(),
            Outcome::failed(ExitStatus::Usage,
                QStringLiteral("%1: %2 (see zelwifi-cli %1 --help)").arg(name, why)) };
    }
};

// Compares with the words of subcommandName(), exactly and with case: "read" is found, "Read" is
// not.
std::optional<Subcommand> subcommandFor(const QString &word)
{
    for (Subcommand s : { Subcommand::Ports, Subcommand::Discover, Subcommand::Read,
             Subcommand::Diff, Subcommand::Write, Subcommand::At, Subcommand::Batch }) {
        if (subcommandName(s) == word)
            return s;
    }
    return std::nullopt;
}

// Both bounds are included. Blanks around the number are accepted, but empty text, trailing
// letters ("8x") and values beyond int fail in toInt(); 70000 with a maximum of 65535 fails the
// range check.
std::optional<int> number(const QString &text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// The text is only parsed, with no name lookup, so a host name is refused just like an IPv6
// address.
bool isIpv4(const QString &text)
{
    return QHostAddress(text.trimmed()).protocol() == QAbstractSocket::IPv4Protocol;
}

// The link options; empty when they are right, else why not.
QString readLink(const Parse &p, bool linkNeeded)
{
    if (!linkNeeded)
        return QString();
    LinkOptions &link = p.options.link;
    const bool serial = p.isSet("serial");
    const bool udp = p.isSet("udp");
    // Equal means both or neither, so one test covers a missing link and a doubled one.
    if (serial == udp)
        return QStringLiteral("give the module's link: --serial DEVICE or --udp ADDR");
    link.kind = serial ? LinkOptions::Kind::Serial : LinkOptions::Kind::Udp;
    link.device = p.value("serial");
    link.address = p.value("udp").trimmed();
    if (udp && !isIpv4(link.address))
        return QStringLiteral("--udp needs the module's IPv4 address, not \"%1\"")
            .arg(link.address);
    if (serial && (p.isSet("password") && !p.isSet("udp")))
        return QStringLiteral("--password belongs to a --udp link");
    if (p.isSet("baud")) {
        const std::optional<int> baud = number(p.value("baud"), 50, 4000000);
        if (!baud)
            return QStringLiteral("--baud needs a baud rate such as 115200");
        link.baud = *baud;
    }
    if (p.isSet("framing")) {
        // Upper case first, so that 7e1 is stored and checked as 7E1. The pattern takes 5 to 8
        // data bits, parity N, E or O, and 1 or 2 stop bits; 8N3 is refused.
        link.framing = p.value("framing").toUpper();
        if (!QRegularExpression(QStringLiteral("^[5-8][NEO][12]$")).match(link.framing).hasMatch())
            return QStringLiteral("--framing needs data bits, parity and stop bits, as 8N1 or 7E1");
    }
    return QString();
}

// Options every subcommand with a module to reach shares.
QString readNetwork(const Parse &p)
{
    LinkOptions &link = p.options.link;
    // The flag records that the option was given at all, which an empty password could not show by
    // itself.
    if (p.isSet("password")) {
        link.password = p.value("password");
        link.passwordGiven = true;
    }
    if (p.isSet("local-ip")) {
        link.localIp = p.value("local-ip").trimmed();
        if (!isIpv4(link.localIp))
            return QStringLiteral("--local-ip needs one of this PC's IPv4 addresses");
    }
    if (p.isSet("rx-port")) {
        // The upper bound also keeps the cast to quint16 below from losing bits. Port 0 is
        // allowed.
        const std::optional<int> port = number(p.value("rx-port"), 0, 65535);
        if (!port)
            return QStringLiteral("--rx-port needs a port number from 0 to 65535");
        link.rxPort = quint16(*port);
    }
    if (p.isSet("timeout")) {
        const std::optional<int> ms = number(p.value("timeout"), 100, 600000);
        if (!ms)
            return QStringLiteral("--timeout needs milliseconds from 100 to 600000");
        p.options.answerTimeoutMs = *ms;
    }
    return QString();
}

// Makes the list of groups upper case, free of duplicates and in a fixed order; without --groups
// it holds all three. "common,sta,sta" is first reduced to COMMON, STA and then ordered to STA,
// COMMON.
QString readGroups(const Parse &p)
{
    CliOptions &o = p.options;
    o.groups.clear();
    const QStringList asked = p.isSet("groups")
        ? p.value("groups").toUpper().split(u',', Qt::SkipEmptyParts)
        : QStringList { QStringLiteral("STA"), QStringLiteral("AP"), QStringLiteral("COMMON") };
    for (QString group : asked) {
        group = group.trimmed();
        if (group != QLatin1String("STA") && group != QLatin1String("AP")
            && group != QLatin1String("COMMON"))
            return QStringLiteral("--groups takes sta, ap and common, not \"%1\"").arg(group);
        if (!o.groups.contains(group))
            o.groups << group;
    }
    // Catches a value such as "," whose parts are all empty: the split drops them, and the loop
    // above has nothing to refuse.
    if (o.groups.isEmpty())
        return QStringLiteral("--groups needs at least one of sta, ap, common");
    // STA, AP, COMMON whatever the order typed: the UART goes last, after what it cannot cut.
    QStringList ordered;
    for (const char *group : { "STA", "AP", "COMMON" }) {
        if (o.groups.contains(QLatin1String(group)))
            ordered << QLatin1String(group);
    }
    o.groups = ordered;
    return QString();
}

// Only the groups can be wrong here, so their error text is the result. --no-verify is stored the
// other way round, as verify.
QString readWrite(const Parse &p)
{
    CliOptions &o = p.options;
    o.changedOnly = p.isSet("changed-only");
    o.verify = !p.isSet("no-verify");
    o.follow = p.isSet("follow");
    o.yes = p.isSet("yes");
    // Following the module to its new link needs it to run the new values.
    o.restart = p.isSet("restart") || o.follow;
    return readGroups(p);
}

// Checks which options go together, but not the MACs themselves: they are split at the commas here
// and put in canonical form by BatchCommand::load().
QString readBatch(const Parse &p)
{
    CliOptions &o = p.options;
    o.csv = p.value("csv");
    o.all = p.isSet("all");
    o.select = p.value("select").split(u',', Qt::SkipEmptyParts);
    o.report = p.value("report");
    o.resume = p.value("resume");
    o.restart = p.isSet("restart");
    // Without the option, o.parallel keeps the default CliOptions gives it.
    if (p.isSet("parallel")) {
        const std::optional<int> parallel = number(p.value("parallel"), 1, 64);
        if (!parallel)
            return QStringLiteral("--parallel needs a number from 1 to 64");
        o.parallel = *parallel;
    }
    if (o.all && !o.select.isEmpty())
        return QStringLiteral("--select and --all are either, not both");
    // --resume is enough by itself, since the earlier report brings its own modules.
    if (!o.all && o.select.isEmpty() && o.csv.isEmpty() && o.resume.isEmpty())
        return QStringLiteral("say which modules: --select MAC,..., --all, --csv or --resume");
    return readGroups(p);
}

// What each subcommand needs beyond the link; empty when it is all there.
QString readSubcommand(const Parse &p)
{
    CliOptions &o = p.options;
    o.json = p.isSet("json");
    o.showSecrets = p.isSet("show-secrets");
    o.profile = p.value("profile");
    // For At the positional arguments are the commands to send, so it returns before the test
    // below, which treats any such argument as a mistake.
    if (o.subcommand == Subcommand::At) {
        o.commands = p.parser.positionalArguments();
        return o.commands.isEmpty() ? QStringLiteral("give at least one command, as AT+WMODE")
                                    : QString();
    }
    if (!p.parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(p.parser.positionalArguments().first());
    if (o.subcommand == Subcommand::Discover && p.isSet("wait")) {
        const std::optional<int> ms = number(p.value("wait"), 0, 600000);
        if (!ms)
            return QStringLiteral("--wait needs milliseconds from 0 to 600000");
        o.waitMs = *ms;
    }
    if (o.subcommand == Subcommand::Read && o.json && !o.profile.isEmpty())
        return QStringLiteral("--json and --profile are either, not both");
    const bool needsProfile = o.subcommand == Subcommand::Diff || o.subcommand == Subcommand::Write
        || o.subcommand == Subcommand::Batch;
    // Read is not among them: its profile is a file to save to, and may be left out.
    if (needsProfile && o.profile.isEmpty())
        return QStringLiteral("--profile FILE is needed");
    if (o.subcommand == Subcommand::Batch)
        return readBatch(p);
    return o.subcommand == Subcommand::Write ? readWrite(p) : QString();
}

// Sets up the parser, answers --help, then runs the read functions. The names are collected in the
// same loop that adds the options, so Parse::defined matches what the parser knows.
ParsedCommandLine parseSubcommand(Subcommand subcommand, const QStringList &arguments)
{
    QCommandLineParser parser;
    // Options count as options even after a positional argument, so "at AT+WMODE --udp ADDR" still
    // finds its link.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    QStringList defined;
    for (const OptionHelp &help : optionsOf(subcommand)) {
        defined << help.names;
        QCommandLineOption option(help.names, QLatin1String(help.description));
        if (help.valueName)
            option.setValueName(QLatin1String(help.valueName));
        parser.addOption(option);
    }
    CliOptions options;
    options.subcommand = subcommand;
    const Parse p { parser, options, subcommandName(subcommand), defined };
    if (!parser.parse(arguments))
        return p.usage(parser.errorText());
    // Comes before the checks, so that "write --help" works with no link or profile given. An
    // unknown option beside --help is still an error, as parse() has failed by then.
    if (parser.isSet(QStringLiteral("help")))
        return { std::nullopt, helpFor(subcommand), Outcome::done() };
    const bool linkNeeded = subcommand != Subcommand::Ports && subcommand != Subcommand::Discover
        && subcommand != Subcommand::Batch;
    // The braces call all three functions, from left to right, before the loop starts. So each
    // must cope with options that an earlier one has refused, and the user is told of the first
    // error only.
    for (const QString &why : { readLink(p, linkNeeded), readNetwork(p), readSubcommand(p) }) {
        if (!why.isEmpty())
            return p.usage(why);
    }
    return { options, QString(), Outcome::done() };
}

} // namespace

// These words are what the user types, what usage errors begin with and what the general help
// lists. The synopses in clihelp.cpp spell them out separately.
QString subcommandName(Subcommand subcommand)
{
    switch (subcommand) {
    case Subcommand::Ports:
        return QStringLiteral("ports");
    case Subcommand::Discover:
        return QStringLiteral("discover");
    case Subcommand::Read:
        return QStringLiteral("read");
    case Subcommand::Diff:
        return QStringLiteral("diff");
    case Subcommand::Write:
        return QStringLiteral("write");
    case Subcommand::At:
        return QStringLiteral("at");
    case Subcommand::Batch:
        return QStringLiteral("batch");
    }
    return QString();
}

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    // value() returns an empty string past the end, so a call without arguments needs no length
    // check and shows the general help.
    const QString first = arguments.value(1);
    if (first.isEmpty() || first == QLatin1String("--help") || first == QLatin1String("-h"))
        return { std::nullopt, overviewHelp(), Outcome::done() };
    if (first == QLatin1String("--version"))
        return { std::nullopt, versionText(), Outcome::done() };
    // "help write" shows the help of write. With no word after it, or an unknown one, the general
    // help is shown and the outcome is still done.
    if (first == QLatin1String("help")) {
        if (const std::optional<Subcommand> s = subcommandFor(arguments.value(2)))
            return { std::nullopt, helpFor(*s), Outcome::done() };
        return { std::nullopt, overviewHelp(), Outcome::done() };
    }
    const std::optional<Subcommand> subcommand = subcommandFor(first);
    if (!subcommand) {
        return { std::nullopt, QString(),
            Outcome::failed(ExitStatus::Usage,
                QStringLiteral("unknown subcommand \"%1\" (see zelwifi-cli --help)").arg(first)) };
    }
    // The parser takes the program's name first; the subcommand stands in for it.
    return parseSubcommand(*subcommand, arguments.mid(1));
}

// Keeps the order of the list, so the order set by readGroups() carries over to the groups. Any
// name other than AP or COMMON becomes Sta, so the names have to be checked and in upper case
// already: a lower-case "ap" would turn into Sta.
QList<WriteGroup> writeGroups(const QStringList &sections)
{
    QList<WriteGroup> groups;
    for (const QString &section : sections) {
        groups << (section == u"AP"    ? WriteGroup::Ap
                : section == u"COMMON" ? WriteGroup::Common
                                       : WriteGroup::Sta);
    }
    return groups;
}

} // namespace zel::cli

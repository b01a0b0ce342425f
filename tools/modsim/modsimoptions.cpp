/*
 * Turns the command line into a ModsimOptions. addOptions() declares the options; parse() lets
 * QCommandLineParser split the arguments, copies the plain values and hands the parser to
 * readFaults(), readUdp() and readFleet(), which fill their own parts of the result. The readers
 * share one convention: bad input gives false with a message in error, and the first failure ends
 * the parse without a result. Numeric options that were not given leave the preset value alone. An
 * option's name is written both in addOptions() and where it is read, and the two must agree.
 */
#include "modsimoptions.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <cstdio>
#include <cstdlib>

namespace zel {

namespace {

// The introduction that --help prints ahead of the option list. It is converted with fromLatin1(),
// so a character that takes two bytes in UTF-8 would come out as two wrong ones. The behaviour it
// describes is coded elsewhere, so a change there needs a change here too.
const char *const Description
    = R"(A simulated WiFi-to-RS232 module on a pseudo-terminal, and with --udp
on UDP as well.

The first line on standard output is the path of the terminal's slave device
(for example /dev/pts/7); open it like a serial port. The baud rate does not
matter unless --strict-baud is given: then only a host whose line runs at the
module's UART rate (AT+UART, 115200 from the factory, or --baud) is
understood, and what comes at another rate is line noise that the module
never answers. A new rate set with AT+UART takes effect at the next restart
(AT+Z), as on the real module. The module starts in transparent data mode: "+++" is answered "a",
then "a" is answered "+ok" and the module is in AT command mode ("+++" counts
only when no other data came before it in the same burst, and "a" must follow
within 3 s). Command lines
end in CR; every reply ends in CR LF CR LF. Errors are "+ERR=<code>":
-1 unknown command, -2 invalid parameter, -3 wrong parameter count,
-4 command not allowed in that form. AT+ENTM returns to data mode; AT+Z and
AT+RELD (factory defaults) restart the module, which is deaf for 1 s and then
in data mode. Hosts may close and reopen the device at any time.

UDP (--udp): the module also listens on its command port (48899) and on its
network data port, the Net Port of AT+NETP (8899 from the factory); both
links share one module: what is set over one is read over the other. The
second line on standard output then reads "udp <address> <command port>
<net port>". With the address 127.0.0.1 (the default) only this machine
reaches the module; discovery from 127.0.0.1 to 255.255.255.255 finds it.
Command port: the UDP password (AT+ASWD) alone in a datagram is answered
"<IP>,<MAC>,<module ID>"; "+ok" from the same sender then puts it in UDP
command mode, which takes AT commands, one datagram each ending in CR, and
ends 95 s after the last one, with AT+ENTM or with a restart. A reply is one
datagram ("+ok=AP" CR LF CR LF); AT+WSCAN sends "+ok=" CR LF and the header
line, then one datagram per network, then an empty line (CR LF).
Net Port: "AT+RST?" restarts the module. After AT+TMODE=pwm and a restart
the module takes "gpio <11|12|18> out <1|0>", "gpio <pin> get" (answer 1 or
0), "GPIO <pin> SET", "pwm <pin> <500..60000 Hz> <duty 0..100>" and
"PWM <pin> SET" (answers "GPIO OK" / "PWM OK", "GPIO ERROR" / "PWM ERROR");
in the throughput mode what arrives goes out of the serial line as data.

State file (--state): a JSON object of the module's values; run with
--dump-defaults to see every key with its factory value. Keys left out take
the factory value; unknown keys are an error.

Faults file (--faults): a JSON object, every key optional:
  {"silent": false, "errorCommands": ["AT+WMODE"], "delayMs": 0,
   "garbage": true, "echo": false, "unplugAfter": 0,
   "commandDelayMs": {"AT+WSCAN": 1200}, "paceMs": 0,
   "commandPaceMs": {"AT+WSCAN": 100}, "dropCommands": ["AT+WMODE"],
   "dropEvery": 0, "keepValues": {"AT+WSSSID": "Stubborn"}, "setAnswer": "+ok=",
   "splitMs": 0, "keepCommands": ["AT+WSSSID"], "uartAtRestart": false}
A command's own delay or pace replaces the general one. The module answers
one command at a time on each link: a reply never overtakes an earlier one.
Over UDP the names DISCOVERY (the discovery reply), GPIO and PWM (Net Port
texts) can be given too. "dropCommands" lose their replies; "dropEvery" n
loses every n-th datagram the module sends.

Habits of real modules: "keepCommands" (--keep-values) answer "+ok" to their
set lines and keep the value they had; "keepValues" (--keep-value) answer
"+ok" and store the given arguments instead. With "uartAtRestart"
(--uart-at-restart, or --check-line) AT+UART takes effect at the next
restart, and the module hears the host only while its port uses exactly the
UART settings in effect (a pseudo-terminal has no baud rate, but the host's
settings of it can be read), as a real line would carry only noise.
--address-after-restart moves the module's UDP address to another address of
this machine at its next restart (as a new DHCP lease does), where it then
answers and reports itself.
"garbage" is true (a default pattern), false, or a string whose characters
U+0000..U+00FF are the bytes. The file is applied on top of the fault flags
at start and read again whenever the process receives SIGUSR1
(kill -USR1 <pid>), which is the run-time control channel.

Transcript (--transcript): one JSON object per line and per chunk,
  {"t":<ms since start>,"dir":"rx"|"tx","data":"<bytes>"}
where each byte b of "data" is the character U+00bb (lossless); a datagram
also has "udp":<the module's port> and "peer":"<address>:<port>".

SIGINT and SIGTERM end the simulator cleanly (state saved with --save-state,
the --link symlink removed). Exit status: 0 normal end, 1 bad options or set-up
failure, 3 after the unplug fault (the pseudo-terminal is closed).)";

// Without a valueName the option is a plain switch to be read with isSet(). With one it takes an
// argument, and the name is what --help shows for it.
QCommandLineOption option(const char *name, const char *help, const char *valueName = nullptr)
{
    if (valueName)
        return QCommandLineOption(
            QString::fromLatin1(name), QString::fromLatin1(help), QString::fromLatin1(valueName));
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help));
}

// Empty text, trailing letters, a minus value and a number too large for int all give nothing:
// "12" is 12, while "12ms", "-1" and "2147483648" are refused.
std::optional<int> nonNegative(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// An empty text counts as not given and leaves *out as it was, so the caller puts the default
// there first. Only a text that is present but no valid number is an error.
bool readNumber(const QCommandLineParser &parser, const char *name, int *out, QString *error)
{
    const QString text = parser.value(QString::fromLatin1(name));
    if (text.isEmpty())
        return true;
    const std::optional<int> value = nonNegative(text);
    if (!value) {
        *error = QStringLiteral("--%1 needs a number of 0 or more").arg(QLatin1StringView(name));
        return false;
    }
    *out = *value;
    return true;
}

// Every value of a repeatable option "MS" (for all commands) or "NAME=MS" (for one command).
bool readTimes(const QCommandLineParser &parser, const char *name, Millis &all,
    QMap<QString, Millis> &perCommand, QString *error)
{
    // The values are applied one after another and a later one replaces an earlier one of the same
    // kind: "100", "AT+WSCAN=1200", "50" end with 50 for all commands and 1200 for AT+WSCAN.
    for (const QString &value : parser.values(QString::fromLatin1(name))) {
        // The number is what follows the last equals sign. In "AT+WSCAN=1200" the sign is at index
        // 8, so left(8) is the command and mid(9) the time; in plain "1200" the index is -1 and
        // the whole text is the time.
        const qsizetype eq = value.lastIndexOf(u'=');
        const std::optional<int> ms = nonNegative(eq < 0 ? value : value.mid(eq + 1));
        // left() with a negative length returns the whole string, so the index is raised to 0 to
        // give a plain "1200" an empty command name. Upper case makes "at+wscan" and "AT+WSCAN"
        // one key.
        const QString command = value.left(std::max<qsizetype>(eq, 0)).trimmed().toUpper();
        // An empty name is fine for the plain form but not after an equals sign, so "=50" is
        // refused instead of being stored under no command.
        if (!ms || (eq >= 0 && command.isEmpty())) {
            *error = QStringLiteral("--%1 needs MS or COMMAND=MS with MS a number of 0 or more")
                         .arg(QLatin1StringView(name));
            return false;
        }
        if (eq < 0)
            all = Millis(*ms);
        else
            perCommand.insert(command, Millis(*ms));
    }
    return true;
}

// Splits a comma-separated list into trimmed upper-case names: "at+wmode, AT+WSCAN" gives AT+WMODE
// and AT+WSCAN. value() returns the last occurrence of an option, so giving the option twice
// replaces the first list and does not add to it.
QSet<QString> commandNames(const QCommandLineParser &parser, const char *name)
{
    QSet<QString> names;
    for (const QString &entry :
        parser.value(QString::fromLatin1(name)).split(u',', Qt::SkipEmptyParts))
        names.insert(entry.trimmed().toUpper());
    return names;
}

bool readPort(const QCommandLineParser &parser, const char *name, quint16 *out, QString *error)
{
    // -1 stands for "not given", which nonNegative() can't produce. 0 can't serve for that,
    // because it is a valid request for a free port.
    int value = -1;
    if (!readNumber(parser, name, &value, error))
        return false;
    // Checked before the cast to 16 bits, which would turn 65536 into 0 and so into a request for
    // a free port.
    if (value > 65535) {
        *error = QStringLiteral("--%1 needs a port number from 0 to 65535")
                     .arg(QLatin1StringView(name));
        return false;
    }
    if (value >= 0)
        *out = quint16(value);
    return true;
}

// Fills the UDP part of the options. The addresses and ports are checked even when UDP stays off.
bool readUdp(const QCommandLineParser &parser, ModsimOptions &options, QString *error)
{
    options.udp = parser.isSet(QStringLiteral("udp"));
    // Each of these options makes sense only with UDP, so giving any one of them switches it on
    // without --udp.
    for (const char *name : { "udp-bind", "udp-port", "net-port", "address-after-restart" })
        options.udp = options.udp || parser.isSet(QString::fromLatin1(name));
    if (parser.isSet(QStringLiteral("udp-bind")))
        options.udpAddress = parser.value(QStringLiteral("udp-bind")).trimmed();
    // QHostAddress does not look names up, so "localhost" is refused here just like an IPv6
    // address such as "::1". Without --udp-bind the check runs on the default address.
    if (QHostAddress(options.udpAddress).protocol() != QAbstractSocket::IPv4Protocol) {
        *error = QStringLiteral("--udp-bind needs an IPv4 address");
        return false;
    }
    // Tested with isSet() and not by an empty value, so an option given with an empty address is
    // reported and not silently ignored.
    if (parser.isSet(QStringLiteral("address-after-restart"))) {
        options.addressAfterRestart
            = parser.value(QStringLiteral("address-after-restart")).trimmed();
        if (QHostAddress(options.addressAfterRestart).protocol() != QAbstractSocket::IPv4Protocol) {
            *error = QStringLiteral("--address-after-restart needs an IPv4 address");
            return false;
        }
    }
    quint16 netPort = 0;
    if (!readPort(parser, "udp-port", &options.udpPort, error)
        || !readPort(parser, "net-port", &netPort, error))
        return false;
    // Set only when the option was given, because "--net-port 0" asks for a free port while
    // leaving the option out keeps the port in the module's state.
    if (parser.isSet(QStringLiteral("net-port")))
        options.netPort = netPort;
    return true;
}

// Both ends of the range are allowed and fractions are accepted. The value stays a per cent: "2.5"
// is stored as 2.5, not as 0.025.
bool readPercent(const QCommandLineParser &parser, const char *name, double *out, QString *error)
{
    const QString text = parser.value(QString::fromLatin1(name));
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < 0 || value > 100) {
        *error = QStringLiteral("--%1 needs a per cent from 0 to 100").arg(QLatin1StringView(name));
        return false;
    }
    *out = value;
    return true;
}

// Runs for a single module as well, so a bad fleet option is an error even without --fleet. It is
// an empty fleetPath that makes main() start the single simulator.
bool readFleet(const QCommandLineParser &parser, ModsimOptions &options, QString *error)
{
    options.fleetPath = parser.value(QStringLiteral("fleet"));
    // Copied only when given, so that the default name pattern in ModsimOptions survives.
    if (parser.isSet(QStringLiteral("names")))
        options.fleetNames = parser.value(QStringLiteral("names"));
    FleetRouter::Faults &faults = options.fleetFaults;
    int jitter = 0;
    // Read through an int because readNumber() works on one. It starts at the preset seed, which
    // therefore comes back unchanged when --seed is missing.
    int seed = int(faults.seed);
    if (!readPercent(parser, "loss-in", &faults.lossIn, error)
        || !readPercent(parser, "loss-out", &faults.lossOut, error)
        || !readPercent(parser, "late-share", &faults.lateShare, error)
        || !readNumber(parser, "jitter", &jitter, error)
        || !readNumber(parser, "seed", &seed, error))
        return false;
    faults.jitter = Millis(jitter);
    faults.seed = quint32(seed);
    // "200-800" splits into 200 and 800, and equal ends as in "200-200" are allowed. "200" alone
    // has an empty second part and "-5-10" an empty first one, so both are refused, as is the
    // reversed "800-200".
    const QString late = parser.value(QStringLiteral("late"));
    if (!late.isEmpty()) {
        const std::optional<int> from = nonNegative(late.section(u'-', 0, 0));
        const std::optional<int> to = nonNegative(late.section(u'-', 1, 1));
        if (!from || !to || *to < *from) {
            *error = QStringLiteral("--late needs MIN-MAX in milliseconds");
            return false;
        }
        faults.lateMin = Millis(*from);
        faults.lateMax = Millis(*to);
    }
    return true;
}

// Builds the faults given by flags. ModsimApp keeps them as the base on which it applies the
// faults file, at start and at each reload.
bool readFaults(const QCommandLineParser &parser, SimFaults &faults, QString *error)
{
    faults.silent = parser.isSet(QStringLiteral("silent"));
    faults.echo = parser.isSet(QStringLiteral("echo"));
    if (parser.isSet(QStringLiteral("garbage")))
        faults.garbage = SimFaults::defaultGarbage();
    faults.errorCommands = commandNames(parser, "error-commands");
    faults.dropCommands = commandNames(parser, "drop-commands");
    for (const QString &entry : parser.values(QStringLiteral("keep-value"))) {
        // Split at the first equals sign, unlike the times above, because the value may hold one
        // itself: "AT+WSSSID=a=b" keeps "a=b". The command is trimmed and put in upper case, but
        // the value is stored exactly as typed.
        const qsizetype eq = entry.indexOf(u'=');
        const QString command = entry.left(std::max<qsizetype>(eq, 0)).trimmed().toUpper();
        // Both a missing equals sign and a missing command are refused. An empty value, as in
        // "AT+WSSSID=", is accepted.
        if (eq < 0 || command.isEmpty()) {
            *error = QStringLiteral("--keep-value needs COMMAND=VALUE, as AT+WSSSID=Stubborn");
            return false;
        }
        faults.keptValues.insert(command, entry.mid(eq + 1));
    }
    faults.setAnswer = parser.value(QStringLiteral("set-answer"));
    int split = 0;
    if (!readNumber(parser, "split", &split, error))
        return false;
    faults.splitPause = Millis(split);
    // Not to be confused with --keep-value above: this option lists bare command names whose old
    // value stays, while that one pairs a command with the value to store.
    faults.keepCommands = commandNames(parser, "keep-values");
    // The two options set the same flag, so either one or both together have the same effect.
    faults.uartAtRestart = parser.isSet(QStringLiteral("uart-at-restart"))
        || parser.isSet(QStringLiteral("check-line"));
    // The chain stops at the first option that fails, so error holds that option's message.
    // --delay and --pace each fill a general time and a map of times per command.
    return readNumber(parser, "unplug-after", &faults.unplugAfter, error)
        && readNumber(parser, "drop-every", &faults.dropEvery, error)
        && readTimes(parser, "delay", faults.replyDelay, faults.commandDelays, error)
        && readTimes(parser, "pace", faults.linePace, faults.commandPaces, error);
}

// Declares every option the readers ask for. QCommandLineParser answers a query for an undeclared
// name with a warning and an empty result, so an option missing here would look as if it were
// never given.
void addOptions(QCommandLineParser &parser)
{
    const QList<QCommandLineOption> options = {
        option("state", "Load the module's configuration from this JSON file.", "file"),
        option("save-state", "On exit, write the configuration to the --state file."),
        option("link", "Also reach the terminal through a symlink at this path (removed on exit).",
            "path"),
        option("transcript", "Write every chunk received and sent to this file.", "file"),
        option("faults", "Apply this faults file at start and again on SIGUSR1.", "file"),
        option("silent", "Fault: answer nothing at all."),
        option("error-commands", "Fault: answer +ERR=-1 to these command names, comma-separated.",
            "names"),
        option("delay",
            "Fault: send replies late. MS for every command, or COMMAND=MS for one (as "
            "AT+WSCAN=1200); repeat the option for several.",
            "ms"),
        option("pace",
            "Fault: leave this long between the lines of one reply. MS or COMMAND=MS, as "
            "--delay.",
            "ms"),
        option("garbage", "Fault: send noise bytes in front of every reply."),
        option("echo", "Fault: echo every byte received in command mode."),
        option("unplug-after", "Fault: unplug (close the terminal, exit 3) after n command lines.",
            "n"),
        option("drop-commands",
            "Fault: carry these commands out but lose their replies, comma-separated.", "names"),
        option("drop-every", "Fault: lose every n-th datagram the module sends over UDP.", "n"),
        option("keep-value",
            "Fault: answer +ok to a set of COMMAND but keep VALUE (its arguments) instead of "
            "what was sent, as AT+WSSSID=Stubborn; repeat the option for several.",
            "command=value"),
        option("check-line",
            "Hear the serial host only while its line settings match the module's UART settings, "
            "which take effect at start and at each restart (as --uart-at-restart)."),
        option("split",
            "Fault: send each serial reply in two pieces this many ms apart, cut in the middle "
            "of its first line.",
            "ms"),
        option("set-answer",
            "Fault: answer a set line that worked with this text instead of +ok (as +ok=).",
            "text"),
        option("keep-values",
            "Habit: answer +ok to the set lines of these commands and keep the old value, "
            "comma-separated.",
            "names"),
        option("uart-at-restart",
            "Habit: AT+UART takes effect at the next restart; then only a host at those "
            "settings is understood."),
        option("address-after-restart",
            "Habit: at the next restart the module's UDP address becomes this address (of this "
            "machine). Implies --udp.",
            "address"),
        option("udp", "Also serve the module's UDP side (command port and Net Port)."),
        option("udp-bind",
            "The module's UDP address: only datagrams reaching its interface are answered; "
            "0.0.0.0 for every interface (default 127.0.0.1). Implies --udp.",
            "address"),
        option("udp-port", "The UDP command port (default 48899, 0 a free one). Implies --udp.",
            "port"),
        option("net-port",
            "Serve the Net Port on this port and report it in AT+NETP (0 a free one; default "
            "the state's). Implies --udp.",
            "port"),
        option("fleet",
            "Serve a fleet of modules on UDP only (no terminal), laid out by this file: one line "
            "per network namespace, \"<namespace file> <address> <address>...\" (\"-\": this "
            "process's own). Prints \"fleet <count> ready\"; SIGUSR1 prints its counters.",
            "file"),
        option("loss-in", "Fleet: per cent of datagrams lost on the way to a module.", "pct"),
        option("loss-out", "Fleet: per cent of datagrams lost on the way back.", "pct"),
        option("jitter", "Fleet: each datagram out leaves up to this much later.", "ms"),
        option("late-share", "Fleet: per cent of modules that send everything late.", "pct"),
        option("late", "Fleet: how late those are, each its own time in MIN-MAX.", "ms-ms"),
        option("seed", "Fleet: seed of the losses and delays (default 1).", "n"),
        option("names", "Fleet: module IDs, %1 the module's number from 1 (default MODSIM-%1).",
            "pattern"),
        option("loopback", "Send data received in transparent mode back."),
        option("baud", "The module's UART rate at start (as AT+UART reports it).", "rate"),
        option("strict-baud",
            "Understand only a host whose line runs at the module's UART rate; anything at "
            "another rate is noise."),
        option("dump-defaults", "Print the factory configuration as JSON and exit."),
    };
    parser.addOptions(options);
}

} // namespace

std::optional<ModsimOptions> ModsimOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addVersionOption();
    addOptions(parser);
    // parse() is used and not process(), which would print the error and end the process itself.
    // This way main() reports the error in the same form as the others, but --help and --version
    // have to be handled by hand below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // showHelp() ends the process and does not return. Coming before the checks below, it works
    // even when other options have bad values.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(ExitOk);
    if (parser.isSet(QStringLiteral("version"))) {
        // Printed from the build's version text, as main() gives the application no version that
        // showVersion() could print.
        std::printf("zelwifi-modsim %s\n", ZEL_VERSION_TEXT);
        std::exit(ExitOk);
    }
    // The program takes options only, so a stray word, such as "udp" typed without its dashes, is
    // refused and not ignored.
    if (!parser.positionalArguments().isEmpty()) {
        *error
            = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    // Paths that were not given stay empty, and ModsimApp takes an empty path to mean that the
    // feature is off.
    ModsimOptions result;
    result.statePath = parser.value(QStringLiteral("state"));
    result.saveState = parser.isSet(QStringLiteral("save-state"));
    result.linkPath = parser.value(QStringLiteral("link"));
    result.transcriptPath = parser.value(QStringLiteral("transcript"));
    result.faultsPath = parser.value(QStringLiteral("faults"));
    result.loopback = parser.isSet(QStringLiteral("loopback"));
    result.dumpDefaults = parser.isSet(QStringLiteral("dump-defaults"));
    result.strictBaud = parser.isSet(QStringLiteral("strict-baud"));
    result.baud = parser.value(QStringLiteral("baud")).trimmed();
    // The rate is kept as text, the form the module's state holds it in; the conversion only
    // checks it. toInt() gives 0 for text that is no number, so "fast" fails the same test as "0"
    // or "-9600".
    if (!result.baud.isEmpty() && result.baud.toInt() <= 0) {
        *error = QStringLiteral("--baud needs a rate in baud, as 57600");
        return std::nullopt;
    }
    // Without a path there would be no file for shutdown() to write, so this is refused at once
    // and not found out at exit.
    if (result.saveState && result.statePath.isEmpty()) {
        *error = QStringLiteral("--save-state needs --state");
        return std::nullopt;
    }

    if (!readFaults(parser, result.faults, error) || !readUdp(parser, result, error)
        || !readFleet(parser, result, error))
        return std::nullopt;
    return result;
}

} // namespace zel

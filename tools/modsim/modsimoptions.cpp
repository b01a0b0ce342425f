#include "modsimoptions.h"

#include <QCommandLineParser>

namespace zel {

namespace {

const char *const Description = R"(A simulated WiFi-to-RS232 module on a pseudo-terminal.

The first line on standard output is the path of the terminal's slave device
(for example /dev/pts/7); open it like a serial port (the baud rate does not
matter). The module starts in transparent data mode: "+++" is answered "a",
then "a" is answered "+ok" and the module is in AT command mode ("+++" counts
only when no other data came before it in the same burst, and "a" must follow
within 3 s). Command lines
end in CR; every reply ends in CR LF CR LF. Errors are "+ERR=<code>":
-1 unknown command, -2 invalid parameter, -3 wrong parameter count,
-4 command not allowed in that form. AT+ENTM returns to data mode; AT+Z and
AT+RELD (factory defaults) restart the module, which is deaf for 1 s and then
in data mode. Hosts may close and reopen the device at any time.

State file (--state): a JSON object of the module's values; run with
--dump-defaults to see every key with its factory value. Keys left out take
the factory value; unknown keys are an error.

Faults file (--faults): a JSON object, every key optional:
  {"silent": false, "errorCommands": ["AT+WMODE"], "delayMs": 0,
   "garbage": true, "echo": false, "unplugAfter": 0,
   "commandDelayMs": {"AT+WSCAN": 1200}, "paceMs": 0,
   "commandPaceMs": {"AT+WSCAN": 100}}
A command's own delay or pace replaces the general one. The module answers
one command at a time: a reply never overtakes an earlier one.
"garbage" is true (a default pattern), false, or a string whose characters
U+0000..U+00FF are the bytes. The file is applied on top of the fault flags
at start and read again whenever the process receives SIGUSR1
(kill -USR1 <pid>), which is the run-time control channel.

Transcript (--transcript): one JSON object per line and per chunk,
  {"t":<ms since start>,"dir":"rx"|"tx","data":"<bytes>"}
where each byte b of "data" is the character U+00bb (lossless).

SIGINT and SIGTERM end the simulator cleanly (state saved with --save-state,
the --link symlink removed). Exit status: 0 normal end, 1 bad options or set-up
failure, 3 after the unplug fault (the pseudo-terminal is closed).)";

QCommandLineOption option(const char *name, const char *help, const char *valueName = nullptr)
{
    if (valueName)
        return QCommandLineOption(
            QString::fromLatin1(name), QString::fromLatin1(help), QString::fromLatin1(valueName));
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help));
}

std::optional<int> nonNegative(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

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
    for (const QString &value : parser.values(QString::fromLatin1(name))) {
        const qsizetype eq = value.lastIndexOf(u'=');
        const std::optional<int> ms = nonNegative(eq < 0 ? value : value.mid(eq + 1));
        const QString command = value.left(std::max<qsizetype>(eq, 0)).trimmed().toUpper();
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

bool readFaults(const QCommandLineParser &parser, SimFaults &faults, QString *error)
{
    faults.silent = parser.isSet(QStringLiteral("silent"));
    faults.echo = parser.isSet(QStringLiteral("echo"));
    if (parser.isSet(QStringLiteral("garbage")))
        faults.garbage = SimFaults::defaultGarbage();
    const QStringList names
        = parser.value(QStringLiteral("error-commands")).split(u',', Qt::SkipEmptyParts);
    for (const QString &name : names)
        faults.errorCommands.insert(name.trimmed().toUpper());
    return readNumber(parser, "unplug-after", &faults.unplugAfter, error)
        && readTimes(parser, "delay", faults.replyDelay, faults.commandDelays, error)
        && readTimes(parser, "pace", faults.linePace, faults.commandPaces, error);
}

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
        option("loopback", "Send data received in transparent mode back."),
        option("baud", "Accepted and ignored (a pseudo-terminal has no baud rate).", "rate"),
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
    addOptions(parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(ExitOk);
    if (!parser.positionalArguments().isEmpty()) {
        *error
            = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    ModsimOptions result;
    result.statePath = parser.value(QStringLiteral("state"));
    result.saveState = parser.isSet(QStringLiteral("save-state"));
    result.linkPath = parser.value(QStringLiteral("link"));
    result.transcriptPath = parser.value(QStringLiteral("transcript"));
    result.faultsPath = parser.value(QStringLiteral("faults"));
    result.loopback = parser.isSet(QStringLiteral("loopback"));
    result.dumpDefaults = parser.isSet(QStringLiteral("dump-defaults"));
    if (result.saveState && result.statePath.isEmpty()) {
        *error = QStringLiteral("--save-state needs --state");
        return std::nullopt;
    }

    if (!readFaults(parser, result.faults, error))
        return std::nullopt;
    return result;
}

} // namespace zel

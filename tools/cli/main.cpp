// zelwifi-cli: read, compare, write and verify a module from a shell, on the window's core.
#include "clicore.h"
#include "clioptions.h"
#include "commands.h"
#include "output.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace zel::cli;
    // Must come first: arguments() and the event loop need the application object, and being
    // declared first it is destroyed after `cli` and `output`.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelwifi-cli"));
    const ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments());
    // Help or version text goes to stdout and ends with its status, usually 0; a usage error goes
    // to stderr with its reason.
    if (!parsed.options) {
        if (!parsed.text.isEmpty())
            std::fputs(qPrintable(parsed.text), stdout);
        if (!parsed.outcome.ok())
            std::fprintf(stderr, "zelwifi-cli: %s\n", qPrintable(parsed.outcome.reason));
        return int(parsed.outcome.status);
    }
    Output output;
    CliCore cli;
    // The context holds references only, so `parsed`, `cli` and `output` must outlive the run.
    CommandContext context { *parsed.options, cli, output };
    const Outcome outcome = runCommand(context);
    if (!outcome.ok())
        std::fprintf(stderr, "zelwifi-cli: %s\n", qPrintable(outcome.reason));
    return int(outcome.status);
}

#include "commandline.h"

#include "app/selftest.h"
#include "app/servicepasswordsetup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <cstdio>

namespace zel {

namespace {

constexpr const char *ProgramName = "zelwifi-config";

const char *const Description
    = R"(Configures WiFi-to-RS232 serial modules over a serial port or UDP.

Without options the main window opens; a second start brings the running
window to the front. Settings live in $XDG_CONFIG_HOME/ZEL-WiFi.conf
(~/.config by default). On Linux, serial adapters belong to the "dialout"
group: join it with "sudo usermod -aG dialout $USER" and log in again.)";

struct Options
{
    QCommandLineOption servicePassword { QString::fromLatin1(SetServicePasswordOption).mid(2),
        QStringLiteral("Set the password of the service mode (asked twice, not echoed; from a "
                       "pipe two lines) and store its verifier in the settings.") };
    QCommandLineOption selfTest { QStringLiteral("self-test"),
        QStringLiteral("Start as on a first start, in temporary user folders of its own, show "
                       "the main window, open the html2c converter and a page in the web view "
                       "from their modules, print what was found and end (status 0 when all "
                       "of it worked). Set QT_QPA_PLATFORM=offscreen to run it without a "
                       "display.") };
};

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Only a command line naming one of our options is ours to read; anything else may be Qt's.
bool namesOwnOption(const QStringList &arguments)
{
    static const QSet<QString> own { QStringLiteral("-h"), QStringLiteral("--help"),
        QStringLiteral("--help-all"), QStringLiteral("-v"), QStringLiteral("--version"),
        QString::fromLatin1(SetServicePasswordOption), QStringLiteral("--self-test") };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (own.contains(arguments[i]))
            return true;
    }
    return false;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "%s: %s (see --help)\n", ProgramName, qPrintable(message));
    return 2;
}

} // namespace

std::optional<int> runCommandLine(int &argc, char **argv)
{
    const QStringList arguments = argumentList(argc, argv);
    if (!namesOwnOption(arguments))
        return std::nullopt;

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({ options.servicePassword, options.selfTest });
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QCoreApplication core(argc, argv); // the usage line names the program as it was run
        if (parser.isSet(QStringLiteral("help-all")))
            parser.process(core); // prints Qt's options too, and ends the program
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", ProgramName, ZEL_VERSION_TEXT);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments()[0]));
    if (parser.isSet(options.servicePassword) && parser.isSet(options.selfTest))
        return fail(QStringLiteral("--set-service-password and --self-test go one at a time"));
    if (parser.isSet(options.selfTest))
        return runSelfTest(argc, argv);
    QCoreApplication core(argc, argv);
    return setServicePassword(stdin, stderr);
}

} // namespace zel

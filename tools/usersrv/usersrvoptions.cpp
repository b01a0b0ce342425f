#include "usersrvoptions.h"

#include "components/tcpframing.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace zel {

namespace {

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Runs the TCP user server with the users of FILE and prints what happens: logins,\n"
        "refusals, connections that end, and every frame a user sends.\n\n"
        "Relaying: a user frame whose command is the name of a user online goes on to that\n"
        "user, with the sender's name as its command:  bob sends  alice^hello  and alice\n"
        "receives  bob^hello.  Any other frame is only printed."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("The users file: one user a line, name ^ Argon2id password verifier."));
    parser.addOptions({
        { QStringLiteral("add-user"),
            QStringLiteral("Add NAME to FILE (or give it a new password), asking the password "
                           "twice, then end. Without a terminal, reads two lines from stdin."),
            QStringLiteral("NAME") },
        { QStringLiteral("minimal-cost"),
            QStringLiteral("With --add-user: a cheap verifier, for throw-away tables only.") },
        { QStringLiteral("listen"),
            QStringLiteral("Local address to listen on (default 127.0.0.1; 0.0.0.0 is every "
                           "interface)."),
            QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1") },
        { QStringLiteral("port"), QStringLiteral("TCP port (default 0: a free one, printed)."),
            QStringLiteral("PORT"), QStringLiteral("0") },
        { QStringLiteral("name"),
            QStringLiteral("Server name announced at login (default: the host name)."),
            QStringLiteral("TEXT") },
        { QStringLiteral("udp-port"), QStringLiteral("UDP port announced at login (default 0)."),
            QStringLiteral("PORT"), QStringLiteral("0") },
        { QStringLiteral("code-page"),
            QStringLiteral("Single-byte code page of the frames (default windows-1250)."),
            QStringLiteral("NAME"), QStringLiteral("windows-1250") },
        { QStringLiteral("no-relay"), QStringLiteral("Only print user frames, relay none.") },
        { QStringLiteral("quiet"), QStringLiteral("Print no line per user frame.") },
        { QStringLiteral("timestamps"),
            QStringLiteral("Begin each line with the monotonic clock in seconds.") },
    });
}

} // namespace

std::optional<UsersrvOptions> UsersrvOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::exit(ExitOk);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("zelwifi-usersrv %s\n", ZEL_VERSION_TEXT);
        std::exit(ExitOk);
    }
    if (parser.positionalArguments().size() != 1) {
        *error = QStringLiteral("give one users file");
        return std::nullopt;
    }
    UsersrvOptions options;
    options.usersFile = parser.positionalArguments().constFirst();
    options.addUser = parser.value(QStringLiteral("add-user"));
    options.minimalCost = parser.isSet(QStringLiteral("minimal-cost"));
    options.listen = parser.value(QStringLiteral("listen"));
    options.port = parser.value(QStringLiteral("port"));
    options.serverName = parser.value(QStringLiteral("name"));
    options.udpPort = parser.value(QStringLiteral("udp-port"));
    options.codePage = parser.value(QStringLiteral("code-page")).toLatin1();
    options.relay = !parser.isSet(QStringLiteral("no-relay"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    options.timestamps = parser.isSet(QStringLiteral("timestamps"));
    if (!TcpFrameCodec::isUsableCodePage(options.codePage)) {
        *error = u"not a single-byte code page: "_qs + QString::fromLatin1(options.codePage);
        return std::nullopt;
    }
    return options;
}

} // namespace zel

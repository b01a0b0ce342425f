/*
 * Parses the command line and then does one of two jobs: it adds a user to the users file and
 * ends, or it starts the server and stays in the event loop until the server reports that it has
 * finished. Errors go to stderr.
 */
#include "usersrvapp.h"
#include "usersrvoptions.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelwifi-usersrv"));

    QString error;
    const std::optional<zel::UsersrvOptions> options
        = zel::UsersrvOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "zelwifi-usersrv: %s (see --help)\n", qPrintable(error));
        return zel::UsersrvOptions::ExitFailure;
    }
    if (!options->addUser.isEmpty()) {
        if (!zel::addUserToFile(*options, &error)) {
            std::fprintf(stderr, "zelwifi-usersrv: %s\n", qPrintable(error));
            return zel::UsersrvOptions::ExitFailure;
        }
        std::fprintf(stderr, "%s: user %s saved\n", qPrintable(options->usersFile),
            qPrintable(options->addUser));
        return zel::UsersrvOptions::ExitOk;
    }

    zel::UsersrvApp server(*options);
    // Queued, because exit() has no effect before exec() runs: a finish reported from inside
    // start() would be lost.
    QObject::connect(
        &server, &zel::UsersrvApp::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    if (!server.start(&error)) {
        std::fprintf(stderr, "zelwifi-usersrv: %s\n", qPrintable(error));
        return zel::UsersrvOptions::ExitFailure;
    }
    return app.exec();
}

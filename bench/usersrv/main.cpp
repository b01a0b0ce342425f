#include "fuzzbench.h"
#include "loadbench.h"

#include <QCoreApplication>
#include <cstdio>

// bench-usersrv load SERVER [CLIENTS] [IDLE_S] [PINGS] [SLOW_S]
// bench-usersrv endless SERVER
// bench-usersrv fuzz SERVER [CLIENTS] [SECONDS]
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto number = [&](int i, int fallback) {
        return args.size() > i ? args.at(i).toInt() : fallback;
    };
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench-usersrv load|endless|fuzz SERVER [...]\n");
        return 2;
    }
    const QString mode = args.at(1);
    const QString server = args.at(2);
    if (mode == u"load") {
        zel::bench::LoadOptions options;
        options.server = server;
        options.clients = number(3, options.clients);
        options.idleSeconds = number(4, options.idleSeconds);
        options.pings = number(5, options.pings);
        options.slowSeconds = number(6, options.slowSeconds);
        return zel::bench::runLoad(options);
    }
    if (mode == u"endless")
        return zel::bench::runEndless(server);
    if (mode == u"fuzz")
        return zel::bench::runFuzz(server, number(3, 50), number(4, 120));
    std::fprintf(stderr, "bench-usersrv: unknown mode %s\n", qPrintable(mode));
    return 2;
}

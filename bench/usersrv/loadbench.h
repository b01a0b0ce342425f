#pragma once

#include <QString>

namespace zel::bench {

struct LoadOptions
{
    QString server;
    int clients = 200;
    int idleSeconds = 30;
    int pings = 1000;
    int slowSeconds = 30;
};

// Logs `clients` users in at once, then measures the server at rest, the time from a frame
// sent to its event at the server, and that time again while one client reads nothing for
// slowSeconds. Prints "key value" lines; nonzero when something failed.
int runLoad(const LoadOptions &options);

// A client sends one frame without end as fast as it can: how much the server grows before it
// cuts the client off. Prints "key value" lines.
int runEndless(const QString &server);

} // namespace zel::bench

// Serves the ads page for bench/startup.sh --ads on 127.0.0.1 and prints its address; runs
// until it is ended.
#include "pageserver.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    zel::test::PageServer server;
    if (!server.isListening())
        return 1;
    server.setPage(QStringLiteral("/ads.html"),
        "<html><head><title>Ads</title></head><body style=\"font: 13px sans-serif\">"
        "<b>ZEL-WIFI232-T</b> kits and modules: <a href=\"https://shop.zel-wifi.example/\">"
        "shop.zel-wifi.example</a></body></html>");
    std::printf("%s\n", qPrintable(server.url(QStringLiteral("/ads.html"))));
    std::fflush(stdout);
    return app.exec();
}

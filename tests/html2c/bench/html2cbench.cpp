// Figures for bench/html2c.sh.
//
//   bench-html2c windows        opens the converter window and the first HTML preview as the
//                               program does (modules loaded on first use) and prints
//                               window_ms=... preview_ms=... (from the click to the page shown)
#include "html2c/html2cconverter.h"
#include "html2c/html2cmodule.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

using namespace zel;

namespace {

int windows(int argc, char **argv)
{
    // As the program: no shared OpenGL contexts at start-up (see WebViewPlugin).
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    QString error;
    auto *module = loadModule<Html2cModule>(QStringLiteral("zelwifi-html2c"), &error);
    if (!module) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QWidget *window = module->showHtml2cWindow(nullptr, ToolWindowHost());
    QCoreApplication::processEvents();
    const qint64 windowMs = clock.elapsed();
    std::printf("window_ms=%lld\n", static_cast<long long>(windowMs));
    std::fflush(stdout);

    auto *pane = window->findChild<QWidget *>(QStringLiteral("SynEdit1"));
    QMetaObject::invokeMethod(
        pane, "setText", Q_ARG(QString, QStringLiteral("<title>bench</title>")));
    clock.restart();
    window->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const WebWindow *preview = module->previewWindow();
        if (preview && preview->pageTitle() == u"bench") {
            std::printf("preview_ms=%lld\n", static_cast<long long>(clock.elapsed()));
            app.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(120000, &app, [&] { app.exit(1); });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "windows") == 0)
        return windows(argc, argv);
    std::fprintf(stderr, "usage: %s windows\n", argv[0]);
    return 2;
}

// Figures for bench/html2c.sh.
//
//   bench-html2c convert FILE   writes the C file for FILE to standard output, with no size
//                               limit (the same job as "xxd -i FILE")
//   bench-html2c windows        opens the converter window and the first HTML preview as the
//                               program does (modules loaded on first use) and prints
//                               window_ms=... preview_ms=... (from the click to the page shown)
#include "html2c/html2cconverter.h"
#include "html2c/html2cmodule.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <limits>

using namespace zel;

namespace {

int convert(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const html2c::PageEncoding encoding;
    html2c::ConvertOptions options;
    options.encoding = encoding;
    options.maxDataBytes = std::numeric_limits<qsizetype>::max();
    const QByteArray page
        = html2c::encodePage(html2c::decodePageFile(file.readAll(), encoding), encoding);
    const html2c::Conversion result = html2c::convertPage(page, options);
    if (result.status == html2c::Conversion::Status::TooManyMarkers) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message()));
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write(html2c::toCodePage(html2c::fileText(result.lines), encoding.codePage));
    return 0;
}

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
    if (argc == 3 && qstrcmp(argv[1], "convert") == 0)
        return convert(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "windows") == 0)
        return windows(argc, argv);
    std::fprintf(stderr, "usage: %s convert FILE | windows\n", argv[0]);
    return 2;
}

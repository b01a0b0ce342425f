// Pictures of the html2c windows as a user sees them, for a look by eye:
//
//   html2c-screenshots PAGE OUTDIR
//
// loads the converter module as the program does, loads PAGE as UTF-8, converts it and saves
// OUTDIR/html2c.png; then opens the HTML preview and saves OUTDIR/preview.png. Run it on a real
// (virtual) X display: xvfb-run -a html2c-screenshots page.html out
#include "html2c/html2cmodule.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

using namespace zel;

int main(int argc, char **argv)
{
    // As the program: no shared OpenGL contexts at start-up (see WebViewPlugin).
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PAGE OUTDIR\n", argv[0]);
        return 2;
    }
    const QString page = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QString error;
    auto *module = loadModule<Html2cModule>(QStringLiteral("zelwifi-html2c"), &error);
    if (!module) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QWidget *window = module->showHtml2cWindow(nullptr, ToolWindowHost());
    window->resize(980, 700);
    window->move(20, 20);
    window->findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->setChecked(true);
    bool ok = false;
    QMetaObject::invokeMethod(window, "loadHtmlFile", Q_RETURN_ARG(bool, ok), Q_ARG(QString, page));
    QMetaObject::invokeMethod(window, "ConvertToC", Q_RETURN_ARG(bool, ok));
    if (!ok)
        return 1;

    QTimer::singleShot(800, &app, [&] {
        window->grab().save(out.filePath(QStringLiteral("html2c.png")));
        QMetaObject::invokeMethod(window, "htmlPreview");
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        WebWindow *preview = module->previewWindow();
        if (!preview || preview->pageTitle().isEmpty() || preview->pageTitle().startsWith(u"file:"))
            return;
        poll.stop();
        preview->window()->move(60, 120);
        QTimer::singleShot(1500, &app, [&, preview] {
            QWidget *top = preview->window();
            top->screen()
                ->grabWindow(top->winId())
                .save(out.filePath(QStringLiteral("preview.png")));
            app.quit();
        });
    });
    poll.start(20);
    QTimer::singleShot(120000, &app, [&] { app.exit(1); });
    return app.exec();
}

#include "selftest.h"

#include "app/tform1.h"
#include "app/tvxoneinstance.h"
#include "app/userfolders.h"
#include "common/appsettings.h"
#include "common/scheduler.h"
#include "html2c/html2cmodule.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace zel {

namespace {

using namespace std::chrono_literals;

// WebEngine starts its helper process with the first page; a cold start from a slow disk
// takes seconds.
constexpr Millis PageLoadLimit = 90s;
constexpr const char *PageTitle = "zelwifi-config self-test";

void report(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class SelfTest
{
public:
    explicit SelfTest(const QString &folder)
        : m_folder(folder)
    { }

    // Runs once the window is free to show (the single-instance guard found no other copy).
    void run(TForm1 &window)
    {
        if (showWindow(window) && drawPictures() && openHtml2c(window))
            openWebView(window);
    }

private:
    bool showWindow(TForm1 &window)
    {
        window.show();
        if (!window.isVisible() || window.grab().isNull())
            return fail(QStringLiteral("main window: not shown"));
        report(
            QStringLiteral("main window: shown, %1x%2").arg(window.width()).arg(window.height()));
        return true;
    }

    // The window's pictures are SVG files, drawn by Qt's SVG icon engine: a plugin that is
    // loaded when the first one is shown, not linked, so nothing else would miss it.
    bool drawPictures()
    {
        const QString picture = QStringLiteral(":/progress/read.svg");
        if (QIcon(picture).pixmap(QSize(48, 48)).isNull())
            return fail(QStringLiteral("pictures: %1 cannot be drawn (is Qt's SVG icon engine "
                                       "installed?)")
                            .arg(picture));
        report(QStringLiteral("pictures: SVG drawn"));
        return true;
    }

    bool openHtml2c(TForm1 &window)
    {
        QString error;
        QString path;
        auto *module = loadModule<Html2cModule>(QStringLiteral("zelwifi-html2c"), &error, &path);
        if (!module)
            return fail(QStringLiteral("html2c module: %1").arg(error));
        QWidget *converter = module->showHtml2cWindow(&window, ToolWindowHost());
        if (!converter || !converter->isVisible())
            return fail(QStringLiteral("html2c module: %1: no converter window").arg(path));
        report(QStringLiteral("html2c module: %1: converter window shown").arg(path));
        return true;
    }

    void openWebView(TForm1 &window)
    {
        QString error;
        QString path;
        auto *module
            = loadModule<WebViewModule>(QStringLiteral(ZEL_WEBVIEW_MODULE_NAME), &error, &path);
        if (!module) {
            fail(QStringLiteral("web view module: %1").arg(error));
            return;
        }
        const QString page = writePage();
        if (page.isEmpty()) {
            fail(QStringLiteral("web view module: cannot write a test page in %1").arg(m_folder));
            return;
        }
        WebWindowOptions options;
        options.objectName = QStringLiteral("frmSelfTest");
        options.caption = QString::fromLatin1(PageTitle);
        WebWindow *web = module->createWebWindow(options, &window);
        web->onLoadFinished = [this, web, path](bool ok) {
            if (!ok || web->pageTitle() != QLatin1StringView(PageTitle)) {
                fail(QStringLiteral("web view module: %1: the test page did not load").arg(path));
                return;
            }
            report(QStringLiteral("web view module: %1: test page loaded").arg(path));
            finish(0);
        };
        web->window()->show();
        web->load(QUrl::fromLocalFile(page));
        Scheduler::instance().singleShot(PageLoadLimit, web->window(), [this, path] {
            fail(QStringLiteral("web view module: %1: no page after %2 s")
                     .arg(path)
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(PageLoadLimit).count()));
        });
    }

    QString writePage() const
    {
        const QString path = QDir(m_folder).filePath(QStringLiteral("selftest.html"));
        QFile file(path);
        const QByteArray html = QByteArrayLiteral("<!DOCTYPE html><html><head><title>") + PageTitle
            + QByteArrayLiteral("</title></head><body>ok</body></html>");
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
            return {};
        return path;
    }

    bool fail(const QString &reason)
    {
        std::fprintf(stderr, "zelwifi-config: self-test failed: %s\n", qPrintable(reason));
        finish(1);
        return false;
    }

    void finish(int status)
    {
        if (m_finished)
            return;
        m_finished = true;
        if (status == 0)
            report(QStringLiteral("self-test passed"));
        QCoreApplication::exit(status);
    }

    QString m_folder;
    bool m_finished = false;
};

} // namespace

int runSelfTest(int &argc, char **argv)
{
    const QTemporaryDir userFolders;
    if (!isolateUserFolders(userFolders)) {
        std::fprintf(stderr, "zelwifi-config: self-test failed: no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORAN-WiFi"));
    report(QStringLiteral("zelwifi-config %1 self-test").arg(QLatin1StringView(ZEL_VERSION_TEXT)));
    // A first start would ask public time servers for the time: a check asks nobody.
    AppSettings::NetworkTimeSync.write(false);

    SelfTest test(userFolders.path());
    TForm1 window;
    QObject::connect(window.oneInstance(), &TVxOneInstance::OnExist, &app, [] {
        std::fprintf(stderr, "zelwifi-config: self-test failed: another copy answered\n");
        QCoreApplication::exit(1);
    });
    QObject::connect(window.oneInstance(), &TVxOneInstance::runAlone, &window,
        [&test, &window] { test.run(window); });
    return app.exec();
}

} // namespace zel

#include "webviewplugin.h"

#include "webviewwindow.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QOpenGLContext>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Qt's global share context, as QtWebEngineQuick::initialize() sets it up.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace zel {

namespace {

// WebEngine composes its pages with OpenGL contexts shared through Qt's global share context,
// which Qt makes at start-up only when Qt::AA_ShareOpenGLContexts is set before QApplication.
// Making it then costs every start an OpenGL context (three times the CPU time of a bare
// window's start and 55 MiB, measured under Xvfb); made here, on the first web window, it costs
// only those who open one. Where the platform has no OpenGL (offscreen), WebEngine draws in
// software. Without the context, WebEngine crashes on its first page on X11; and it reads the
// context's format whatever the platform, so where no OpenGL context can be made (offscreen, an
// X server without GLX) the context is kept all the same, unmade, as Qt itself keeps it at
// start-up: without one WebEngine crashed on such a display.
void provideShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

void WebViewPlugin::prepareEnvironment()
{
    static const QByteArrayList switches { "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--no-first-run" };
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    const QByteArrayList given = flags.split(' ');
    for (const QByteArray &flag : switches) {
        if (!given.contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

WebWindow *WebViewPlugin::createWebWindow(const WebWindowOptions &options, QWidget *owner)
{
    static const bool prepared = [] {
        prepareEnvironment();
        provideShareContext();
        return true;
    }();
    Q_UNUSED(prepared);
    return new WebViewWindow(options, owner);
}

} // namespace zel

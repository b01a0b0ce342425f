#include "webviewplugin.h"

#include "webviewwindow.h"

#include <QByteArrayList>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zel {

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
        return true;
    }();
    Q_UNUSED(prepared);
    return new WebViewWindow(options, owner);
}

} // namespace zel

#pragma once

#include "html2c/webview/webwindow.h"

#include <QObject>

namespace zel {

class WebViewPlugin : public QObject, public WebViewModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZEL_WEBVIEW_MODULE_IID)
    Q_INTERFACES(zel::WebViewModule)

public:
    WebWindow *createWebWindow(const WebWindowOptions &options, QWidget *owner) override;

    // Sets what Qt WebEngine reads when it starts: the Chromium switches that keep it from
    // calling home, and, as root, no sandbox (Chromium refuses to run sandboxed as root).
    // WebEngine reads them when its first page is made, so this works with the application
    // already running. Switches the user set are kept.
    static void prepareEnvironment();
};

} // namespace zel

#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace zel {

struct WebWindowOptions
{
    QString objectName; // the window's name, also its form storage key
    QString caption;
    QSize clientSize { 852, 411 };
    bool stayOnTop = false;
    // The view is made inside `owner`, filling it, rather than as a window of its own; the owner
    // then decides when it goes.
    bool embedded = false;
    // Every document loaded shows no scroll bars and no border around its body.
    bool bareBody = false;
};

// A top-level window holding one silent web view (no script or other dialog boxes). Clicked
// links to http and https addresses open in the default browser; other links go nowhere. The
// window deletes itself when closed: watch window() with a QPointer. An embedded one is a child
// widget of its owner and goes with it.
class WebWindow
{
public:
    virtual ~WebWindow() = default;

    virtual QWidget *window() = 0;
    // A local file (QUrl::fromLocalFile) or an http/https address.
    virtual void load(const QUrl &url) = 0;
    // The encoding of pages that do not name their own ("utf-8", "windows-1250").
    virtual void setDefaultTextEncoding(const QString &name) = 0;
    virtual QString pageTitle() const = 0;
    virtual QUrl url() const = 0;

    // After every load: true when the page came, false when it failed (then onLoadFailed too).
    // A page the server answered with an HTTP error status (404, 500, ...) failed; a load that
    // was stopped (a clicked link kept out of the window) reports nothing.
    std::function<void(bool ok)> onLoadFinished;
    std::function<void(const QUrl &url)> onLoadFailed;
};

// The web view module: Qt WebEngine is loaded with it, on the first web window, never at
// start-up.
class WebViewModule
{
public:
    virtual ~WebViewModule() = default;
    // A new hidden window, a child window of `owner` (may be null).
    virtual WebWindow *createWebWindow(const WebWindowOptions &options, QWidget *owner) = 0;
};

} // namespace zel

#define ZEL_WEBVIEW_MODULE_IID "org.zel-wifi.config.WebViewModule/1.0"
Q_DECLARE_INTERFACE(zel::WebViewModule, ZEL_WEBVIEW_MODULE_IID)

// The module's file name, for loadModule().
#define ZEL_WEBVIEW_MODULE_NAME "zelwifi-webview"

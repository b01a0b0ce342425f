#pragma once

#include <QtPlugin>
#include <functional>

class QWidget;

namespace zel {

class WebWindow;

// What the program lends the tool windows that live in modules.
struct ToolWindowHost
{
    // Keeps a window where the user left it (the program's form storage).
    std::function<void(QWidget *window)> keepPlacement;
};

// The html2c converter, in a module of its own: its code editor is loaded only when the
// converter first opens, never at start-up.
class Html2cModule
{
public:
    virtual ~Html2cModule() = default;

    // Closes an open converter window (its content is discarded) and shows a new, empty one,
    // a child window of `owner`. Returns the new window; it deletes itself when closed.
    virtual QWidget *showHtml2cWindow(QWidget *owner, const ToolWindowHost &host) = 0;
    // The open converter window, or null.
    virtual QWidget *html2cWindow() const = 0;
    // The open HTML preview window, or null.
    virtual WebWindow *previewWindow() const = 0;
};

} // namespace zel

#define ZEL_HTML2C_MODULE_IID "org.zel-wifi.config.Html2cModule/1.0"
Q_DECLARE_INTERFACE(zel::Html2cModule, ZEL_HTML2C_MODULE_IID)

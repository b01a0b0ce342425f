#pragma once

#include "html2c/html2cmodule.h"
#include "html2c/pagetext.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace zel {

class WebWindow;
class WebViewModule;

// The HTML preview window (TfrmPodgladHTML): one window, reused while it is open, showing the
// page written to "zelwifitemp.html" in the user's private temporary folder.
class HtmlPreview
{
public:
    static HtmlPreview &instance();

    static QString previewFilePath();

    // ShowPreviewWindow, then writes the page and shows it. False with the reason in `error`
    // when the web view is unavailable or the file cannot be written (the window then keeps
    // its previous page).
    bool preview(const QString &text, const html2c::PageEncoding &encoding, QWidget *owner,
        const ToolWindowHost &host, QString *error);

    // The open preview window, or null.
    WebWindow *webWindow() const;

    // Where the web view module is taken from; tests may give their own.
    void setModule(WebViewModule *module) { m_module = module; }

private:
    WebWindow *showPreviewWindow(QWidget *owner, const ToolWindowHost &host, QString *error);

    WebViewModule *m_module = nullptr;
    QPointer<QWidget> m_window;
    WebWindow *m_web = nullptr;
};

} // namespace zel

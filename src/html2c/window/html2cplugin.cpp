#include "html2cplugin.h"

#include "htmlpreview.h"
#include "tfrmhtml2c.h"

namespace zel {

QWidget *Html2cPlugin::showHtml2cWindow(QWidget *owner, const ToolWindowHost &host)
{
    // ShowHtml2cWindow: reopening discards the open window and its content.
    if (m_window) {
        m_window->hide();
        delete m_window;
    }
    m_window = new TfrmHtml2c(owner, host);
    m_window->show();
    return m_window;
}

QWidget *Html2cPlugin::html2cWindow() const
{
    return m_window;
}

WebWindow *Html2cPlugin::previewWindow() const
{
    return HtmlPreview::instance().webWindow();
}

} // namespace zel

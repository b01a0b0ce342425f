/*
 * Shows page text in a web window by way of a temporary file. preview() opens or reuses the
 * window, tells it the encoding, writes the encoded text and loads the file. The one shared
 * instance keeps the module and the window between calls, and makes a window only when it holds
 * none.
 */
#include "htmlpreview.h"

#include "common/sysinfo.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QWidget>

namespace zel {

using html2c::PageEncoding;

HtmlPreview &HtmlPreview::instance()
{
    static HtmlPreview preview;
    return preview;
}

QString HtmlPreview::previewFilePath()
{
    const QString folder = TempFolder();
    // An empty path tells preview() that there is no folder to write to.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("zelwifitemp.html");
}

WebWindow *HtmlPreview::webWindow() const
{
    return m_window ? m_web : nullptr;
}

WebWindow *HtmlPreview::showPreviewWindow(
    QWidget *owner, const ToolWindowHost &host, QString *error)
{
    if (!m_window) {
        // A failed load leaves m_module null, so the next call tries again.
        if (!m_module)
            m_module = loadModule<WebViewModule>(QStringLiteral(ZEL_WEBVIEW_MODULE_NAME), error);
        if (!m_module)
            return nullptr;
        WebWindowOptions options;
        options.objectName = QStringLiteral("frmPodgladHTML");
        options.caption = QCoreApplication::translate("zel::HtmlPreview", "HTML Preview");
        options.clientSize = QSize(852, 411);
        options.stayOnTop = true;
        m_web = m_module->createWebWindow(options, owner);
        m_window = m_web->window();
        if (host.keepPlacement)
            host.keepPlacement(m_window);
    }
    m_window->show();
    m_window->raise();
    return m_web;
}

bool HtmlPreview::preview(const QString &text, const PageEncoding &encoding, QWidget *owner,
    const ToolWindowHost &host, QString *error)
{
    // The window comes up before the file is written, so it stays open when writing fails.
    WebWindow *web = showPreviewWindow(owner, host, error);
    if (!web)
        return false;
    // Set before load(), so that a page naming no encoding is read in the one it was written in.
    web->setDefaultTextEncoding(
        encoding.utf8 ? QStringLiteral("utf-8") : QString::fromLatin1(encoding.codePage));
    // The pane's lines, each followed by CR LF, the last too.
    QString lines = text;
    if (!lines.isEmpty() && !lines.endsWith(u'\n') && !lines.endsWith(u'\r'))
        lines += html2c::LineBreak;
    const QString path = previewFilePath();
    QSaveFile file(path);
    // The empty path is tested before any opening. commit() puts the new file in place only after
    // a complete write, so a failed write leaves the earlier file as it was.
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(html2c::encodePage(lines, encoding)) < 0 || !file.commit()) {
        if (error) {
            *error = QCoreApplication::translate("zel::HtmlPreview", "Cannot write %1: %2")
                         .arg(path.isEmpty() ? QStringLiteral("zelwifitemp.html") : path,
                             path.isEmpty() ? QCoreApplication::translate(
                                 "zel::HtmlPreview", "no private temporary folder")
                                            : file.errorString());
        }
        return false;
    }
    web->load(QUrl::fromLocalFile(path));
    return true;
}

} // namespace zel

/*
 * Offers the converter window as a Qt plugin, holding at most one at a time; showing it again
 * replaces the open one.
 */
#pragma once

#include "html2c/html2cmodule.h"

#include <QObject>
#include <QPointer>

namespace zel {

class TfrmHtml2c;

class Html2cPlugin : public QObject, public Html2cModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZEL_HTML2C_MODULE_IID)
    Q_INTERFACES(zel::Html2cModule)

public:
    QWidget *showHtml2cWindow(QWidget *owner, const ToolWindowHost &host) override;
    QWidget *html2cWindow() const override;
    WebWindow *previewWindow() const override;

private:
    // Turns null by itself once the window is deleted.
    QPointer<TfrmHtml2c> m_window;
};

} // namespace zel

#pragma once

#include "html2c/webview/webwindow.h"

#include <QWidget>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace zel {

class SilentPage;

// The web window of the module: one view filling the window, on a private profile that keeps
// nothing on disk (no cache, cookies or history between runs).
class WebViewWindow : public QWidget, public WebWindow
{
    Q_OBJECT

public:
    WebViewWindow(const WebWindowOptions &options, QWidget *owner);
    ~WebViewWindow() override;

    QWidget *window() override { return this; }
    void load(const QUrl &url) override;
    void setDefaultTextEncoding(const QString &name) override;
    QString pageTitle() const override;
    QUrl url() const override;

private:
    void loadingChanged(const QWebEngineLoadingInfo &info);

    QWebEngineProfile *m_profile = nullptr;
    SilentPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
};

} // namespace zel

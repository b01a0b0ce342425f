/*
 * Builds a top-level window around one web view and carries calls on to its page. The constructor
 * makes the profile first, then the page on it, then the view showing that page; the destructor
 * takes down the view, then the page. Load results come back from the page's signal through
 * pageLoaded to the callbacks the caller set.
 */
#include "webviewwindow.h"

#include "silentpage.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace zel {

WebViewWindow::WebViewWindow(const WebWindowOptions &options, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_profile(new QWebEngineProfile(this)) // no storage name: off the record
{
    setObjectName(options.objectName);
    setWindowTitle(options.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    if (options.stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(options.clientSize);

    m_page = new SilentPage(m_profile, this);
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_page, &QWebEnginePage::loadFinished, this, &WebViewWindow::pageLoaded);
}

// As the window's first child, the profile would be deleted before the page if both were left to
// the base class.
WebViewWindow::~WebViewWindow()
{
    // The page must go before its profile.
    delete m_view;
    delete m_page;
}

void WebViewWindow::load(const QUrl &url)
{
    m_page->load(url);
}

void WebViewWindow::setDefaultTextEncoding(const QString &name)
{
    m_page->settings()->setDefaultTextEncoding(name);
}

QString WebViewWindow::pageTitle() const
{
    return m_page->title();
}

QUrl WebViewWindow::url() const
{
    return m_page->url();
}

void WebViewWindow::pageLoaded(bool ok)
{
    // A failed load calls both callbacks, onLoadFailed first, with the address asked for; either
    // may be unset.
    if (!ok && onLoadFailed)
        onLoadFailed(m_page->requestedUrl());
    if (onLoadFinished)
        onLoadFinished(ok);
}

} // namespace zel

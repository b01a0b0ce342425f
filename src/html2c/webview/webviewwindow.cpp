#include "webviewwindow.h"

#include "silentpage.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace zel {

namespace {

// The body of every document without scroll bars or border, as it finishes loading.
QWebEngineScript bareBodyScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("zel-bare-body"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    // The page's own scripts never see it; the style it sets is the document's.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(
        QStringLiteral("if (document.body) { var s = document.body.style; s.overflowX = 'hidden';"
                       " s.overflowY = 'hidden'; s.borderStyle = 'none'; }"));
    return script;
}

} // namespace

WebViewWindow::WebViewWindow(const WebWindowOptions &options, QWidget *owner)
    : QWidget(owner, options.embedded ? Qt::Widget : Qt::Window)
    , m_profile(new QWebEngineProfile(this)) // no storage name: off the record
{
    setObjectName(options.objectName);
    if (!options.embedded) {
        setWindowTitle(options.caption);
        setAttribute(Qt::WA_DeleteOnClose);
        if (options.stayOnTop)
            setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(options.clientSize);
    }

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
    if (options.bareBody)
        m_page->scripts().insert(bareBodyScript());
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebViewWindow::loadingChanged);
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

void WebViewWindow::loadingChanged(const QWebEngineLoadingInfo &info)
{
    using Info = QWebEngineLoadingInfo;
    // A stopped load is one the page refused to leave the document for (a clicked link), or one
    // replaced by the next: neither is the page failing.
    if (info.status() == Info::LoadStartedStatus || info.status() == Info::LoadStoppedStatus)
        return;
    // An error page the server sent with its 404 or 500 counts as a page that did not come.
    const bool httpError
        = info.errorDomain() == Info::HttpStatusCodeDomain && info.errorCode() >= 400;
    const bool ok = info.status() == Info::LoadSucceededStatus && !httpError;
    if (!ok && onLoadFailed)
        onLoadFailed(info.url());
    if (onLoadFinished)
        onLoadFinished(ok);
}

} // namespace zel

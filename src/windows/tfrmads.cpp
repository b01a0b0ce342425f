#include "tfrmads.h"

#include "common/logging.h"
#include "common/webaddress.h"
#include "html2c/moduleloader.h"
#include "html2c/webview/webwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace zel {

bool TfrmAds::isLoadable(const QUrl &address)
{
    return isWebAddress(address) && !address.host().isEmpty();
}

QPoint TfrmAds::topRightPosition(const QRect &available, const QSize &frame)
{
    return { available.x() + available.width() - frame.width() - ScreenMargin,
        available.y() + ScreenMargin };
}

TfrmAds::TfrmAds(const QUrl &address, Scheduler &scheduler, QWidget *mainWindow)
    : QWidget(mainWindow,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_address(address)
    , m_mainWindow(mainWindow)
    , m_timer1(scheduler.createTimer())
    , m_fadeTimer(scheduler.createTimer())
{
    setObjectName(QStringLiteral("frmAds"));
    setWindowTitle(tr("Ads by Google (ZEL WIFI config)"));
    setFixedSize(ClientSize);
    // The main window keeps the keyboard while this one appears beside it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(0.0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_timer1->setSingleShot(true);
    m_timer1->setInterval(FadeDelay);
    m_timer1->setCallback([this] { Timer1Timer(); });
    m_fadeTimer->setInterval(FadeStepInterval);
    m_fadeTimer->setCallback([this] { fadeStep(); });
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

TfrmAds::~TfrmAds() = default;

bool TfrmAds::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_mainWindow)
        return false;
    if (event->type() == QEvent::Show && !m_mainShown) {
        m_mainShown = true;
        // Posted, so that it runs once the main window's showing is complete.
        QMetaObject::invokeMethod(this, &TfrmAds::ShowAdsWindow, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Paint && !m_mainPainted) {
        // Posted from the main window's first paint: it runs after that paint reached the
        // screen, so loading WebEngine never holds up the main window's first picture.
        m_mainPainted = true;
        if (m_loadPending)
            QMetaObject::invokeMethod(this, &TfrmAds::loadPage, Qt::QueuedConnection);
    }
    if (m_mainShown && m_mainPainted)
        m_mainWindow->removeEventFilter(this);
    return false;
}

void TfrmAds::ShowAdsWindow()
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    place();
    show();
    m_timer1->start();
    m_loadPending = true;
    if (m_mainPainted || !m_mainWindow)
        QMetaObject::invokeMethod(this, &TfrmAds::loadPage, Qt::QueuedConnection);
}

void TfrmAds::place()
{
    QScreen *screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(topRightPosition(screen->availableGeometry(), frameGeometry().size()));
}

void TfrmAds::loadPage()
{
    m_loadPending = false;
    if (m_failed || m_closed || m_web)
        return;
    QString error;
    if (!m_module)
        m_module = loadModule<WebViewModule>(QStringLiteral(ZEL_WEBVIEW_MODULE_NAME), &error);
    if (!m_module) {
        qCWarning(lcApp) << "ads window: no web view:" << error;
        navigateError();
        return;
    }
    WebWindowOptions options;
    options.objectName = QStringLiteral("adsView");
    options.embedded = true;
    options.bareBody = true;
    m_web = m_module->createWebWindow(options, this);
    m_web->onLoadFailed = [this](const QUrl &url) {
        qCDebug(lcApp) << "ads page failed:" << url;
        navigateError();
    };
    layout()->addWidget(m_web->window());
    m_web->window()->show();
    m_web->load(m_address);
}

void TfrmAds::Timer1Timer()
{
    if (m_failed || m_closed)
        return;
    // The frame is known by now (the window manager has framed the window) and the window is
    // still invisible: the last move goes unseen.
    place();
    if (m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->activateWindow();
    m_fadeStep = 0;
    fadeStep();
    m_fadeTimer->start();
}

void TfrmAds::fadeStep()
{
    setWindowOpacity(4.0 * m_fadeStep / 255.0);
    if (++m_fadeStep < FadeSteps)
        return;
    m_fadeTimer->stop();
    setWindowOpacity(1.0);
}

void TfrmAds::navigateError()
{
    m_failed = true;
    m_timer1->stop();
    m_fadeTimer->stop();
    hide();
}

void TfrmAds::closeEvent(QCloseEvent *event)
{
    // Hidden, not destroyed, and never back in this run.
    m_closed = true;
    m_timer1->stop();
    m_fadeTimer->stop();
    event->accept();
}

} // namespace zel

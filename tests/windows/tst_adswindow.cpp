// The ads window's own rules in virtual time, with a web view module of the test's own: when the
// page is asked for, the fade-in, placement, failures and closing. The real web view is
// tst_adswindow_web's.
#include "html2c/webview/webwindow.h"
#include "opacitynotes.h"
#include "testenvironment.h"
#include "windows/tfrmads.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// A web window that only records what it was asked; the test reports its outcome.
class FakeWebWindow : public WebWindow
{
public:
    FakeWebWindow(const WebWindowOptions &given, QWidget *owner)
        : m_widget(new QWidget(owner))
        , options(given)
    { }
    QWidget *window() override { return m_widget; }
    void load(const QUrl &url) override { loads << url; }
    void setDefaultTextEncoding(const QString &) override { }
    QString pageTitle() const override { return {}; }
    QUrl url() const override { return loads.value(loads.size() - 1); }

    void fail()
    {
        if (onLoadFailed)
            onLoadFailed(url());
        if (onLoadFinished)
            onLoadFinished(false);
    }

    QWidget *m_widget;
    WebWindowOptions options;
    QList<QUrl> loads;
};

class FakeWebModule : public WebViewModule
{
public:
    WebWindow *createWebWindow(const WebWindowOptions &options, QWidget *owner) override
    {
        // The window owns the widget; the fake's record is kept here.
        windows.push_back(std::make_unique<FakeWebWindow>(options, owner));
        return windows.back().get();
    }
    FakeWebWindow *last() const { return windows.empty() ? nullptr : windows.back().get(); }
    std::vector<std::unique_ptr<FakeWebWindow>> windows;
};

} // namespace

class TstAdsWindow : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    struct Rig
    {
        test::VirtualTime time;
        FakeWebModule module;
        std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
        TfrmAds *ads = new TfrmAds(
            QUrl(QStringLiteral("http://127.0.0.1:9/ads.html")), time.scheduler(), main.get());

        Rig()
        {
            ads->setModule(&module);
            main->resize(784, 589);
        }
        // Shows the main window and lets the posted steps run (no virtual time passes).
        void showMain()
        {
            main->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.get()));
            QTRY_VERIFY(module.last());
        }
    };

private slots:
    void initTestCase() { test::dropOpacityNotes(); }

    void loadableAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loadable");
        QTest::newRow("http") << "http://127.0.0.1:8080/ads.html" << true;
        QTest::newRow("https, upper case") << "HTTPS://ads.zel-wifi.example/box" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no host") << "http:///ads.html" << false;
        QTest::newRow("file") << "file:///etc/hostname" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/ads.html" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("no scheme") << "ads.zel-wifi.example" << false;
    }

    void loadableAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, loadable);
        QCOMPARE(TfrmAds::isLoadable(QUrl(address)), loadable);
    }

    void createdHiddenAndTransparent()
    {
        Rig rig;
        QVERIFY(!rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
        QCOMPARE(rig.ads->windowTitle(), "Ads by Google (ZEL WIFI config)");
        QCOMPARE(rig.ads->size(), TfrmAds::ClientSize);
        QVERIFY(rig.ads->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!rig.ads->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!rig.ads->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Nothing is loaded before the main window is on the screen.
        rig.time.advanceBy(5s);
        QCoreApplication::processEvents();
        QVERIFY(!rig.module.last());
        QVERIFY(!rig.ads->isVisible());
    }

    // The page is asked for once the main window has been shown and painted, embedded and
    // without scroll bars; the window fades in from a second later, in 64 steps.
    void showsAndFadesInAfterTheMainWindow()
    {
        Rig rig;
        rig.showMain();
        FakeWebWindow *web = rig.module.last();
        QCOMPARE(web->loads, QList<QUrl> { QUrl("http://127.0.0.1:9/ads.html") });
        QVERIFY(web->options.embedded);
        QVERIFY(web->options.bareBody);
        QCOMPARE(web->window()->parentWidget(), rig.ads);
        QVERIFY(rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);

        rig.time.advanceBy(TfrmAds::FadeDelay - 1ms);
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
        rig.time.advanceBy(1ms); // the first step sets 0 again
        rig.time.advanceBy(TfrmAds::FadeStepInterval);
        QCOMPARE(rig.ads->windowOpacity(), 4.0 / 255.0);
        rig.time.advanceBy(TfrmAds::FadeStepInterval * 61);
        QCOMPARE(rig.ads->windowOpacity(), 4.0 * 62 / 255.0);
        QVERIFY(!rig.ads->fadeFinished());
        rig.time.advanceBy(TfrmAds::FadeStepInterval);
        QVERIFY(rig.ads->fadeFinished());
        QCOMPARE(rig.ads->windowOpacity(), 1.0);
        QCOMPARE(rig.time.scheduler().activeTimerCount(), 0);
    }

    void placedAtTheTopRight_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1920 wide")
            << QRect(0, 0, 1920, 1080) << QSize(342, 160) << QPoint(1920 - 342 - 10, 10);
        QTest::newRow("second screen, panel on top")
            << QRect(1920, 32, 1280, 992) << QSize(340, 129) << QPoint(1920 + 1280 - 350, 42);
    }

    void placedAtTheTopRight()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, position);
        QCOMPARE(TfrmAds::topRightPosition(available, frame), position);
    }

    void placedOnTheMainWindowsScreen()
    {
        Rig rig;
        rig.showMain();
        // Placed again, by its framed size, as the fade begins.
        rig.time.advanceBy(TfrmAds::FadeDelay);
        const QRect available = rig.main->screen()->availableGeometry();
        QCOMPARE(rig.ads->frameGeometry().topLeft(),
            TfrmAds::topRightPosition(available, rig.ads->frameGeometry().size()));
    }

    void failedPageBeforeTheFadeNeverShows()
    {
        Rig rig;
        rig.showMain();
        rig.module.last()->fail();
        QVERIFY(rig.ads->AdsNavigationFailed());
        QVERIFY(!rig.ads->isVisible());
        rig.time.advanceBy(5s);
        QVERIFY(!rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
    }

    void failedPageAfterTheFadeHides()
    {
        Rig rig;
        rig.showMain();
        rig.time.advanceBy(3s);
        QCOMPARE(rig.ads->windowOpacity(), 1.0);
        rig.module.last()->fail();
        QVERIFY(!rig.ads->isVisible());
    }

    // Closing only hides it, for the rest of the run; the main window carries on.
    void closedStaysClosed()
    {
        Rig rig;
        rig.showMain();
        rig.time.advanceBy(3s);
        QVERIFY(rig.ads->close());
        QVERIFY(!rig.ads->isVisible());
        QVERIFY(rig.main->isVisible());
        rig.main->hide();
        rig.main->show();
        QCoreApplication::processEvents();
        rig.ads->ShowAdsWindow();
        rig.time.advanceBy(3s);
        QVERIFY(!rig.ads->isVisible());
        QCOMPARE(rig.module.windows.size(), size_t(1));
    }

    // Closed during its first second: no fade-in brings it back.
    void closedBeforeTheFade()
    {
        Rig rig;
        rig.showMain();
        QVERIFY(rig.ads->close());
        rig.time.advanceBy(3s);
        QVERIFY(!rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TstAdsWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_adswindow.moc"

// The ads window with the real web view module, loaded as the program loads it, against pages
// served on 127.0.0.1: the page shown and faded in at the top right, links handed to the default
// browser, and pages that fail never seen.
#include "browserstandin.h"
#include "html2c/webview/webwindow.h"
#include "opacitynotes.h"
#include "pageserver.h"
#include "testenvironment.h"
#include "windows/tfrmads.h"

#include <QApplication>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

namespace {

// The page reports in its title how its body ended up styled once it had loaded.
const QByteArray StyledPage = R"(<html><head><title>loading</title></head>
<body style="border: 3px solid red; margin: 0">
<div style="width: 2000px; height: 2000px">Ad</div>
<script>window.addEventListener('load', function () {
  var s = getComputedStyle(document.body);
  document.title = [s.overflowX, s.overflowY, s.borderTopStyle].join(',');
});</script></body></html>)";

constexpr int LoadTimeout = 60000;

} // namespace

class TstAdsWindowWeb : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;
    std::unique_ptr<test::PageServer> m_server;
    test::BrowserStandIn m_browser;

    struct Rig
    {
        test::VirtualTime time;
        std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
        TfrmAds *ads;

        explicit Rig(const QString &address)
            : ads(new TfrmAds(QUrl(address), time.scheduler(), main.get()))
        {
            main->resize(784, 589);
            main->show();
        }
    };

private slots:
    void initTestCase()
    {
        test::dropOpacityNotes();
        m_env = std::make_unique<test::IsolatedEnvironment>();
        m_server = std::make_unique<test::PageServer>();
        QVERIFY(m_server->isListening());
    }

    void pageFadesInAtTheTopRight()
    {
        m_server->setPage("/ads.html", StyledPage);
        Rig rig(m_server->url("/ads.html"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.ads->webWindow(), LoadTimeout);
        WebWindow *web = rig.ads->webWindow();
        QVERIFY(rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
        // No scroll bars and no border, whatever the page asked for.
        QTRY_COMPARE_WITH_TIMEOUT(web->pageTitle(), "hidden,hidden,none", LoadTimeout);
        QCOMPARE(web->url(), QUrl(m_server->url("/ads.html")));
        QCOMPARE(web->window()->parentWidget(), rig.ads);
        QCOMPARE(web->window()->size(), TfrmAds::ClientSize);

        rig.time.advanceBy(TfrmAds::FadeDelay + TfrmAds::FadeStepInterval * 32);
        QVERIFY(rig.ads->windowOpacity() > 0.4 && rig.ads->windowOpacity() < 0.6);
        rig.time.advanceBy(TfrmAds::FadeStepInterval * 32);
        QCOMPARE(rig.ads->windowOpacity(), 1.0);
        QVERIFY(rig.ads->isVisible());
        QVERIFY(!rig.ads->AdsNavigationFailed());

        const QRect available = rig.main->screen()->availableGeometry();
        const QRect frame = rig.ads->frameGeometry();
        QCOMPARE(frame.right(), available.right() - TfrmAds::ScreenMargin);
        QCOMPARE(frame.top(), available.top() + TfrmAds::ScreenMargin);
    }

    // A clicked http link opens in the browser, other links nowhere; the ads page stays.
    void clickedLinksGoToTheBrowser()
    {
        m_browser.opened.clear();
        m_server->setPage("/links.html",
            "<title>links</title><a id=f href=\"file:///etc/hostname\">f</a>"
            "<a id=h href=\""
                + m_server->url("/elsewhere").toLatin1()
                + "\">h</a>"
                  "<script>window.onload = function () { document.getElementById('f').click();"
                  " setTimeout(function () { document.getElementById('h').click();"
                  " document.title = 'clicked'; }, 50); };</script>");
        Rig rig(m_server->url("/links.html"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.ads->webWindow(), LoadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(
            m_browser.opened, QList<QUrl> { QUrl(m_server->url("/elsewhere")) }, LoadTimeout);
        QCOMPARE(rig.ads->webWindow()->url(), QUrl(m_server->url("/links.html")));
        QCOMPARE(m_server->requests("/elsewhere"), 0);
        rig.time.advanceBy(3s);
        QVERIFY(rig.ads->isVisible());
        QVERIFY(!rig.ads->AdsNavigationFailed());
    }

    void failedPagesNeverShow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refused");
        QTest::newRow("connection refused") << "/ads.html" << true;
        QTest::newRow("404 with a body") << "/missing.html" << false;
        QTest::newRow("500 with a body") << "/broken.html" << false;
    }

    void failedPagesNeverShow()
    {
        QFETCH(QString, path);
        QFETCH(bool, refused);
        m_server->setPage("/broken.html", "<title>oops</title><p>server error</p>", 500);
        QString address = m_server->url(path);
        if (refused) {
            // A port that was free a moment ago: nothing listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            address = QStringLiteral("http://127.0.0.1:%1%2").arg(probe.serverPort()).arg(path);
        }
        Rig rig(address);
        QTRY_VERIFY_WITH_TIMEOUT(rig.ads->AdsNavigationFailed(), LoadTimeout);
        QVERIFY(!rig.ads->isVisible());
        rig.time.advanceBy(5s);
        QVERIFY(!rig.ads->isVisible());
        QCOMPARE(rig.ads->windowOpacity(), 0.0);
    }
};

int main(int argc, char *argv[])
{
    // Qt WebEngine shares OpenGL contexts with the application; the attribute must be set before
    // the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstAdsWindowWeb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_adswindow_web.moc"

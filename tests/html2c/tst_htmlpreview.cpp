// The HTML preview through the real web view module, loaded as the program loads it.
#include "browserstandin.h"
#include "codeeditor.h"
#include "common/sysinfo.h"
#include "html2c/webview/webwindow.h"
#include "htmlpreview.h"
#include "messageboxcatcher.h"
#include "testenvironment.h"
#include "tfrmhtml2c.h"

#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace zel;

// The tests share one converter window and the preview singleton and run in the order written: the
// second and third need the web window that the first one opened.
class TstHtmlPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<test::IsolatedEnvironment>();
        m_window = std::make_unique<TfrmHtml2c>(nullptr, ToolWindowHost());
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    }

    void cleanupTestCase()
    {
        // The web window is not owned by the converter window, so it is deleted separately, while
        // the application still exists. The pointer is null when the preview was closed or never
        // opened.
        if (WebWindow *web = HtmlPreview::instance().webWindow())
            delete web->window();
        m_window.reset();
    }

    void previewShowsThePage()
    {
        // Both the dash and ą exist in windows-1250, and the page declares no charset, so the
        // title checked below comes out right only if the view is told the encoding some other
        // way.
        m_window->htmlPane()->setText(QString::fromUtf8("<html><head><title>Pomiar – ząb</title>"
                                                        "</head><body>x</body></html>"));
        m_window->findChild<QCheckBox *>("CheckBox3")->setChecked(false); // written in windows-1250
        QVERIFY(m_window->ConvertToC());
        const QString converted = m_window->cPane()->text();
        QVERIFY(converted.contains(QStringLiteral("SendParamWeb")));
        m_window->htmlPreview();
        QVERIFY(m_boxes.texts().isEmpty());
        // Preview and conversion are independent: the converted C stays in its pane.
        QCOMPARE(m_window->cPane()->text(), converted);
        WebWindow *web = HtmlPreview::instance().webWindow();
        QVERIFY(web);
        QCOMPARE(web->window()->windowTitle(), "HTML Preview");
        QCOMPARE(web->window()->objectName(), "frmPodgladHTML");
        QVERIFY(web->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The page loads in the background, so the title is polled for up to 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(web->pageTitle(), QString::fromUtf8("Pomiar – ząb"), 60000);

        const QString path = HtmlPreview::previewFilePath();
        QVERIFY(path.startsWith(TempFolder()));
        QCOMPARE(web->url(), QUrl::fromLocalFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The dash is written as 0x96 and ą as 0xB9, and a final line end is added. The literal is
        // split because the following b would extend the hex escape.
        QVERIFY(file.readAll().endsWith("Pomiar \x96 z\xB9"
                                        "b</title></head><body>x</body></html>\r\n"));
    }

    void secondPreviewReusesTheWindow()
    {
        WebWindow *first = HtmlPreview::instance().webWindow();
        QVERIFY(first);
        // The QPointer turns null when the widget is deleted. Comparing addresses alone could miss
        // a window that was destroyed and rebuilt at the same place.
        QPointer<QWidget> window = first->window();
        m_window->findChild<QCheckBox *>("CheckBox3")->setChecked(true);
        m_window->htmlPane()->setText("<title>Second</title>");
        m_window->htmlPreview();
        QCOMPARE(HtmlPreview::instance().webWindow(), first);
        // The title differs from that of the first page, so the wait cannot succeed on the old
        // content.
        QTRY_COMPARE_WITH_TIMEOUT(first->pageTitle(), "Second", 60000);
        QVERIFY(window);
    }

    // Clicked links leave the preview only for the default browser, and only for http and https.
    void linksGoToTheBrowser()
    {
        WebWindow *web = HtmlPreview::instance().webWindow();
        QVERIFY(web);
        m_browser.opened.clear();
        // The script clicks the file link first and the https link 50 ms later. A wrongly
        // forwarded file link would therefore already be in the list when the https one arrives.
        // The .invalid domain is reserved and never resolves.
        m_window->htmlPane()->setText(
            "<title>Links</title><a id=f href=\"file:///etc/hostname\">f</a>"
            "<a id=h href=\"https://example.invalid/page\">h</a>"
            "<script>window.onload = function () { document.getElementById('f').click();"
            " setTimeout(function () { document.getElementById('h').click();"
            " document.title = 'clicked'; }, 50); };</script>");
        m_window->htmlPreview();
        // Comparing the whole list checks both things at once: the https link was passed on, and
        // nothing else was.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_browser.opened, QList<QUrl> { QUrl("https://example.invalid/page") }, 60000);
        // Neither click may navigate the preview itself away from its page.
        QCOMPARE(web->url(), QUrl::fromLocalFile(HtmlPreview::previewFilePath()));
    }

    void closedWindowIsMadeAnew()
    {
        WebWindow *web = HtmlPreview::instance().webWindow();
        QVERIFY(web);
        QPointer<QWidget> window = web->window();
        window->close();
        // The closed window is deleted through the event loop, which QTRY_VERIFY keeps running
        // while it waits.
        QTRY_VERIFY(!window);
        // The singleton must forget the deleted window, or the next preview would use a dangling
        // pointer.
        QVERIFY(!HtmlPreview::instance().webWindow());
        m_window->htmlPane()->setText("<title>Again</title>");
        m_window->htmlPreview();
        QVERIFY(HtmlPreview::instance().webWindow());
        QTRY_COMPARE_WITH_TIMEOUT(HtmlPreview::instance().webWindow()->pageTitle(), "Again", 60000);
    }

private:
    // Declared first and so destroyed last, after the window that runs within it.
    std::unique_ptr<test::IsolatedEnvironment> m_env;
    std::unique_ptr<TfrmHtml2c> m_window;
    test::BrowserStandIn m_browser;
    MessageBoxCatcher m_boxes;
};

// The test object is created after the application and destroyed before it, as its widgets
// require. The exit code comes from qExec and is nonzero when a test fails.
int main(int argc, char *argv[])
{
    // Qt WebEngine shares OpenGL contexts with the application; the attribute must be set before
    // the application object exists, as the program does in its main().
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstHtmlPreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmlpreview.moc"

#pragma once

#include "common/scheduler.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace zel {

class WebViewModule;
class WebWindow;

// The small advertising window at the top right of the screen the main window is on. It is made
// hidden with the main window and costs nothing until the main window has first been shown and
// painted: only then is the web view module (and Qt WebEngine with it) loaded and the page
// asked for. It fades in a second after it was placed, unless the page failed by then; a page
// that fails at any time hides it for the rest of the run, silently. Clicked http and https
// links open in the default browser (QDesktopServices), never inside it. Closing only hides it,
// and it stays hidden until the program ends.
//
//   [Hidden] --main window shown--> [Loading, opacity 0] --1 s--> [Fading in] --64 steps--> [Shown]
//                                        |   page failed (at any time)       |                |
//                                        +---------------> [Hidden for good] <----------------+
//                                                                 ^ closed by the user
class TfrmAds : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize { 340, 129 };
    // From placing the window to the start of its fade-in.
    static constexpr Millis FadeDelay { 1000 };
    // The fade-in: 64 steps of 4/255 of opacity each, about a second in all.
    static constexpr int FadeSteps = 64;
    static constexpr Millis FadeStepInterval { 16 };
    // Gap to the right and top edges of the screen.
    static constexpr int ScreenMargin = 10;

    // Whether the window may show `address`: an http or https address.
    static bool isLoadable(const QUrl &address);

    // A hidden window for `address` (which must be loadable), watching `mainWindow`'s first
    // showing. The window belongs to the main window and goes with it.
    TfrmAds(const QUrl &address, Scheduler &scheduler, QWidget *mainWindow);
    ~TfrmAds() override;

    // Places and shows the (still invisible) window, then loads the page once the main window
    // has been painted. Once per run: later calls do nothing.
    void ShowAdsWindow();

    bool AdsNavigationFailed() const { return m_failed; }
    bool fadeFinished() const { return m_fadeStep >= FadeSteps; }
    // The page's view once it has been made, else null.
    WebWindow *webWindow() const { return m_web; }
    // Where the window goes on a screen of `available` area, for a window of `frame` size.
    static QPoint topRightPosition(const QRect &available, const QSize &frame);

    // Where the web view module comes from; tests may give their own.
    void setModule(WebViewModule *module) { m_module = module; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void place();
    void loadPage();
    void Timer1Timer();
    void fadeStep();
    void navigateError();

    QUrl m_address;
    QPointer<QWidget> m_mainWindow;
    WebViewModule *m_module = nullptr;
    WebWindow *m_web = nullptr;
    std::unique_ptr<Timer> m_timer1;
    std::unique_ptr<Timer> m_fadeTimer;
    int m_fadeStep = 0;
    bool m_shownOnce = false;
    bool m_mainShown = false;
    bool m_mainPainted = false;
    bool m_loadPending = false;
    bool m_failed = false;
    bool m_closed = false;
};

} // namespace zel

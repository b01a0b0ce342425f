#include "app/commandline.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "app/tvxoneinstance.h"
#include "common/scheduler.h"
#include "core/appcore.h"

#include <QApplication>

#ifdef Q_OS_UNIX
#include "app/unixsignalclose.h"
#endif

int main(int argc, char *argv[])
{
    // --help, --version and our other options end here, before any window or display.
    if (const std::optional<int> status = zel::runCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // The taskbar text; also the window class the desktop groups the windows by.
    QApplication::setApplicationName(QStringLiteral("VORAN-WiFi"));
    // The menu entry the window belongs to (its Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zel_wifi.Config"));
#ifdef Q_OS_UNIX
    // Logout, shutdown and Ctrl+C close the window as its close button does. Installed before
    // the window is built, so that a signal during start-up also takes that path.
    zel::UnixSignalClose signalClose;
    signalClose.install();
#endif

    zel::UserSettings settings;
    // Before the first window is built: each caption is translated once, as it is made.
    const zel::Translations translations(zel::startLanguage(settings));
    // The core first: the window binds to it and goes before it.
    zel::AppCore core(settings, zel::Scheduler::instance());
    zel::TForm1 window(core);
#ifdef Q_OS_UNIX
    signalClose.watch(&window, window.closeQueryChain());
#endif
    // A second copy only brings the first one forward; it never shows its own window.
    QObject::connect(window.oneInstance(), &zel::TVxOneInstance::OnExist, &app,
        [] { QCoreApplication::exit(0); });
    QObject::connect(window.oneInstance(), &zel::TVxOneInstance::runAlone, &window, [&] {
#ifdef Q_OS_UNIX
        if (signalClose.isClosing())
            return; // asked to end before the window came up
#endif
        window.show();
    });
    return app.exec();
}

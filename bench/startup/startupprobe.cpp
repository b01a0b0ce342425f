// zelwifi-config's start-up, ending when its main window is first exposed (or running on with
// --idle, for memory figures).
#include "app/tform1.h"
#include "exposewatch.h"

#include <QApplication>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORAN-WiFi"));
    zel::TForm1 window;
    window.show();
    ExposeWatch watch;
    if (!app.arguments().contains(QStringLiteral("--idle")))
        window.windowHandle()->installEventFilter(&watch);
    return app.exec();
}

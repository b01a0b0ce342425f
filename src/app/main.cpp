#include "app/tform1.h"
#include "app/tvxoneinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The taskbar text; also the window class the desktop groups the windows by.
    QApplication::setApplicationName(QStringLiteral("VORAN-WiFi"));

    zel::TForm1 window;
    // A second copy only brings the first one forward; it never shows its own window.
    QObject::connect(window.oneInstance(), &zel::TVxOneInstance::OnExist, &app,
        [] { QCoreApplication::exit(0); });
    QObject::connect(window.oneInstance(), &zel::TVxOneInstance::runAlone, &window, &QWidget::show);
    return app.exec();
}

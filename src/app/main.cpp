#include "app/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The taskbar text; also the window class the desktop groups the windows by.
    QApplication::setApplicationName(QStringLiteral("VORAN-WiFi"));

    zel::TForm1 window;
    window.show();
    return app.exec();
}

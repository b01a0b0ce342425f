// The reference: a bare main window with six tabs.
#include "exposewatch.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *tabs = new QTabWidget(&window);
    for (const char *caption : { "UDP", "Terminal", "STA", "AP", "Common", "Tools / settings" })
        tabs->addTab(new QWidget, QString::fromLatin1(caption));
    window.setCentralWidget(tabs);
    window.resize(784, 589);
    window.show();
    ExposeWatch watch;
    if (!app.arguments().contains(QStringLiteral("--idle")))
        window.windowHandle()->installEventFilter(&watch);
    return app.exec();
}

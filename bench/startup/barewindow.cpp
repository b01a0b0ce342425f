// The reference: a bare main window with six tabs, shown at once and idle until ended.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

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
    return app.exec();
}

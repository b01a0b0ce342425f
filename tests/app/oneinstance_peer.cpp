// A copy of a program guarded by TVxOneInstance, for tests that need real processes. It takes
// the instance name as its argument and reports on stdout, one word a line:
//   alone    no other copy answered; the window is shown minimised
//   exist    another copy answered; this one ends with exit code 0
//   forward  the window came back from the taskbar (a later copy asked it to)
//   message <verb>
#include "app/tvxoneinstance.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <cstdio>

namespace {

void say(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

class ForwardWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            const auto now = static_cast<QWidget *>(watched)->windowState();
            if ((change->oldState() & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
                say(QStringLiteral("forward"));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString name = args.value(1);

    QWidget window;
    ForwardWatch watch;
    window.installEventFilter(&watch);
    auto *guard = new zel::TVxOneInstance(&window);
    QObject::connect(guard, &zel::TVxOneInstance::runAlone, &window, [&window] {
        window.showMinimized();
        say(QStringLiteral("alone"));
    });
    QObject::connect(guard, &zel::TVxOneInstance::OnExist, &app, [] {
        say(QStringLiteral("exist"));
        QCoreApplication::exit(0);
    });
    QObject::connect(guard, &zel::TVxOneInstance::OnMessage, &app,
        [](const QString &verb) { say(QStringLiteral("message ") + verb); });
    guard->setInstanceName(name);
    return app.exec();
}

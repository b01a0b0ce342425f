#include "shotsupport.h"

#include "app/filedialogs.h"
#include "app/uihelpers.h"
#include "link/rs232link.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace shots {

void runFor(int ms, const std::function<bool()> &done)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !(done && done()))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void save(const QPixmap &picture, const QDir &out, const QString &name)
{
    picture.save(out.filePath(name));
    QTextStream(stdout) << out.filePath(name) << Qt::endl;
}

namespace {

QString sized(const char *what, const QSize &size)
{
    return QStringLiteral("%1-%2x%3.png")
        .arg(QLatin1String(what))
        .arg(size.width())
        .arg(size.height());
}

// "Save" into a folder of its own, then "Recent" opened: the status line and the list.
void shootProfileSave(zel::TForm1 &window, const QDir &out, const QSize &size)
{
    const QTemporaryDir folder;
    zel::setFileDialogPresenter([&folder](const zel::FileDialogRequest &request) {
        return QDir(folder.path()).filePath(request.fileName);
    });
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabTools);
    control<QPushButton>(window, "BitBtn7")->click();
    zel::setFileDialogPresenter({});
    runFor(200);
    save(window.grab(), out, sized("tools-profile-saved", size));
    auto *recent = control<QPushButton>(window, "btnRecentProfiles");
    QMenu *menu = recent->menu(); // showMenu() would wait for a click
    menu->popup(recent->mapToGlobal(QPoint(0, recent->height())));
    runFor(300);
    const QRect area = window.frameGeometry().united(menu->geometry());
    save(window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), out,
        sized("tools-recent", size));
    menu->hide();
}

} // namespace

void shootEndings(zel::TForm1 &window, const QDir &out, const QSize &size)
{
    window.resize(size);
    window.move(0, 0); // all of it on the screen, whose pixels are taken
    shootProfileSave(window, out, size);
    // "Switch ON", answered yes: the module restarts, and the port leaves AT mode.
    zel::setMessagePresenter([](const zel::MessageRequest &) { return QMessageBox::Yes; });
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabUdp);
    control<QTabWidget>(window, "pcUdp")->setCurrentIndex(1);
    control<QPushButton>(window, "btnGpioON")->click();
    zel::setMessagePresenter({});
    runFor(3000, [&window] { return !window.link().InATMode(); });
    runFor(300);
    save(window.grab(), out, sized("udp-gpio-switched", size));
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabTerminal);
    runFor(300);
    save(window.grab(), out, sized("terminal-restarted-over-udp", size));
}

} // namespace shots

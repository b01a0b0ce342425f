#include "shotsupport.h"

#include "app/batchdialog.h"
#include "app/batchpresenter.h"
#include "app/filedialogs.h"
#include "app/modulelistmodel.h"
#include "app/uihelpers.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "core/appcore.h"
#include "core/batchprovisioner.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "windows/tfrmprogressbar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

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

QPixmap screenArea(const QWidget &widget, const QRect &area)
{
    return widget.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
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
    save(screenArea(window, area), out, sized("tools-recent", size));
    menu->hide();
}

} // namespace

// A write as the user sees it: the change list before it, then the verdict in the progress
// dialog. The module keeps its old SSID after "+ok", so that the verdict has a difference to
// name. Both dialogs are windows of their own: they are taken from the screen.
void shootWrite(zel::TForm1 &window, zel::ModuleSimulator &module, const QDir &out)
{
    zel::SimFaults habits = module.faults();
    habits.keepCommands = { QStringLiteral("AT+WSSSID") };
    module.setFaults(habits);
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabSta);
    control<QLineEdit>(window, "edSSID")->setText(QStringLiteral("Workshop-2"));
    const auto saveDialog = [&out](QWidget *dialog, const char *name) {
        save(screenArea(*dialog, dialog->frameGeometry()), out, QLatin1String(name));
    };
    // The change list is modal: it is taken and answered from the event loop it runs.
    QTimer answer;
    answer.setInterval(100);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        auto *changed
            = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("btnChanged")) : nullptr;
        if (!changed)
            return;
        answer.stop();
        saveDialog(dialog, "write-changes.png");
        changed->click();
    });
    answer.start();
    control<QPushButton>(window, "Button28")->click();
    runFor(30000, [&] {
        const zel::SequenceRun *run = window.core().session().run();
        return run && !run->running() && run->writeMode();
    });
    runFor(300);
    if (zel::TfrmProgressBar *dialog = zel::TfrmProgressBar::current())
        saveDialog(dialog, "write-verdict.png");
    if (zel::SequenceRun *run = window.core().session().run(); run && run->isOpen())
        run->dismiss();
    module.setFaults(zel::SimFaults {});
}

// "Apply profile to selected..." over the module found by UDP: the dialog with its notes and
// summary after the batch, and the list with the module's state.
void shootBatch(zel::TForm1 &window, const QDir &out)
{
    QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("template.ini"));
    QFile file(profile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("[COMMON]\nmoduleid=TEMPLATE\nntpser=192.0.2.50\n");
    file.close();
    auto *model = window.findChild<zel::ModuleListModel *>();
    auto *presenter = window.findChild<zel::BatchPresenter *>();
    if (!model || !presenter || model->rowCount() == 0)
        return;
    model->setChecked(0, true);
    presenter->open();
    zel::BatchDialog *dialog = presenter->dialog();
    dialog->move(window.frameGeometry().topLeft() + QPoint(60, 120));
    dialog->findChild<QLineEdit *>(QStringLiteral("edBatchProfile"))->setText(profile);
    dialog->findChild<QPushButton *>(QStringLiteral("btnBatchStart"))->click();
    runFor(30000, [&] { return !window.appCore().batch().running(); });
    runFor(300);
    save(screenArea(*dialog, dialog->frameGeometry()), out, QStringLiteral("batch-dialog.png"));
    dialog->hide();
    // The state column is the list's last: scrolled to, as the user would.
    auto *list = control<QTableView>(window, "lvUDP");
    list->scrollTo(list->model()->index(0, zel::ModuleListModel::ColumnState));
    runFor(100);
    save(window.grab(), out, QStringLiteral("batch-list.png"));
    model->setChecked(0, false);
    QFile::remove(presenter->reportPath());
}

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

// Writes one PNG of the main window per tab, at each requested size, so that anyone can look
// at what the program shows without clicking through it. With --play the window first
// talks to an in-process simulated module: START, AT mode, a few queries, a read.
//
//   zelwifi-screenshots OUTDIR [--play] [WIDTHxHEIGHT ...]
#include "app/tform1.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

namespace {

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return {};
    return { parts[0].toInt(), parts[1].toInt() };
}

QString slug(const QString &tabText)
{
    QString s = tabText.toLower();
    s.replace(QStringLiteral(" / "), QStringLiteral("-"));
    s.replace(u' ', u'-');
    return s;
}

void shoot(zel::TForm1 &window, const QDir &out, const QSize &size, const QString &suffix)
{
    window.resize(size);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PC"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QString name = QStringLiteral("%1-%2x%3%4.png")
                                 .arg(slug(tabs->tabText(i)))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(suffix);
        window.grab().save(out.filePath(name));
        QTextStream(stdout) << out.filePath(name) << Qt::endl;
    }
}

// Lets the window's timers run for a while (real time: this tool is not a test).
void runFor(int ms, const std::function<bool()> &done = {})
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !(done && done()))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void playSession(zel::TForm1 &window)
{
    window.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(zel::TForm1::TabTerminal);
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    runFor(10000, [&] { return window.link().state().InATMode; });
    for (const char *button : { "btnAtWMODE", "btnAtMID", "btnAtWSKEY", "btnAtUART" }) {
        window.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        runFor(600);
    }
    // A whole configuration read, so the STA, AP and Common tabs show a module's values.
    window.findChild<QPushButton *>(QStringLiteral("Button26"))->click();
    runFor(60000, [&] { return window.link().state().ConfigReadOnce; });
    runFor(300);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: zelwifi-screenshots OUTDIR [--play] [WIDTHxHEIGHT ...]\n";
        return 2;
    }
    QDir out(args.takeFirst());
    out.mkpath(QStringLiteral("."));
    const bool session = args.removeAll(QStringLiteral("--play")) > 0;
    QList<QSize> sizes;
    for (const QString &arg : std::as_const(args))
        sizes << parseSize(arg);
    if (sizes.isEmpty())
        sizes = { QSize(800, 628), QSize(1280, 800) };

    zel::ModuleSimulator module;
    auto *port = new zel::SimulatedComPort(&module);
    port->setAvailablePorts({ QStringLiteral("COM1") });
    zel::TForm1 window(session ? port : nullptr);
    if (!session)
        delete port;
    window.show();
    QApplication::processEvents();
    if (session)
        playSession(window);
    for (const QSize &size : std::as_const(sizes))
        shoot(window, out, size, QString());
    // The same tabs drawn by the window itself ("Win tabs style" unticked).
    window.findChild<QCheckBox *>(QStringLiteral("cbWinTabsStyle"))->setChecked(false);
    shoot(window, out, sizes.front(), QStringLiteral("-owner-drawn"));
    return 0;
}

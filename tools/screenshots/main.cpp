// Writes one PNG of the main window per tab, at each requested size, so that anyone can look
// at what the program shows without clicking through it. With --play the window first
// talks to an in-process simulated module: START, AT mode, a few queries, a read.
//
//   zelwifi-screenshots [--play] OUTDIR [WIDTHxHEIGHT ...]
//
// The window runs as on a first start, in a temporary folder of its own: the user's
// settings, window positions and running copy of the program are neither read nor touched.
#include "app/tform1.h"
#include "common/scheduler.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"
#include "windows/tfrmservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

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
    runFor(60000, [&] { return window.link().session().ConfigReadOnce; });
    runFor(300);
}

struct Options
{
    QString outDir;
    bool session = false;
    QList<QSize> sizes;
};

void describe(QCommandLineParser &parser, const QCommandLineOption &play)
{
    parser.setApplicationDescription(QStringLiteral(
        "Writes one PNG of the main window per tab and size into OUTDIR (created if needed)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(play);
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("Folder for the PNGs."));
    parser.addPositionalArgument(QStringLiteral("WIDTHxHEIGHT"),
        QStringLiteral("Window sizes (default 800x628 1280x800)."),
        QStringLiteral("[WIDTHxHEIGHT...]"));
}

// Reads the command line; handles --help and --version itself (the process ends there) and
// ends with status 2 on a wrong command line. Needs no display.
Options parseOptions(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEL_SCREENSHOTS_VERSION));
    QCommandLineParser parser;
    const QCommandLineOption play(QStringLiteral("play"),
        QStringLiteral("Talk to a simulated module first: AT mode, a few queries, a read."));
    describe(parser, play);
    const auto fail = [&parser](const QString &message) {
        QTextStream(stderr) << message << "\n\n" << parser.helpText();
        std::exit(2);
    };
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        fail(QStringLiteral("OUTDIR is missing."));
    Options options { args.takeFirst(), parser.isSet(play), {} };
    for (const QString &arg : std::as_const(args)) {
        options.sizes << parseSize(arg);
        if (options.sizes.back().isEmpty())
            fail(QStringLiteral("Not a size: %1").arg(arg));
    }
    if (options.sizes.isEmpty())
        options.sizes = { QSize(800, 628), QSize(1280, 800) };
    return options;
}

// Points every per-user folder the program uses (settings, run-time files, temporary files)
// into `root`. Before the application starts, so that nothing has looked them up yet.
bool isolateUserFolders(const QTemporaryDir &root)
{
    if (!root.isValid())
        return false;
    const QDir dir(root.path());
    for (const char *name : { "config", "runtime", "tmp" }) {
        if (!dir.mkpath(QString::fromLatin1(name)))
            return false;
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
    return true;
}

void shootAll(const Options &options)
{
    QDir out(options.outDir);
    out.mkpath(QStringLiteral("."));
    zel::ModuleSimulator module;
    auto *port = new zel::SimulatedComPort(&module);
    port->setAvailablePorts({ QStringLiteral("COM1") });
    zel::TForm1 window(options.session ? port : nullptr);
    if (!options.session)
        delete port;
    window.show();
    QApplication::processEvents();
    if (options.session)
        playSession(window);
    for (const QSize &size : options.sizes)
        shoot(window, out, size, QString());
    // The same tabs drawn by the window itself ("Win tabs style" unticked).
    window.findChild<QCheckBox *>(QStringLiteral("cbWinTabsStyle"))->setChecked(false);
    shoot(window, out, options.sizes.front(), QStringLiteral("-owner-drawn"));

    // The service window as its password opens it, on the same link.
    zel::TfrmService service(window.core(), zel::Scheduler::instance(), window.settings(), [] {});
    service.setAttribute(Qt::WA_DeleteOnClose, false);
    service.show();
    QApplication::processEvents();
    service.grab().save(out.filePath(QStringLiteral("service.png")));
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parseOptions(argc, argv);
    const QTemporaryDir userFolders;
    if (!isolateUserFolders(userFolders)) {
        QTextStream(stderr) << "cannot create a temporary folder\n";
        return 1;
    }
    QApplication app(argc, argv);
    shootAll(options);
    return 0;
}

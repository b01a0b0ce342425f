// Writes one PNG of the main window per tab, at each requested size, so that anyone can look
// at what the program shows without clicking through it. With --play the window first
// talks to an in-process simulated module: START, AT mode, a few queries, a read; then, when
// the module's UDP port on this machine is free, it finds the same module by UDP on 127.0.0.1,
// opens the link, asks it from the UDP terminal and switches an output.
//
//   zelwifi-screenshots [--play [--port NAME]] [--dark | --high-contrast] [--scale N]
//                       [--language auto|en|pl] OUTDIR [WIDTHxHEIGHT ...]
//
// --dark and --high-contrast draw the window in the Fusion style with such a palette, as a
// desktop with a dark or high-contrast theme would; --scale draws it N times larger, as on a
// high-density screen (the PNGs then hold N times as many pixels each way). The window speaks
// the language of the system's locale (LANG=pl_PL.UTF-8: Polish), or the one --language forces,
// as the "Language" setting does.
//
// The window runs as on a first start, in a temporary folder of its own: the user's
// settings, window positions and running copy of the program are neither read nor touched, and
// it asks no server off the PC (no network time, names from the hosts file only).
#include "app/groupchoicebox.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "app/userfolders.h"
#include "common/appsettings.h"
#include "common/scheduler.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "core/appcore.h"
#include "core/networktime.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "shotsupport.h"
#include "simulatedcomport.h"
#include "udphost.h"
#include "udpresponder.h"
#include "windows/palettes.h"
#include "windows/tfrmprogressbar.h"
#include "windows/tfrmservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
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
        shots::save(window.grab(), out, name);
    }
}

using shots::control;
using shots::runFor;

void playSession(zel::TForm1 &window, const QString &portName)
{
    window.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(zel::TForm1::TabTerminal);
    window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(portName);
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    runFor(10000, [&] { return window.link().InATMode(); });
    for (const char *button : { "btnAtWMODE", "btnAtMID", "btnAtWSKEY", "btnAtUART" }) {
        window.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        runFor(600);
    }
    // A whole configuration read, so the STA, AP and Common tabs show a module's values.
    const QString unnamed = window.networkTime().ntpServerName();
    window.findChild<QPushButton *>(QStringLiteral("Button26"))->click();
    runFor(60000, [&] { return window.link().session().ConfigReadOnce(); });
    // The NTP server's name follows the read.
    runFor(5000, [&] { return window.networkTime().ntpServerName() != unnamed; });
    runFor(300);
}

// The module on loopback only (`host`): nothing leaves this machine. Returns false (and the UDP
// tab keeps its first-start look) when another program holds the module's port.
bool playUdpSession(zel::TForm1 &window, zel::UdpHost &host)
{
    QString why;
    if (!host.open(&why)) {
        QTextStream(stderr) << "no UDP session: " << why << Qt::endl;
        return false;
    }
    auto *list = control<QTableView>(window, "lvUDP");
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabUdp);
    control<QComboBox>(window, "cbxUDPIPs")->setCurrentText(QStringLiteral("127.0.0.1"));
    control<QPushButton>(window, "BitBtn2")->click();
    runFor(5000, [&] { return !window.network().discovery().collecting(); });
    if (list->model()->rowCount() == 0)
        return false;
    const QModelIndex item = list->model()->index(0, 1);
    list->setCurrentIndex(item);
    emit list->doubleClicked(item);
    runFor(5000, [&] { return window.network().link().countdownRunning(); });
    runFor(600);
    for (const char *command : { "at+wmode", "at+wann" }) {
        control<QLineEdit>(window, "Edit1")->setText(QString::fromLatin1(command));
        control<QPushButton>(window, "Button30")->click();
        runFor(600);
    }
    control<QTabWidget>(window, "pcUdp")->setCurrentIndex(1);
    // The module is in its serial mode: the page says the box went unanswered.
    control<QCheckBox>(window, "cbxGpio12")->click();
    runFor(2500);
    control<QCheckBox>(window, "cbxGpioPWM")->click();
    control<QSlider>(window, "TrackBar1")->setValue(30);
    runFor(600);
    control<QTabWidget>(window, "pcUdp")->setCurrentIndex(0);
    return true;
}

// The UDP tab's second page, which the tab-by-tab shots never show.
void shootGpioPage(zel::TForm1 &window, const QDir &out, const QSize &size)
{
    window.resize(size);
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabUdp);
    auto *pages = control<QTabWidget>(window, "pcUdp");
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    const QString name = QStringLiteral("udp-gpio-%1x%2.png").arg(size.width()).arg(size.height());
    shots::save(window.grab(), out, name);
    pages->setCurrentIndex(0);
}

// The groups to write with their list open and two of them ticked, as the screen shows it
// (the list is a window of its own, which a grab of the main window leaves out).
void shootGroupChoice(zel::TForm1 &window, const QDir &out, const QSize &size)
{
    window.resize(size);
    window.move(0, 0); // all of it on the screen, whose pixels are taken
    control<QTabWidget>(window, "PC")->setCurrentIndex(zel::TForm1::TabUdp);
    control<QTabWidget>(window, "pcUdp")->setCurrentIndex(0);
    auto *box = control<zel::GroupChoiceBox>(window, "ComboBox2");
    const bool enabled = box->isEnabled();
    box->setEnabled(true);
    const auto tick = [box] {
        for (int index : { 0, 1 })
            emit box->itemPicked(index);
    };
    tick();
    box->showPopup();
    runFor(300);
    // The window and the list, which may reach below it.
    const QRect area = window.frameGeometry().united(box->view()->window()->geometry());
    shots::save(shots::screenArea(window, area), out,
        QStringLiteral("udp-groups-%1x%2.png").arg(size.width()).arg(size.height()));
    box->hidePopup();
    tick(); // back as it was
    box->setEnabled(enabled);
}

struct Options
{
    QString outDir;
    bool session = false;
    QList<QSize> sizes;
    zel::DesktopPalette palette = zel::DesktopPalette::Default;
    QByteArray scale;
    QString portName;
    QString language;
};

struct OptionSet
{
    QCommandLineOption play { QStringLiteral("play"),
        QStringLiteral("Talk to a simulated module first: AT mode, a few queries, a read.") };
    QCommandLineOption dark { QStringLiteral("dark"),
        QStringLiteral("Draw with the Fusion style in a dark palette.") };
    QCommandLineOption highContrast { QStringLiteral("high-contrast"),
        QStringLiteral("Draw with the Fusion style in a high-contrast palette.") };
    QCommandLineOption scale { QStringLiteral("scale"),
        QStringLiteral("Draw everything N times larger (a high-density screen)."),
        QStringLiteral("N") };
    QCommandLineOption port { QStringLiteral("port"),
        QStringLiteral("With --play, the simulated module's port name (default COM1)."),
        QStringLiteral("NAME"), QStringLiteral("COM1") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The window's language: auto (the system's locale), en or pl."),
        QStringLiteral("LANG"), QString::fromLatin1(zel::AutoLanguageValue) };
};

void describe(QCommandLineParser &parser, const OptionSet &options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Writes one PNG of the main window per tab and size into OUTDIR (created if needed)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({ options.play, options.dark, options.highContrast, options.scale,
        options.port, options.language });
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("Folder for the PNGs."));
    parser.addPositionalArgument(QStringLiteral("WIDTHxHEIGHT"),
        QStringLiteral("Window sizes (default 800x628 1280x800)."),
        QStringLiteral("[WIDTHxHEIGHT...]"));
}

// The palette and scale options into `options`; what is wrong with them, or nothing.
QString readLook(const QCommandLineParser &parser, const OptionSet &set, Options &options)
{
    if (parser.isSet(set.dark) && parser.isSet(set.highContrast))
        return QStringLiteral("Choose one of --dark and --high-contrast.");
    if (parser.isSet(set.dark))
        options.palette = zel::DesktopPalette::Dark;
    else if (parser.isSet(set.highContrast))
        options.palette = zel::DesktopPalette::HighContrast;
    if (!parser.isSet(set.scale))
        return {};
    bool ok = false;
    const double factor = parser.value(set.scale).toDouble(&ok);
    if (!ok || factor < 0.5 || factor > 4)
        return QStringLiteral("Not a scale from 0.5 to 4: %1").arg(parser.value(set.scale));
    options.scale = QByteArray::number(factor);
    return {};
}

QString readLanguage(const QCommandLineParser &parser, const OptionSet &set, Options &options)
{
    options.language = parser.value(set.language).trimmed().toLower();
    const QStringList known { QLatin1String(zel::AutoLanguageValue),
        QLatin1String(zel::EnglishLanguageValue), QLatin1String(zel::PolishLanguageValue) };
    return known.contains(options.language)
        ? QString()
        : QStringLiteral("Not a language (auto, en, pl): %1").arg(parser.value(set.language));
}

// Reads the command line; handles --help and --version itself (the process ends there) and
// ends with status 2 on a wrong command line. Needs no display.
Options parseOptions(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEL_SCREENSHOTS_VERSION));
    QCommandLineParser parser;
    const OptionSet set;
    describe(parser, set);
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
    Options options { args.takeFirst(), parser.isSet(set.play), {}, {}, {}, parser.value(set.port),
        {} };
    for (const QString &wrong :
        { readLook(parser, set, options), readLanguage(parser, set, options) }) {
        if (!wrong.isEmpty())
            fail(wrong);
    }
    for (const QString &arg : std::as_const(args)) {
        options.sizes << parseSize(arg);
        if (options.sizes.back().isEmpty())
            fail(QStringLiteral("Not a size: %1").arg(arg));
    }
    if (options.sizes.isEmpty())
        options.sizes = { QSize(800, 628), QSize(1280, 800) };
    return options;
}

void shootAll(const Options &options)
{
    QDir out(options.outDir);
    out.mkpath(QStringLiteral("."));
    // Nothing leaves the PC: no public time servers, and the module's NTP server is this PC,
    // whose name the hosts file gives without a DNS server.
    zel::AppSettings::NetworkTimeSync.write(false);
    zel::ModuleState state = zel::ModuleState::factoryDefaults();
    state.ntpServer = QStringLiteral("127.0.0.1");
    zel::ModuleSimulator module(state);
    auto *port = new zel::SimulatedComPort(&module);
    port->setAvailablePorts({ options.portName });
    zel::TForm1 window(zel::TForm1::Seams {
        options.session ? port : nullptr, &zel::NtpNameLookup::loopbackLookup, {} });
    if (!options.session)
        delete port;
    window.show();
    QApplication::processEvents();
    zel::UdpResponder responder(module);
    zel::UdpHost host(module, responder, {});
    bool udpPlayed = false;
    if (options.session) {
        playSession(window, options.portName);
        udpPlayed = playUdpSession(window, host);
        if (udpPlayed)
            shots::shootBatch(window, out);
        shots::shootWrite(window, module, out);
    }
    for (const QSize &size : options.sizes) {
        shoot(window, out, size, QString());
        shootGpioPage(window, out, size);
        shootGroupChoice(window, out, size);
    }
    // The same tabs drawn by the window itself ("Win tabs style" unticked).
    window.findChild<QCheckBox *>(QStringLiteral("cbWinTabsStyle"))->setChecked(false);
    shoot(window, out, options.sizes.front(), QStringLiteral("-owner-drawn"));

    // The service window as its password opens it, on the same link.
    zel::TfrmService service(window.core(), zel::Scheduler::instance(), window.settings(), [] {});
    service.setAttribute(Qt::WA_DeleteOnClose, false);
    service.show();
    QApplication::processEvents();
    service.grab().save(out.filePath(QStringLiteral("service.png")));
    service.close();
    if (udpPlayed)
        shots::shootEndings(window, out, options.sizes.front());
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parseOptions(argc, argv);
    const QTemporaryDir userFolders;
    if (!zel::isolateUserFolders(userFolders)) {
        QTextStream(stderr) << "cannot create a temporary folder\n";
        return 1;
    }
    // Read when the application starts, so set before it.
    if (!options.scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", options.scale);
    QApplication app(argc, argv);
    if (options.palette != zel::DesktopPalette::Default) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(zel::desktopPalette(options.palette));
    }
    zel::UserSettings settings;
    settings.write(zel::AppSettings::Language, options.language);
    const zel::Translations translations(zel::startLanguage(settings));
    shootAll(options);
    return 0;
}

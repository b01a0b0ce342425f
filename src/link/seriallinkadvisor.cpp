#include "seriallinkadvisor.h"

#include "common/settingsaccess.h"
#include "components/abstractcomport.h"
#include "components/portopenadvice.h"
#include "components/serialdevices.h"
#include "config/terminallog.h"
#include "rs232link.h"

namespace zel {

namespace {

using Kind = LinkNotice::Kind;

const QLatin1String TimeoutSuffix(" - TIMEOUT");

LinkNotice openFailed(const PortOpenAdvice &advice)
{
    return { Kind::OpenFailed, advice.headline, advice.advice, advice.detail,
        LinkNotice::NoAction };
}

} // namespace

SerialLinkAdvisor::SerialLinkAdvisor(Rs232Link &link, SettingsAccess &settings,
    Scheduler &scheduler, TerminalLog *log, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_port(link.port())
    , m_settings(settings)
    , m_scheduler(scheduler)
    , m_log(log)
    , m_finder(link, settings, scheduler)
    , m_foundTimer(scheduler.createTimer())
{
    m_foundTimer->setSingleShot(true);
    m_foundTimer->setCallback([this] {
        if (m_notice.kind == Kind::Found)
            clear();
    });
    connect(&m_port, &AbstractComPort::OnConnected, this, &SerialLinkAdvisor::opened);
    connect(&m_port, &AbstractComPort::OnDisconnected, this, &SerialLinkAdvisor::closed);
    connect(&m_port, &AbstractComPort::OnComError, this, &SerialLinkAdvisor::portError);
    connect(&m_link, &Rs232Link::terminalNote, this, &SerialLinkAdvisor::linkNote);
    connect(&m_link, &Rs232Link::viewChanged, this, &SerialLinkAdvisor::linkViewChanged);
    connect(&m_watcher, &DeviceWatcher::returned, this, &SerialLinkAdvisor::deviceBack);
    connectFinder();
}

SerialLinkAdvisor::~SerialLinkAdvisor() = default;

void SerialLinkAdvisor::connectFinder()
{
    connect(&m_finder, &BaudFinder::trying, this, [this](const QString &rate, int at, int of) {
        show({ Kind::Searching,
                 tr("Looking for the module's baud rate on %1: trying %2 baud (%3 of %4)...")
                     .arg(m_portName, rate)
                     .arg(at)
                     .arg(of),
                 QString(), QString(), LinkNotice::CancelSearch },
            false);
    });
    connect(&m_finder, &BaudFinder::found, this, [this](const QString &rate) {
        m_baud = rate;
        show({ Kind::Found, tr("The module answers at %1 baud on %2.").arg(rate, m_portName),
            tr("The baud rate box is set to %1.").arg(rate), QString(), LinkNotice::NoAction });
        m_foundTimer->start(FoundShown);
        emit baudFound(rate);
    });
    connect(&m_finder, &BaudFinder::notFound, this, [this](int tried) {
        show({ Kind::NotFound,
            tr("No module answered on %1 at any of the %2 baud rates.").arg(m_portName).arg(tried),
            tr("Check its power and wiring (its TX to the adapter's RX, RX to TX, a common "
               "ground), and that nothing else drives its serial line."),
            QString(), LinkNotice::FindBaudRate });
    });
    connect(&m_finder, &BaudFinder::failed, this, [this](int code, const QString &desc) {
        show(openFailed(explainOpenFailure(m_portName, code, desc, m_port.AvailableComPorts())));
    });
    connect(&m_finder, &BaudFinder::interrupted, this, &SerialLinkAdvisor::clear);
}

void SerialLinkAdvisor::show(const LinkNotice &notice, bool logIt)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    if (logIt && m_log && notice.kind != Kind::None && notice.kind != Kind::OpenFailed) {
        // After the line being handled now: a module found answers before it is announced.
        const TerminalEntry::Kind kind
            = notice.warning() ? TerminalEntry::Kind::Warning : TerminalEntry::Kind::Note;
        m_scheduler.singleShot(
            Millis(0), this, [this, kind, text = notice.headline] { m_log->add(kind, text); });
    }
    emit noticeChanged(m_notice);
}

void SerialLinkAdvisor::clear()
{
    show({}, false);
}

void SerialLinkAdvisor::opened()
{
    m_opened = true;
    m_errorWhileOpen = false;
    m_portName = m_port.ComPort();
    m_baud = m_port.BaudRate();
    // Known while the device is there: after an unplug it would be too late to ask.
    m_byId = SerialDevices::byIdLink(m_portName);
    if (m_finder.running())
        return;
    m_watcher.stop();
    clear();
}

void SerialLinkAdvisor::portError(int code, const QString &desc)
{
    if (m_finder.running())
        return;
    if (m_opened) {
        m_errorWhileOpen = true;
        return;
    }
    m_watcher.stop();
    m_portName = m_port.ComPort();
    m_baud = m_port.BaudRate();
    show(openFailed(explainOpenFailure(m_portName, code, desc, m_port.AvailableComPorts())));
}

void SerialLinkAdvisor::closed()
{
    if (!m_opened)
        return;
    m_opened = false;
    if (m_finder.running())
        return;
    if (!m_errorWhileOpen) {
        // Stopped by the user: what was said about the module is history.
        if (m_notice.kind == Kind::NoModule || m_notice.kind == Kind::Found)
            clear();
        return;
    }
    const bool automatic = autoReconnect();
    show({ Kind::Gone, tr("%1 went away (unplugged?).").arg(m_portName),
        automatic ? tr("When it is back the link opens again by itself.")
                  : tr("When it is back, it is offered for reconnecting."),
        m_byId.isEmpty() ? QString() : tr("Watching for %1").arg(m_byId),
        LinkNotice::AutoReconnectChoice });
    m_watcher.watch(m_portName, m_byId);
}

void SerialLinkAdvisor::linkNote(const QString &text)
{
    // The probe given up: the port is open and nothing answered the AT-mode entry.
    if (text != QString(LinkCommands::Probe) + TimeoutSuffix || !m_opened || m_link.InATMode()
        || m_finder.running())
        return;
    show({ Kind::NoModule, tr("No module answered at %1 baud on %2.").arg(m_baud, m_portName),
        tr("Is it powered and wired? It may be set to another baud rate."), QString(),
        LinkNotice::FindBaudRate });
}

void SerialLinkAdvisor::linkViewChanged(const LinkView &view)
{
    if (view.lamp == Lamp::LimeGreen && m_notice.kind == Kind::NoModule)
        clear();
}

void SerialLinkAdvisor::deviceBack(const QString &path)
{
    m_returnedPath = path;
    if (autoReconnect()) {
        show({ Kind::Back, tr("%1 is back: reconnecting...").arg(path), QString(), QString(),
            LinkNotice::AutoReconnectChoice });
        m_scheduler.singleShot(SettleTime, this, [this, path] {
            if (m_notice.kind == Kind::Back)
                reconnectTo(path);
        });
        return;
    }
    show({ Kind::Back, tr("%1 is back.").arg(path),
        tr("Reconnect to open it again at %1 baud and enter AT mode.").arg(m_baud), QString(),
        LinkNotice::Reconnect | LinkNotice::AutoReconnectChoice });
}

void SerialLinkAdvisor::reconnect()
{
    if (m_notice.kind == Kind::Back)
        reconnectTo(m_returnedPath);
}

void SerialLinkAdvisor::reconnectTo(const QString &path)
{
    clear();
    // The user opened a port meanwhile: that one stays.
    if (m_port.Active() && m_port.Connected())
        return;
    emit reconnecting(path);
    m_link.btnStartClick(path, m_baud);
}

void SerialLinkAdvisor::findBaudRate()
{
    if (m_notice.kind != Kind::NoModule && m_notice.kind != Kind::NotFound)
        return;
    m_finder.start(m_portName, m_baud);
}

void SerialLinkAdvisor::cancelSearch()
{
    m_finder.cancel();
    clear();
}

void SerialLinkAdvisor::dismiss()
{
    if (m_finder.running())
        m_finder.cancel();
    m_watcher.stop();
    clear();
}

bool SerialLinkAdvisor::autoReconnect() const
{
    return m_settings.read(AppSettings::ComAutoReconnect);
}

void SerialLinkAdvisor::setAutoReconnect(bool on)
{
    m_settings.write(AppSettings::ComAutoReconnect, on);
    // Changed while the adapter is back and waiting to be reconnected: do it now.
    if (on && m_notice.kind == Kind::Back && (m_notice.actions & LinkNotice::Reconnect))
        reconnect();
}

} // namespace zel

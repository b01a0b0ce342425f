#include "baudfinder.h"

#include "common/settingsaccess.h"
#include "components/abstractcomport.h"
#include "config/moduleconfig.h"
#include "rs232link.h"

namespace zel {

BaudFinder::BaudFinder(
    Rs232Link &link, SettingsAccess &settings, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_port(link.port())
    , m_settings(settings)
    , m_probeTimer(scheduler.createTimer())
    , m_attemptTimer(scheduler.createTimer())
{
    for (Timer *timer : { m_probeTimer.get(), m_attemptTimer.get() }) {
        timer->setSingleShot(true);
        timer->setCallback([this] { giveUpRate(); });
    }
    connect(&m_port, &AbstractComPort::OnConnected, this, &BaudFinder::opened);
    connect(&m_port, &AbstractComPort::OnDisconnected, this, &BaudFinder::closed);
    connect(&m_port, &AbstractComPort::OnComError, this, &BaudFinder::portError);
    connect(&m_port, &AbstractComPort::OnSendStr, this, &BaudFinder::sent);
    connect(&m_link, &Rs232Link::viewChanged, this, &BaudFinder::viewChanged);
}

BaudFinder::~BaudFinder() = default;

QStringList BaudFinder::searchOrder()
{
    // The factory rate, the rates serial devices are most often set to, then every other rate
    // the module's UART offers.
    QStringList order { QStringLiteral("115200"), QStringLiteral("9600"), QStringLiteral("57600"),
        QStringLiteral("38400"), QStringLiteral("19200"), QStringLiteral("230400"),
        QStringLiteral("460800") };
    for (const QString &rate : ModuleConfig::info(Field::cbxUartBaud).entries) {
        if (!order.contains(rate))
            order << rate;
    }
    return order;
}

QString BaudFinder::rate() const
{
    return running() ? m_rates.value(m_index) : QString();
}

void BaudFinder::start(const QString &port, const QString &tried)
{
    cancel();
    m_portName = port;
    m_originalBaud = m_settings.read(AppSettings::Baud);
    m_rates = searchOrder();
    if (m_rates.removeAll(tried.trimmed()) > 0)
        m_rates << tried.trimmed();
    tryNext();
}

void BaudFinder::cancel()
{
    if (!running())
        return;
    finish();
    closePort();
    m_settings.write(AppSettings::Baud, m_originalBaud);
}

void BaudFinder::tryNext()
{
    m_probeTimer->stop();
    ++m_index;
    if (m_index >= m_rates.size()) {
        const int tried = int(m_rates.size());
        finish();
        closePort();
        m_settings.write(AppSettings::Baud, m_originalBaud);
        emit notFound(tried);
        return;
    }
    closePort();
    m_opened = false;
    const QString next = m_rates.at(m_index);
    emit trying(next, attempt(), attempts());
    m_switching = true;
    m_link.btnStartClick(m_portName, next);
    m_switching = false;
    m_attemptTimer->start(AttemptLimit);
}

void BaudFinder::closePort()
{
    m_opened = false;
    if (!m_port.Active())
        return;
    // Straight off: at a wrong rate there is no AT mode to leave first.
    m_switching = true;
    m_port.setActive(false);
    m_switching = false;
}

void BaudFinder::opened()
{
    if (running())
        m_opened = true;
}

void BaudFinder::closed()
{
    if (!running() || m_switching || !m_opened)
        return;
    // Closed by someone else: the user pressed Stop, or the device went away.
    finish();
    m_settings.write(AppSettings::Baud, m_originalBaud);
    emit interrupted();
}

void BaudFinder::portError(int code, const QString &desc)
{
    if (!running() || m_opened || m_switching)
        return;
    finish();
    m_settings.write(AppSettings::Baud, m_originalBaud);
    emit failed(code, desc);
}

void BaudFinder::sent(const QString &line)
{
    if (running() && m_opened && line == LinkCommands::Probe && !m_probeTimer->isActive())
        m_probeTimer->start(ProbeWait);
}

void BaudFinder::viewChanged(const LinkView &view)
{
    if (!running() || !m_opened || view.lamp != Lamp::LimeGreen)
        return;
    const QString rate = this->rate();
    finish();
    emit found(rate);
}

void BaudFinder::giveUpRate()
{
    // The user's Stop is on its way to closing the port, and that close ends the search: the
    // next rate would reopen the port under the user's hand.
    if (running() && m_link.state() != Rs232Link::State::Stopping)
        tryNext();
}

void BaudFinder::finish()
{
    m_index = -1;
    m_opened = false;
    m_probeTimer->stop();
    m_attemptTimer->stop();
}

} // namespace zel

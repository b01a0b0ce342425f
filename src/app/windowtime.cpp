#include "windowtime.h"

#include "common/appsettings.h"
#include "common/logging.h"
#include "commonpage.h"
#include "components/tvxtimesync.h"
#include "config/moduleconfig.h"

#include <QRegularExpression>

namespace zel {

WindowTime::WindowTime(
    ModuleConfig &config, NtpNameLookup::Resolver resolver, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_lookup(resolver ? new NtpNameLookup(std::move(resolver), this) : new NtpNameLookup(this))
    , m_VxTimeSync1a(new TVxTimeSync(this, scheduler))
    , m_name(Unnamed.toString())
{
    connect(&m_config, &ModuleConfig::fieldChanged, this, &WindowTime::fieldChanged);
    connect(m_lookup, &NtpNameLookup::NameFound, this, &WindowTime::showName);

    m_VxTimeSync1a->setObjectName(QStringLiteral("VxTimeSync1a"));
    m_VxTimeSync1a->setTimeServerList(storedTimeServers());
    m_VxTimeSync1a->setPHPsyncList({});
    m_VxTimeSync1a->setSetLocalTime(false);
    m_VxTimeSync1a->setSyncInterval(VxTimeSync1aInterval);
    connect(m_VxTimeSync1a, &TVxTimeSync::OnSync, this, &WindowTime::VxTimeSync1aSync);
    connect(m_VxTimeSync1a, &TVxTimeSync::OnSyncError, this, &WindowTime::VxTimeSync1aSyncError);
}

WindowTime::~WindowTime() = default;

QStringList WindowTime::storedTimeServers()
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList stored
        = AppSettings::TimeServerList.read().split(separators, Qt::SkipEmptyParts);
    return stored.isEmpty() ? TVxTimeSync::defaultServerList() : stored;
}

void WindowTime::showOn(CommonPage *page)
{
    m_page = page;
    if (m_page)
        m_page->setNtpServerName(m_name);
}

void WindowTime::start()
{
    if (std::exchange(m_started, true))
        return;
    if (!AppSettings::NetworkTimeSync.read()) {
        qCDebug(lcTime) << "network time is switched off";
        return;
    }
    m_VxTimeSync1a->setActive(true);
}

void WindowTime::fieldChanged(Field field)
{
    if (field == Field::edNtpSer)
        edNtpSerChange();
}

void WindowTime::edNtpSerChange()
{
    m_lookup->StartNtpNameLookup(m_config.text(Field::edNtpSer).trimmed());
}

void WindowTime::showName(const QString &address, const QString &name)
{
    Q_UNUSED(address)
    m_name = name;
    if (m_page)
        m_page->setNtpServerName(name);
}

// The answer shows nowhere and the PC's clock is left as it is: the queries keep the servers'
// time at hand without changing anything on the PC.
void WindowTime::VxTimeSync1aSync(const QDateTime &timeStamp)
{
    qCDebug(lcTime) << "network time:" << timeStamp.toString(Qt::ISODateWithMs);
}

void WindowTime::VxTimeSync1aSyncError()
{
    qCDebug(lcTime) << "no time server answered";
}

} // namespace zel

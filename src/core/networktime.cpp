/*
 * Looks up the NTP server's name whenever its field changes and runs a periodic time query whose
 * answers are only logged. The constructor wires and sets up both helpers, but the query stays
 * idle until start(). The name takes its own path, from fieldChanged() through the lookup to
 * showName().
 */
#include "networktime.h"

#include "common/appsettings.h"
#include "common/logging.h"
#include "components/tvxtimesync.h"
#include "config/moduleconfig.h"

#include <QRegularExpression>

namespace zel {

NetworkTime::NetworkTime(
    ModuleConfig &config, NtpNameLookup::Resolver resolver, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_lookup(resolver ? new NtpNameLookup(std::move(resolver), this) : new NtpNameLookup(this))
    , m_VxTimeSync1a(new TVxTimeSync(this, scheduler))
    , m_name(tr("ntp server name"))
{
    // Only changes are heard: a server already in the field is not looked up here, so the caption
    // keeps its first text until a lookup ends.
    connect(&m_config, &ModuleConfig::fieldChanged, this, &NetworkTime::fieldChanged);
    connect(m_lookup, &NtpNameLookup::NameFound, this, &NetworkTime::showName);

    m_VxTimeSync1a->setObjectName(QStringLiteral("VxTimeSync1a"));
    m_VxTimeSync1a->setTimeServerList(storedTimeServers());
    m_VxTimeSync1a->setPHPsyncList({});
    m_VxTimeSync1a->setSetLocalTime(false);
    m_VxTimeSync1a->setSyncInterval(VxTimeSync1aInterval);
    connect(m_VxTimeSync1a, &TVxTimeSync::OnSync, this, &NetworkTime::VxTimeSync1aSync);
    connect(m_VxTimeSync1a, &TVxTimeSync::OnSyncError, this, &NetworkTime::VxTimeSync1aSyncError);
}

NetworkTime::~NetworkTime() = default;

QStringList NetworkTime::storedTimeServers()
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList stored
        = AppSettings::TimeServerList.read().split(separators, Qt::SkipEmptyParts);
    // "ntp1, ntp2" gives two servers, since a run of commas and blanks counts as one separator. A
    // setting that is empty or holds separators alone gives the default list.
    return stored.isEmpty() ? TVxTimeSync::defaultServerList() : stored;
}

void NetworkTime::start()
{
    // Later calls do nothing. The flag is set even when the setting is off, so the setting counts
    // as it stands at the first call.
    if (std::exchange(m_started, true))
        return;
    if (!AppSettings::NetworkTimeSync.read()) {
        qCDebug(lcTime) << "network time is switched off";
        return;
    }
    m_VxTimeSync1a->setActive(true);
}

void NetworkTime::fieldChanged(Field field)
{
    if (field == Field::edNtpSer)
        edNtpSerChange();
}

void NetworkTime::edNtpSerChange()
{
    // Trimmed so that blanks around a typed address do not reach the lookup.
    m_lookup->StartNtpNameLookup(m_config.text(Field::edNtpSer).trimmed());
}

void NetworkTime::showName(const QString &address, const QString &name)
{
    Q_UNUSED(address)
    m_name = name;
    // m_name is already set, so a slot that calls ntpServerName() gets the new name.
    emit ntpServerNameChanged(name);
}

// The answer shows nowhere and the PC's clock is left as it is: the queries keep the servers'
// time at hand without changing anything on the PC.
void NetworkTime::VxTimeSync1aSync(const QDateTime &timeStamp)
{
    qCDebug(lcTime) << "network time:" << timeStamp.toString(Qt::ISODateWithMs);
}

void NetworkTime::VxTimeSync1aSyncError()
{
    qCDebug(lcTime) << "no time server answered";
}

} // namespace zel

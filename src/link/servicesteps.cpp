#include "servicesteps.h"

#include "common/logging.h"
#include "components/abstractcomport.h"
#include "config/atnames.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/serviceprofile.h"
#include "modulecore.h"
#include "rs232link.h"

namespace zel {

ServiceSteps::ServiceSteps(
    ModuleCore &core, Scheduler &scheduler, std::function<void()> startLink, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_startLink(std::move(startLink))
    , m_timer1(scheduler.createTimer())
{
    m_timer1->setInterval(AtModeWaitInterval);
    m_timer1->setCallback([this] { Timer1Timer(); });
}

ServiceSteps::~ServiceSteps() = default;

void ServiceSteps::enterAtMode()
{
    emit pageRequested(Page::Terminal);
    m_core.link().requestAtMode();
}

void ServiceSteps::restart()
{
    emit pageRequested(Page::Terminal);
    m_core.link().restartModule();
}

void ServiceSteps::readConfig()
{
    emit pageRequested(Page::Terminal);
    Rs232Link &link = m_core.link();
    if (link.InATMode()) {
        m_core.session().setServiceMode(true);
        m_core.serialReader().startRead();
        return;
    }
    // START on an open port would close it: an open port gets the escape into AT mode instead.
    const AbstractComPort &port = link.port();
    if (port.Active() && port.Connected())
        link.requestAtMode();
    else if (m_startLink)
        m_startLink();
    qCDebug(lcApp) << "service read waits for AT mode";
    m_atModeWaitTicks = 0;
    m_timer1->start();
}

void ServiceSteps::Timer1Timer()
{
    if (m_core.link().InATMode()) {
        m_timer1->stop();
        m_atModeWaitTicks = 0;
        readConfig();
        return;
    }
    if (++m_atModeWaitTicks > MaxAtModeWaitTicks) {
        qCDebug(lcApp) << "service read: no AT mode, the wait ends";
        m_timer1->stop();
    }
}

bool ServiceSteps::waitingForAtMode() const
{
    return m_timer1->isActive();
}

void ServiceSteps::sendService(const QString &command)
{
    m_core.link().sendDirect(command, EndMarkers::ServiceAnswer, true);
}

bool ServiceSteps::sendUpgradeUrl(const QString &address)
{
    if (WriteBuilders::holdsControlCharacter(address))
        return false;
    sendService(AtNames::UpgradeUrl + QLatin1Char('=') + address);
    return true;
}

void ServiceSteps::startUpgrade()
{
    sendService(AtNames::UpgradeStart);
}

void ServiceSteps::checkFirmware()
{
    emit pageRequested(Page::Terminal);
    sendService(AtNames::Firmware);
}

void ServiceSteps::loadDefaultProfile(const QString &ntpServer)
{
    sendService(AtNames::EchoOn);
    emit pageRequested(Page::Sta);
    ServiceProfile::loadDefault(m_core.config(), ntpServer);
}

bool ServiceSteps::writeServiceStation(const QString &ssid, const QString &key)
{
    emit pageRequested(Page::Sta);
    const auto inform = [this](const char *text) {
        emit informationRequested(
            ModuleCore::tr(text), ModuleCore::tr(ModuleCore::InformationTitle));
        return false;
    };
    // Checked before the profile goes in, so that a refused write leaves the tab as it was.
    if (!m_core.link().InATMode())
        return inform(ModuleCore::NotConnectedText);
    if (!m_core.session().ConfigReadOnce())
        return inform(ModuleCore::ReadFirstText);
    ServiceProfile::setStation(m_core.config(), ssid, key);
    return m_core.writeGroup(WriteGroup::Sta);
}

bool ServiceSteps::writeGroup(WriteGroup group)
{
    if (group == WriteGroup::Sta)
        emit pageRequested(Page::Terminal);
    return m_core.writeGroup(group);
}

void ServiceSteps::storeFactoryDefaults()
{
    sendService(AtNames::StoreFactoryDefaults);
}

void ServiceSteps::windowClosed()
{
    m_timer1->stop();
    m_core.session().setServiceMode(false);
}

} // namespace zel

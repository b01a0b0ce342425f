#include "udppanel.h"

#include "common/settingsaccess.h"
#include "config/destructiveactions.h"
#include "gpiopage.h"
#include "mainview.h"
#include "modulelistbinder.h"
#include "modulelistpanel.h"
#include "network/gpioanswerwatch.h"
#include "network/gpiopwmcontrol.h"
#include "network/networkcore.h"
#include "network/udpconfiguploader.h"
#include "network/udplink.h"
#include "statuspanel.h"
#include "terminalpage.h"
#include "terminalview.h"
#include "udppage.h"
#include "uihelpers.h"
#include "writepresenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

UdpPanel::UdpPanel(NetworkCore &network, MainView &window, UdpPage &page, SettingsAccess &settings,
    const Controls &controls)
    : QObject(window.widget())
    , m_network(network)
    , m_window(window)
    , m_page(page)
    , m_settings(settings)
    , m_controls(controls)
    , m_moduleList(new ModuleListBinder(network, page, this))
{
    m_controls.startStop->setEnabled(true);
    m_page.setMaintainUdp(m_network.link().maintainUdp());
    m_page.setNetPort(m_settings.read(AppSettings::UdpTxPort));
    connectServer();
    connectModuleList();
    connectLink();
    connectGpio();
    connectWrite();
}

void UdpPanel::startStop()
{
    m_network.startStop(
        m_controls.localAddress->currentText(), m_controls.rxPort->text(), m_page.netPort());
}

void UdpPanel::refresh()
{
    m_network.refresh(m_controls.localAddress->currentText(), m_controls.rxPort->text(),
        m_page.netPort(), m_page.password());
}

void UdpPanel::findByAddress(const QString &addresses)
{
    m_network.findByAddress(addresses, m_controls.localAddress->currentText(),
        m_controls.rxPort->text(), m_page.netPort(), m_page.password());
}

void UdpPanel::connectServer()
{
    connect(m_controls.startStop, &QPushButton::clicked, this, &UdpPanel::startStop);
    connect(&m_network, &NetworkCore::serverStatusChanged, this, &UdpPanel::showStatus);
    connect(&m_network, &NetworkCore::activityTick, m_window.widget(),
        [this] { m_window.StepActivityTicker(); });
}

void UdpPanel::showStatus(bool active, const QString &statusText)
{
    m_window.setUdpServerLamp(active);
    m_controls.startStop->setText(active ? tr("S&top") : tr("S&tart"));
    StatusBarPanel *panel = m_window.pnlUDP();
    panel->setHighlighted(active);
    panel->label()->setEnabled(active);
    SetStatusIcon(StatusImageList::instance(), active ? 1 : 0, panel);
    m_window.statusText()->setText(statusText);
    m_window.statusText()->setToolTip(statusText);
}

void UdpPanel::connectModuleList()
{
    connect(&m_page, &UdpPage::refreshClicked, this, &UdpPanel::refresh);
    connect(m_page.moduleList(), &ModuleListPanel::findRequested, this, &UdpPanel::findByAddress);
    connect(&m_page, &UdpPage::moduleActivated, this, &UdpPanel::openLink);
    connect(&m_page, &UdpPage::resetRequested, this,
        [this](const QString &ip) { m_network.sendResetRequest(ip, m_page.netPort()); });
}

void UdpPanel::openLink(const QString &ip, const QString &name)
{
    m_network.openLink(ip, m_page.password());
    m_page.showActiveModule(ip, name);
    m_moduleList->showLinkedModule();
    const QString staPort = m_window.staNetPort();
    if (!staPort.trimmed().isEmpty())
        m_page.setNetPort(staPort);
}

void UdpPanel::connectLink()
{
    UdpLink &link = m_network.link();
    connect(&link, &UdpLink::countdownChanged, &m_page, &UdpPage::showCountdown);
    connect(&m_page, &UdpPage::maintainUdpClicked, this, [this](bool maintain) {
        m_network.link().setMaintainUdp(maintain);
        m_settings.write(AppSettings::MaintainUdp, maintain);
    });
    connect(&m_page, &UdpPage::sendClicked, this, [this](const QString &typed) {
        m_network.gpio().cancelReadBack();
        m_network.link().sendTyped(typed);
        m_page.showSentTo(m_network.link().ActiveModuleIP());
    });
    connect(
        &m_page, &UdpPage::readConfigClicked, &m_network, &NetworkCore::btnReadConfigByUDPClick);
}

void UdpPanel::connectGpio()
{
    GpioPwmControl &gpio = m_network.gpio();
    gpio.setNetPort(m_page.netPort());
    connect(&m_page, &UdpPage::activeIpChanged, &gpio, &GpioPwmControl::setTargetAddress);
    connect(&m_page, &UdpPage::netPortChanged, &gpio, &GpioPwmControl::setNetPort);
    connect(&m_page, &UdpPage::gpioPageBuilt, this, &UdpPanel::bindGpioPage);
    // What the core says of the outputs shows on the page, built for it if need be.
    connect(&gpio, &GpioPwmControl::pwmSent, this,
        [this](const QString &command) { m_page.gpioPage()->showPwmCommand(command); });
    const auto showState = [this](int index, bool high) {
        m_page.gpioPage()->showGpioState(index, high);
    };
    connect(&m_network, &NetworkCore::gpioStateRead, this, showState);
    connect(&gpio.answers(), &GpioAnswerWatch::boxRestored, this, showState);
    connect(
        &gpio.answers(), &GpioAnswerWatch::noticeChanged, this, [this](const GpioNotice &notice) {
            m_page.gpioPage()->showGpioNotice(notice.warning(), notice.text);
        });
}

void UdpPanel::bindGpioPage(GpioPage *page)
{
    GpioPwmControl &gpio = m_network.gpio();
    connect(page, &GpioPage::gpioClicked, this, [this](int output, bool on) {
        if (m_network.gpio().SendGpioOut(output, on))
            return;
        m_page.markNetPortMissing();
        ShowError(tr("Bad UDP port (Net Port) "), tr(" Error   "));
        m_page.markNetPortMissing(); // the box took the focus away
    });
    connect(page, &GpioPage::readAllClicked, &gpio, &GpioPwmControl::readAll);
    connect(page, &GpioPage::saveGpioClicked, &gpio, &GpioPwmControl::saveGpioState);
    connect(page, &GpioPage::savePwmClicked, &gpio, &GpioPwmControl::savePwmState);
    // Both restart the module: asked first, "No" the default.
    connect(page, &GpioPage::switchOnClicked, &gpio, [&gpio] {
        const DestructiveActions::Question &q = DestructiveActions::SwitchOn;
        if (AskDestructive(q.shownText(), q.shownCaption()))
            gpio.switchOn();
    });
    connect(page, &GpioPage::switchOffClicked, &gpio, [&gpio] {
        const DestructiveActions::Question &q = DestructiveActions::SwitchOff;
        if (AskDestructive(q.shownText(), q.shownCaption()))
            gpio.switchOff();
    });
    connect(page, &GpioPage::sliderMoved, this, [this, page](int output, int position) {
        const int percentage = m_network.gpio().sliderMoved(
            output, position, page->reversePhase(), page->frequencyIndex());
        page->showPercentage(output, percentage);
    });
}

void UdpPanel::connectWrite()
{
    UdpConfigUploader &uploader = m_network.uploader();
    m_page.setWriteGroups(UdpConfigUploader::groupNames());
    for (int i = 0; i < UdpConfigUploader::GroupCount; ++i)
        m_page.showWriteGroupSelected(i, uploader.Selected(i));
    connect(&m_page, &UdpPage::writeGroupPicked, &uploader, &UdpConfigUploader::toggleSelected);
    connect(
        &uploader, &UdpConfigUploader::selectedChanged, &m_page, &UdpPage::showWriteGroupSelected);
    connect(&uploader, &UdpConfigUploader::informationRequested, this,
        [](const QString &text, const QString &title) { ShowInfo(text, title); });
    connect(&uploader, &UdpConfigUploader::errorRequested, this,
        [](const QString &text, const QString &title) { ShowError(text, title); });
    connect(&uploader, &UdpConfigUploader::groupTabRequested, this, [this](WriteGroup group) {
        static constexpr int Tabs[] = { MainView::TabAp, MainView::TabSta, MainView::TabCommon };
        m_window.showTab(Tabs[int(group)]);
    });
    connect(&uploader, &UdpConfigUploader::udpTabRequested, this,
        [this] { m_window.showTab(MainView::TabUdp); });
    connect(&uploader, &UdpConfigUploader::activityTick, m_window.widget(),
        [this] { m_window.StepActivityTicker(); });
}

} // namespace zel

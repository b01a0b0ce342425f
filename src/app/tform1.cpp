#include "tform1.h"

#include "afterfirstpaint.h"
#include "appage.h"
#include "batchpresenter.h"
#include "common/appsettings.h"
#include "common/logging.h"
#include "common/scheduler.h"
#include "common/sysinfo.h"
#include "commonpage.h"
#include "components/tvxcomport.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/profilebackup.h"
#include "config/scanresults.h"
#include "configtabs.h"
#include "core/networktime.h"
#include "core/terminals.h"
#include "elidedlabel.h"
#include "fonts.h"
#include "lamp.h"
#include "link/closequery.h"
#include "link/escapemessages.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "linkgroup.h"
#include "linknoticebar.h"
#include "modulelistbinder.h"
#include "network/networkcore.h"
#include "pagetabbar.h"
#include "portcombobox.h"
#include "progresspresenter.h"
#include "rastericon.h"
#include "rs232panel.h"
#include "servicegate.h"
#include "stapage.h"
#include "statuspanel.h"
#include "terminalpage.h"
#include "toolspage.h"
#include "tvxformstorage.h"
#include "tvxoneinstance.h"
#include "udppage.h"
#include "udppanel.h"
#include "ui_tform1.h"
#include "uihelpers.h"
#include "windows/tfrmads.h"
#include "writepresenter.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

// Resources compiled into a static library are registered only when asked for.
static void initAppResources()
{
    // The macro declares a function where it is used, so it has to stand outside any namespace;
    // inside zel the name would not match the generated one and linking would fail.
    Q_INIT_RESOURCE(app);
}

namespace zel {

namespace {

constexpr QColor TickerColour(126, 146, 211);
constexpr QColor LinkColour(41, 114, 203);
constexpr int StatusPanelWidth = 80;
constexpr int StatusTextWidth = 200;
// Names the dynamic property on lbTicker1 that holds the ticker's current step, so the window
// needs no member for it.
const char *const TickerStep = "tag";

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace

TForm1::TForm1(AbstractComPort *port, QWidget *parent)
    : TForm1(Seams { port, {}, {} }, parent)
{ }

TForm1::TForm1(Seams seams, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
    , m_ownSettings(std::make_unique<UserSettings>())
{
    m_ownCore = std::make_unique<AppCore>(*m_ownSettings, Scheduler::instance(), std::move(seams));
    m_appCore = m_ownCore.get();
    build();
}

TForm1::TForm1(AppCore &core, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
    , m_appCore(&core)
{
    build();
}

void TForm1::build()
{
    initAppResources();
    // Before the children exist, so that they are made with it instead of all being told of
    // the change afterwards.
    setFont(baseFont());
    m_ui->setupUi(this);
    setWindowIcon(rasterIcon(QStringLiteral("icon"), { 16, 24, 32, 48, 64 }));
    resize(784, 589 + 22);

    const QString version = VersionText();
    setWindowTitle(version.isEmpty() ? QStringLiteral("ZEL WIFI Config ")
                                     : QStringLiteral("ZEL WIFI Config ") + version);
    setupHeader();
    setupBand();
    setupAbout();
    setupTabs();
    setupStatusBar();
    createComponents();
    fillLocalAddresses();
    readSettings();
    // What the first picture does not show waits until it is on the screen.
    new AfterFirstPaint(this, [this] { m_rs232Panel->ensurePortChosen(); });
    createAdsWindow();
}

void TForm1::createAdsWindow()
{
    // Hidden until this window is first shown; without an address there is none at all.
    const QString address = settings().read(AppSettings::AdsPageAddress).trimmed();
    const QUrl url(address);
    if (TfrmAds::isLoadable(url))
        m_ads = new TfrmAds(url, Scheduler::instance(), this);
    else if (!address.isEmpty())
        qCWarning(lcApp) << "AdsPageAddress is not an http or https address: no ads window";
}

void TForm1::createComponents()
{
    AppCore &app = *m_appCore;
    m_comPort = &app.comPort();
    m_core = &app.module();
    m_link = &m_core->link();
    m_config = &app.config();
    m_scanResults = &m_core->scanResults();
    m_serialReader = &m_core->serialReader();
    m_profileBackup = &app.profiles();
    m_network = &app.network();
    m_time = &app.time();
    m_progress = new ProgressPresenter(app.session(), *this, this);
    m_writes = new WritePresenter(app, *this);
    m_rs232Panel = new Rs232Panel(*m_core, *this,
        { m_ui->btnStart, m_ui->ComboBox1, m_ui->ComboBox4, m_ui->CheckBox4, m_ui->lbDiag1,
            m_ui->lbDiag2 });
    // The "UDP" tab is the one shown first, so its page is built at once.
    m_udpPage = new UdpPage(m_ui->tsUdp);
    placeOnSheet(m_ui->tsUdp, m_udpPage);
    bindConfigModel();
    m_udpPanel = new UdpPanel(*m_network, *this, *m_udpPage, settings(),
        { m_ui->btnUdpStartStop, m_ui->cbxUDPIPs, m_ui->edUDPRxPort });
    m_batch = new BatchPresenter(app.batch(), *m_network, m_udpPanel->moduleList().model(),
        *m_udpPage->moduleList(), this, [this] { return m_udpPage->password(); });
    // "Write config" shows the change list first, as the tabs' WRITE config does.
    connect(m_udpPage, &UdpPage::writeConfigClicked, m_writes, [this] { m_writes->writeUdp(); });
    // F5 reads the configuration from any tab, as "READ config" does.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, m_serialReader,
        &ConfigSequencer::Button26Click);
    m_udpPage->bindTerminal(m_appCore->terminals());
    new LinkNoticePanel(
        m_appCore->terminals().advisor(), m_ui->grRS232, m_ui->ComboBox1, m_ui->ComboBox4);
    connect(m_core, &ModuleCore::warningRequested, this,
        [](const QString &text, const QString &title) { ShowWarning(text, title); });
    connect(m_core, &ModuleCore::informationRequested, this,
        [](const QString &text, const QString &title) { ShowInfo(text, title); });
    connect(m_link, &Rs232Link::closeRequested, this, &QWidget::close, Qt::QueuedConnection);

    // The serial component, then the form storage and the single-instance guard: their order
    // is the order of the close chain (the window's own query first, the position saved last).
    m_closeChain.append([this] { return m_core->closeQuery().FormCloseQuery(); });
    if (auto *serial = qobject_cast<TVxComPort *>(m_comPort))
        serial->hookCloseQuery(m_closeChain);
    m_formStorage = new TVxFormStorage(this);
    m_formStorage->hookCloseQuery(m_closeChain);

    m_oneInstance = new TVxOneInstance(this);
    connect(m_oneInstance, &TVxOneInstance::OnMessage, this, &TForm1::handleMessage);
    m_oneInstance->setInstanceName(QString::fromLatin1(InstanceName));

    m_serviceGate = new ServiceGate(*m_core, *this, m_ui->Label68, settings());
}

TVxTimeSync &TForm1::VxTimeSync1a() const
{
    return m_time->timeSync();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Network time starts after the first show, so it never delays the window's appearance.
    m_time->start();
}

int TForm1::currentTab() const
{
    return m_ui->PC->currentIndex();
}

void TForm1::startSerialLink()
{
    m_rs232Panel->start();
}

void TForm1::showSerialBaud(const QString &baud)
{
    m_ui->ComboBox4->setCurrentText(baud);
}

void TForm1::handleMessage(const QString &verb)
{
    // Requests other programs may send (the window messages 0x4A5 and 0x4A6 of the Windows
    // build): escape the module into AT mode, or leave AT mode first and then escape.
    if (verb == u"0x4A5")
        m_core->escapeMessages().handleMessage4A5();
    else if (verb == u"0x4A6")
        m_core->escapeMessages().handleMessage4A6();
}

QString TForm1::pingTarget() const
{
    // A blank target would send a bare "AT+PING=": the default stands in for it.
    const QString stored = AppSettings::PingTarget.read().trimmed();
    // The stored text was trimmed first, so a target of blanks alone also gives the default.
    return stored.isEmpty() ? QString::fromLatin1(AppSettings::PingTarget.defaultValue) : stored;
}

QString TForm1::gmtShift() const
{
    // The shift shown in the list, whether or not it has been stored.
    return m_config->text(Field::cbxGmtShift);
}

// Does nothing until the terminal page exists. Changes made before that are not lost, because
// buildTerminalPage calls this once and both values are read afresh each time.
void TForm1::refreshQuickHints()
{
    if (m_terminalPage)
        m_terminalPage->setHintContext(pingTarget(), gmtShift());
}

void TForm1::setUdpServerLamp(bool active)
{
    m_pnlUdpStat->setState(
        active ? QColor(Qt::cyan) : QColor(192, 192, 192), active ? tr("running") : tr("stopped"));
}

void TForm1::setScanEnabled(bool enabled)
{
    // Remembered even when the STA page is not built yet; buildConfigPages passes the value on
    // once it is.
    m_scanEnabled = enabled;
    if (m_staPage)
        m_staPage->setScanEnabled(enabled);
}

TForm1::~TForm1()
{
    // The binders and the pages go before the core they are bound to (the window's own core is
    // a member and would otherwise go first).
    QList<QPointer<QObject>> binders;
    for (QObject *child : children()) {
        if (!child->isWidgetType() && !qobject_cast<QLayout *>(child))
            binders << child;
    }
    for (const QPointer<QObject> &binder : std::as_const(binders))
        delete binder.data();
    delete centralWidget();
}

void TForm1::setupHeader()
{
    QPalette black = m_ui->pnlHeader->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_ui->pnlHeader->setPalette(black);
    m_ui->imgIcon->setPixmap(rasterPixmap(QStringLiteral("icon"), 30, devicePixelRatioF()));

    for (QLabel *label : { m_ui->lbTicker1, m_ui->lbTicker2, m_ui->lbTicker3 }) {
        label->setFont(designFont(QStringLiteral("Courier New"), 11));
        setTextColour(label, TickerColour);
        // The three labels lie on top of each other at the first one's place, so showing them in
        // turn looks like one label changing its text.
        label->move(m_ui->lbTicker1->pos());
    }
    m_ui->lbTicker1->setProperty(TickerStep, 0);
    m_ui->lbTicker2->hide();
    m_ui->lbTicker3->hide();
    for (QLabel *label : { m_ui->lbDiag1, m_ui->lbDiag2 })
        setTextColour(label, Qt::white);
}

void TForm1::StepActivityTicker()
{
    // Steps run 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 gives 0. Each label is visible for one
    // step value, so one shows at a time.
    const int step = (tickerStep() + 1) % 3;
    m_ui->lbTicker1->setProperty(TickerStep, step);
    m_ui->lbTicker1->setVisible(step == 0);
    m_ui->lbTicker2->setVisible(step == 1);
    m_ui->lbTicker3->setVisible(step == 2);
}

int TForm1::tickerStep() const
{
    return m_ui->lbTicker1->property(TickerStep).toInt();
}

void TForm1::setupBand()
{
    // The port offers the rates the module's UART takes.
    m_ui->ComboBox4->addItems(ModuleConfig::info(Field::cbxUartBaud).entries);
    m_ui->ComboBox1->lineEdit()->setPlaceholderText(tr("COM1 or /dev/ttyUSB0"));

    // The lamps sit in the blank start of their group box captions.
    m_Panel6 = new StatusLamp(QStringLiteral("RS232"), m_ui->grRS232);
    m_Panel6->setObjectName(QStringLiteral("Panel6"));
    m_Panel6->setState(Qt::gray, tr("closed"));
    m_pnlUdpStat = new StatusLamp(tr("UDP Server"), m_ui->grUdpServer);
    m_pnlUdpStat->setObjectName(QStringLiteral("pnlUdpStat"));
    m_pnlUdpStat->setState(Qt::gray, tr("stopped"));
    for (StatusLamp *lamp : { m_Panel6, m_pnlUdpStat })
        lamp->placeInCaption();

    m_ui->btnUdpStartStop->setToolTip(tr("Start or stop the UDP server"));
}

void TForm1::setupAbout()
{
    m_ui->imgLogo->setPixmap(rasterPixmap(QStringLiteral("icon"), 28, devicePixelRatioF()));
    // The caption shows three parts of the version; the panel names all four, as --version does.
    m_ui->pnlAbout->setToolTip(tr("ZEL-WIFI Config %1").arg(QLatin1StringView(ZEL_VERSION_TEXT)));
    // The panel keeps to its content (its size policy is Maximum): a wide window widens the
    // RS232 and UDP groups rather than leaving a large empty panel.
    QFont maker = m_ui->Label68->font();
    maker.setBold(true);
    maker.setPixelSize(13);
    m_ui->Label68->setFont(maker);

    auto *home = new LinkGroup(
        QUrl(AppSettings::UrlHome.read()), { LinkColour }, { Qt::blue, true, true }, this);
    home->addCaption(m_ui->lbMakerWeb);
    m_ui->lbMakerWeb->setText(QUrl(AppSettings::UrlHome.read()).host());

    auto *phone = new LinkGroup(
        QUrl(AppSettings::UrlPhoneApp.read()), { Qt::darkGray }, { Qt::blue, false, true }, this);
    phone->addCaption(m_ui->lbPhone1);
    phone->addCaption(m_ui->lbPhone2);
}

void TForm1::setupTabs()
{
    for (int i = 0; i < m_ui->PC->count(); ++i)
        sheet(i)->setColorRole(QPalette::Base);
    m_ui->PC->setCurrentIndex(TabUdp);
    connect(m_ui->PC, &QTabWidget::currentChanged, this, &TForm1::PCChange);
}

// Fills a sheet with its page. A widget can have one layout, so this is to be called once for each
// sheet; the page accessors see to that by building each page a single time.
void TForm1::placeOnSheet(QWidget *sheet, QWidget *page)
{
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // A page added to a sheet on screen must be there at the next paint.
    page->show();
}

void TForm1::bindConfigModel()
{
    // The UDP side follows the module's net port and WiFi password whether or not their tabs
    // have been opened, so it listens to the record rather than to the controls.
    connect(m_config, &ModuleConfig::fieldChanged, this, [this](Field field) {
        if (field == Field::edSTANETport)
            edSTANETportChange();
        else if (field == Field::edWiFiPassword)
            edWiFiPasswordChange();
        else if (field == Field::cbxGmtShift)
            refreshQuickHints(); // the "AT+GMT" hint names the shift shown
    });
    // A loaded profile sets the UDP tab's port and password even where the record already
    // held the same values and so announced no change.
    connect(m_profileBackup, &ProfileBackup::profileLoaded, this, [this] {
        edSTANETportChange();
        edWiFiPasswordChange();
    });
}

// The UDP tab follows the STA net port and the module's WiFi password.
void TForm1::edSTANETportChange()
{
    m_udpPage->setNetPort(m_config->text(Field::edSTANETport));
}

void TForm1::edWiFiPasswordChange()
{
    m_udpPage->setPassword(m_config->text(Field::edWiFiPassword));
}

// Makes sure the page of a tab exists. STA, AP and Common share one case because staPage() builds
// all three together; the UDP tab needs nothing built and falls to the default.
void TForm1::buildPage(int index)
{
    switch (index) {
    case TabTerminal:
        terminalPage();
        break;
    case TabSta:
    case TabAp:
    case TabCommon:
        staPage();
        break;
    case TabTools:
        toolsPage();
        break;
    default:
        break;
    }
}

TerminalPage *TForm1::terminalPage()
{
    if (!m_terminalPage)
        buildTerminalPage();
    return m_terminalPage;
}

void TForm1::buildTerminalPage()
{
    m_terminalPage = new TerminalPage(m_ui->tsTerminal);
    placeOnSheet(m_ui->tsTerminal, m_terminalPage);
    refreshQuickHints();
    m_rs232Panel->bindTerminal(m_terminalPage);
    m_terminalPage->bindTerminal(m_appCore->terminals());
    connect(m_terminalPage, &TerminalPage::readConfigClicked, m_serialReader,
        &ConfigSequencer::Button26Click);
}

StaPage *TForm1::staPage()
{
    if (!m_staPage)
        buildConfigPages();
    return m_staPage;
}

// The null test on this page stands for all three, since buildConfigPages sets them in one go.
// Whichever accessor is called first builds them, and the others then find theirs ready.
ApPage *TForm1::apPage()
{
    if (!m_apPage)
        buildConfigPages();
    return m_apPage;
}

CommonPage *TForm1::commonPage()
{
    if (!m_commonPage)
        buildConfigPages();
    return m_commonPage;
}

void TForm1::buildConfigPages()
{
    // The three pages share controls and one binding, so they are built together.
    m_staPage = new StaPage(m_ui->tsSta);
    placeOnSheet(m_ui->tsSta, m_staPage);
    m_apPage = new ApPage(m_ui->tsAp);
    placeOnSheet(m_ui->tsAp, m_apPage);
    m_commonPage = new CommonPage(m_ui->tsCommon);
    placeOnSheet(m_ui->tsCommon, m_commonPage);
    m_configTabs = new ConfigTabs(m_config, m_scanResults, m_staPage, m_apPage, m_commonPage, this);
    m_commonPage->setNtpServerName(m_time->ntpServerName());
    connect(
        m_time, &NetworkTime::ntpServerNameChanged, m_commonPage, &CommonPage::setNtpServerName);
    m_staPage->setScanEnabled(m_scanEnabled);

    connect(
        m_staPage, &StaPage::readConfigClicked, m_serialReader, &ConfigSequencer::Button26Click);
    connect(m_apPage, &ApPage::readConfigClicked, m_serialReader, &ConfigSequencer::Button26Click);
    connect(m_commonPage, &CommonPage::readConfigClicked, m_serialReader,
        &ConfigSequencer::Button26Click);

    connect(m_staPage, &StaPage::writeConfigClicked, m_writes,
        [this] { m_writes->writeSerial(WriteGroup::Sta); });
    connect(m_apPage, &ApPage::writeConfigClicked, m_writes,
        [this] { m_writes->writeSerial(WriteGroup::Ap); });
    connect(m_commonPage, &CommonPage::writeConfigClicked, m_writes,
        [this] { m_writes->writeSerial(WriteGroup::Common); });

    connect(m_staPage, &StaPage::scanClicked, m_core, &ModuleCore::scanNetworks);
    connect(m_apPage, &ApPage::refreshClientsClicked, m_core, &ModuleCore::refreshClients);
    connect(m_commonPage, &CommonPage::refreshSignalClicked, m_core, &ModuleCore::refreshSignal);
    connect(m_commonPage, &CommonPage::refreshTimeClicked, m_core, &ModuleCore::refreshTime);
}

ToolsPage *TForm1::toolsPage()
{
    if (!m_toolsPage)
        buildToolsPage();
    return m_toolsPage;
}

void TForm1::buildToolsPage()
{
    m_toolsPage = new ToolsPage(m_ui->tsTools);
    placeOnSheet(m_ui->tsTools, m_toolsPage);
    connect(m_toolsPage, &ToolsPage::winTabsStyleChanged, this,
        [this](bool systemDrawn) { tabBar()->setOwnerDrawn(!systemDrawn); });
    connect(m_toolsPage, &ToolsPage::pingTargetChanged, this, &TForm1::refreshQuickHints);
    m_toolsPage->bindProfiles(*m_profileBackup);
    connect(m_toolsPage, &ToolsPage::profileEnded, this, [this](const QString &text) {
        m_statusText->setText(text);
        m_statusText->setToolTip(text);
    });
}

void TForm1::showTab(int index)
{
    m_ui->PC->setCurrentIndex(index);
}

PageTabBar *TForm1::tabBar() const
{
    return m_ui->PC->pageTabBar();
}

TabSheet *TForm1::sheet(int index) const
{
    // Gives null for an index out of range, and also for a page that is not a TabSheet.
    return qobject_cast<TabSheet *>(m_ui->PC->widget(index));
}

// Runs at each tab change. The page is built first because the code below uses the page pointers
// unchecked, and tabShown is emitted last so that its receivers find the page in place.
void TForm1::PCChange(int index)
{
    buildPage(index);
    // The work mode and the net protocol group exist once and follow the STA and AP tabs.
    if (index == TabSta)
        m_staPage->adoptSharedControls(m_staPage->sharedControls());
    else if (index == TabAp)
        m_apPage->adoptSharedControls(m_staPage->sharedControls());
    emit tabShown(index);
}

// Offers the two fixed addresses ahead of the PC's own. It has to run before readSettings, which
// looks the stored address up in this list.
void TForm1::fillLocalAddresses()
{
    m_ui->cbxUDPIPs->clear();
    m_ui->cbxUDPIPs->addItem(QStringLiteral("0.0.0.0 All"));
    m_ui->cbxUDPIPs->addItem(QStringLiteral("127.0.0.1"));
    m_ui->cbxUDPIPs->addItems(LocalIpList());
    m_ui->cbxUDPIPs->setCurrentIndex(0);
}

void TForm1::readSettings()
{
    m_rs232Panel->showStartPort(AppSettings::ComPort.read());
    m_ui->ComboBox4->setCurrentText(AppSettings::Baud.read());
    SetCheckedSilently(m_ui->CheckBox2, AppSettings::ComAutostart.read());
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this,
        [](bool checked) { AppSettings::ComAutostart.write(checked); });

    m_ui->edUDPRxPort->setText(AppSettings::UdpRxPort.read());
    m_ui->cbxUDPIPs->setCurrentIndex(m_ui->cbxUDPIPs->findText(AppSettings::udpLocalIp()));
    SetCheckedSilently(m_ui->CheckBox1, AppSettings::UdpAutostart.read());
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this,
        [](bool checked) { AppSettings::UdpAutostart.write(checked); });

    if (m_ui->CheckBox2->isChecked())
        m_ui->btnStart->click();
    if (m_ui->CheckBox1->isChecked())
        m_udpPanel->startStop();
}

void TForm1::setupStatusBar()
{
    m_pnlUDP = new StatusBarPanel(QStringLiteral("UDP"), this);
    m_pnlUDP->setObjectName(QStringLiteral("pnlUDP"));
    m_Panel2 = new StatusBarPanel(QStringLiteral("COM"), this);
    m_Panel2->setObjectName(QStringLiteral("Panel2"));
    m_Panel2->label()->setObjectName(QStringLiteral("lbCOMpnl"));
    m_Panel6a = new StatusBarPanel(QStringLiteral("AT"), this);
    m_Panel6a->setObjectName(QStringLiteral("Panel6a"));
    m_Panel6a->label()->setObjectName(QStringLiteral("lbATpnl"));
    for (StatusBarPanel *panel : { m_pnlUDP, m_Panel2, m_Panel6a }) {
        panel->setMinimumWidth(StatusPanelWidth - 3);
        statusBar()->addWidget(panel);
    }
    // Cut short in the middle: a path's ends (its file name) tell most.
    m_statusText = new ElidedLabel(this, Qt::ElideMiddle);
    m_statusText->setObjectName(QStringLiteral("lbStatusText"));
    m_statusText->setMinimumWidth(StatusTextWidth);
    statusBar()->addWidget(m_statusText, 1);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_closeChain.run()) {
        event->ignore();
        return;
    }
    m_network->stopServer();
    event->accept();
}

QString TForm1::staNetPort() const
{
    return m_config->text(Field::edSTANETport);
}

} // namespace zel

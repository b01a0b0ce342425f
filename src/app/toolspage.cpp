/*
 * Builds the settings tab: the constructor fills the widgets from AppSettings and connects them to
 * handlers that store a change as soon as the user makes it, so there is no apply step. The tab
 * style and the ping target are also announced as signals. The profile buttons get at most an icon
 * here until bindProfiles passes them to a ProfilesPanel, and the converter window comes from a
 * module loaded on request.
 */
#include "toolspage.h"

#include "common/appsettings.h"
#include "common/sequencepacing.h"
#include "common/uilanguage.h"
#include "html2c/html2cmodule.h"
#include "html2c/moduleloader.h"
#include "linkgroup.h"
#include "profilespanel.h"
#include "tvxformstorage.h"
#include "ui_toolspage.h"

#include <QIcon>
#include <QMessageBox>
#include <QStyle>

namespace zel {

namespace {
constexpr QColor GuideBlue(41, 114, 203);
}

ToolsPage::ToolsPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ToolsPage>())
{
    m_ui->setupUi(this);
    m_ui->imgModule->setPixmap(QIcon(QStringLiteral(":/app/module.svg")).pixmap(170, 110));
    m_ui->imgShop->setPixmap(QIcon(QStringLiteral(":/app/shop.svg")).pixmap(40, 40));
    m_ui->imgGuide->setPixmap(QIcon(QStringLiteral(":/app/guide.svg")).pixmap(40, 40));
    // Extra width goes to the texts, which stay beside their pictures.
    m_ui->layLinks->setColumnStretch(1, 1);
    QFont product = m_ui->lbProduct1->font();
    product.setBold(true);
    m_ui->lbProduct1->setFont(product);

    // Not stored: every start shows the system's tabs.
    connect(m_ui->cbWinTabsStyle, &QCheckBox::toggled, this, &ToolsPage::winTabsStyleChanged);
    // Connected to clicked, which setChecked does not emit, so filling the box cannot write the
    // setting back.
    m_ui->cbxShowChangesBeforeWrite->setChecked(AppSettings::ShowChangesBeforeWrite.read());
    connect(m_ui->cbxShowChangesBeforeWrite, &QCheckBox::clicked, this,
        [](bool checked) { AppSettings::ShowChangesBeforeWrite.write(checked); });
    m_ui->cbxAutoRestartAferUdpUpload->setChecked(AppSettings::AutoRestartAferUdpUpload.read());
    connect(m_ui->cbxAutoRestartAferUdpUpload, &QCheckBox::clicked, this,
        [](bool checked) { AppSettings::AutoRestartAferUdpUpload.write(checked); });
    // Taken by the next read or write.
    m_ui->cbxClassicPacing->setChecked(sequencePacing(UserSettings()) == SequencePacing::Classic);
    connect(m_ui->cbxClassicPacing, &QCheckBox::clicked, this, [](bool checked) {
        AppSettings::SequencePacing.write(
            QLatin1String(checked ? ClassicPacingValue : AnswerPacingValue));
    });
    setupPingTarget();
    setupLanguage();
    setupLinks();
    connect(m_ui->btHtml2c, &QPushButton::clicked, this, &ToolsPage::ShowHtml2cWindow);
    m_ui->BitBtn7->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_ui->BitBtn8->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
}

void ToolsPage::bindProfiles(ProfileBackup &backup)
{
    // May be called again: deleting the old panel also drops its connection, so profileEnded is
    // not relayed twice. On the first call the pointer is null and delete does nothing.
    delete m_profiles;
    m_profiles = new ProfilesPanel(backup,
        { m_ui->BitBtn7, m_ui->BitBtn8, m_ui->btnRestoreBackup, m_ui->btnRecentProfiles }, this);
    connect(m_profiles, &ProfilesPanel::ended, this, &ToolsPage::profileEnded);
}

// Defined here because unique_ptr needs the complete Ui::ToolsPage to delete it, and the header
// only declares that class.
ToolsPage::~ToolsPage() = default;

void ToolsPage::setupPingTarget()
{
    m_ui->edPingTarget->setText(AppSettings::PingTarget.read());
    m_ui->edPingTarget->setPlaceholderText(
        QString::fromLatin1(AppSettings::PingTarget.defaultValue));
    // Stored before the signal goes out, so a receiver that reads the setting finds the new text.
    // The stored copy is trimmed while the field keeps what was typed.
    connect(m_ui->edPingTarget, &QLineEdit::textEdited, this, [this](const QString &text) {
        AppSettings::PingTarget.write(text.trimmed());
        emit pingTargetChanged();
    });
}

// Each language is named in itself, as language choosers do, so that a user who cannot read the
// window's present language still finds their own.
void ToolsPage::setupLanguage()
{
    QComboBox *box = m_ui->cbLanguage;
    box->addItem(tr("System language"), QLatin1String(AutoLanguageValue));
    box->addItem(QStringLiteral("English"), QLatin1String(EnglishLanguageValue));
    box->addItem(QStringLiteral("Polski"), QLatin1String(PolishLanguageValue));
    // The lookup goes by the item data, the stored value, and not by the shown names. A value that
    // is not in the list gives -1, which leaves nothing selected.
    box->setCurrentIndex(box->findData(languageChoice(UserSettings())));
    connect(box, &QComboBox::activated, this,
        [box](int index) { AppSettings::Language.write(box->itemData(index).toString()); });
}

void ToolsPage::setupLinks()
{
    // An address without a scheme parses as a path, so its host and the caption would be empty.
    const QUrl shopUrl(AppSettings::UrlShop.read());
    m_ui->lbShopAddress->setText(shopUrl.host());
    m_shop = new LinkGroup(shopUrl, { QColor() }, { Qt::blue }, this);
    m_shop->addPicture(m_ui->imgShop);
    m_shop->addCaption(m_ui->lbShopAddress);

    m_guide = new LinkGroup(
        QUrl(AppSettings::UrlGuide.read()), { GuideBlue }, { Qt::blue, true, true }, this);
    m_guide->addPicture(m_ui->imgGuide);
    m_guide->addCaption(m_ui->lbGuide);
}

void ToolsPage::ShowHtml2cWindow()
{
    QString error;
    auto *module = loadModule<Html2cModule>(QStringLiteral("zelwifi-html2c"), &error);
    if (!module) {
        QMessageBox::critical(
            window(), tr("html2c"), tr("The html2c converter could not be loaded: %1").arg(error));
        return;
    }
    ToolWindowHost host;
    // The storage becomes a child of the tool window and is deleted with it. It restores on the
    // show event, so the callback has to run before the window is first shown.
    host.keepPlacement = [](QWidget *toolWindow) {
        new TVxFormStorage(toolWindow);
    };
    module->showHtml2cWindow(window(), host);
}

} // namespace zel

#include "stapage.h"

#include "ipaddressfilter.h"
#include "scanlistview.h"
#include "sharedplacement.h"
#include "ui_stapage.h"

namespace zel {

StaPage::StaPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StaPage>())
{
    m_ui->setupUi(this);
    m_shared = { m_ui->cbxWorkMode, m_ui->grNetProtocol };
    QFont note = m_ui->lbSSIDNote->font();
    note.setItalic(true);
    m_ui->lbSSIDNote->setFont(note);

    new IpAddressFilter(m_ui->edIPadr);
    connect(m_ui->CheckBox5, &QCheckBox::toggled, this, &StaPage::CheckBox5Click);
    connect(m_ui->btnSCAN, &QPushButton::clicked, this, &StaPage::scanClicked);
    connect(m_ui->Button25, &QPushButton::clicked, this, &StaPage::readConfigClicked);
    connect(m_ui->Button28, &QPushButton::clicked, this, &StaPage::writeConfigClicked);
    connect(m_ui->BitBtn4, &QPushButton::clicked, this, &StaPage::macEditClicked);
}

// Defined here because unique_ptr needs the complete Ui::StaPage to delete it, and the header only
// declares it.
StaPage::~StaPage() = default;

ScanListView *StaPage::scanList() const
{
    return m_ui->ListView1;
}

void StaPage::adoptSharedControls(const SharedConfigControls &shared)
{
    placeShared(shared.workMode, m_ui->layWorkModeSta, m_ui->lbWorkModeSta, m_ui->edSSID);
    // The group box gets no buddy label.
    placeShared(shared.netProtocol, m_ui->layNetProtocolSta, nullptr, m_ui->Button25);
}

void StaPage::CheckBox5Click(bool checked)
{
    m_ui->edSTApass->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void StaPage::setScanEnabled(bool enabled)
{
    m_ui->btnSCAN->setEnabled(enabled);
}

} // namespace zel

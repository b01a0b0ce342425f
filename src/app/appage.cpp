#include "appage.h"

#include "passwordreveal.h"
#include "sharedplacement.h"
#include "stapage.h"
#include "ui_appage.h"

namespace zel {

ApPage::ApPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ApPage>())
{
    m_ui->setupUi(this);
    QFont note = m_ui->lbAPssidNote->font();
    note.setItalic(true);
    m_ui->lbAPssidNote->setFont(note);
    addPasswordReveal(m_ui->edAPpass);
    connect(m_ui->BitBtn3, &QPushButton::clicked, this, &ApPage::refreshClientsClicked);
    connect(m_ui->Button27, &QPushButton::clicked, this, &ApPage::readConfigClicked);
    connect(m_ui->Button29, &QPushButton::clicked, this, &ApPage::writeConfigClicked);
}

ApPage::~ApPage() = default;

QListWidget *ApPage::clientList() const
{
    return m_ui->ListBox1;
}

void ApPage::setClients(const QStringList &clients)
{
    // Each call replaces the former list, so an empty one leaves no clients shown.
    m_ui->ListBox1->clear();
    m_ui->ListBox1->addItems(clients);
}

void ApPage::adoptSharedControls(const SharedConfigControls &shared)
{
    placeShared(shared.workMode, m_ui->layWorkModeAp, m_ui->lbWorkModeAp, m_ui->cbxWiFimode);
    placeShared(shared.netProtocol, m_ui->layNetProtocolAp, nullptr, m_ui->ListBox1);
}

} // namespace zel

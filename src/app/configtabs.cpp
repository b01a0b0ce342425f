/*
 * Wires three tab pages to the record and the scan results. Edits travel from a page through the
 * binder's userChanged to the record, while scan data travels from ScanResults to the STA and AP
 * pages through the two show methods. The binder is a child of this object; the pages, the record
 * and the results are plain pointers it does not delete, so they must stay alive while it uses
 * them.
 */
#include "configtabs.h"

#include "appage.h"
#include "commonpage.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "configbinder.h"
#include "scanlistview.h"
#include "stapage.h"

namespace zel {

ConfigTabs::ConfigTabs(ModuleConfig *config, ScanResults *scanResults, StaPage *sta, ApPage *ap,
    CommonPage *common, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_scanResults(scanResults)
    , m_sta(sta)
    , m_ap(ap)
    , m_binder(new ConfigBinder(config, this))
{
    // The shared work mode and net protocol controls are bound with the page that made them.
    for (QWidget *page :
        { static_cast<QWidget *>(sta), static_cast<QWidget *>(ap), static_cast<QWidget *>(common) })
        m_binder->bind(page);
    connect(m_binder, &ConfigBinder::userChanged, config, &ModuleConfig::userEdited);

    connect(sta, &StaPage::macEditClicked, config, &ModuleConfig::BitBtn4Click);
    connect(
        sta->scanList(), &ScanListView::networkChosen, config, &ModuleConfig::takeScannedNetwork);

    connect(scanResults, &ScanResults::rowsChanged, this, &ConfigTabs::showScanRows);
    connect(scanResults, &ScanResults::clientsChanged, this, &ConfigTabs::showClients);
    // Results gathered before the connections above were made raised no call here, so both lists
    // are filled once by hand.
    showScanRows();
    showClients();
}

ConfigTabs::~ConfigTabs() = default;

void ConfigTabs::showScanRows()
{
    m_sta->scanList()->FillScanList(m_scanResults->rows());
}

void ConfigTabs::showClients()
{
    m_ap->setClients(m_scanResults->clients());
}

} // namespace zel

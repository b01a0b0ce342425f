/*
 * Keeps the module list on the UDP page in step with the network's discovery table and marks the
 * active module in it. Discovery signals lead to followTable(), which syncs the model first and
 * then updates the progress status and the mark; a moved module goes to the page instead.
 */
#include "modulelistbinder.h"

#include "modulelistmodel.h"
#include "modulelistpanel.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "udppage.h"

namespace zel {

ModuleListBinder::ModuleListBinder(NetworkCore &network, UdpPage &page, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_page(page)
    , m_model(new ModuleListModel(network.discovery(), this))
{
    ModuleListPanel *panel = page.moduleList();
    panel->setModel(m_model);
    ModuleDiscovery &discovery = network.discovery();
    connect(&discovery, &ModuleDiscovery::modulesChanged, this, &ModuleListBinder::followTable);
    // The states of every row change when a Refresh begins and when it ends.
    connect(&discovery, &ModuleDiscovery::requestDue, this, [this](int round) {
        // Later rounds of the same Refresh are skipped here; the rows are synced again when
        // modulesChanged arrives.
        if (round == 1)
            followTable();
    });
    connect(&network, &NetworkCore::moduleListReady, m_model, &ModuleListModel::sync);
    connect(&network, &NetworkCore::discoveryNoted, panel, &ModuleListPanel::showStatus);
    connect(&network, &NetworkCore::activeModuleMoved, this, &ModuleListBinder::followMovedModule);
}

ModuleListBinder::~ModuleListBinder() = default;

void ModuleListBinder::followTable()
{
    m_model->sync();
    const ModuleDiscovery &discovery = m_network.discovery();
    if (discovery.collecting())
        m_page.moduleList()->showCollecting(
            discovery.table().answeredIn(discovery.refreshNumber()));
    // A module that has left the table cannot stay marked, so an active key no longer found there
    // is cleared.
    if (discovery.table().indexOfKey(m_model->activeKey()) < 0)
        m_model->setActiveKey(QString());
}

void ModuleListBinder::showLinkedModule()
{
    m_model->setActiveKey(m_network.activeModuleKey());
}

void ModuleListBinder::followMovedModule(const QString &ip)
{
    const ModuleTable &table = m_network.discovery().table();
    const int index = table.indexOfKey(m_network.activeModuleKey());
    // The new address is shown even when the active key is not in the table; only the mid is then
    // left empty.
    m_page.showActiveModule(ip, index >= 0 ? table.at(index).mid : QString());
}

} // namespace zel

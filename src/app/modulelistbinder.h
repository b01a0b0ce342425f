#pragma once

#include <QObject>

namespace zel {

class ModuleListModel;
class NetworkCore;
class UdpPage;

// Binds the module list of the "UDP" tab to the discovery: the rows follow the table as
// replies come in, the status line follows the discovery, and the marker and the Active IP
// follow the module of the link (also when a Refresh finds it at a new address).
class ModuleListBinder : public QObject
{
    Q_OBJECT

public:
    ModuleListBinder(NetworkCore &network, UdpPage &page, QObject *parent = nullptr);
    ~ModuleListBinder() override;

    ModuleListModel &model() const { return *m_model; }
    // The link was opened to a listed module: it gets the marker.
    void showLinkedModule();

private:
    void followTable();
    void followMovedModule(const QString &ip);

    NetworkCore &m_network;
    UdpPage &m_page;
    ModuleListModel *m_model; // a child
};

} // namespace zel

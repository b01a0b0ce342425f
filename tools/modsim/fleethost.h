#pragma once

#include "fleetrouter.h"
#include "modulestate.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QUdpSocket;

namespace zel {

class ModuleSimulator;
class UdpResponder;

// A fleet of simulated modules in one process, each with an address of its own, spread over
// network namespaces that the process is told about (a socket made while the thread is inside
// a namespace stays there): per namespace one socket on the command port bound to every address,
// which takes the broadcasts and hands them to each module there, and per module its command
// and Net Port sockets on its own address, from which it answers. Between them and the modules
// the FleetRouter loses and delays datagrams.
//
// Layout file: one line per namespace, "<namespace file> <address> <address> ...", the file
// being a path such as /proc/<pid>/fd/<n> or /run/netns/<name> ("-" for the process's own);
// blank lines and lines starting with "#" are skipped.
class FleetHost : public QObject
{
    Q_OBJECT

public:
    struct Group
    {
        QString namespacePath;
        QList<QHostAddress> addresses;
    };
    struct Options
    {
        QList<Group> groups;
        FleetRouter::Faults faults;
        // The module ID of module n (from 1): "%1" is replaced by n.
        QString namePattern { QStringLiteral("MODSIM-%1") };
        // The state every module starts from (its MAC and module ID are its own).
        ModuleState state = ModuleState::factoryDefaults();
    };

    static bool parseLayout(const QString &text, QList<Group> *groups, QString *error);

    explicit FleetHost(Options options, QObject *parent = nullptr);
    ~FleetHost() override;

    // Makes the modules and binds their sockets; false with the reason in `error`.
    bool open(QString *error);
    int moduleCount() const { return int(m_modules.size()); }
    const FleetRouter &router() const { return *m_router; }
    // Discovery requests the modules answered, over all of them.
    qint64 discoveriesAnswered() const;

private:
    struct Module;
    bool openGroup(const Group &group, QString *error);
    bool addModule(const QHostAddress &address, QList<int> *members, QString *error);
    void readBroadcasts(QUdpSocket *socket, const QList<int> &members);
    void readOwn(int index, bool dataPort);
    void deliver(int index, bool dataPort, const QByteArray &data, const QHostAddress &peer,
        quint16 peerPort);

    Options m_options;
    std::unique_ptr<FleetRouter> m_router;
    std::vector<std::unique_ptr<Module>> m_modules;
    std::vector<std::unique_ptr<QUdpSocket>> m_broadcastSockets;
};

} // namespace zel

/*
 * Gives each simulated module real UDP sockets inside its network namespace and carries datagrams
 * between them and the simulators. open creates the router first and then, group by group, enters
 * the namespace and binds the sockets there. Incoming datagrams pass through deliver, where the
 * router may drop them, to the module's responder; its answers go back through the router's
 * schedule and leave later from the module's own socket. A module's index is its position in
 * m_modules and also its number in the router, so both must be counted in the same order.
 */
#include "fleethost.h"

#include "modulesimulator.h"
#include "udpresponder.h"

#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace zel {

namespace {

constexpr quint16 CommandPort = UdpResponder::DefaultCommandPort;
// The thread's own entry, since setns moves only the calling thread.
const char *const ThreadNamespace = "/proc/thread-self/ns/net";

// While it lives the calling thread is inside a network namespace; sockets made meanwhile stay
// there. "-" is the namespace the thread is in.
class InsideNamespace
{
public:
    explicit InsideNamespace(const QString &path)
    {
        // m_previous stays -1, which tells the destructor that there is nothing to return from.
        if (path == QLatin1String("-")) {
            m_ok = true;
            return;
        }
        // The way back is opened before the move, because afterwards this path names the new
        // namespace.
        m_previous = ::open(ThreadNamespace, O_RDONLY | O_CLOEXEC);
        const int target = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        // setns runs only with both descriptors open. CLONE_NEWNET makes the kernel refuse a file
        // that is another kind of namespace.
        m_ok = m_previous >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        if (target >= 0)
            ::close(target);
    }
    ~InsideNamespace()
    {
        if (m_previous < 0)
            return;
        // Going on in the wrong namespace would put later sockets there unnoticed, so the process
        // ends instead.
        if (m_ok && ::setns(m_previous, CLONE_NEWNET) != 0)
            qFatal("zelwifi-modsim: cannot return to its own network namespace");
        ::close(m_previous);
    }
    InsideNamespace(const InsideNamespace &) = delete;
    InsideNamespace &operator=(const InsideNamespace &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    int m_previous = -1;
    bool m_ok = false;
    QString m_error;
};

// The descriptor is created by bind, so this must be called while the thread is inside the
// namespace the socket belongs to.
std::unique_ptr<QUdpSocket> bound(const QHostAddress &address, quint16 port, QString *error)
{
    auto socket = std::make_unique<QUdpSocket>();
    // Shared: the socket of every address beside the one of each module's own address.
    if (socket->bind(
            address, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return socket;
    *error = QStringLiteral("UDP %1:%2: %3")
                 .arg(address.toString(), QString::number(port), socket->errorString());
    return nullptr;
}

} // namespace

struct FleetHost::Module
{
    Module(const ModuleState &state)
        : simulator(state)
        , responder(simulator)
    {
        simulator.transcript().setKeepEntries(false);
    }
    // Must stay declared before the responder, which is constructed from it.
    ModuleSimulator simulator;
    UdpResponder responder;
    QHostAddress address;
    std::unique_ptr<QUdpSocket> command;
    std::unique_ptr<QUdpSocket> data;
};

bool FleetHost::parseLayout(const QString &text, QList<Group> *groups, QString *error)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        Group group { words.first(), {} };
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QHostAddress address(words[i]);
            // Host names and IPv6 addresses both end here, as a name leaves the QHostAddress
            // without a protocol.
            if (address.protocol() != QAbstractSocket::IPv4Protocol) {
                *error = QStringLiteral("line %1: \"%2\" is not an IPv4 address")
                             .arg(n + 1)
                             .arg(words[i]);
                return false;
            }
            group.addresses << address;
        }
        if (group.addresses.isEmpty()) {
            *error = QStringLiteral("line %1: a namespace without addresses").arg(n + 1);
            return false;
        }
        groups->append(group);
    }
    if (groups->isEmpty())
        *error = QStringLiteral("the layout names no module");
    return !groups->isEmpty();
}

FleetHost::FleetHost(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{ }

FleetHost::~FleetHost() = default;

bool FleetHost::open(QString *error)
{
    // The router sizes its per-module lists once, so the modules of all groups are counted before
    // it is made.
    int count = 0;
    for (const Group &group : std::as_const(m_options.groups))
        count += int(group.addresses.size());
    m_router = std::make_unique<FleetRouter>(count, m_options.faults, Scheduler::instance());
    for (const Group &group : std::as_const(m_options.groups)) {
        if (!openGroup(group, error))
            return false;
    }
    return true;
}

bool FleetHost::openGroup(const Group &group, QString *error)
{
    // Stays in scope to the end of the function, so the sockets for broadcasts and modules are all
    // made inside, and an early return leaves the namespace too.
    const InsideNamespace inside(group.namespacePath);
    if (!inside.ok()) {
        *error = QStringLiteral("cannot enter %1: %2").arg(group.namespacePath, inside.error());
        return false;
    }
    // Linux hands a unicast datagram to the socket bound to that exact address, so this one is
    // left with the broadcasts.
    auto broadcasts = bound(QHostAddress(QHostAddress::AnyIPv4), CommandPort, error);
    if (!broadcasts)
        return false;
    QList<int> members;
    for (const QHostAddress &address : group.addresses) {
        if (!addModule(address, &members, error))
            return false;
    }
    QUdpSocket *socket = broadcasts.get();
    // The lambda copies the member list, so it is connected only after the loop has filled it.
    connect(socket, &QUdpSocket::readyRead, this,
        [this, socket, members] { readBroadcasts(socket, members); });
    m_broadcastSockets.push_back(std::move(broadcasts));
    return true;
}

// The module is added to m_modules only when both its sockets are bound; after a failure it is
// destroyed with what it had opened.
bool FleetHost::addModule(const QHostAddress &address, QList<int> *members, QString *error)
{
    const int index = int(m_modules.size());
    ModuleState state = m_options.state;
    // Six hex digits of the module's number, counted from 1, follow the fixed prefix: index 0
    // gives ACCF23000001 and index 254 gives ACCF230000FF.
    state.staMac = QStringLiteral("ACCF23%1").arg(index + 1, 6, 16, QChar(u'0')).toUpper();
    state.moduleId = m_options.namePattern.arg(index + 1);
    auto module = std::make_unique<Module>(state);
    module->address = address;
    module->command = bound(address, CommandPort, error);
    if (!module->command)
        return false;
    module->data = bound(address, quint16(state.netPort.toUInt()), error);
    if (!module->data)
        return false;
    // The data port is read back from the socket, because binding to port 0 lets the system choose
    // one.
    module->responder.setPortNumbers(CommandPort, module->data->localPort());
    connect(module->command.get(), &QUdpSocket::readyRead, this,
        [this, index] { readOwn(index, false); });
    connect(
        module->data.get(), &QUdpSocket::readyRead, this, [this, index] { readOwn(index, true); });
    // Modules are held by pointer and never removed while the host lives, so this address and the
    // socket pointers in delayed sends stay valid when the vector grows.
    Module *raw = module.get();
    connect(&module->responder, &UdpResponder::send, this,
        [this, index, raw](UdpPort from, const SimDatagram &datagram) {
            // The answer leaves from the port the responder names, so the peer sees it come from
            // the module's own address.
            QUdpSocket *socket = from == UdpPort::Command ? raw->command.get() : raw->data.get();
            m_router->schedule(index, [socket, datagram] {
                socket->writeDatagram(datagram.data, datagram.peer, datagram.peerPort);
            });
        });
    m_modules.push_back(std::move(module));
    members->append(index);
    return true;
}

void FleetHost::readBroadcasts(QUdpSocket *socket, const QList<int> &members)
{
    // One readyRead may stand for several datagrams, so the socket is read until it is empty.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram received = socket->receiveDatagram();
        if (!received.isValid())
            continue;
        // Each module gets its own pass through the router: one broadcast to 50 modules counts as
        // 50 received, and some may lose it while others do not.
        for (const int index : members)
            deliver(index, false, received.data(), received.senderAddress(),
                quint16(received.senderPort()));
    }
}

void FleetHost::readOwn(int index, bool dataPort)
{
    QUdpSocket *socket = dataPort ? m_modules[index]->data.get() : m_modules[index]->command.get();
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram received = socket->receiveDatagram();
        if (received.isValid())
            deliver(index, dataPort, received.data(), received.senderAddress(),
                quint16(received.senderPort()));
    }
}

// The module's own address goes along with the datagram, whichever socket took it.
void FleetHost::deliver(
    int index, bool dataPort, const QByteArray &data, const QHostAddress &peer, quint16 peerPort)
{
    if (!m_router->admit(index))
        return;
    Module &module = *m_modules[index];
    module.responder.receive(dataPort ? UdpPort::NetData : UdpPort::Command,
        SimDatagram { data, peer, peerPort, module.address });
}

qint64 FleetHost::discoveriesAnswered() const
{
    qint64 total = 0;
    for (const auto &module : m_modules)
        total += module->simulator.commandCount(QStringLiteral("DISCOVERY"));
    return total;
}

} // namespace zel

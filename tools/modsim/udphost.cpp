/*
 * Binds the module's command and data sockets and passes traffic between them and the responder. A
 * datagram goes from readPending() through accepts() to the responder, whose send signal comes
 * back to send() and leaves by the socket of the port it names. On each restart of the module,
 * moveAddress() applies a pending address and followNetPort() rebinds the data socket if the Net
 * Port changed. The address and interface index in use are shared by the filter, the reported
 * module address and the sender address.
 */
#include "udphost.h"

#include "modulesimulator.h"
#include "udpresponder.h"
#include "udpsource.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace zel {

namespace {

bool isAnyAddress(const QHostAddress &address)
{
    return address == QHostAddress::AnyIPv4 || address == QHostAddress::Any;
}

// The interface that holds `address`, or 0.
int interfaceHolding(const QHostAddress &address)
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip() == address)
                return interface.index();
        }
    }
    return 0;
}

std::unique_ptr<QUdpSocket> boundSocket(quint16 port, QString *error)
{
    auto socket = std::make_unique<QUdpSocket>();
    // Not shared: a second module on the same port is an error, not a silent half of the traffic.
    if (socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress))
        return socket;
    *error = QStringLiteral("UDP port %1: %2").arg(QString::number(port), socket->errorString());
    return nullptr;
}

} // namespace

UdpHost::UdpHost(ModuleSimulator &module, UdpResponder &responder, Options options, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_responder(responder)
    , m_options(std::move(options))
{
    connect(&m_responder, &UdpResponder::send, this, &UdpHost::send);
    connect(&m_module, &ModuleSimulator::restarted, this, &UdpHost::moveAddress);
    connect(&m_module, &ModuleSimulator::restarted, this, &UdpHost::followNetPort);
}

UdpHost::~UdpHost() = default;

bool UdpHost::open(QString *error)
{
    // Reopening must release the host's own sockets first, since the ports are bound unshared and
    // a second bind to them would fail.
    close();
    if (m_options.address.protocol() != QAbstractSocket::IPv4Protocol) {
        *error = QStringLiteral("the module's address must be an IPv4 address");
        return false;
    }
    if (!isAnyAddress(m_options.address)) {
        m_interfaceIndex = interfaceHolding(m_options.address);
        if (m_interfaceIndex == 0) {
            *error = QStringLiteral("%1 is not an address of this machine")
                         .arg(m_options.address.toString());
            return false;
        }
    }
    m_command = boundSocket(m_options.commandPort, error);
    // Opening is all or nothing: if the data port fails, the command socket that was already bound
    // is released too.
    if (!m_command || !bindDataPort(error)) {
        close();
        return false;
    }
    connect(
        m_command.get(), &QUdpSocket::readyRead, this, [this] { readPending(UdpPort::Command); });
    // Told only after both binds, because a requested port of 0 gets its real number from the
    // system then.
    m_responder.setPortNumbers(commandPort(), dataPort());
    return true;
}

void UdpHost::close()
{
    m_command.reset();
    m_data.reset();
}

quint16 UdpHost::commandPort() const
{
    return m_command ? m_command->localPort() : 0;
}

quint16 UdpHost::dataPort() const
{
    return m_data ? m_data->localPort() : 0;
}

bool UdpHost::bindDataPort(QString *error)
{
    // The old socket goes before the new port is known to be usable, so after a failure there is
    // no data socket and dataPort() returns 0.
    m_data.reset();
    const QString text = m_module.state().netPort;
    bool ok = false;
    const uint port = text.toUInt(&ok);
    // The range is checked before narrowing to 16 bits, where 70000 would otherwise turn into
    // 4464.
    if (!ok || port > 65535) {
        *error = QStringLiteral("the Net Port \"%1\" is not a port number").arg(text);
        return false;
    }
    m_data = boundSocket(quint16(port), error);
    if (!m_data)
        return false;
    connect(m_data.get(), &QUdpSocket::readyRead, this, [this] { readPending(UdpPort::NetData); });
    // The chosen number is written back to the state, so followNetPort() finds it equal to
    // dataPort() at the next restart and keeps the socket.
    if (port == 0) {
        ModuleState state = m_module.state();
        state.netPort = QString::number(m_data->localPort());
        m_module.setState(state);
    }
    return true;
}

void UdpHost::moveAddress()
{
    // The exchange empties the pending address, so it is tried at one restart only, even when it
    // is then refused with a warning.
    const QHostAddress next = std::exchange(m_options.addressAfterRestart, QHostAddress());
    if (next.isNull() || next == m_options.address)
        return;
    const int index = interfaceHolding(next);
    if (index == 0) {
        emit warning(QStringLiteral("%1 is not an address of this machine").arg(next.toString()));
        return;
    }
    m_options.address = next;
    m_interfaceIndex = index;
}

void UdpHost::followNetPort()
{
    // No command socket means the host is not open, and a restart must not open a data port by
    // itself. After a failed bind dataPort() is 0, so a Net Port of "8899" is tried again at the
    // next restart.
    if (!m_command || m_module.state().netPort == QString::number(dataPort()))
        return;
    QString error;
    if (!bindDataPort(&error))
        emit warning(error);
    m_responder.setPortNumbers(commandPort(), dataPort());
}

void UdpHost::readPending(UdpPort port)
{
    QUdpSocket *from = socket(port);
    // Reads until nothing is pending, since readyRead is not emitted again while datagrams wait
    // unread. The pointer is null when a rebind during receive() failed, which ends the loop.
    while (from && from->hasPendingDatagrams()) {
        const QNetworkDatagram received = from->receiveDatagram();
        // An ICMP error about an earlier send surfaces here as a failed read.
        if (!received.isValid())
            continue;
        if (!accepts(received))
            continue;
        SimDatagram datagram { received.data(), received.senderAddress(),
            quint16(received.senderPort()), moduleAddressFor(received) };
        m_responder.receive(port, datagram);
        from = socket(port); // a restart may have bound the data port anew
    }
}

void UdpHost::send(UdpPort from, const SimDatagram &datagram)
{
    QUdpSocket *out = socket(from);
    if (!out)
        return;
    // From the module's own address, also where its interface has others.
    if (!isAnyAddress(m_options.address)
        && sendFromAddress(int(out->socketDescriptor()), datagram.data, datagram.peer,
            datagram.peerPort, m_options.address))
        return;
    out->writeDatagram(datagram.data, datagram.peer, datagram.peerPort);
}

bool UdpHost::accepts(const QNetworkDatagram &datagram) const
{
    // With an interface chosen, a datagram whose interface is unknown (index 0) is refused as
    // well.
    return m_interfaceIndex == 0 || int(datagram.interfaceIndex()) == m_interfaceIndex;
}

QHostAddress UdpHost::moduleAddressFor(const QNetworkDatagram &datagram)
{
    if (!isAnyAddress(m_options.address))
        return m_options.address;
    const int index = int(datagram.interfaceIndex());
    // The address list of an interface is looked up at its first datagram and reused for later
    // ones.
    if (!m_interfaceAddresses.contains(index))
        m_interfaceAddresses.insert(
            index, QNetworkInterface::interfaceFromIndex(index).addressEntries());
    QHostAddress first;
    for (const QNetworkAddressEntry &entry : m_interfaceAddresses.value(index)) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        // An address in the sender's own subnet is one the sender can reach directly, so it wins
        // over an earlier entry. With two /24 networks on one interface, a sender in the second
        // gets the second address, and a sender in neither gets the first.
        if (datagram.senderAddress().isInSubnet(entry.ip(), entry.prefixLength()))
            return entry.ip();
        if (first.isNull())
            first = entry.ip();
    }
    return first.isNull() ? datagram.destinationAddress() : first;
}

QUdpSocket *UdpHost::socket(UdpPort port) const
{
    return port == UdpPort::Command ? m_command.get() : m_data.get();
}

} // namespace zel

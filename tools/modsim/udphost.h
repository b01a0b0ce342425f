#pragma once

#include "udpdatagram.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <memory>

class QNetworkDatagram;
class QUdpSocket;

namespace zel {

class ModuleSimulator;
class UdpResponder;

// The module's UDP sockets: the command port and the network data port (the state's Net Port,
// bound again when a restart finds it changed), feeding a UdpResponder and sending what it
// answers from the port the question came in on.
//
// The sockets are bound to every address, since a socket bound to one address does not receive
// broadcasts; with a module address other than 0.0.0.0, datagrams that reach any other
// interface are ignored, and what the module sends leaves from its address. So 127.0.0.1 keeps the
// module to this machine, and a discovery sent to 255.255.255.255 from 127.0.0.1 still finds it.
class UdpHost : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // The module's address; 0.0.0.0 answers on every interface.
        QHostAddress address { QHostAddress::LocalHost };
        // 0: a free port.
        quint16 commandPort = 48899;
        // The address the module takes at its next restart (null: it stays); it must be an
        // address of this machine.
        QHostAddress addressAfterRestart;
    };

    UdpHost(ModuleSimulator &module, UdpResponder &responder, Options options,
        QObject *parent = nullptr);
    ~UdpHost() override;

    // Binds both ports; false with the reason in `error`. A Net Port of 0 asks for a free port,
    // which then becomes the module's Net Port.
    bool open(QString *error);
    void close();
    quint16 commandPort() const;
    quint16 dataPort() const;
    // Where the module answers now.
    QHostAddress address() const { return m_options.address; }

signals:
    // Something went wrong after open() (the new Net Port could not be bound).
    void warning(const QString &text);

private:
    bool bindDataPort(QString *error);
    void followNetPort();
    void moveAddress();
    void readPending(UdpPort port);
    void send(UdpPort from, const SimDatagram &datagram);
    bool accepts(const QNetworkDatagram &datagram) const;
    QHostAddress moduleAddressFor(const QNetworkDatagram &datagram);
    QUdpSocket *socket(UdpPort port) const;

    ModuleSimulator &m_module;
    UdpResponder &m_responder;
    Options m_options;
    int m_interfaceIndex = 0; // 0: every interface
    std::unique_ptr<QUdpSocket> m_command;
    std::unique_ptr<QUdpSocket> m_data;
    QHash<int, QList<QNetworkAddressEntry>> m_interfaceAddresses;
};

} // namespace zel

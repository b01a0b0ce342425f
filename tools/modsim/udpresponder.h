#pragma once

#include "common/scheduler.h"
#include "modulesimulator.h"
#include "replypacer.h"
#include "udpdatagram.h"

#include <QObject>
#include <memory>
#include <optional>

namespace zel {

// The simulated module's side of UDP, as pure logic on the same ModuleSimulator as the serial
// line (one state, one set of faults, one transcript): datagrams go in through receive(), and
// come out through send(), every wait on the program's Scheduler.
//
// Command port (48899):
//   - the UDP password, exactly: the discovery reply "IP,MAC,MID" (the module's address, its
//     STA MAC and its module ID), counted as DISCOVERY;
//   - "+ok" from the peer that sent the password last: that peer is in UDP command mode (no
//     reply). Only one peer is; a new handshake takes the mode over;
//   - from that peer, AT command lines ending in CR, one or more per datagram, answered from
//     the shared state. A reply of one line is one datagram ("+ok=AP\r\n\r\n"); a listing
//     (AT+WSCAN) is "+ok=\r\n" with its header in one datagram, one datagram per entry and
//     the empty datagram "\r\n" at its end. AT+ENTM ends UDP command mode, AT+Z restarts the
//     module. The mode ends CommandModeIdle after the peer's last command, and with a restart;
//   - anything else is ignored.
// Network data port (the Net Port): the reset request "AT+RST?" restarts the module; in GPIO
// mode (ModuleSimulator::gpioMode) GPIO and PWM texts are answered (GpioInterpreter), otherwise
// what arrives is data for the serial line.
//
// Faults: silent, error replies, per-command delay and pace (a pace between the datagrams of a
// reply), lost replies (dropCommands) and lost datagrams (dropEvery), garbage as a datagram of
// its own in front of a reply, echo. The unplug fault counts serial command lines only; once
// it trips, and while the module restarts, nothing is answered.
class UdpResponder : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultCommandPort = 48899;
    static constexpr Millis CommandModeIdle { 95000 };

    struct Counters
    {
        int received = 0;
        int sent = 0;
        int dropped = 0; // lost to the dropEvery fault
        int ignored = 0; // not for the module, or it was deaf
    };
    struct Peer
    {
        QHostAddress address;
        quint16 port = 0;
        bool operator==(const Peer &) const = default;
    };

    // `module` outlives the responder.
    explicit UdpResponder(ModuleSimulator &module, QObject *parent = nullptr);
    ~UdpResponder() override;

    void receive(UdpPort port, const SimDatagram &datagram);

    // The port numbers the transcript names; the command port is DefaultCommandPort and the
    // data port the state's Net Port until told otherwise.
    void setPortNumbers(quint16 commandPort, quint16 dataPort);
    quint16 portNumber(UdpPort port) const;

    // The peer in UDP command mode, if any.
    std::optional<Peer> commandPeer() const { return m_session; }
    const Counters &counters() const { return m_counters; }

signals:
    void send(zel::UdpPort from, const zel::SimDatagram &datagram);

private:
    void receiveCommand(const SimDatagram &datagram);
    void receiveNetData(const SimDatagram &datagram);
    void discovery(const SimDatagram &datagram);
    void handshake(const Peer &peer);
    void commands(const SimDatagram &datagram);
    void command(const QByteArray &line, const SimDatagram &datagram);
    void endSession();
    void reply(
        UdpPort port, const SimDatagram &to, const QString &command, QList<QByteArray> pieces);
    void transmit(UdpPort port, const SimDatagram &to, const QByteArray &bytes);
    void record(Transcript::Direction direction, UdpPort port, const SimDatagram &datagram);

    ModuleSimulator &m_module;
    ReplyPacer m_pacer;
    std::unique_ptr<Timer> m_idleTimer;
    std::optional<Peer> m_handshakePeer;
    std::optional<Peer> m_session;
    std::optional<quint16> m_commandPort;
    std::optional<quint16> m_dataPort;
    quint64 m_sendAttempts = 0;
    Counters m_counters;
};

} // namespace zel

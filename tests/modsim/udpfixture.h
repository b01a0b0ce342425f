#pragma once

#include "simfixture.h"
#include "udpresponder.h"

#include <QList>

namespace zel::test {

// A simulated module with its UDP side in virtual time; the datagrams it sends are collected.
struct UdpFixture
{
    static QHostAddress pcAddress() { return QHostAddress(QStringLiteral("127.0.0.1")); }
    static constexpr quint16 PcPort = 9876;

    explicit UdpFixture(const ModuleState &state = ModuleState::factoryDefaults(),
        SimOptions options = fixedClock())
        : serial(state, std::move(options))
        , udp(serial.sim)
    {
        QObject::connect(
            &udp, &UdpResponder::send, &udp, [this](UdpPort port, const SimDatagram &datagram) {
                sent.append({ port, datagram });
            });
    }

    ModuleSimulator &sim() { return serial.sim; }

    SimDatagram datagram(const QByteArray &data, quint16 peerPort = PcPort) const
    {
        return { data, pcAddress(), peerPort, QHostAddress(QStringLiteral("127.0.0.1")) };
    }
    // Sends `data` to the module and returns the payloads it sent back at once.
    QList<QByteArray> ask(
        const QByteArray &data, UdpPort port = UdpPort::Command, quint16 peerPort = PcPort)
    {
        sent.clear();
        udp.receive(port, datagram(data, peerPort));
        serial.time.advanceBy(Millis(0));
        return payloads();
    }
    QList<QByteArray> payloads()
    {
        QList<QByteArray> out;
        for (const auto &[port, d] : std::exchange(sent, {}))
            out.append(d.data);
        return out;
    }
    void openLink(quint16 peerPort = PcPort)
    {
        QCOMPARE(ask("KV-B27NOVELMIXTER", UdpPort::Command, peerPort).size(), 1);
        QCOMPARE(ask("+ok", UdpPort::Command, peerPort), QList<QByteArray>());
        QVERIFY(udp.commandPeer().has_value());
    }
    // Switches the module to GPIO mode over UDP, restart included.
    void enterGpioMode()
    {
        openLink();
        QCOMPARE(ask("AT+TMODE=pwm\rAT+LPTIO=off\rAT+Z\r").size(), 3);
        serial.time.advanceBy(ModuleSimulator::RestartTime);
        QVERIFY(sim().gpioMode());
    }

    SimFixture serial; // first: its virtual time must outlive the responder's timers
    UdpResponder udp;
    QList<std::pair<UdpPort, SimDatagram>> sent;
};

// The datagram of a one-line reply.
inline QByteArray udpFramed(const QByteArray &reply)
{
    return reply + "\r\n\r\n";
}

} // namespace zel::test

#pragma once

#include "config/configcore.h"
#include "fakecomport.h"
#include "link/modulecore.h"
#include "memorysettings.h"
#include "network/networkcore.h"
#include "runrecorder.h"
#include "testenvironment.h"

#include <QStringList>

// The UDP side of the core in virtual time, with a scripted serial port beside it. Datagrams
// are handed to the dispatch directly; the server is not started, so nothing is sent.
struct NetworkRig
{
    static inline const QString ModuleIp = QStringLiteral("198.51.100.11");
    static inline const QString OtherIp = QStringLiteral("198.51.100.99");
    static constexpr quint16 CommandPort = 48899;

    NetworkRig()
    {
        QObject::connect(&network, &zel::NetworkCore::udpTerminalLine, &network,
            [this](const QString &line) { udpLines << line; });
        QObject::connect(&network, &zel::NetworkCore::rs232TerminalLine, &network,
            [this](const QString &line) { rs232Lines << line; });
    }

    void receive(const QString &text, const QString &ip = ModuleIp, quint16 peerPort = CommandPort)
    {
        network.vxTCPSrv1GetPacketUDP(text, ip, peerPort);
    }
    void advanceBy(int ms) { time.advanceBy(zel::Millis(ms)); }

    zel::test::VirtualTime time;
    zel::test::MemorySettings settings;
    FakeComPort port;
    zel::ConfigCore shared { settings };
    RunRecorder progress { shared.session() };
    zel::ModuleCore core { shared, port, time.scheduler(), settings };
    zel::NetworkCore network { shared, time.scheduler(), settings };
    QStringList udpLines;
    QStringList rs232Lines;
};

// A restart sent over one link leaves the module's command mode on the other, in virtual time:
// the serial link leaves AT mode after a restart over UDP and says why and how to get back, the
// UDP link to the same module ends after a restart over RS232, and a module known by its MAC
// address to be another one is left alone.
#include "config/configcore.h"
#include "config/lastread.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "config/terminallog.h"
#include "core/appcore.h"
#include "core/terminals.h"
#include "fakecomport.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "link/serialrestarts.h"
#include "linkrig.h"
#include "memorysettings.h"
#include "network/gpiopwmcontrol.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;

namespace {

const QString ModuleIp = QStringLiteral("198.51.100.11");
const QString ModuleMac = QStringLiteral("ACCF23112233");
const QString OtherMac = QStringLiteral("ACCF23445566");

// A module on the serial port in AT mode that tells its MAC address when asked.
FakeComPort::Responder answeringMac(const QString &mac)
{
    return [mac](const FakeComPort::Sent &sent) {
        if (sent.text == QLatin1String("AT+"))
            return QStringList { QStringLiteral("+ok") };
        if (sent.text == QLatin1String("AT+WSMAC"))
            return QStringList { QStringLiteral("+ok=") + mac };
        return QStringList {};
    };
}

// The core in virtual time over a scripted port; the UDP server is never started, so the
// datagrams the core sends go nowhere and the module's are handed to the dispatch.
struct RestartRig
{
    RestartRig()
        : port(new FakeComPort)
        , core(settings, time.scheduler(), AppCore::Seams { port, {}, {} })
    { }

    Rs232Link &link() const { return core.module().link(); }
    NetworkCore &network() const { return core.network(); }

    // The serial link in AT mode; `mac` (when not empty) said by the module on the port.
    [[nodiscard]] bool serialInAtMode(const QString &mac)
    {
        port->setResponder(answeringMac(mac));
        link().btnStartClick(QStringLiteral("ttyFAKE0"), QStringLiteral("115200"));
        if (!time.scheduler().advanceUntil([this] { return link().InATMode(); }, 5s))
            return false;
        if (!mac.isEmpty()) {
            link().RS232SendString(QStringLiteral("AT+WSMAC"), QString(), true);
            time.advanceBy(1s);
        }
        return core.module().restarts().moduleMac() == canonicalMac(mac);
    }

    // The module found by a discovery (its reply gives `mac`), and the link to it opened.
    void udpLinkOpen(const QString &mac)
    {
        network().discovery().begin({ QStringLiteral("255.255.255.255") });
        network().vxTCPSrv1GetPacketUDP(
            QStringList { ModuleIp, mac, QStringLiteral("Bench") }.join(u','), ModuleIp, 48899);
        time.advanceBy(2s);
        network().openLink(ModuleIp, QStringLiteral("HF-A11ASSISTHREAD"));
        time.advanceBy(1s);
    }

    QStringList notes(const TerminalLog &log) const
    {
        QStringList texts;
        for (const TerminalEntry &entry : log.entries()) {
            if (entry.kind == TerminalEntry::Kind::Note)
                texts << entry.text;
        }
        return texts;
    }

    test::VirtualTime time;
    test::MemorySettings settings;
    FakeComPort *port; // the core's
    AppCore core;
};

void restartOverUdp(RestartRig &rig, const QString &how)
{
    NetworkCore &network = rig.network();
    if (how == QLatin1String("Switch ON"))
        network.gpio().switchOn();
    else if (how == QLatin1String("Switch OFF"))
        network.gpio().switchOff();
    else if (how == QLatin1String("AT+RST? to the module"))
        network.sendResetRequest(ModuleIp, QStringLiteral("8899"));
    else // typed in the UDP terminal, or sent by the write's restart
        network.link().sendTyped(how);
}

} // namespace

class TstRestartRelay : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void restartOverUdpEndsAtModeOnThePort_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("serialMac");
        QTest::addColumn<QString>("udpMac");
        QTest::addColumn<bool>("linkOpen");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("Switch ON") << "Switch ON" << ModuleMac << ModuleMac << true << true;
        QTest::newRow("Switch OFF") << "Switch OFF" << ModuleMac << ModuleMac << true << true;
        QTest::newRow("AT+Z typed") << "at+z" << ModuleMac << ModuleMac << true << true;
        QTest::newRow("AT+RELD typed") << "AT+RELD" << ModuleMac << ModuleMac << true << true;
        QTest::newRow("AT+RST? to the module")
            << "AT+RST? to the module" << ModuleMac << ModuleMac << true << true;
        QTest::newRow("MAC grouped")
            << "Switch ON" << ModuleMac << "ac:cf:23:11:22:33" << true << true;
        QTest::newRow("port's MAC not known") << "Switch ON"
                                              << "" << ModuleMac << true << true;
        QTest::newRow("another module") << "Switch ON" << OtherMac << ModuleMac << true << false;
        QTest::newRow("no link open") << "at+z" << ModuleMac << ModuleMac << false << false;
        QTest::newRow("no restart") << "AT+WMODE" << ModuleMac << ModuleMac << true << false;
    }

    void restartOverUdpEndsAtModeOnThePort()
    {
        QFETCH(QString, how);
        QFETCH(QString, serialMac);
        QFETCH(QString, udpMac);
        QFETCH(bool, linkOpen);
        QFETCH(bool, leaves);
        RestartRig rig;
        QVERIFY(rig.serialInAtMode(serialMac));
        if (linkOpen)
            rig.udpLinkOpen(udpMac);
        const TerminalLog &log = rig.core.terminals().serialLog();
        const QStringList notesBefore = rig.notes(log);

        restartOverUdp(rig, how);

        QCOMPARE(rig.link().InATMode(), !leaves);
        const QStringList added = rig.notes(log).mid(notesBefore.size());
        if (!leaves) {
            QVERIFY(added.isEmpty());
            return;
        }
        QCOMPARE(rig.link().state(), Rs232Link::State::Open);
        QVERIFY(!rig.link().view().commandGroupsEnabled);
        QCOMPARE(rig.link().view().statusText,
            QStringLiteral("Not in AT mode: the module was restarted over UDP"));
        // Why, and how to get back.
        QCOMPARE(added.size(), 2);
        QVERIFY2(
            added[0].startsWith("AT mode ended: ") && added[0].contains(ModuleIp),
            qPrintable(added[0]));
        QVERIFY2(added[1].contains("\"Set AT mode\""), qPrintable(added[1]));
    }

    // What was waiting for the module over the port gets no answer after the restart: it is
    // dropped instead of being sent again into silence, and a read says why it stopped. The way
    // back the terminal names works.
    void nothingWaitsAfterTheRestart_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("a command pending") << false;
        QTest::newRow("a read running") << true;
    }

    void nothingWaitsAfterTheRestart()
    {
        QFETCH(bool, reading);
        RestartRig rig;
        QVERIFY(rig.serialInAtMode(ModuleMac));
        rig.udpLinkOpen(ModuleMac);
        ModuleSession &session = rig.core.session();
        if (reading)
            session.beginRun(
                SequenceRun::Mode::Read, SequenceRun::Channel::Serial, ModuleSession::ReadList());
        rig.link().RS232SendString(QStringLiteral("AT+WSSSID"), QString(), true);
        rig.time.advanceBy(100ms);
        QVERIFY(session.commandPending());

        rig.network().gpio().switchOn();

        QVERIFY(!session.commandPending());
        QVERIFY(!session.moduleBusy());
        if (reading) {
            QCOMPARE(session.run()->state(), SequenceRun::State::Stopped);
            QCOMPARE(session.run()->result().reason,
                QStringLiteral("Not in AT mode: the module was restarted over UDP"));
        }
        const qsizetype sends = rig.port->sent().size();
        rig.time.advanceBy(10s);
        QCOMPARE(rig.port->sent().size(), sends);
        QVERIFY(!rig.notes(rig.core.terminals().serialLog()).last().endsWith(" - TIMEOUT"));

        // "Set AT mode", as the note says, once the module is back in transparent mode.
        rig.port->setResponder(modules::transparent);
        rig.link().requestAtMode();
        QVERIFY(rig.time.scheduler().advanceUntil([&rig] { return rig.link().InATMode(); }, 5s));
    }

    // A line typed while the port is open in transparent mode goes to the module's other side as
    // data: the terminal says so rather than leaving it unanswered.
    void commandTypedInTransparentModeIsCalledData()
    {
        RestartRig rig;
        QVERIFY(rig.serialInAtMode(ModuleMac));
        rig.udpLinkOpen(ModuleMac);
        rig.network().gpio().switchOn();
        const TerminalLog &log = rig.core.terminals().serialLog();
        const qsizetype before = rig.notes(log).size();
        rig.link().sendDirect(QStringLiteral("AT+WSSSID"), QString(), true);
        QCOMPARE(rig.notes(log).size(), before + 1);
        QVERIFY(rig.notes(log).last().startsWith(QStringLiteral("Not in AT mode")));
        // Plain data is the user's business.
        rig.link().sendDirect(QStringLiteral("hello"), QString(), true);
        QCOMPARE(rig.notes(log).size(), before + 1);
    }

    void restartOverSerialEndsTheUdpLinkOfTheSameModule_data()
    {
        QTest::addColumn<QString>("serialMac");
        QTest::addColumn<QString>("udpMac");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("ends");
        QTest::newRow("AT+Z, same module") << ModuleMac << ModuleMac << "AT+Z" << false << true;
        QTest::newRow("AT+RELD, same module")
            << ModuleMac << ModuleMac << "AT+RELD" << false << true;
        QTest::newRow("another module") << OtherMac << ModuleMac << "AT+Z" << false << false;
        QTest::newRow("port's MAC not known") << "" << ModuleMac << "AT+Z" << false << false;
        // The port closed in between: another module may be on it now.
        QTest::newRow("MAC of an earlier open")
            << ModuleMac << ModuleMac << "AT+Z" << true << false;
    }

    void restartOverSerialEndsTheUdpLinkOfTheSameModule()
    {
        QFETCH(QString, serialMac);
        QFETCH(QString, udpMac);
        QFETCH(QString, command);
        QFETCH(bool, reopened);
        QFETCH(bool, ends);
        RestartRig rig;
        QVERIFY(rig.serialInAtMode(serialMac));
        if (reopened) {
            rig.link().btnStartClick(QStringLiteral("ttyFAKE0"), QStringLiteral("115200"));
            QVERIFY(rig.time.scheduler().advanceUntil([&rig] { return !rig.port->isOpen(); }, 5s));
            QVERIFY(rig.serialInAtMode(QString()));
        }
        rig.udpLinkOpen(udpMac);
        UdpLink &udp = rig.network().link();
        QVERIFY(udp.countdownRunning());
        QSignalSpy countdown(&udp, &UdpLink::countdownChanged);
        const TerminalLog &log = rig.core.terminals().udpLog();
        const auto linkEndNotes = [&rig, &log] {
            return rig.notes(log).filter(QStringLiteral("UDP link ended"));
        };

        rig.link().sendDirect(command, QString(), true);

        QCOMPARE(udp.countdownRunning(), !ends);
        QCOMPARE(linkEndNotes().size(), ends ? 1 : 0);
        if (!ends)
            return;
        QCOMPARE(udp.UdpLinkCountdown(), -1);
        QCOMPARE(countdown.count(), 1);
        QCOMPARE(countdown.first().first().toInt(), 0);
        const QString note = linkEndNotes().first();
        QVERIFY2(note.contains(command) && note.contains("ttyFAKE0"), qPrintable(note));
        QVERIFY(rig.notes(log).last().startsWith("Double-click the module"));
    }

    // AT+Z sent while the port is in transparent mode is data, not a restart.
    void restartTextInTransparentModeIsNoRestart()
    {
        RestartRig rig;
        QVERIFY(rig.serialInAtMode(ModuleMac));
        QSignalSpy restarts(&rig.core.module().restarts(), &SerialRestarts::restartSent);
        rig.link().atModeEnded(true);
        rig.link().sendDirect(QStringLiteral("AT+Z"), QString(), true);
        QCOMPARE(restarts.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstRestartRelay)
#include "tst_restartrelay.moc"

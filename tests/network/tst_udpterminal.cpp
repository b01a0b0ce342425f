// The UDP terminal's log as the UDP side fills it, in virtual time: the commands sent, the
// datagrams shown (with their bytes and, from anyone but the active module, their sender), the
// keep-alive, the watch for an answer, the server's own lines and the answers that the serial
// terminal shows too.
#include "components/tvxtcpsrv.h"
#include "config/modulesession.h"
#include "config/terminallog.h"
#include "network/udplink.h"
#include "network/udpterminalfeed.h"
#include "networkrig.h"

#include <QTest>

using namespace zel;
using namespace std::chrono_literals;
using Kind = TerminalEntry::Kind;

namespace {

struct UdpTerminalRig : NetworkRig
{
    TerminalLog udpLog;
    TerminalLog serialLog;
    UdpTerminalFeed feed { network, udpLog, serialLog, time.scheduler() };

    // A datagram as the server delivers it: the core handles it first, then the feed.
    void datagram(const QString &packet, const QString &ip = ModuleIp)
    {
        QString response;
        emit network.server().OnGetPacketUDP(packet, ip, CommandPort, 0, response);
    }
    UdpLink &link() { return network.link(); }
    const TerminalEntry &last() const { return udpLog.entries().back(); }
    QStringList texts(Kind kind) const
    {
        QStringList out;
        for (const TerminalEntry &e : udpLog.entries()) {
            if (e.kind == kind)
                out << e.text;
        }
        return out;
    }
};

} // namespace

class TstUdpTerminal : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void commandsAndAnswersWithTheirBytes()
    {
        UdpTerminalRig rig;
        rig.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.link().sendTyped(QStringLiteral("at+wmode"));
        QCOMPARE(rig.last().kind, Kind::Sent);
        QCOMPARE(rig.last().text, QStringLiteral("AT+WMODE"));
        QCOMPARE(rig.last().bytes, QByteArray("AT+WMODE\r"));
        QCOMPARE(rig.udpLog.source(), NetworkRig::ModuleIp);
        rig.datagram(QStringLiteral("+ok=STA\r\n\r\n"));
        QCOMPARE(rig.last().kind, Kind::Received);
        QCOMPARE(rig.last().text, QStringLiteral("+ok=STA"));
        QCOMPARE(rig.last().bytes, QByteArray("+ok=STA\r\n\r\n"));
        QVERIFY(rig.last().origin.isEmpty());
        // Anyone else's datagram is named with its sender.
        rig.datagram(QStringLiteral("hello"), NetworkRig::OtherIp);
        QCOMPARE(rig.last().origin, NetworkRig::OtherIp);
        rig.advanceBy(10000);
        QVERIFY(rig.texts(Kind::Warning).isEmpty());
    }

    void unansweredAndRefused_data()
    {
        QTest::addColumn<QString>("answer"); // empty: none
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("no answer")
            << "" << NetworkRig::ModuleIp
            << QStringList { "AT+MID: no answer from the module in 2.5 s" };
        QTest::newRow("refused") << "+ERR=-1\r\n" << NetworkRig::ModuleIp
                                 << QStringList { "AT+MID: refused by the module (+ERR=-1)" };
        QTest::newRow("an answer from another module is none")
            << "+ok=X" << NetworkRig::OtherIp
            << QStringList { "AT+MID: no answer from the module in 2.5 s" };
        QTest::newRow("answered") << "+ok=ZEL" << NetworkRig::ModuleIp << QStringList();
    }
    void unansweredAndRefused()
    {
        QFETCH(QString, answer);
        QFETCH(QString, from);
        UdpTerminalRig rig;
        rig.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.link().sendTyped(QStringLiteral("AT+MID"));
        rig.advanceBy(100);
        if (!answer.isEmpty())
            rig.datagram(answer, from);
        rig.advanceBy(2399);
        QCOMPARE(rig.texts(Kind::Warning).filter(QStringLiteral("no answer")), QStringList());
        rig.advanceBy(1);
        QTEST(rig.texts(Kind::Warning), "warnings");
    }

    // The keep-alive is marked as such, and its swallowed "+ok" leaves no "no answer" line.
    void keepAliveIsMarked()
    {
        UdpTerminalRig rig;
        rig.link().setMaintainUdp(true);
        rig.link().openLink(NetworkRig::ModuleIp, QStringLiteral("pass"));
        rig.advanceBy(200 + (UdpLink::LinkSeconds - UdpLink::KeepAliveAt) * 1000);
        QCOMPARE(rig.last().kind, Kind::Sent);
        QCOMPARE(rig.last().origin, QStringLiteral("keep-alive"));
        QCOMPARE(rig.last().text, QStringLiteral("AT+"));
        // Nothing of the handshake, the password least of all, is in the log.
        QCOMPARE(int(rig.udpLog.entries().size()), 1);
        rig.advanceBy(10000);
        QVERIFY(rig.texts(Kind::Warning).isEmpty());
    }

    void serverLinesAndSeparators()
    {
        UdpTerminalRig rig;
        TvxTCPSrv &server = rig.network.server();
        server.setUDPHostIP(QStringLiteral("127.0.0.1"));
        server.setUDPRxPort(QStringLiteral("9876"));
        emit server.OnUDPStatus(true, 0, QString());
        QCOMPARE(rig.last().kind, Kind::Separator);
        QCOMPARE(rig.last().text, QStringLiteral("UDP server listening on 127.0.0.1 port 9876"));
        emit server.OnUDPStatus(false, 98, QStringLiteral("Address already in use"));
        const QList<TerminalEntry> tail(rig.udpLog.entries().end() - 2, rig.udpLog.entries().end());
        QCOMPARE(tail.first().kind, Kind::Warning);
        QVERIFY(tail.first().text.startsWith(QStringLiteral("UDP #err: 98")));
        QCOMPARE(tail.last().kind, Kind::Separator);
        QCOMPARE(tail.last().text, QStringLiteral("UDP server stopped"));
    }

    // An answer over UDP to a serial command waiting for it is also in the serial log, marked
    // as having come by UDP.
    void answerOverUdpInTheSerialLog()
    {
        UdpTerminalRig rig;
        rig.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.shared.session().queueCommand(QStringLiteral("AT+WMODE"));
        rig.datagram(QStringLiteral("+ok=AP\r\n"));
        QCOMPARE(int(rig.serialLog.entries().size()), 1);
        const TerminalEntry &entry = rig.serialLog.entries().back();
        QCOMPARE(entry.kind, Kind::Received);
        QCOMPARE(entry.text, QStringLiteral("+ok=AP"));
        QCOMPARE(entry.origin, QStringLiteral("UDP"));
    }

    // A read's commands land in the tabs, not in the log.
    void readShowsNothing()
    {
        UdpTerminalRig rig;
        rig.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.network.btnReadConfigByUDPClick();
        rig.advanceBy(500);
        QVERIFY(rig.shared.session().sequenceRunning());
        QVERIFY(rig.texts(Kind::Sent).isEmpty());
        rig.advanceBy(10000);
        QVERIFY(rig.texts(Kind::Warning).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstUdpTerminal)
#include "tst_udpterminal.moc"

// The UDP side of the core over real sockets, between a "pc" and a "module" network namespace:
// what leaves for the module's command and network ports, in which order and framing.
#include "config/configcore.h"
#include "fakecomport.h"
#include "memorysettings.h"
#include "network/gpiopwmcontrol.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "testenvironment.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <memory>

using namespace zel;
using namespace zel::test;

namespace {

// Plays the module with two plain UDP sockets in one network namespace while the real network core
// runs in another, and compares the bytes that arrive. The sockets are bound once and shared by
// the tests, collecting payloads until a test takes them. One test walks through a whole session:
// search, link, typed command, mode switch, GPIO commands and reset request. The order matters,
// since the link opened early on carries the later commands. The other test checks what is
// reported when the server cannot bind.
constexpr quint16 CommandPort = 48899;
constexpr quint16 NetPort = 6789;
// Milliseconds, and an upper bound: the QTRY macros go on as soon as the condition holds.
constexpr int Patience = 5000;

// One port of the module: every payload it receives, and where the last came from.
struct ModuleSocket
{
    QUdpSocket socket;
    QByteArrayList payloads;
    QHostAddress lastPeer;
    quint16 lastPeerPort = 0;

    // Every address of the module's namespace: a socket bound to one unicast address is not
    // given broadcasts.
    bool bind(quint16 port)
    {
        if (!socket.bind(QHostAddress::AnyIPv4, port))
            return false;
        // Reads until nothing is pending, because Qt does not signal again for new datagrams while
        // an old one is left unread.
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                payloads << d.data();
                lastPeer = d.senderAddress();
                lastPeerPort = quint16(d.senderPort());
            }
        });
        return true;
    }
    // Empties the list as it returns it, so that the next step counts from zero.
    QByteArrayList take() { return std::exchange(payloads, {}); }
};

} // namespace

class TstUdpLinkLab : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    // Declared before the sockets, so it is destroyed after them.
    NetworkLab m_lab;
    ModuleSocket m_command;
    ModuleSocket m_net;

private slots:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase skips the whole class, so a machine that cannot provide
        // namespaces reports no failure.
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(1, &why), qPrintable(why));
        // A Linux socket stays in the namespace it was created in, and Qt creates it at bind, so
        // both binds must come after this.
        const NetworkLab::Inside module = m_lab.enter(0);
        QVERIFY(module.isValid());
        QVERIFY(m_command.bind(CommandPort));
        QVERIFY(m_net.bind(NetPort));
    }

    void linkSendsWhatTheModuleExpects_data()
    {
        QTest::addColumn<QString>("localItem");
        QTest::newRow("one adapter") << NetworkLab::address(NetworkLab::Pc);
        QTest::newRow("every adapter") << QString::fromLatin1(NetworkCore::AllInterfacesItem);
    }
    void linkSendsWhatTheModuleExpects()
    {
        QFETCH(QString, localItem);
        // Declared before the network core, so it outlives it: the core's sockets are opened and
        // closed while this is held.
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        QVERIFY(pc.isValid());
        MemorySettings settings;
        FakeComPort port;
        ConfigCore shared(settings);
        NetworkCore network(shared, Scheduler::instance(), settings);
        QSignalSpy listReady(&network, &NetworkCore::moduleListReady);

        // "Refresh" with the server stopped starts it and still broadcasts the password.
        network.refresh(
            localItem, QStringLiteral("0"), QString(), QStringLiteral("KV-B27NOVELMIXTER"));
        QVERIFY(network.serverActive());
        // Waits for the first of the three broadcasts, then answers at once; the two repeats are
        // counted below.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_command.payloads, QByteArrayList { "KV-B27NOVELMIXTER" }, Patience);
        m_command.payloads.clear();
        // Goes back to where the broadcast came from, so the test need not know which port the pc
        // side uses.
        m_command.socket.writeDatagram(
            "198.51.100.11,ACCF23001122,LAMP 2\r\n", m_command.lastPeer, m_command.lastPeerPort);
        QTRY_COMPARE_WITH_TIMEOUT(listReady.count(), 1, Patience);
        // The request went out three times; the one answer is one row.
        QCOMPARE(m_command.take(), QByteArrayList(2, "KV-B27NOVELMIXTER"));
        const QList<KnownModule> rows = network.discovery().table().modules();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().mid, QStringLiteral("LAMP 2"));

        network.openLink(rows.first().ip, QStringLiteral("secret"));
        QTRY_COMPARE_WITH_TIMEOUT(m_command.payloads.size(), 3, Patience);
        QCOMPARE(m_command.take(), (QByteArrayList { "+ok", "secret", "+ok" }));

        // The command name is put in capitals and the spaces around "=" go, while the value keeps
        // its case and its inner space.
        network.link().sendTyped(QStringLiteral("at+wsssid = My Net"));
        GpioPwmControl &gpio = network.gpio();
        gpio.switchOn();
        QTRY_COMPARE_WITH_TIMEOUT(m_command.payloads.size(), 4, Patience);
        // One typed command and three from switchOn. AT+Z comes last, so the mode settings are
        // sent before it.
        QCOMPARE(m_command.take(),
            (QByteArrayList {
                "AT+WSSSID=My Net\r", "AT+TMODE=pwm\r", "AT+LPTIO=off\r", "AT+Z\r" }));

        gpio.setTargetAddress(rows.first().ip);
        gpio.setNetPort(QString::number(NetPort));
        QVERIFY(gpio.SendGpioOut(12, true));
        gpio.readAll();
        network.sendResetRequest(rows.first().ip, QString::number(NetPort));
        // One output command, three queries and the reset request make five. The module side never
        // answers here, so the queries must not wait for each other. The GPIO texts carry no line
        // end, the AT command ends in "\r".
        QTRY_COMPARE_WITH_TIMEOUT(m_net.payloads.size(), 5, Patience);
        QCOMPARE(m_net.take(),
            (QByteArrayList {
                "gpio 12 out 1", "gpio 11 get", "gpio 12 get", "gpio 18 get", "AT+RST?\r" }));
        network.stopServer();
    }

    void bindFailureIsShown()
    {
        const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
        MemorySettings settings;
        FakeComPort port;
        ConfigCore shared(settings);
        NetworkCore network(shared, Scheduler::instance(), settings);
        QSignalSpy status(&network, &NetworkCore::serverStatusChanged);
        QStringList terminal;
        connect(&network, &NetworkCore::udpTerminalLine, &network,
            [&terminal](const QString &line) { terminal << line; });
        // An address that is not the pc's own.
        network.startStop(NetworkLab::address(0), QStringLiteral("0"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, Patience);
        QVERIFY(!network.serverActive());
        QVERIFY(!status.at(0).at(0).toBool());
        QCOMPARE(terminal.size(), 2);
        // The prefix is the program's own; for the rest, one word is enough to show that the
        // reason is passed on.
        QVERIFY2(terminal.first().startsWith(QStringLiteral("UDP #err: ")),
            qPrintable(terminal.first()));
        QVERIFY2(
            terminal.first().contains(QStringLiteral("address")), qPrintable(terminal.first()));
    }
};

QTEST_GUILESS_MAIN(TstUdpLinkLab)
#include "tst_udplink_lab.moc"

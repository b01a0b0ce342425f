// Finding many modules over real sockets: a LAN of network namespaces served by one
// zelwifi-modsim --fleet, with datagrams lost both ways, jitter and late modules. One Refresh
// lists every module once; a second keeps the link open; a search by address asks only the
// addresses given; a LAN that does not answer is explained.
#include "config/configcore.h"
#include "fleetmodsim.h"
#include "memorysettings.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "networklab.h"
#include "testenvironment.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

using namespace zel;
using namespace zel::test;

namespace {

// Runs the discovery code in real time against 40 simulated modules in 8 network namespaces.
// `initTestCase()` builds the network and starts the fleet once for all tests. Each test then
// enters the PC's namespace and creates its own `Pc`, whose signals are recorded while it waits
// for the list to be ready. The namespace must be entered before the `Pc` exists, so that its
// sockets open there, and it is left only after the `Pc` is destroyed.
constexpr int Namespaces = 8;
constexpr int PerNamespace = 5;
constexpr int Modules = Namespaces * PerNamespace;
// An upper limit in milliseconds; a wait ends as soon as its condition holds.
constexpr int Patience = 20000;
const QString Password = QStringLiteral("KV-B27NOVELMIXTER");

} // namespace

class TstDiscoveryLab : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    // Declared before the fleet, and so destroyed after it: the namespaces outlast the process
    // that serves them.
    NetworkLab m_lab;
    FleetModsim m_fleet;

    // Member order matters: the settings and the shared core are handed to `network` by its
    // constructor, and the spy needs `network` to exist.
    struct Pc
    {
        MemorySettings settings;
        ConfigCore shared { settings };
        NetworkCore network { shared, Scheduler::instance(), settings };
        QSignalSpy ready { &network, &NetworkCore::moduleListReady };
        QStringList terminal;
        QStringList silence;

        Pc()
        {
            QObject::connect(&network, &NetworkCore::udpTerminalLine, &network,
                [this](const QString &line) { terminal << line; });
            QObject::connect(&network, &NetworkCore::discoveryNoted, &network,
                [this](const QString &, const QStringList &lines) { silence = lines; });
        }
        // Runs before any member is destroyed, so a signal emitted while stopping still finds the
        // lists that the lambdas fill.
        ~Pc() { network.stopServer(); }
        bool refresh()
        {
            // The spy counts over the whole life of the `Pc`. On a second Refresh the count is
            // already 1, so the wait must be for 2 and not for any signal at all.
            const qsizetype before = ready.count();
            network.refresh(NetworkLab::fleetPcAddress(), QStringLiteral("0"), {}, Password);
            return QTest::qWaitFor([&] { return ready.count() > before; }, Patience);
        }
        QSet<QString> names() const
        {
            // A set hides duplicates, so a caller that cares about them must check the table's
            // size as well.
            QSet<QString> found;
            for (const KnownModule &m : network.discovery().table().modules())
                found.insert(m.mid);
            return found;
        }
    };

private slots:
    void initTestCase()
    {
        QString why;
        // Skipping here skips every test of the class.
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUpFleet(Namespaces, PerNamespace, &why), qPrintable(why));
        // The fixed seed makes the simulator's random choices repeatable. With a late share of 10
        // percent, 40 modules give the 4 late ones that the first test expects.
        QVERIFY2(m_fleet.start(m_lab, QDir(m_env.path()).filePath(QStringLiteral("fleet.txt")),
                     { "--loss-in", "1", "--loss-out", "1", "--jitter", "5", "--late-share", "10",
                         "--late", "500-900", "--seed", "5" },
                     &why),
            qPrintable(why));
    }

    void oneRefreshListsEveryModuleOnce()
    {
        const NetworkLab::Inside inside = m_lab.enter(NetworkLab::Pc);
        Pc pc;
        QVERIFY(pc.refresh());
        const ModuleTable &table = pc.network.discovery().table();
        // 40 rows together with 40 distinct names prove that no module is missing or listed twice.
        QCOMPARE(table.size(), Modules);
        QSet<QString> expected;
        for (int i = 1; i <= Modules; ++i)
            expected.insert(QStringLiteral("MODSIM-%1").arg(i));
        QCOMPARE(pc.names(), expected);
        for (const KnownModule &m : table.modules())
            QCOMPARE(m.sender, m.ip);
        QCOMPARE(pc.network.discovery().summary().answered, Modules);
        QCOMPARE(pc.network.discoveryFacts().systemDrops, 0);
        // Each module's answer is shown once, though most answered three times.
        QCOMPARE(pc.terminal.size(), Modules);
        QCOMPARE(m_fleet.counters().value(QStringLiteral("late")), 4);
    }

    // The module of the link answers a command after a second Refresh: its link stayed open.
    void aSecondRefreshKeepsTheLink()
    {
        const NetworkLab::Inside inside = m_lab.enter(NetworkLab::Pc);
        Pc pc;
        QVERIFY(pc.refresh());
        // The index counts from 0 but the names from 1, so address 7 belongs to MODSIM-8.
        const QString ip = NetworkLab::fleetAddress(7);
        pc.network.openLink(ip, Password);
        UdpLink &link = pc.network.link();
        QTRY_VERIFY_WITH_TIMEOUT(link.countdownRunning(), Patience);
        QVERIFY(pc.refresh());
        QVERIFY(link.countdownRunning());
        QCOMPARE(link.ActiveModuleIP(), ip);
        // Drops the lines of both Refreshes, so the match below can only come from what arrives
        // afterwards.
        pc.terminal.clear();
        link.sendTyped(QStringLiteral("at+mid"));
        QTRY_VERIFY_WITH_TIMEOUT(pc.terminal.contains(QStringLiteral("+ok=MODSIM-8")), Patience);
    }

    void findByAddressAsksOnlyThoseAddresses()
    {
        const NetworkLab::Inside inside = m_lab.enter(NetworkLab::Pc);
        Pc pc;
        // The range varies the last number only: 3-6 gives four addresses, and .40 makes five.
        QVERIFY(pc.network.findByAddress(QStringLiteral("198.18.1.3-6, 198.18.1.40"),
            NetworkLab::fleetPcAddress(), QStringLiteral("0"), {}, Password));
        QTRY_COMPARE_WITH_TIMEOUT(pc.ready.count(), 1, Patience);
        // Comparing the whole set also fails if a module that was not asked turns up.
        QCOMPARE(pc.names(),
            (QSet<QString> { "MODSIM-3", "MODSIM-4", "MODSIM-5", "MODSIM-6", "MODSIM-40" }));
    }

    void silenceIsExplained()
    {
        const NetworkLab::Inside inside = m_lab.enter(NetworkLab::Pc);
        Pc pc;
        ::kill(pid_t(m_fleet.process().processId()), SIGSTOP);
        // The result is kept and checked only after the fleet has been resumed: a failing QVERIFY
        // returns at once and would leave the process stopped.
        const bool ended = pc.refresh();
        ::kill(pid_t(m_fleet.process().processId()), SIGCONT);
        QVERIFY(ended);
        QCOMPARE(pc.network.discovery().table().size(), 0);
        // Joined so that the expected phrases may stand in any of the lines.
        const QString text = pc.silence.join(u'\n');
        QVERIFY2(text.contains(QStringLiteral("Asked 255.255.255.255 at port 48899, from %1 port")
                                   .arg(NetworkLab::fleetPcAddress())),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("198.18.0.1/16")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TstDiscoveryLab)
#include "tst_discovery_lab.moc"

// The rules of finding modules, in virtual time: three requests per Refresh, the collect window
// and the quiet gap, replies merged by MAC address and kept across Refreshes, the list told as
// replies come in, the cap counted after merging, the module of the link followed by its MAC
// address, and a search by address.
#include "common/wirecodec.h"
#include "config/modulesession.h"
#include "network/modulediscovery.h"
#include "network/udplink.h"
#include "networkrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

const QString Password = QStringLiteral("KV-B27NOVELMIXTER");

QString reply(int n, const QString &ip = {})
{
    const QString address = ip.isEmpty() ? QStringLiteral("198.51.100.%1").arg(n) : ip;
    return QStringLiteral("%1,ACCF2300%2,MODULE-%3\r\n")
        .arg(address)
        .arg(n, 4, 10, QChar(u'0'))
        .arg(n);
}

// An address of no interface here: the server cannot start on it, so a Refresh sends nothing.
const QString Unbindable = QStringLiteral("192.0.2.1");

// The rig with "last seen" on a clock of its own: a fixed day plus the virtual time.
struct DiscoveryRig : NetworkRig
{
    const QDateTime day { QDate(2024, 5, 6), QTime(8, 0) };
    QList<QPair<qint64, QStringList>> requests; // virtual ms, targets

    DiscoveryRig()
    {
        discovery().setClock([this] { return day.addMSecs(time.now().count()); });
        QObject::connect(&discovery(), &ModuleDiscovery::requestDue, &network,
            [this](int, const QStringList &targets) {
                requests.append({ qint64(time.now().count()), targets });
            });
    }
    ModuleDiscovery &discovery() { return network.discovery(); }
    const ModuleTable &table() { return network.discovery().table(); }
    void refresh() { network.refresh(Unbindable, QStringLiteral("0"), {}, Password); }
    QStringList requestTimes() const
    {
        QStringList times;
        for (const auto &r : requests)
            times << QString::number(r.first);
        return times;
    }
};

} // namespace

class TstDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // Asked at 0, 300 and 600 ms; collected for 1.2 s and then until 400 ms pass without a
    // reply, so that a module answering 0.9 s late is still listed.
    void asksThriceAndCollectsForItsWindow()
    {
        DiscoveryRig rig;
        QSignalSpy ready(&rig.network, &NetworkCore::moduleListReady);
        rig.refresh();
        rig.receive(reply(11));
        rig.advanceBy(1100);
        rig.receive(reply(12), QStringLiteral("198.51.100.12")); // 1.1 s late
        QCOMPARE(rig.requestTimes(), (QStringList { "0", "300", "600" }));
        QCOMPARE(rig.requests.first().second, QStringList { "255.255.255.255" });
        rig.advanceBy(399);
        QCOMPARE(ready.count(), 0);
        QVERIFY(rig.discovery().collecting());
        rig.advanceBy(1);
        QCOMPARE(ready.count(), 1);
        QVERIFY(!rig.discovery().collecting());
        QCOMPARE(rig.requests.size(), 3);

        // Too late for this Refresh: shown, not listed.
        rig.advanceBy(100);
        rig.receive(reply(13), QStringLiteral("198.51.100.13"));
        QCOMPARE(rig.table().size(), 2);
        QCOMPARE(rig.udpLines.size(), 3);
        QCOMPARE(rig.udpLines.last(), reply(13).trimmed());
    }

    void quietModulesEndTheRefreshAfterItsWindow()
    {
        DiscoveryRig rig;
        QSignalSpy ready(&rig.network, &NetworkCore::moduleListReady);
        rig.refresh();
        rig.advanceBy(int(ModuleDiscovery::CollectWindow.count()) - 1);
        QCOMPARE(ready.count(), 0);
        rig.advanceBy(1);
        QCOMPARE(ready.count(), 1);
    }

    // The same module answering each request is one row, and its repeated answer is shown
    // once; MAC addresses written differently are the same module.
    void repliesAreMergedByMac()
    {
        DiscoveryRig rig;
        rig.refresh();
        for (int round = 0; round < 3; ++round) {
            rig.receive(QStringLiteral("198.51.100.11,ACCF23001122,LAMP 2"));
            rig.advanceBy(300);
        }
        rig.receive(QStringLiteral("198.51.100.11,ac:cf:23:00:11:22,LAMP 2"));
        rig.receive(
            QStringLiteral("198.51.100.14,ACCF23001122,LAMP 2"), QStringLiteral("198.51.100.14"));
        QCOMPARE(rig.table().size(), 1);
        QCOMPARE(rig.table().at(0).ip, QStringLiteral("198.51.100.14"));
        QCOMPARE(rig.table().at(0).sender, QStringLiteral("198.51.100.14"));
        QCOMPARE(rig.udpLines,
            (QStringList { "198.51.100.11,ACCF23001122,LAMP 2",
                "198.51.100.11,ac:cf:23:00:11:22,LAMP 2", "198.51.100.14,ACCF23001122,LAMP 2" }));
    }

    // Whatever answers gets a row of its own; rows without a MAC merge only with the same text.
    void repliesOfAnyShape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("row"); // ip, mac, mid
        const QStringList blank { QString(), QString(), QString() };
        QTest::newRow("ten commas") << "1,2,3,4,5,6,7,8,9,10,11" << QStringList { "1", "2", "3" };
        QTest::newRow("empty") << QString() << blank;
        QTest::newRow("CR LF only") << "\r\n\r\n" << blank;
        QTest::newRow("no commas") << "192.168.1.5" << QStringList { "192.168.1.5", "", "" };
        QTest::newRow("binary") << decodeWire(QByteArray("\0\x01\xff,\x7f\x80,\x1b[0m\xfe", 12))
                                << QStringList { decodeWire(QByteArray("\0\x01\xff", 3)),
                                       decodeWire("\x7f\x80"), decodeWire("\x1b[0m\xfe") };
        QTest::newRow("64 KB") << QString(65507, QLatin1Char('x')) + QStringLiteral(",AA,one")
                               << QStringList { QString(ModuleDiscovery::MaxReplyLength, u'x'),
                                      QString(), QString() };
        QTest::newRow("64 KB of commas") << QString(65507, QLatin1Char(',')) << blank;
    }
    void repliesOfAnyShape()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, row);
        DiscoveryRig rig;
        rig.refresh();
        rig.receive(reply(11));
        rig.receive(text, NetworkRig::OtherIp);
        rig.receive(text, NetworkRig::OtherIp);
        rig.receive(reply(12), QStringLiteral("198.51.100.12"));
        QStringList rows;
        for (const KnownModule &m : rig.table().modules())
            rows << QStringList { m.ip, m.mac, m.mid }.join(u'|');
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1), row.join(u'|'));
        QVERIFY(rows.at(0).endsWith(QLatin1String("MODULE-11")));
    }

    // Past the cap, distinct modules are counted and said; answers of listed modules still
    // count for them, however many times they come.
    void capIsCountedAfterMerging()
    {
        DiscoveryRig rig;
        QStringList notes;
        connect(&rig.network, &NetworkCore::discoveryNoted, &rig.network,
            [&notes](const QString &summary, const QStringList &) { notes << summary; });
        rig.refresh();
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < ModuleTable::MaxModules; ++i)
                rig.receive(reply(i, QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250)));
        }
        QCOMPARE(rig.table().size(), ModuleTable::MaxModules);
        QCOMPARE(rig.network.discoveryFacts().overCap, 0);
        for (int i = 0; i < 50; ++i)
            rig.receive(
                QStringLiteral("10.9.0.%1,02000000%2,LATE").arg(i).arg(i, 4, 10, QChar(u'0')));
        rig.advanceBy(2000);
        QCOMPARE(rig.table().size(), ModuleTable::MaxModules);
        QCOMPARE(rig.discovery().summary().overCap, 50);
        QCOMPARE(rig.discovery().summary().answered, ModuleTable::MaxModules);
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains(QStringLiteral("full at %1 modules: 50 replies not listed")
                                            .arg(ModuleTable::MaxModules)),
            qPrintable(notes.first()));
    }

    // A later Refresh keeps the modules it does not hear, with the time they were last seen.
    void earlierModulesAreKept()
    {
        DiscoveryRig rig;
        rig.refresh();
        rig.receive(reply(11));
        rig.receive(reply(12), QStringLiteral("198.51.100.12"));
        rig.advanceBy(5000);
        rig.refresh();
        rig.advanceBy(250);
        rig.receive(reply(11));
        rig.advanceBy(5000);
        QCOMPARE(rig.table().size(), 2);
        const KnownModule &heard = rig.table().at(0);
        const KnownModule &silent = rig.table().at(1);
        QCOMPARE(heard.lastRefresh, 2);
        QCOMPARE(silent.lastRefresh, 1);
        QCOMPARE(heard.firstSeen, rig.day);
        QCOMPARE(heard.lastSeen, rig.day.addMSecs(5250));
        QCOMPARE(silent.lastSeen, rig.day);
        QCOMPARE(rig.discovery().summary().answered, 1);
        QCOMPARE(rig.discovery().summary().added, 0);
    }

    // The list hears of new rows while replies still come in, a few times a second at most.
    void listFillsAsRepliesArrive()
    {
        DiscoveryRig rig;
        QSignalSpy changed(&rig.discovery(), &ModuleDiscovery::modulesChanged);
        QSignalSpy ready(&rig.network, &NetworkCore::moduleListReady);
        rig.refresh();
        for (int i = 0; i < 200; ++i)
            rig.receive(reply(i + 1));
        rig.advanceBy(int(ModuleDiscovery::ListUpdateInterval.count()) - 1);
        QCOMPARE(changed.count(), 0);
        rig.advanceBy(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ready.count(), 0);
        // Repeats change nothing to tell; a new module does, and is told before the end.
        rig.advanceBy(200);
        rig.receive(reply(1));
        rig.advanceBy(200);
        QCOMPARE(changed.count(), 1);
        rig.receive(reply(300));
        rig.advanceBy(int(ModuleDiscovery::ListUpdateInterval.count()));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(ready.count(), 0);
    }

    // "Refresh" keeps the module of the link and its link; a module found at a new address is
    // followed there.
    void moduleOfTheLinkIsFollowedByItsMac()
    {
        DiscoveryRig rig;
        UdpLink &link = rig.network.link();
        QSignalSpy moved(&rig.network, &NetworkCore::activeModuleMoved);
        rig.refresh();
        rig.receive(reply(11));
        rig.receive(reply(12), QStringLiteral("198.51.100.12"));
        rig.advanceBy(2000);
        rig.network.openLink(QStringLiteral("198.51.100.12"), Password);
        rig.advanceBy(2 * int(UdpLink::HandshakeGap.count()));
        QVERIFY(link.countdownRunning());

        rig.refresh();
        rig.advanceBy(500);
        QCOMPARE(link.ActiveModuleIP(), QStringLiteral("198.51.100.12"));
        rig.receive(reply(12, QStringLiteral("198.51.100.40")), QStringLiteral("198.51.100.40"));
        QCOMPARE(link.ActiveModuleIP(), QStringLiteral("198.51.100.40"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().first().toString(), QStringLiteral("198.51.100.40"));
        rig.advanceBy(5000);
        QVERIFY(link.countdownRunning());
        QVERIFY(link.UdpLinkCountdown() > 80);
        QCOMPARE(rig.table().size(), 2);
    }

    // While collecting, the module of the link still answers its own commands: a read's answers
    // go to the read, its answers to the request go to the list.
    void readDuringRefreshTakesOnlyTheReadsAnswers()
    {
        DiscoveryRig rig;
        rig.network.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.refresh();
        rig.network.btnReadConfigByUDPClick();
        rig.advanceBy(60);
        ModuleSession &session = rig.core.session();
        QCOMPARE(session.PendingCommandName(), QStringLiteral("AT+PLANG"));
        rig.receive(reply(11, NetworkRig::ModuleIp));
        QCOMPARE(session.PendingCommandName(), QStringLiteral("AT+PLANG"));
        QCOMPARE(rig.table().size(), 1);
        rig.receive(QStringLiteral("+ok=EN\r\n"));
        QCOMPARE(rig.table().size(), 1);
        rig.advanceBy(60);
        QCOMPARE(session.PendingCommandName(), QStringLiteral("AT+WMODE"));
    }

    void findByAddressAsksEachAddress()
    {
        DiscoveryRig rig;
        QStringList notes;
        connect(&rig.network, &NetworkCore::discoveryNoted, &rig.network,
            [&notes](const QString &summary, const QStringList &) { notes << summary; });
        QVERIFY(!rig.network.findByAddress(QStringLiteral("10.0.0.1-10.0.0.x"), {}, {}, {}, {}));
        QVERIFY(!rig.discovery().collecting());
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().startsWith(QLatin1String("Find by address: \"10.0.0.1-10.0.0.x\"")),
            qPrintable(notes.first()));
        QVERIFY(rig.requests.isEmpty());

        QVERIFY(rig.network.findByAddress(
            QStringLiteral("10.0.5.20-22, 10.0.7.3"), Unbindable, {}, {}, Password));
        QVERIFY(rig.discovery().collecting());
        rig.advanceBy(2000);
        QCOMPARE(rig.requestTimes(), (QStringList { "0", "300", "600" }));
        QCOMPARE(rig.requests.last().second,
            (QStringList { "10.0.5.20", "10.0.5.21", "10.0.5.22", "10.0.7.3" }));
        QVERIFY(rig.network.discoveryFacts().byAddress);
        QVERIFY(notes.last().startsWith(QLatin1String("0 modules answered")));
    }

    // Stopping the server empties the list. (Started on loopback; nothing is sent.)
    void stoppingTheServerForgetsTheModules()
    {
        DiscoveryRig rig;
        const QString loopback = QStringLiteral("127.0.0.1");
        rig.network.startStop(loopback, QStringLiteral("0"), {});
        QVERIFY(rig.network.serverActive());
        rig.discovery().begin({});
        rig.receive(reply(11));
        rig.advanceBy(2000);
        QCOMPARE(rig.table().size(), 1);
        QSignalSpy changed(&rig.discovery(), &ModuleDiscovery::modulesChanged);
        QSignalSpy cleared(&rig.network, &NetworkCore::moduleListCleared);
        rig.network.startStop(loopback, QStringLiteral("0"), {});
        QVERIFY(!rig.network.serverActive());
        QCOMPARE(rig.table().size(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(cleared.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstDiscovery)
#include "tst_discovery.moc"

// The texts around finding modules: the address list of "Find by address" as a person types
// it, and what the program says after a Refresh, above all when nothing answered.
#include "network/addresslist.h"
#include "network/discoverynote.h"

#include <QTest>

using namespace zel;

// Feeds typed address lists and hand-filled facts to the parser and the two note builders, and
// compares the exact wording a person would read. The address list test checks both results of a
// parse, the addresses and the error. The other tests start from one set of facts in which nobody
// answered and change the fields they are about. The summary and the silence text exclude each
// other: once a module has answered, the silence text must be empty. The tests open no socket, so
// the wording is checked without a network.
class TstDiscoveryTexts : public QObject
{
    Q_OBJECT

    static DiscoveryNote::Facts silentLan()
    {
        DiscoveryNote::Facts facts;
        facts.serverActive = true;
        facts.bindAddress = QStringLiteral("0.0.0.0");
        facts.rxPort = QStringLiteral("9876");
        facts.asked = QStringList { "255.255.255.255", "198.51.100.255" };
        facts.localAddresses
            = { { "br0", "198.51.100.1", 24, false }, { "lo", "127.0.0.1", 8, true } };
        return facts;
    }

private slots:
    void addressList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("error");
        QTest::newRow("one") << "10.0.5.20" << QStringList { "10.0.5.20" } << QString();
        // Crosses an octet boundary, so counting up the last octet alone would fail. A range also
        // keeps .255 and .0, which the network notation would drop at its edges.
        QTest::newRow("range") << "10.0.5.254-10.0.6.1"
                               << QStringList { "10.0.5.254", "10.0.5.255", "10.0.6.0", "10.0.6.1" }
                               << QString();
        // A bare number after the dash replaces the last octet of the start: 20-22 ends at
        // 10.0.5.22.
        QTest::newRow("short range")
            << "10.0.5.20-22" << QStringList { "10.0.5.20", "10.0.5.21", "10.0.5.22" } << QString();
        QTest::newRow("network") << "192.0.2.8/30" << QStringList { "192.0.2.9", "192.0.2.10" }
                                 << QString();
        // A /32 has no edges to leave out, so its one address must survive.
        QTest::newRow("host route") << "192.0.2.8/32" << QStringList { "192.0.2.8" } << QString();
        QTest::newRow("separators, order, once each")
            << " 10.0.0.9;10.0.0.1\n10.0.0.9 , 10.0.0.1-2 "
            << QStringList { "10.0.0.9", "10.0.0.1", "10.0.0.2" } << QString();
        QTest::newRow("nothing") << " , " << QStringList() << "no address given";
        QTest::newRow("a name") << "module.local" << QStringList()
                                << "\"module.local\" is not an IPv4 address";
        QTest::newRow("octet too big")
            << "10.0.0.256" << QStringList() << "\"10.0.0.256\" is not an IPv4 address";
        QTest::newRow("backwards")
            << "10.0.0.9-3" << QStringList() << "the range \"10.0.0.9-3\" runs backwards";
        // 300 does not fit an octet, so the text is rejected as malformed; the complaint about
        // direction is for valid ends in the wrong order, as 9-3 above.
        QTest::newRow("bad end") << "10.0.0.9-300" << QStringList()
                                 << "\"10.0.0.9-300\" is not a range (as 10.0.5.20-10.0.5.80 or "
                                    "10.0.5.20-80)";
        QTest::newRow("bad prefix") << "10.0.0.0/33" << QStringList()
                                    << "\"10.0.0.0/33\" is not a network (as 10.0.5.0/24)";
        // The limit equals the hosts of a /20: 4096 addresses less the two edges is 4094. A /16
        // has 65534.
        QTest::newRow("too many") << "10.0.0.0/16" << QStringList() << "more than 4094 addresses";
        // The limit counts the whole list, not each entry: the /20 uses up all 4094 places and the
        // one address outside it is too many.
        QTest::newRow("too many in all")
            << "10.0.0.0/20, 10.1.0.1" << QStringList() << "more than 4094 addresses";
        // From here on the text is a well-formed IPv4 address but cannot belong to a single
        // module, hence a different message, without quotes.
        QTest::newRow("limited broadcast") << "255.255.255.255" << QStringList()
                                           << "255.255.255.255 is not the address of a module";
        QTest::newRow("multicast")
            << "224.0.0.1" << QStringList() << "224.0.0.1 is not the address of a module";
        QTest::newRow("any") << "0.0.0.0" << QStringList()
                             << "0.0.0.0 is not the address of a module";
    }
    void addressList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, addresses);
        QFETCH(QString, error);
        // Starts empty, so a row with an empty error also proves that a successful parse reports
        // nothing.
        QString why;
        QCOMPARE(AddressList::parse(text, &why), addresses);
        QCOMPARE(why, error);
    }

    void summary_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("overCap");
        QTest::addColumn<qint64>("drops");
        QTest::addColumn<QString>("text");
        // The count of one takes the singular. The qint64 casts matter because QTest insists that
        // a value has exactly the type of its column.
        QTest::newRow("one") << 1 << 0 << qint64(0) << "1 module answered (1 new), 3 listed.";
        // A drop count of -1 must add no sentence about drops, the same as 0.
        QTest::newRow("cap") << 7 << 12 << qint64(-1)
                             << "7 modules answered (1 new), 3 listed; the list is full at 2048 "
                                "modules: 12 replies not listed.";
        QTest::newRow("drops") << 7 << 0 << qint64(3)
                               << "7 modules answered (1 new), 3 listed; the system dropped 3 "
                                  "replies (receive buffer 2048 KB): Refresh again.";
    }
    void summary()
    {
        QFETCH(int, answered);
        QFETCH(int, overCap);
        QFETCH(qint64, drops);
        QFETCH(QString, text);
        DiscoveryNote::Facts facts = silentLan();
        facts.answered = answered;
        facts.added = 1;
        facts.known = 3;
        facts.overCap = overCap;
        facts.cap = 2048;
        facts.systemDrops = drops;
        // In bytes: 2 << 20 is 2097152, which the "drops" row expects as 2048 KB.
        facts.receiveBuffer = 2 << 20;
        QCOMPARE(DiscoveryNote::summary(facts), text);
        QVERIFY(DiscoveryNote::silence(facts).isEmpty());
    }

    // Where it asked, this PC's addresses, and the usual causes, in a person's words.
    void silenceSaysWhereItAskedAndWhatBlocks()
    {
        DiscoveryNote::Facts facts = silentLan();
        const QString text = DiscoveryNote::silence(facts).join(u'\n');
        // Looks for fragments, so the order of the lines and the words between them may change
        // without breaking the test.
        for (const char *part : { "No module answered.",
                 "Asked 255.255.255.255, 198.51.100.255 at port 48899, from 0.0.0.0 port 9876.",
                 "This PC's addresses: br0 198.51.100.1/24; lo 127.0.0.1/8.",
                 "UDP replies to port 9876 (the RX port)", "use Find by address",
                 "not the one in \"UDP pass\"" })
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(part + (u'\n' + text)));
        QVERIFY(!text.contains(QLatin1String("bound to")));

        facts.bindAddress = QStringLiteral("127.0.0.1");
        facts.byAddress = true;
        facts.asked.clear();
        for (int i = 1; i <= 10; ++i)
            facts.asked << QStringLiteral("10.0.0.%1").arg(i);
        const QString byAddress = DiscoveryNote::silence(facts).join(u'\n');
        QVERIFY2(byAddress.contains(QLatin1String("10.0.0.6, ... (10 addresses) at port 48899")),
            qPrintable(byAddress));
        QVERIFY(byAddress.contains(QLatin1String("bound to 127.0.0.1: only modules simulated")));
        QVERIFY(byAddress.contains(QLatin1String("no module has these addresses")));
        // The advice is pointless to someone who has just searched by address.
        QVERIFY(!byAddress.contains(QLatin1String("use Find by address")));

        // A stopped server explains the silence by itself, so one line replaces all the other
        // causes.
        facts.serverActive = false;
        QCOMPARE(DiscoveryNote::silence(facts).size(), 1);
        QVERIFY(DiscoveryNote::silence(facts).first().contains(QLatin1String("not running")));
    }
};

QTEST_GUILESS_MAIN(TstDiscoveryTexts)
#include "tst_discoverytexts.moc"

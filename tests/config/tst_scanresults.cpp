// The scan list data (FillScanList) and the client and signal answers.
#include "config/configreplyrows.h"
#include "config/moduleconfig.h"
#include "config/scanresults.h"
#include "linkrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

// Follows scan lines from the serial link to the rows a view shows, then checks the parsers on
// their own. The flood test feeds a reply through the link, whose reply parser hands it to
// ScanResults; the other tests call FillScanList or the parsing functions directly. Lines are
// split into channel, SSID, BSSID, security and signal, and both the raw lines and the rows are
// bounded. The last test counts the signals that tell observers of changes.
class TstScanResults : public QObject
{
    Q_OBJECT

private slots:
    // A reply of far more networks than a module lists: the serial link keeps as many lines as
    // the UDP one (1,000, the column header among them), and so does the view.
    void aScanFloodStaysBounded()
    {
        LinkRig rig;
        ModuleConfig config(rig.settings);
        ScanResults scan;
        // The rows must be installed before the command goes out, as they carry the reply from the
        // link's parser into scan.
        installConfigRows(rig.link.replyParser(), config, scan);
        QVERIFY(rig.enterAtMode());
        rig.link.RS232SendString(QStringLiteral("AT+WSCAN"), QStringLiteral("+OK+"), true);
        rig.port.receive(QStringLiteral("+ok="));
        rig.port.receive(QStringLiteral("Ch,SSID,BSSID,Security,Indicator"));
        for (int i = 0; i < 2500; ++i)
            rig.port.receive(QStringLiteral("6,Net%1,02:00:00:00:00:01,OPEN/NONE,5").arg(i));
        // Counted before the closing "+OK+": the header and Net0 to Net998 make up the 1,000
        // lines, and the other 1,501 networks are dropped.
        QCOMPARE(scan.scanList().size(), 1000);
        rig.port.receive(QStringLiteral("+OK+"));
        // The header takes one of the 1,000 lines but gives no row, hence 999.
        QCOMPARE(scan.rows().size(), 999);
        QCOMPARE(scan.rows().last().ssid, QStringLiteral("Net998"));

        QStringList lines;
        for (int i = 0; i < 2500; ++i)
            lines << QStringLiteral("1,n%1,b,c,5").arg(i);
        // Straight into the list, past the link's own limit: FillScanList has to cut the 2,500
        // lines itself. With no header among them, all 1,000 kept lines become rows.
        scan.FillScanList(lines);
        QCOMPARE(scan.rows().size(), 1000);
    }

    void parseScanLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("rows"); // cells joined by "|"
        QTest::newRow("two networks")
            << QStringList { "6,Office,02:00:00:00:00:01,WPA2PSK/AES,78",
                   "11,Workshop,02:00:00:00:00:02,WPAPSK/TKIP,45" }
            << QStringList { "6|Office|02:00:00:00:00:01|WPA2PSK/AES|78 %",
                   "11|Workshop|02:00:00:00:00:02|WPAPSK/TKIP|45 %" };
        QTest::newRow("blanks trimmed")
            << QStringList { " 1 , Guest , 02:00:00:00:00:03 , OPEN/NONE , 20 " }
            << QStringList { "1|Guest|02:00:00:00:00:03|OPEN/NONE|20 %" };
        QTest::newRow("empty and +ok= lines skipped")
            << QStringList { "", "+ok=", "1,a,b,c,5" } << QStringList { "1|a|b|c|5 %" };
        // The " %" is added even where no signal was given, so the last cell is never quite empty.
        QTest::newRow("short line leaves cells empty")
            << QStringList { "3,Lonely" } << QStringList { "3|Lonely||| %" };
        // With fewer than five fields they fill from the left: the fourth is the security, not the
        // signal.
        QTest::newRow("four fields leave the signal empty")
            << QStringList { "3,Lonely,02:00:00:00:00:04,OPEN/NONE" }
            << QStringList { "3|Lonely|02:00:00:00:00:04|OPEN/NONE| %" };
        // Only the SSID may hold ",": the fields after it are counted from the end.
        QTest::newRow("ssid keeps its commas")
            << QStringList { "6,Cafe, Bar,02:00:00:00:00:05,WPA2PSK/AES,60", "1,a,b,c,5,6" }
            << QStringList { "6|Cafe, Bar|02:00:00:00:00:05|WPA2PSK/AES|60 %", "1|a,b|c|5|6 %" };
    }
    void parseScanLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rows);
        QStringList actual;
        // The qualifier is needed: inside this class the plain name finds the test slot, which
        // takes no arguments.
        for (const ScanRow &row : zel::parseScanLines(lines))
            actual << QStringList { row.channel, row.ssid, row.bssid, row.security, row.signal }
                          .join(u'|');
        QCOMPARE(actual, rows);
    }

    void clientList()
    {
        // The list ends at the first empty entry, so "c" after the double comma is not taken for a
        // client.
        QCOMPARE(parseClientList(QStringLiteral("a,b,,c")), QStringList({ "a", "b" }));
        QCOMPARE(parseClientList(QString()), QStringList());
    }

    void signalLevel()
    {
        // Only the number is kept, without the text before it or the "%"; an answer without a
        // level gives an empty text.
        QCOMPARE(parseSignalLevel(QStringLiteral("Normal connection,72%")), QStringLiteral("72"));
        QCOMPARE(parseSignalLevel(QStringLiteral("Disconnected")), QString());
    }

    void resultsNotify()
    {
        ScanResults results;
        QSignalSpy rows(&results, &ScanResults::rowsChanged);
        QSignalSpy clients(&results, &ScanResults::clientsChanged);
        results.FillScanList({ "1,a,b,c,5" });
        QCOMPARE(results.rows().size(), 1);
        results.clearRows();
        QVERIFY(results.rows().isEmpty());
        results.setClients({ "x" });
        // One signal for the fill and one for the clearing; setting the clients adds none here, as
        // it has its own signal.
        QCOMPARE(rows.count(), 2);
        QCOMPARE(clients.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstScanResults)
#include "tst_scanresults.moc"

// Which writes cut the link in use, and the link that follows: the serial UART settings, and over
// UDP the password, the work mode and the network side the module is reached on.
#include "linkchange.h"

#include <QTest>

using namespace zel;
using namespace zel::cli;

namespace {

ProfileDifference change(
    const char *section, const char *key, Field field, const char *from, const char *to)
{
    return { QLatin1String(section), QLatin1String(key), field, QLatin1String(from),
        QLatin1String(to) };
}

LinkOptions serialLink()
{
    LinkOptions link;
    link.device = QStringLiteral("/dev/ttyUSB0");
    return link;
}

LinkOptions udpLink(const char *address)
{
    LinkOptions link;
    link.kind = LinkOptions::Kind::Udp;
    link.address = QLatin1String(address);
    return link;
}

const QVector<ProfileValue> Module { { "AP", "ipaddr", Field::edAPipaddress, "10.10.100.254" } };

} // namespace

class TstLinkChange : public QObject
{
    Q_OBJECT

private slots:
    void serial_data()
    {
        QTest::addColumn<QVector<ProfileDifference>>("written");
        QTest::addColumn<bool>("cuts");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("followable");

        QTest::newRow("nothing of the UART")
            << QVector<ProfileDifference> { change("STA", "SSID", Field::edSSID, "a", "b"),
                   change("COMMON", "uarttrigtime", Field::edUartTriggerTime, "100", "50") }
            << false << 115200 << "8N1" << true;
        QTest::newRow("baud") << QVector<ProfileDifference> { change(
            "COMMON", "baudrate", Field::cbxUartBaud, "115200", "9600") }
                              << true << 9600 << "8N1" << true;
        QTest::newRow("framing") << QVector<ProfileDifference> { change("COMMON", "databits",
                                                                   Field::cbxUartDataBits, "8",
                                                                   "7"),
            change("COMMON", "parity", Field::cbxUartParity, "NONE", "EVEN") }
                                 << true << 115200 << "7E1" << true;
        QTest::newRow("flow control cannot be followed") << QVector<ProfileDifference> {
            change("COMMON", "flowcontrol", Field::cbxUartFlowControl, "NFC", "FC")
        } << true << 115200 << "8N1" << false;
    }

    void serial()
    {
        QFETCH(QVector<ProfileDifference>, written);
        QFETCH(bool, cuts);
        QFETCH(int, baud);
        QFETCH(QString, framing);
        QFETCH(bool, followable);
        const LinkChange judged = judgeLinkChange(serialLink(), QString(), Module, written);
        QCOMPARE(judged.cuts, cuts);
        QCOMPARE(judged.next.baud, baud);
        QCOMPARE(judged.next.framing, framing);
        QCOMPARE(judged.cannotFollow.isEmpty(), followable);
        QCOMPARE(judged.next.device, QStringLiteral("/dev/ttyUSB0"));
    }

    void udp_data()
    {
        QTest::addColumn<QString>("reachedAt");
        QTest::addColumn<QVector<ProfileDifference>>("written");
        QTest::addColumn<bool>("cuts");
        QTest::addColumn<QString>("password");

        const auto staSsid = change("STA", "SSID", Field::edSSID, "a", "b");
        const auto apSsid = change("AP", "SSID", Field::edAPssid, "a", "b");
        QTest::newRow("station side: its network")
            << "192.0.2.7" << QVector<ProfileDifference> { staSsid } << true << QString();
        QTest::newRow("station side: the AP's network is not in use")
            << "192.0.2.7" << QVector<ProfileDifference> { apSsid } << false << QString();
        QTest::newRow("access point side: its network")
            << "10.10.100.254" << QVector<ProfileDifference> { apSsid } << true << QString();
        QTest::newRow("access point side: the station's is not in use")
            << "10.10.100.254" << QVector<ProfileDifference> { staSsid } << false << QString();
        QTest::newRow("the work mode")
            << "192.0.2.7"
            << QVector<ProfileDifference> { change("STA", "wmode", Field::cbxWorkMode, "STA", "AP") }
            << true << QString();
        QTest::newRow("the UDP password, followed with the new one")
            << "192.0.2.7"
            << QVector<ProfileDifference> { change(
                   "COMMON", "wifipass", Field::edWiFiPassword, "old", "new") }
            << true << "new";
        QTest::newRow("the UART does not touch UDP")
            << "192.0.2.7"
            << QVector<ProfileDifference> { change(
                   "COMMON", "baudrate", Field::cbxUartBaud, "115200", "9600") }
            << false << QString();
    }

    void udp()
    {
        QFETCH(QString, reachedAt);
        QFETCH(QVector<ProfileDifference>, written);
        QFETCH(bool, cuts);
        QFETCH(QString, password);
        const LinkChange judged
            = judgeLinkChange(udpLink(qPrintable(reachedAt)), reachedAt, Module, written);
        QCOMPARE(judged.cuts, cuts);
        QCOMPARE(judged.next.passwordGiven, !password.isEmpty());
        QCOMPARE(judged.next.password, password);
        // A secret is named, never shown.
        QVERIFY(!judged.what.contains(QLatin1String("new")));
    }
};

QTEST_APPLESS_MAIN(TstLinkChange)
#include "tst_linkchange.moc"

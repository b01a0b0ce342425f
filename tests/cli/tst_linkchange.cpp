// The core's judgement of a write that cuts the link (LinkImpact) in the command line's terms:
// what changes by its profile keys, and the link options to reach the module with afterwards.
// Which changes cut which link is the core's rule, tested with the write's plan.
#include "linkchange.h"

#include <QTest>

using namespace zel;
using namespace zel::cli;

namespace {

// Fills the members in declaration order: section, key, field, old value, new value. The order
// matters, since the rows below build their expected text from it, as in "COMMON baudrate 115200
// -> 9600".
ProfileDifference change(
    const char *section, const char *key, Field field, const char *from, const char *to)
{
    return { QLatin1String(section), QLatin1String(key), field, QLatin1String(from),
        QLatin1String(to) };
}

// Sets only the device. Baud and framing stay at the defaults of LinkOptions, so a row that
// expects another value proves that the judgement put it there.
LinkOptions serialLink()
{
    LinkOptions link;
    link.device = QStringLiteral("/dev/ttyUSB0");
    return link;
}

// An impact that is followed by new serial settings. The values of next are texts in the order
// baud, data bits, stop bits, parity, flow control; both arguments are taken by value so that they
// can be moved in.
LinkImpact serialImpact(QList<Field> fields, SerialLine next)
{
    LinkImpact impact;
    impact.follow = LinkImpact::Follow::SerialSettings;
    impact.fields = std::move(fields);
    impact.serial = std::move(next);
    return impact;
}

} // namespace

// QTest columns carry their values in a QVariant, which needs the type declared. The macro has to
// stand outside every namespace.
Q_DECLARE_METATYPE(zel::LinkImpact)

class TstLinkChange : public QObject
{
    Q_OBJECT

private slots:
    void serial_data()
    {
        QTest::addColumn<LinkImpact>("impact");
        QTest::addColumn<QVector<ProfileDifference>>("written");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("followable");

        // The SSID is among the written differences but not among the fields of the impact, so it
        // must not be named: what stays empty.
        QTest::newRow("nothing of the UART")
            << LinkImpact {}
            << QVector<ProfileDifference> { change("STA", "SSID", Field::edSSID, "a", "b") } << ""
            << 115200 << "8N1" << true;
        // The baud rate is text in the impact and a number in the link options: "9600" must come
        // out as 9600 while the framing stays 8N1.
        QTest::newRow("baud") << serialImpact(
            { Field::cbxUartBaud }, { "9600", "8", "1", "NONE", "NFC" })
                              << QVector<ProfileDifference> { change(
                                     "COMMON", "baudrate", Field::cbxUartBaud, "115200", "9600") }
                              << "COMMON baudrate 115200 -> 9600" << 9600 << "8N1" << true;
        // Data bits 7, parity EVEN and stop bits 1 join into "7E1". Two changes are listed in the
        // order written, with a comma between them.
        QTest::newRow("framing")
            << serialImpact({ Field::cbxUartDataBits, Field::cbxUartParity },
                   { "115200", "7", "1", "EVEN", "NFC" })
            << QVector<ProfileDifference> { change("COMMON", "databits", Field::cbxUartDataBits,
                                                "8", "7"),
                   change("COMMON", "parity", Field::cbxUartParity, "NONE", "EVEN") }
            << "COMMON databits 8 -> 7, COMMON parity NONE -> EVEN" << 115200 << "7E1" << true;
        // Baud and framing stay as they were here, so only a filled cannotFollow tells this change
        // from one that can be followed.
        QTest::newRow("flow control cannot be followed")
            << serialImpact({ Field::cbxUartFlowControl }, { "115200", "8", "1", "NONE", "FC" })
            << QVector<ProfileDifference> { change(
                   "COMMON", "flowcontrol", Field::cbxUartFlowControl, "NFC", "FC") }
            << "COMMON flowcontrol NFC -> FC" << 115200 << "8N1" << false;
    }

    void serial()
    {
        QFETCH(LinkImpact, impact);
        QFETCH(QVector<ProfileDifference>, written);
        QFETCH(QString, what);
        QFETCH(int, baud);
        QFETCH(QString, framing);
        QFETCH(bool, followable);
        const LinkChange judged = judgeLinkChange(serialLink(), impact, written);
        // Compared with the impact's own answer and not with a column, so this test sets no second
        // rule for what cuts the link.
        QCOMPARE(judged.cuts, impact.cutsLink());
        QCOMPARE(judged.what, what);
        QCOMPARE(judged.next.baud, baud);
        QCOMPARE(judged.next.framing, framing);
        // Only whether a reason is given is checked, not its wording.
        QCOMPARE(judged.cannotFollow.isEmpty(), followable);
        QCOMPARE(judged.next.device, QStringLiteral("/dev/ttyUSB0"));
    }

    // Over UDP the module is found again with the new password when the write changes it; a
    // secret is named, never shown.
    void udpPassword()
    {
        LinkOptions link;
        link.kind = LinkOptions::Kind::Udp;
        link.address = QStringLiteral("192.0.2.7");
        LinkImpact impact;
        impact.follow = LinkImpact::Follow::FindByMac;
        // Both fields are part of the impact, so both must appear in what, unlike the SSID in the
        // first serial row.
        impact.fields = { Field::edWiFiPassword, Field::edSSID };
        impact.password = QStringLiteral("new");
        const LinkChange judged = judgeLinkChange(link, impact,
            { change("COMMON", "wifipass", Field::edWiFiPassword, "old", "new"),
                change("STA", "SSID", Field::edSSID, "Home", "Lab") });
        QVERIFY(judged.cuts);
        QVERIFY(judged.next.passwordGiven);
        QCOMPARE(judged.next.password, QStringLiteral("new"));
        QCOMPARE(judged.next.address, link.address);
        // The password entry carries neither "old" nor "new", while the SSID next to it shows both
        // of its values.
        QCOMPARE(judged.what, QStringLiteral("UDP password, STA SSID Home -> Lab"));
    }
};

QTEST_APPLESS_MAIN(TstLinkChange)
#include "tst_linkchange.moc"

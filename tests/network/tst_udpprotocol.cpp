// The texts of the UDP wire: command normalisation, discovery replies, GPIO and PWM commands.
#include "network/udpprotocol.h"

#include <QTest>

using namespace zel;

// Each check is a pair of slots: the one ending in _data fills a table, and Qt Test runs its
// partner once per row. QFETCH finds a column by name and type, so both must change together.
class TstUdpProtocol : public QObject
{
    Q_OBJECT

private slots:
    void normaliseCommand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // Blanks at the ends and round the = go, while the one inside "My Net" belongs to the
        // value and stays.
        QTest::newRow("lower case, blanks round =") << "at+wsssid = My Net" << "AT+WSSSID=My Net";
        QTest::newRow("no =") << "  at+mid  " << "AT+MID";
        // The text splits into "at+x" and "a=B"; only the first part is upper-cased.
        QTest::newRow("only the first = splits") << "at+x=a=B" << "AT+X=a=B";
        QTest::newRow("value case kept") << "at+aswd=AbC" << "AT+ASWD=AbC";
        // Upper-casing covers ASCII letters only: a Unicode one would turn é into É and change the
        // name.
        QTest::newRow("non-ASCII name untouched") << "at+\u00e9=v" << "AT+\u00e9=v";
        QTest::newRow("empty") << "" << "";
    }
    void normaliseCommand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(UdpProtocol::normaliseCommand(typed), sent);
        // The frame adds one carriage return and nothing else, even to an empty command.
        QCOMPARE(UdpProtocol::frameCommand(sent), sent + QLatin1Char('\r'));
    }

    void discoveryReply_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<QStringList>("fields"); // ip, mac, mid
        QTest::newRow("three fields") << "192.168.1.5,ACCF23001122,LAMP 2"
                                      << QStringList { "192.168.1.5", "ACCF23001122", "LAMP 2" };
        // Missing fields come back as empty strings, so a short datagram still gives a reply.
        QTest::newRow("no commas") << "192.168.1.5" << QStringList { "192.168.1.5", "", "" };
        QTest::newRow("CR LF and blanks") << " 10.0.0.2 , AA ,  B \r\n"
                                          << QStringList { "10.0.0.2", "AA", "B" };
        // Fields after the third are dropped, not joined to the mid.
        QTest::newRow("ten commas") << "1,2,3,4,5,6,7,8,9,10,11" << QStringList { "1", "2", "3" };
        QTest::newRow("empty") << "" << QStringList { "", "", "" };
    }
    void discoveryReply()
    {
        QFETCH(QString, datagram);
        QFETCH(QStringList, fields);
        const UdpProtocol::DiscoveryReply reply = UdpProtocol::parseDiscoveryReply(datagram);
        QCOMPARE((QStringList { reply.ip, reply.mac, reply.mid }), fields);
    }

    void pwmCommand_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("frequencyIndex");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("percentage");
        // The command carries the complement of the position, 100 - 30 = 70; reversed, it carries
        // the position itself.
        QTest::newRow("30 at 1 kHz") << 30 << false << 1 << "pwm 11 1000 70" << 30;
        QTest::newRow("30 reversed") << 30 << true << 1 << "pwm 11 1000 30" << 70;
        QTest::newRow("0 is full duty") << 0 << false << 1 << "pwm 11 1000 100" << 0;
        QTest::newRow("100 is none") << 100 << false << 1 << "pwm 11 1000 0" << 100;
        // The column holds an index into the frequency list, and the command holds hertz: index
        // 15, the last of 16, gives 60000.
        QTest::newRow("60 kHz") << 50 << false << 15 << "pwm 11 60000 50" << 50;
        QTest::newRow("500 Hz") << 50 << false << 0 << "pwm 11 500 50" << 50;
    }
    void pwmCommand()
    {
        QFETCH(int, position);
        QFETCH(bool, reversed);
        QFETCH(int, frequencyIndex);
        QFETCH(QString, command);
        QFETCH(int, percentage);
        QCOMPARE(GpioCommands::pwm(11, GpioCommands::frequencyAt(frequencyIndex), position, reversed),
            command);
        // Position 30 has duty 70, so 100 - 70 gives back 30; reversed, duty 30 gives 70.
        QCOMPARE(100 - GpioCommands::pwmDuty(position, reversed), percentage);
    }

    void outputTexts()
    {
        QCOMPARE(GpioCommands::switchOutput(12, true), QStringLiteral("gpio 12 out 1"));
        QCOMPARE(GpioCommands::switchOutput(18, false), QStringLiteral("gpio 18 out 0"));
        QCOMPARE(GpioCommands::readOutput(11), QStringLiteral("gpio 11 get"));
        // The save texts are upper case, unlike the switching ones, and QCOMPARE tells them apart.
        QCOMPARE(GpioCommands::saveGpioState(12), QStringLiteral("GPIO 12 SET"));
        QCOMPARE(GpioCommands::savePwmState(18), QStringLiteral("PWM 18 SET"));
        QCOMPARE(GpioCommands::frequencyCaptions().size(), 16);
        QCOMPARE(GpioCommands::frequencyCaptions().at(GpioCommands::DefaultFrequencyIndex),
            QStringLiteral("1 kHz"));
    }
};

QTEST_APPLESS_MAIN(TstUdpProtocol)
#include "tst_udpprotocol.moc"

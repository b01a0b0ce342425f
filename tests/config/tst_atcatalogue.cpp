// The AT command catalogue as data: command names, reply splitting, the TX power conversions
// and the set-line form, and its agreement with ModuleConfig's descriptor table.
#include "config/atcatalogue.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "link/commandstate.h"

#include <QTest>

using namespace zel;

class TstAtCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void commandName_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("query") << "AT+WMODE"
                               << "AT+WMODE";
        QTest::newRow("set") << "AT+WMODE=STA"
                             << "AT+WMODE";
        QTest::newRow("set with commas") << "AT+WSKEY=WPA2PSK,AES,key=1"
                                         << "AT+WSKEY";
        QTest::newRow("question mark") << "AT+RST?"
                                       << "AT+RST";
        QTest::newRow("query with argument") << "AT+GMT=2"
                                             << "AT+GMT";
        QTest::newRow("blanks") << " AT+WAP =11BGN"
                                << "AT+WAP";
        QTest::newRow("escape") << "+++"
                                << "+++";
    }
    void commandName()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QCOMPARE(CommandName(line), name);
    }

    void replyValue_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "+ok=STA"
                               << "STA";
        QTest::newRow("blanks") << "+ok= STA "
                                << "STA";
        QTest::newRow("second equals kept") << "+ok=a=b"
                                            << "a=b";
        QTest::newRow("error") << "+ERR=-1"
                               << "-1";
        QTest::newRow("no equals") << "+ok"
                                   << "";
    }
    void replyValue()
    {
        QFETCH(QString, reply);
        QFETCH(QString, value);
        QCOMPARE(AtCatalogue::replyValue(reply), value);
    }

    void splitValue_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("key keeps its comma")
            << "AT+WSKEY"
            << "WPA2PSK,AES,ab,cd" << QStringList { "WPA2PSK", "AES", "ab,cd" };
        QTest::newRow("ssid of AT+WAP cannot")
            << "AT+WAP"
            << "11BGN,My,Net,CH6" << QStringList { "11BGN", "My", "Net" };
        QTest::newRow("ssid rest") << "AT+WSSSID"
                                   << "My,Net" << QStringList { "My,Net" };
        QTest::newRow("dns first only") << "AT+WSDNS"
                                        << "8.8.8.8,1.1.1.1" << QStringList { "8.8.8.8" };
        QTest::newRow("missing fields empty") << "AT+WANN"
                                              << "DHCP" << QStringList { "DHCP", "", "", "" };
        QTest::newRow("blanks around fields")
            << "AT+UART"
            << "115200 , 8 ,1,NONE,NFC" << QStringList { "115200", "8", "1", "NONE", "NFC" };
        QTest::newRow("date split by blank")
            << "AT+NTPTM"
            << "2015-05-19 09:03:51 Tuesday" << QStringList { "2015-05-19", "09:03:51", "Tuesday" };
        QTest::newRow("gmt") << "AT+GMT"
                             << "2015-05-19 11:03:51" << QStringList { "2015-05-19", "11:03:51" };
        QTest::newRow("signal") << "AT+WSLQ"
                                << "Normal connection,72%" << QStringList { "72" };
        QTest::newRow("signal without level") << "AT+WSLQ"
                                              << "Disconnected" << QStringList { "" };
        QTest::newRow("clients end at the first empty") << "AT+WALK"
                                                        << "a,b,,c" << QStringList { "a", "b" };
        QTest::newRow("clients empty first") << "AT+WALK"
                                             << ",a" << QStringList {};
        QTest::newRow("scan lines") << "AT+WSCAN"
                                    << "" << QStringList {};
    }
    void splitValue()
    {
        QFETCH(QString, command);
        QFETCH(QString, value);
        QFETCH(QStringList, fields);
        const AtCommand *row = AtCatalogue::find(command);
        QVERIFY(row);
        QCOMPARE(AtCatalogue::splitValue(*row, value), fields);
    }

    // The level is 16 minus half the step, with halves rounded to the even number: step 3 is 14.5
    // and gives 14, step 5 is 13.5 and gives 14 too. The entry is the same number as text, or "16"
    // when the level is outside the list, as 1 and 17 are. The dBm value itself is not limited.
    void txPowerFromReply_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("dBm");
        QTest::addColumn<QString>("entry");
        QTest::newRow("0") << "0" << 16 << "16";
        QTest::newRow("6") << "6" << 13 << "13";
        QTest::newRow("24") << "24" << 4 << "4";
        QTest::newRow("30: 1 dBm, outside") << "30" << 1 << "16";
        QTest::newRow("-2: 17 dBm, outside") << "-2" << 17 << "16";
        QTest::newRow("3: 14.5 to even") << "3" << 14 << "14";
        QTest::newRow("5: 13.5 to even") << "5" << 14 << "14";
        QTest::newRow("1: 15.5 to even") << "1" << 16 << "16";
        QTest::newRow("unreadable counts as 0") << "abc" << 16 << "16";
        QTest::newRow("blanks") << " 12 " << 10 << "10";
    }
    void txPowerFromReply()
    {
        QFETCH(QString, step);
        QFETCH(int, dBm);
        QFETCH(QString, entry);
        QCOMPARE(AtCatalogue::txPowerDbm(step), dBm);
        QCOMPARE(AtCatalogue::txPowerEntry(step), entry);
    }

    // The way back is twice the distance from 16, so 10 dBm gives (16 - 10) * 2 = 12. These steps
    // are even, so no rounding comes in and each entry of the list must return unchanged.
    void txPowerStepRoundTrips()
    {
        QCOMPARE(AtCatalogue::txPowerStep(16), 0);
        QCOMPARE(AtCatalogue::txPowerStep(10), 12);
        QCOMPARE(AtCatalogue::txPowerStep(4), 24);
        for (const QString &entry : ModuleConfig::info(Field::cbxTXPWR).entries) {
            const int step = AtCatalogue::txPowerStep(entry.toInt());
            QCOMPARE(AtCatalogue::txPowerEntry(QString::number(step)), entry);
        }
    }

    void webLanguage()
    {
        QCOMPARE(AtCatalogue::webLanguageParam(QStringLiteral("Polski")), QStringLiteral("PL"));
        QCOMPARE(AtCatalogue::webLanguageParam(QStringLiteral("English")), QStringLiteral("EN"));
        // The module's code is accepted in lower case as well.
        QCOMPARE(AtCatalogue::webLanguageEntry(QStringLiteral("en")), QStringLiteral("English"));
        QCOMPARE(AtCatalogue::webLanguageEntry(QStringLiteral("PL")), QStringLiteral("Polski"));
        // An unknown code gives no entry at all instead of falling back to one of the two
        // languages.
        QVERIFY(!AtCatalogue::webLanguageEntry(QStringLiteral("DE")));
    }

    void setLine()
    {
        // The parameters are joined with commas as they are, without quoting or escaping.
        QCOMPARE(AtCatalogue::setLine(QLatin1String("AT+WAP"), { "11BGN", "Office", "CH6" }),
            QStringLiteral("AT+WAP=11BGN,Office,CH6"));
        // AT+WANN has four parameters, so the switch to DHCP still sends three addresses, all
        // zero.
        QCOMPARE(QString(AtCatalogue::WannDhcpLine),
            QStringLiteral("AT+WANN=dhcp,0.0.0.0,0.0.0.0,0.0.0.0"));
    }

    // Every query of the read list has its catalogue row, and every field a row fills names
    // that command as its carrier in ModuleConfig's table.
    void catalogueAgreesWithTheModel()
    {
        for (const QString &line : ModuleSession::ReadList()) {
            // The read list holds empty lines between its commands; they have no catalogue row to
            // look for.
            if (!line.isEmpty())
                QVERIFY2(AtCatalogue::find(line), qPrintable(line));
        }
        for (const AtCommand &command : AtCatalogue::commands()) {
            for (const ReplyField &field : command.reply) {
                // Count marks a part of the reply that fills no field, so there is no carrier to
                // compare.
                if (field.target == Field::Count)
                    continue;
                const QString carrier = ModuleConfig::info(field.target).command;
                // The one permitted difference: the module ID is read with AT+MID, while the model
                // names AT+WRMID as its command.
                const bool idPair = carrier == QLatin1String("AT+WRMID")
                    && command.name == QLatin1String("AT+MID");
                QVERIFY2(carrier == command.name || idPair,
                    qPrintable(command.name + QLatin1String(" -> ") + carrier));
            }
        }
        // Shows that find() can fail; otherwise the lookups above would prove nothing.
        QVERIFY(!AtCatalogue::find(QStringLiteral("AT+NOPE")));
    }

    void readListIsTheTable()
    {
        const QStringList &list = ModuleSession::ReadList();
        // 38 lines, 9 of them empty, leave 29 commands. AT+PLANG is there twice, at 0 and 31. The
        // fixed positions make an inserted, removed or moved line fail here, even when the total
        // stays the same.
        QCOMPARE(list.size(), 38);
        QCOMPARE(list.first(), QStringLiteral("AT+PLANG"));
        QCOMPARE(list.at(16), QStringLiteral("AT+WSCAN"));
        QCOMPARE(list.at(31), QStringLiteral("AT+PLANG"));
        QCOMPARE(list.last(), QStringLiteral("AT+NTPSER"));
        QCOMPARE(list.count(QString()), 9);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file included below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstAtCatalogue)
#include "tst_atcatalogue.moc"

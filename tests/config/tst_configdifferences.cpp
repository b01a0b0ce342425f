// A record against a profile key by key: what counts as a difference (the values a profile
// holds, both IP modes, keys one side leaves out), what is never compared (the clock shift the
// PC keeps, the work mode repeated in the AP section), the section filter, and the keys a
// command carries.
#include "config/configdifferences.h"
#include "config/moduleconfig.h"
#include "fieldexpect.h"
#include "memorysettings.h"

#include <QTest>

using namespace zel;

namespace {

// Checks ConfigDifferences on records built in memory. Each data row lists presets for a module
// side and a profile side; snapshotOf lays them over Base, so the two sides differ just where the
// row says so, and a row without presets must give no difference. The between test turns the
// result into one string per difference, which makes section, key, both values and their order
// part of the check. The last test asks ConfigDifferences directly, without a record.
const QStringList Base { "cbxWorkMode=STA", "edSSID=Office", "cbxAuth=OPEN", "rbSTADHCP=dhcp",
    "edAPssid=ZEL-AP", "cbxUartBaud=115200", "edModuleID=M-1", "cbxGmtShift=2" };

} // namespace

class TstConfigDifferences : public QObject
{
    Q_OBJECT

    QVector<ProfileValue> snapshotOf(const QStringList &presets)
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // Base goes first so that a row's preset for the same field replaces it: edSSID=Office
        // followed by edSSID=Lab leaves Lab.
        const QString problems = presetFields(config, Base + presets);
        // A misspelt preset would make a row test something else, so it ends the run. QVERIFY is
        // no use here, since it returns without a value.
        if (!problems.isEmpty())
            qFatal("%s", qPrintable(problems));
        return ConfigDifferences::snapshot(config);
    }

private slots:
    void between_data()
    {
        QTest::addColumn<QStringList>("module");
        QTest::addColumn<QStringList>("profile");
        QTest::addColumn<QStringList>("sections");
        // "SECTION key: module|profile"
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("the same") << QStringList {} << QStringList {} << QStringList {}
                                  << QStringList {};
        QTest::newRow("one value") << QStringList {} << QStringList { "edSSID=Lab" }
                                   << QStringList {} << QStringList { "STA SSID: Office|Lab" };
        QTest::newRow("case matters in a text")
            << QStringList {} << QStringList { "edSSID=office" } << QStringList {}
            << QStringList { "STA SSID: Office|office" };
        // Base leaves the four address fields empty, so the module side of those lines is blank.
        // The mode itself is compared as STATICIP, 0 for dhcp and 1 for static.
        QTest::newRow("static against dhcp")
            << QStringList {}
            << QStringList { "rbSTADHCP=static", "edIPadr=10.0.0.5", "edIPmask=255.0.0.0",
                   "edGateway=10.0.0.1", "edDNSserver=10.0.0.1" }
            << QStringList {}
            << QStringList { "STA STATICIP: 0|1", "STA IPaddr: |10.0.0.5", "STA IPmask: |255.0.0.0",
                   "STA Gateway: |10.0.0.1", "STA DNS: |10.0.0.1" };
        QTest::newRow("the clock shift is the PC's")
            << QStringList {} << QStringList { "cbxGmtShift=-5" } << QStringList {}
            << QStringList {};
        QTest::newRow("the work mode once, in STA")
            << QStringList {} << QStringList { "cbxWorkMode=AP" } << QStringList {}
            << QStringList { "STA wmode: STA|AP" };
        // All three presets differ from Base, but edSSID belongs to STA and is dropped. The result
        // lists AP before COMMON although the filter names them the other way round.
        QTest::newRow("only the sections asked")
            << QStringList {} << QStringList { "edSSID=Lab", "edModuleID=M-2", "edAPssid=X" }
            << QStringList { "COMMON", "AP" }
            << QStringList { "AP SSID: ZEL-AP|X", "COMMON moduleid: M-1|M-2" };
        // M-9 is on the module side here, so the profile side of that line shows the M-1 of Base.
        QTest::newRow("profile order, not the order of change")
            << QStringList { "edModuleID=M-9" } << QStringList { "edSSID=Lab" } << QStringList {}
            << QStringList { "STA SSID: Office|Lab", "COMMON moduleid: M-9|M-1" };
    }

    void between()
    {
        QFETCH(QStringList, module);
        QFETCH(QStringList, profile);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, expected);
        // An empty section list becomes an empty set, which means no filter: the rows without
        // sections still expect differences.
        const QVector<ProfileDifference> found = ConfigDifferences::between(snapshotOf(module),
            snapshotOf(profile), QSet<QString>(sections.begin(), sections.end()));
        QStringList seen;
        for (const ProfileDifference &d : found)
            seen << QStringLiteral("%1 %2: %3|%4").arg(d.section, d.key, d.module, d.profile);
        QCOMPARE(seen, expected);
    }

    void secretsAndCommands()
    {
        QVERIFY(ConfigDifferences::isSecret(Field::edSTApass));
        QVERIFY(ConfigDifferences::isSecret(Field::edWiFiPassword));
        QVERIFY(!ConfigDifferences::isSecret(Field::edSSID));
        // One command can carry several keys, named as "SECTION key" like the start of a
        // difference line.
        QCOMPARE(ConfigDifferences::keysOfCommand(QStringLiteral("AT+WSKEY")),
            (QStringList { "STA AUTH", "STA ENCRYPT", "STA PASS" }));
        QCOMPARE(ConfigDifferences::keysOfCommand(QStringLiteral("AT+WRMID")),
            QStringList { "COMMON moduleid" });
        // A command that carries no profile key gives an empty list.
        QVERIFY(ConfigDifferences::keysOfCommand(QStringLiteral("AT+NTPEN")).isEmpty());
    }
};

QTEST_MAIN(TstConfigDifferences)
#include "tst_configdifferences.moc"

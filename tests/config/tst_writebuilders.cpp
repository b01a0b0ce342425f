// The write builders: the lines of each group in order, the checks with their warnings and
// marks, the MAC line, the TX power parameter, and values that would smuggle a second command.
#include "config/moduleconfig.h"
#include "config/writebuilders.h"
#include "fieldexpect.h"
#include "memorysettings.h"
#include "testenvironment.h"
#include "writeexpect.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace WriteExpect;

namespace {

// The list is taken by value, so the shared expected lists stay unchanged. The index must lie
// within the list.
QStringList replaced(QStringList lines, int index, const QString &line)
{
    lines[index] = line;
    return lines;
}

// The expected warning is made from the builders' own template, so a change of wording there needs
// no change here; only the field label is fixed by the rows.
QString controlText(const char *label)
{
    return QLatin1String(WriteBuilders::ControlCharacterText).arg(QLatin1String(label));
}

} // namespace

// Each test starts from a full set of valid field values and changes only what it is about. The
// expected lines for that full set are StaLines, ApLines and CommonLines, and a row describes its
// result as one of these lists cut short or with one line replaced.
class TstWriteBuilders : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;
    // Declared ahead of the configuration and the builders that are constructed from it, so that
    // destruction in reverse order releases it after them.
    std::unique_ptr<test::MemorySettings> m_settings;
    std::unique_ptr<ModuleConfig> m_config;
    std::unique_ptr<WriteBuilders> m_builders;

    // An empty string from presetFields means success; anything else becomes the failure message.
    void preset(const QStringList &presets)
    {
        const QString problems = presetFields(*m_config, presets);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Serial builds have no entry point that takes a group number, so the group is mapped here:
    // STA and AP go by name through one method, the common group has its own.
    bool buildRs232(WriteGroup group)
    {
        switch (group) {
        case WriteGroup::Sta:
            return m_builders->BuildRS232WriteList(QStringLiteral("STA"));
        case WriteGroup::Ap:
            return m_builders->BuildRS232WriteList(QStringLiteral("AP"));
        case WriteGroup::Common:
            return m_builders->BuildRS232CommonWriteList();
        }
        // Reached only with a value outside the three groups; the switch has no default.
        return false;
    }

    // The names come in the order of allFields, whatever the order in which the marks were set.
    QStringList markedFields() const
    {
        QStringList marked;
        for (Field field : ModuleConfig::allFields()) {
            if (m_config->hasWarning(field))
                marked << ModuleConfig::objectName(field);
        }
        return marked;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // Qt Test calls this before each data row too, so marks, an unlocked MAC field or a stored
    // code can't leak from one row into the next.
    void init()
    {
        m_settings = std::make_unique<test::MemorySettings>();
        m_config = std::make_unique<ModuleConfig>(*m_settings);
        m_builders = std::make_unique<WriteBuilders>(*m_config, *m_settings);
        preset(allPresets());
        // Lines left over from an earlier build, which a serial build must not send.
        QVERIFY(m_builders->BuildUdpWriteList(int(WriteGroup::Ap)));
    }

    void cleanup()
    {
        // The builders go before the configuration they work on. With both gone, the next init can
        // replace the settings while nothing built on them is left.
        m_builders.reset();
        m_config.reset();
    }

    void group_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("marked");

        // The last two values default to empty, so a row without them expects neither a message
        // nor a marked field. The group travels as an int because the column is declared as one.
        const auto row = [](const char *name, WriteGroup group, QStringList presets, bool built,
                             QStringList lines, QString warning = {}, QStringList marked = {}) {
            QTest::newRow(name) << int(group) << presets << built << lines << warning << marked;
        };
        const auto S = WriteGroup::Sta;
        const auto A = WriteGroup::Ap;
        const auto C = WriteGroup::Common;

        row("sta: six lines with dhcp", S, {}, true, StaLines);
        // Index 3 is the AT+WANN line, the only one that changes with the address mode.
        row("sta: static address", S,
            { "rbSTADHCP=static", "edIPadr=192.168.1.5", "edIPmask=255.255.255.0",
                "edGateway=192.168.1.1" },
            true, replaced(StaLines, 3, "AT+WANN=static,192.168.1.5,255.255.255.0,192.168.1.1"));
        // The address edits are checked only in static mode; with dhcp they may be empty.
        row("sta: dhcp ignores empty static edits", S, { "edIPadr=", "edIPmask=" }, true, StaLines);
        // The STA group replaces a missing work mode by AP, while the AP group below stops with a
        // warning for the same empty field.
        row("sta: no work mode sends AP", S, { "cbxWorkMode=" }, true,
            replaced(StaLines, 0, "AT+WMODE=AP"));
        // Blanks count as an SSID here, but the AP group marks its SSID field for them.
        row("sta: ssid of blanks passes", S, { "edSSID=   " }, true,
            replaced(StaLines, 1, "AT+WSSSID=   "));
        // A failed build keeps the lines made before the failing check, here the work mode. An
        // empty edit gets a mark and no message.
        row("sta: empty ssid is marked", S, { "edSSID=" }, false, { "AT+WMODE=APSTA" }, {},
            { "edSSID" });
        // The key goes out as typed, with its outer blanks and its comma. This works because it is
        // the last value of the line.
        row("sta: key keeps its commas and blanks", S,
            { "cbxAuth=SHARED", "cbxEncrypt=WEP-A", "edSTApass= a,b " }, true,
            replaced(StaLines, 2, "AT+WSKEY=SHARED,WEP-A, a,b "));
        // A missing choice in a list gives a message and no mark. The two blanks at the end belong
        // to the text and are compared too.
        row("sta: no authentication", S, { "cbxAuth=" }, false, StaLines.mid(0, 2),
            "Please set right \"STA Authentication\" and/or \"Encryption\"  ");
        row("sta: no encryption", S, { "cbxEncrypt=" }, false, StaLines.mid(0, 2),
            "Please set right \"STA Authentication\" and/or \"Encryption\"  ");
        // The gateway is empty as well, but only the mask is marked: the first failing check ends
        // the build. A single blank counts as empty here.
        row("sta: static without mask", S,
            { "rbSTADHCP=static", "edIPadr=192.168.1.5", "edIPmask= ", "edGateway=" }, false,
            StaLines.mid(0, 3), {}, { "edIPmask" });
        // The DNS server is checked after the address line is built, so four lines remain, the
        // fourth with the static address.
        row("sta: static without dns", S,
            { "rbSTADHCP=static", "edIPadr=192.168.1.5", "edIPmask=255.255.255.0",
                "edGateway=192.168.1.1", "edDNSserver= " },
            false,
            replaced(StaLines.mid(0, 4), 3, "AT+WANN=static,192.168.1.5,255.255.255.0,192.168.1.1"),
            {}, { "edDNSserver" });
        // A DHCP profile holds no DNS server; the network gives it.
        row("sta: dhcp without dns leaves it out", S, { "edDNSserver= " }, true,
            StaLines.mid(0, 4) << StaLines.last());
        row("sta: no net protocol", S, { "cbxSTAnetmode=" }, false, StaLines.mid(0, 5),
            "Please right network \"Protocol\" and/or \"Mode\"  ");
        row("sta: no net address", S, { "edSTANETipaddress= " }, false, StaLines.mid(0, 5), {},
            { "edSTANETipaddress" });
        // Control characters are looked for before the first line is built, so even the work mode
        // is missing from the list. A CR ends a command, and the rest of this value would go out
        // as a command of its own.
        row("sta: password with CR builds nothing", S, { "edSTApass=key\rAT+RELD" }, false, {},
            controlText("Password"), { "edSTApass" });
        row("sta: ssid with LF builds nothing", S, { "edSSID=Off\nice" }, false, {},
            controlText("SSID"), { "edSSID" });

        row("ap: six lines", A, {}, true, ApLines);
        // The work mode is checked ahead of the first AP line, which leaves the list empty.
        row("ap: no work mode", A, { "cbxWorkMode=" }, false, {}, "Please set \"AP Work mode\"  ");
        row("ap: ssid of blanks is marked", A, { "edAPssid=  " }, false, ApLines.mid(0, 1), {},
            { "edAPssid" });
        row("ap: no wifi mode", A, { "cbxWiFimode=" }, false, ApLines.mid(0, 1),
            "Please set \"AP WiFi mode\"  ");
        // WiFi mode, SSID and channel are all checked before the second line, so each of these
        // failures leaves just one line.
        row("ap: no channel", A, { "cbxChannel=" }, false, ApLines.mid(0, 1),
            "Please set \"AP Channel\"  ");
        row("ap: no authentication", A, { "cbxAPauth=" }, false, ApLines.mid(0, 2),
            "Please set right \"AP Authentication\" and/or \"Encryption\"  ");
        row("ap: no dhcp mode", A, { "cbxAPDHCP=" }, false, ApLines.mid(0, 3),
            "Please set \"AP DHCP mode\"  ");
        row("ap: no subnet mask", A, { "edAPsubnetmask=" }, false, ApLines.mid(0, 4), {},
            { "edAPsubnetmask" });
        row("ap: key with a tab builds nothing", A, { "edAPpass=ab\tcd" }, false, {},
            controlText("Password"), { "edAPpass" });

        row("common: twelve lines", C, {}, true, CommonLines);
        // An empty language is no error: the line is sent with nothing after the equals sign.
        row("common: no language sends it empty", C, { "cbxWebLang=" }, true,
            replaced(CommonLines, 5, "AT+PLANG="));
        // The list shows the language name, the command takes its code.
        row("common: polski", C, { "cbxWebLang=Polski" }, true,
            replaced(CommonLines, 5, "AT+PLANG=PL"));
        // The parameter is 32 - 2 * dBm, so 16 gives 0 and, in the next row, 4 gives 24.
        row("common: tx power 16", C, { "cbxTXPWR=16" }, true,
            replaced(CommonLines, 9, "AT+TXPWR=0"));
        row("common: tx power 4", C, { "cbxTXPWR=4" }, true,
            replaced(CommonLines, 9, "AT+TXPWR=24"));
        // Unlike the trigger time, the web password and the module id, the NTP server may be
        // empty.
        row("common: empty ntp server is sent", C, { "edNtpSer=" }, true,
            replaced(CommonLines, 11, "AT+NTPSER="));
        row("common: no trigger time", C, { "edUartTriggerTime= " }, false, CommonLines.mid(0, 2),
            {}, { "edUartTriggerTime" });
        // Here and in the next two rows the length of the list shows where the check stands: six,
        // seven and eight lines are built before it fails.
        row("common: no web password", C, { "edWebPass=" }, false, CommonLines.mid(0, 6), {},
            { "edWebPass" });
        row("common: no module id", C, { "edModuleID=" }, false, CommonLines.mid(0, 7), {},
            { "edModuleID" });
        row("common: no udp password", C, { "edWiFiPassword=" }, false, CommonLines.mid(0, 8), {},
            { "edWiFiPassword" });
        row("common: web password with CR LF builds nothing", C, { "edWebPass=x\r\nAT+RELD" },
            false, {}, controlText("Password"), { "edWebPass" });
        // DEL lies above the printable ASCII range, so a test for codes below the blank alone
        // would miss it.
        row("common: DEL in the module id builds nothing", C,
            { QStringLiteral("edModuleID=a") + QChar(0x7f) }, false, {}, controlText("Module ID"),
            { "edModuleID" });
    }

    // Over RS232 the builder empties the list first; over UDP it appends the same lines.
    void group()
    {
        QFETCH(int, group);
        QFETCH(QStringList, presets);
        QFETCH(bool, built);
        QFETCH(QStringList, lines);
        QFETCH(QString, warning);
        QFETCH(QStringList, marked);
        preset(presets);
        // The spy is attached after the presets, so it counts only what the build itself emits.
        QSignalSpy warnings(m_builders.get(), &WriteBuilders::warningRequested);

        QCOMPARE(buildRs232(WriteGroup(group)), built);
        // init left the AP lines in the list, so this also shows that a serial build empties it
        // first.
        QCOMPARE(m_builders->WriteList(), lines);
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(warnings.at(0).at(0).toString(), warning);
            QCOMPARE(warnings.at(0).at(1).toString(), QStringLiteral("Warning"));
        }
        QCOMPARE(markedFields(), marked);

        // The marks of the serial build are removed by hand, so the UDP build starts with the same
        // values and no marks.
        for (const QString &name : marked)
            m_config->setWarning(*ModuleConfig::fieldForObjectName(name), false);
        // A UDP build appends, so without this the lines of the serial build would stand in front.
        m_builders->clearWriteList();
        QCOMPARE(m_builders->BuildUdpWriteList(group), built);
        QCOMPARE(m_builders->WriteList(), lines);
    }

    void warningColourGoesWithTheNextChange()
    {
        preset({ "edSTANETipaddress=" });
        QVERIFY(!m_builders->BuildRS232WriteList(QStringLiteral("STA")));
        QVERIFY(m_config->hasWarning(Field::edSTANETipaddress));
        // The new text only has to be a change; it isn't a valid address, and the mark goes all
        // the same.
        m_config->setText(Field::edSTANETipaddress, QStringLiteral("1"));
        QVERIFY(!m_config->hasWarning(Field::edSTANETipaddress));
    }

    void macLineOncePerUnlocking_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        // With no code stored, 1234 is used.
        QTest::newRow("default code") << QString() << "AT+WSMAC=1234,02AABBCCDDEE";
        QTest::newRow("stored code") << "4321"
                                     << "AT+WSMAC=4321,02AABBCCDDEE";
    }

    void macLineOncePerUnlocking()
    {
        QFETCH(QString, code);
        QFETCH(QString, line);
        // The code is stored after the builders were constructed, so the test also needs them to
        // look it up at build time.
        if (!code.isEmpty())
            m_settings->write(AppSettings::MacChangeCode, code);
        preset({ "enabled:edWSMAC=1", "edWSMAC=02AABBCCDDEE" });
        QVERIFY(m_builders->BuildRS232WriteList(QStringLiteral("STA")));
        // The MAC line is the seventh, placed between the SSID and the key.
        QCOMPARE(m_builders->WriteList().size(), 7);
        QCOMPARE(m_builders->WriteList().at(2), line);
        // Building the line locks the field again, which is why the second build below gives the
        // plain six lines.
        QVERIFY(!m_config->isEnabled(Field::edWSMAC));

        QVERIFY(m_builders->BuildRS232WriteList(QStringLiteral("STA")));
        QCOMPARE(m_builders->WriteList(), StaLines);
    }

    // The MAC line is spent even when a later step fails.
    void macLineSpentByAFailedBuild()
    {
        // The missing authentication stops the build at the key line, just after the MAC line was
        // added.
        preset({ "enabled:edWSMAC=1", "edWSMAC=02AABBCCDDEE", "cbxAuth=" });
        QSignalSpy warnings(m_builders.get(), &WriteBuilders::warningRequested);
        QVERIFY(!m_builders->BuildRS232WriteList(QStringLiteral("STA")));
        QCOMPARE(m_builders->WriteList(),
            (QStringList { "AT+WMODE=APSTA", "AT+WSSSID=Office", "AT+WSMAC=1234,02AABBCCDDEE" }));
        QVERIFY(!m_config->isEnabled(Field::edWSMAC));
        QCOMPARE(warnings.size(), 1);
    }

    void macEnabledButEmptyIsMarked()
    {
        preset({ "enabled:edWSMAC=1", "edWSMAC= " });
        QVERIFY(!m_builders->BuildRS232WriteList(QStringLiteral("STA")));
        QCOMPARE(markedFields(), QStringList { "edWSMAC" });
        // No MAC line was built, so the field stays unlocked and can still be filled in.
        QVERIFY(m_config->isEnabled(Field::edWSMAC));
    }

    void udpGroupsInTheirOrder_data()
    {
        QTest::addColumn<bool>("macUnlocked");
        QTest::newRow("6 + 6 + 12") << false;
        QTest::newRow("7 with the MAC") << true;
    }

    void udpGroupsInTheirOrder()
    {
        QFETCH(bool, macUnlocked);
        if (macUnlocked)
            preset({ "enabled:edWSMAC=1", "edWSMAC=02AABBCCDDEE" });
        m_builders->clearWriteList();
        // The order of the calls is the order of the lines, since each call adds to the end of the
        // list.
        for (WriteGroup group : { WriteGroup::Ap, WriteGroup::Sta, WriteGroup::Common })
            QVERIFY(m_builders->BuildUdpWriteList(int(group)));
        QStringList sta = StaLines;
        // The MAC line is put into the STA part before the three lists are joined; index 2 would
        // otherwise fall among the AP lines.
        if (macUnlocked)
            sta.insert(2, QStringLiteral("AT+WSMAC=1234,02AABBCCDDEE"));
        QCOMPARE(m_builders->WriteList(), ApLines + sta + CommonLines);
        // 6 + 6 + 12 = 24 lines, or 25 with the MAC line.
        QCOMPARE(m_builders->WriteList().size(), macUnlocked ? 25 : 24);
    }

    void unknownGroupBuildsNothing()
    {
        // The common group has its own serial method, and its name isn't accepted here. The list
        // is emptied even so: the AP lines from init are gone.
        QVERIFY(!m_builders->BuildRS232WriteList(QStringLiteral("COMMON")));
        QVERIFY(m_builders->WriteList().isEmpty());
        QVERIFY(!m_builders->BuildUdpWriteList(3));
    }

    void txPowerParam_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("param");
        // Thirteen rows, each step of 1 dBm lowering the parameter by 2: 4 gives 24, 10 gives 12,
        // 16 gives 0.
        for (int dBm = 4; dBm <= 16; ++dBm)
            QTest::addRow("%d dBm", dBm) << QString::number(dBm) << QString::number(32 - 2 * dBm);
        // No choice gives the same parameter as 16 dBm.
        QTest::newRow("none chosen") << QString() << "0";
    }

    void txPowerParam()
    {
        QFETCH(QString, entry);
        QFETCH(QString, param);
        m_config->setText(Field::cbxTXPWR, entry);
        QCOMPARE(m_builders->TxPowerParam(), param);
    }

    void controlCharacters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "abc ,;=" << false;
        // Letters outside ASCII must pass, so the check can't simply refuse everything above 0x7E.
        QTest::newRow("polish letters") << QStringLiteral("zażółć") << false;
        QTest::newRow("CR") << "a\rb" << true;
        QTest::newRow("LF") << "a\nb" << true;
        // Made from a QChar, because a plain literal would end at the NUL and give an empty
        // string.
        QTest::newRow("NUL") << QString(QChar(0)) << true;
        QTest::newRow("ESC") << "\x1b" << true;
        // The control range from 0x80 to 0x9F is refused too. The character is built from its
        // code, since a lone 0x85 byte in a literal isn't valid UTF-8.
        QTest::newRow("C1 NEL") << QString(QChar(0x85)) << true;
    }

    void controlCharacters()
    {
        QFETCH(QString, value);
        QFETCH(bool, refused);
        QCOMPARE(WriteBuilders::holdsControlCharacter(value), refused);
    }
};

QTEST_GUILESS_MAIN(TstWriteBuilders)
#include "tst_writebuilders.moc"

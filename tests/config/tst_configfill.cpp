// The field filling shared by both reply parsers, one table row per edge case:
// a reply to a command, the fields set before, and what the fields show afterwards.
#include "config/configfill.h"
#include "config/moduleconfig.h"
#include "memorysettings.h"
#include "config/scanresults.h"
#include "fieldexpect.h"
#include "testenvironment.h"

#include <QTest>

using namespace zel;

// Each row runs through a fresh ModuleConfig over in-memory settings: presetFields applies the
// "before" texts, fillFromReply applies the reply, and checkFields compares the "after" texts.
// Such a text is "name=value", or carries an aspect in front, as in "index:", "enabled:" or
// "entries:", where the entries are joined by "|". Both helpers return a description of the
// problems, and an empty string means success. The client list goes into ScanResults instead of a
// field, so it has a table of its own. The remaining tests guard the row texts against typing
// errors and pin the commands for which the filling returns false.
class TstConfigFill : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    // The environment is built once and shared by all rows. What keeps the rows apart is that each
    // one creates its own settings and configuration.
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // The column names and types must match the QFETCH lines in fill(), because Qt Test looks
    // columns up by name and aborts on a different type.
    void fill_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");

        // The values are streamed in the order of the columns above, so a new column needs its
        // value at the same place here.
        const auto row = [](const char *name, const char *command, const char *reply,
                             QStringList before, QStringList after) {
            QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(reply)
                                << before << after;
        };
        // Work mode: trimmed, case ignored, unknown values leave the list alone.
        row("wmode", "AT+WMODE", "+ok=STA", {}, { "cbxWorkMode=STA" });
        row("wmode blanks", "AT+WMODE", "+ok= STA ", {}, { "cbxWorkMode=STA" });
        row("wmode lower case", "AT+WMODE", "+OK=sta", {}, { "cbxWorkMode=STA" });
        row("wmode apsta", "AT+WMODE", "+ok=apsta", {}, { "cbxWorkMode=APSTA" });
        // The preset AP shows that an unknown mode is ignored. Without it a kept selection and a
        // cleared one would look the same, as the list starts with nothing selected.
        row("wmode unknown keeps", "AT+WMODE", "+ok=MESH", { "cbxWorkMode=AP" },
            { "cbxWorkMode=AP" });
        // STA
        row("ssid rest", "AT+WSSSID", "+ok=My,Net", {}, { "edSSID=My,Net" });
        // Only the first two commas separate, so "ab,cd" stays whole. AES is not among the entries
        // the list starts with (NONE, WEP-H, WEP-A), so the list has to be rebuilt for WPA2PSK
        // before the encryption is selected.
        row("wskey key keeps its comma", "AT+WSKEY", "+ok=WPA2PSK,AES,ab,cd", {},
            { "cbxAuth=WPA2PSK", "cbxEncrypt=AES", "edSTApass=ab,cd",
                "entries:cbxEncrypt=TKIP|AES" });
        row("wskey wpapsk", "AT+WSKEY", "+ok=WPAPSK,TKIP,abc", {},
            { "cbxAuth=WPAPSK", "cbxEncrypt=TKIP", "edSTApass=abc",
                "entries:cbxEncrypt=TKIP|AES" });
        // OPEN is also the initial authentication. The preset WPA2PSK proves that the OPEN seen
        // afterwards comes from the reply.
        row("wskey open", "AT+WSKEY", "+ok=OPEN,NONE,", { "cbxAuth=WPA2PSK" },
            { "cbxAuth=OPEN", "cbxEncrypt=NONE",
                "edSTApass=", "entries:cbxEncrypt=NONE|WEP-H|WEP-A" });
        // Unlike the work mode, an unknown authentication clears the selection. The encryption
        // list falls back to the open entries, where GCMP is not found either, and the key is
        // still taken.
        row("wskey unknown auth", "AT+WSKEY", "+ok=WPA3,GCMP,k", {},
            { "index:cbxAuth=-1", "index:cbxEncrypt=-1", "edSTApass=k",
                "entries:cbxEncrypt=NONE|WEP-H|WEP-A" });
        // Static mode also enables the address edits and the auto fill box, which start disabled.
        row("wann static", "AT+WANN", "+ok=static,192.168.1.5,255.255.255.0,192.168.1.1", {},
            { "rbSTADHCP=static", "edIPadr=192.168.1.5", "edIPmask=255.255.255.0",
                "edGateway=192.168.1.1", "enabled:edIPadr=1", "enabled:cbxAutoFill=1" });
        row("wann Static", "AT+WANN", "+ok=Static,1.2.3.4,255.0.0.0,1.2.3.1", {},
            { "rbSTADHCP=static" });
        // The addresses are filled in DHCP mode too; they are just not editable.
        row("wann dhcp", "AT+WANN", "+ok=DHCP,0.0.0.0,0.0.0.0,0.0.0.0", {},
            { "rbSTADHCP=dhcp", "edIPadr=0.0.0.0", "enabled:edIPadr=0" });
        row("wann other mode is dhcp", "AT+WANN", "+ok=auto", {}, { "rbSTADHCP=dhcp" });
        // The protocol is matched without regard to case, and the field then shows the spelling of
        // the entry: "udp" becomes UDP.
        row("netp", "AT+NETP", "+ok=udp,CLIENT,8899,10.10.100.100", {},
            { "cbxSTAprotocol=UDP", "cbxSTAnetmode=CLIENT", "edSTANETport=8899",
                "edSTANETipaddress=10.10.100.100" });
        row("two dns addresses", "AT+WSDNS", "+ok=8.8.8.8,1.1.1.1", {}, { "edDNSserver=8.8.8.8" });
        // The edit starts enabled, as after "edit": the read must end the editing, or the next
        // STA write would send the MAC with its code.
        row("wsmac disables the edit", "AT+WSMAC", "+ok=025A454C0001", { "enabled:edWSMAC=1" },
            { "edWSMAC=025A454C0001", "enabled:edWSMAC=0" });
        // AP
        row("wap", "AT+WAP", "+ok=11BGN,Office,CH6", {},
            { "cbxWiFimode=11BGN", "edAPssid=Office", "cbxChannel=CH6" });
        // Here every comma separates: the parts are 11BGN, My, Net and CH6. The third one is taken
        // as the channel, "Net" is no entry, and so the preset CH1 gives way to no selection.
        row("wap ssid comma shifts the channel", "AT+WAP", "+ok=11BGN,My,Net,CH6",
            { "cbxChannel=CH1" }, { "edAPssid=My", "index:cbxChannel=-1" });
        row("lann and the prefix", "AT+LANN", "+ok=10.10.100.254,255.255.255.0", {},
            { "edAPipaddress=10.10.100.254", "edAPsubnetmask=255.255.255.0",
                "edAPDHCPFromPref=10.10.100.", "edAPDHCPToPref=10.10.100." });
        row("wadhcp", "AT+WADHCP", "+ok=on,150,200", {},
            { "cbxAPDHCP=ON", "edAPDHCPfrom=150", "edAPDHCPto=200" });
        // For WPA2PSK the access point offers AES alone, whereas the STA list offers TKIP and AES.
        row("wakey", "AT+WAKEY", "+ok=WPA2PSK,AES,pass,word", {},
            { "cbxAPauth=WPA2PSK", "cbxAPencrypt=AES", "edAPpass=pass,word",
                "entries:cbxAPencrypt=AES" });
        row("wakey open", "AT+WAKEY", "+ok=OPEN,NONE,", {},
            { "cbxAPauth=OPEN", "cbxAPencrypt=NONE", "entries:cbxAPencrypt=NONE" });
        row("wamac", "AT+WAMAC", "+ok=025A454C0002", {}, { "edAPMAC=025A454C0002" });
        // COMMON
        row("ntpen", "AT+NTPEN", "+ok=on", {}, { "cbxNTPEN=ON" });
        row("ntptm", "AT+NTPTM", "+ok=2015-05-19 09:03:51 Tuesday", {},
            { "edNTPDate=2015-05-19", "edNTPTime=09:03:51", "edNTPDay=Tuesday" });
        // The reply counts half-dB steps down from 16 dBm: 0 gives 16, 6 gives 16 - 3 = 13 and 24
        // gives 16 - 12 = 4.
        row("txpwr 0", "AT+TXPWR", "+ok=0", {}, { "cbxTXPWR=16" });
        row("txpwr 6", "AT+TXPWR", "+ok=6", {}, { "cbxTXPWR=13" });
        row("txpwr 24", "AT+TXPWR", "+ok=24", {}, { "cbxTXPWR=4" });
        // 16 - 15 = 1 dBm is not offered, and the field then shows 16 rather than the nearest
        // lower power.
        row("txpwr 30 is 1 dBm", "AT+TXPWR", "+ok=30", {}, { "cbxTXPWR=16" });
        row("txpwr -2 is 17 dBm", "AT+TXPWR", "+ok=-2", {}, { "cbxTXPWR=16" });
        // 3 / 2 = 1.5 rounds to 2, so 16 - 2 = 14. In the next row 5 / 2 = 2.5 also rounds to 2
        // and gives 14, where ordinary rounding would give 13.
        row("txpwr 3 halves to even", "AT+TXPWR", "+ok=3", {}, { "cbxTXPWR=14" });
        row("txpwr 5 halves to even", "AT+TXPWR", "+ok=5", {}, { "cbxTXPWR=14" });
        // A text that is no number ends at 16 as well, replacing the preset 8 instead of keeping
        // it.
        row("txpwr unreadable", "AT+TXPWR", "+ok=high", { "cbxTXPWR=8" }, { "cbxTXPWR=16" });
        row("uart", "AT+UART", "+ok=115200,8,1,even,fc", {},
            { "cbxUartBaud=115200", "cbxUartDataBits=8", "cbxUartStopBits=1", "cbxUartParity=EVEN",
                "cbxUartFlowControl=FC" });
        // An unknown baud rate clears the selection; the preset 9600 makes that visible.
        row("uart unknown baud", "AT+UART", "+ok=300,8,1,NONE,NFC", { "cbxUartBaud=9600" },
            { "index:cbxUartBaud=-1" });
        // The reply changes the choice alone. The trigger edits stay disabled and the time between
        // bytes stays enabled, because that switch belongs to cbxUartAutoFrameChange().
        row("uartf leaves the panel", "AT+UARTF", "+ok=ENABLE", {},
            { "cbxUartAutoFrame=Enable", "enabled:edUartTriggerTime=0",
                "enabled:cbxUartTimeBetwBytes=1" });
        row("uartft", "AT+UARTFT", "+ok=100", {}, { "edUartTriggerTime=100" });
        row("uartfl", "AT+UARTFL", "+ok=1000", {}, { "edTriggerLength=1000" });
        row("uartte", "AT+UARTTE", "+ok=fast", {}, { "cbxUartTimeBetwBytes=FAST" });
        // The reply holds a language code while the list shows names, so EN and PL are mapped and
        // not looked up among the entries.
        row("plang en", "AT+PLANG", "+ok=EN", {}, { "cbxWebLang=English" });
        row("plang pl lower", "AT+PLANG", "+ok=pl", {}, { "cbxWebLang=Polski" });
        row("plang other keeps", "AT+PLANG", "+ok=DE", { "cbxWebLang=Polski" },
            { "cbxWebLang=Polski" });
        row("webu", "AT+WEBU", "+ok=admin,secret", {}, { "edWebUser=admin", "edWebPass=secret" });
        // Only the first comma separates the user from the password.
        row("webu password keeps its commas", "AT+WEBU", "+ok=admin,pa,ss", {},
            { "edWebUser=admin", "edWebPass=pa,ss" });
        row("mid", "AT+MID", "+ok=ZEL-WIFI232-T", {}, { "edModuleID=ZEL-WIFI232-T" });
        // AT+WRMID and AT+MID fill the same field.
        row("wrmid", "AT+WRMID", "+ok=Kitchen", {}, { "edModuleID=Kitchen" });
        // The filling takes what follows the equals sign whatever the prefix is, so telling errors
        // from answers is left to the caller.
        row("an error datagram is a value", "AT+MID", "+ERR=-1", {}, { "edModuleID=-1" });
        row("aswd", "AT+ASWD", "+ok=pass,word", {}, { "edWiFiPassword=pass,word" });
        row("ntpser", "AT+NTPSER", "+ok=192.0.2.123", {}, { "edNtpSer=192.0.2.123" });
        row("gmt", "AT+GMT", "+ok=2015-05-19 11:03:51", {},
            { "edGmtDate=2015-05-19", "edGmtTime=11:03:51" });
        // The level is the part after the comma without its percent sign: "72%" gives 72 for both
        // the label and the bar.
        row("signal", "AT+WSLQ", "+ok=Normal connection,72%", {},
            { "lbSignal=signal level 72 %", "pbarSignal=72" });
        // Without a comma the level is empty. The label then has two blanks before the percent
        // sign, and the bar falls to 0.
        row("signal disconnected", "AT+WSLQ", "+ok=Disconnected", {},
            { "lbSignal=signal level  %", "pbarSignal=0" });
    }

    void fill()
    {
        QFETCH(QString, command);
        QFETCH(QString, reply);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ScanResults scan;
        // A preset that could not be applied must stop the row here, or the reply would be tested
        // against a different starting state.
        const QString unknown = presetFields(config, before);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown));
        // The result says whether the command has anything to fill; commandsWithoutFields() covers
        // the opposite case.
        QVERIFY(fillFromReply(config, scan, command, reply));
        const QString problems = checkFields(config, after);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A row text that names no field, or an aspect that does not exist, fails the row instead
    // of passing without checking or setting anything.
    void misspeltRowTextsFail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("validExpectation");
        QTest::newRow("field") << "edSSlD=" << false;
        QTest::newRow("aspect") << "enable:edWSMAC=0" << false;
        QTest::newRow("no equals") << "edSSID" << false;
        // This text is a valid expectation, as OPEN is selected from the start, but presetFields
        // still refuses it.
        QTest::newRow("an index is checked, not set") << "index:cbxAuth=0" << true;
    }
    // The first check differs from row to row, while presetFields has to report a problem for all
    // of them.
    void misspeltRowTextsFail()
    {
        QFETCH(QString, text);
        QFETCH(bool, validExpectation);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QCOMPARE(checkFields(config, { text }).isEmpty(), validExpectation);
        QVERIFY(!presetFields(config, { text }).isEmpty());
    }

    void clients_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("clients");
        // The list ends at the first empty part, so "c" is dropped.
        QTest::newRow("a,b,,c") << "+ok=a,b,,c" << QStringList { "a", "b" };
        QTest::newRow("two macs") << "+ok=02:5A:45:20:00:01,02:5A:45:20:00:02"
                                  << QStringList { "02:5A:45:20:00:01", "02:5A:45:20:00:02" };
        // The very first part is empty, so nothing is taken, not even "a".
        QTest::newRow("empty first") << "+ok=,a" << QStringList {};
        QTest::newRow("none") << "+ok=" << QStringList {};
    }
    void clients()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, clients);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ScanResults scan;
        // The old entry shows that a reply replaces the list, also when the new list is empty.
        scan.setClients({ "old" });
        QVERIFY(fillFromReply(config, scan, QStringLiteral("AT+WALK"), reply));
        QCOMPARE(scan.clients(), clients);
    }

    // False tells the caller that there is no field for this command. The lines of AT+WSCAN are
    // collected by its own reply row instead.
    void commandsWithoutFields()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ScanResults scan;
        QVERIFY(!fillFromReply(config, scan, QStringLiteral("AT+WSCAN"), QStringLiteral("+ok=")));
        QVERIFY(!fillFromReply(config, scan, QStringLiteral("AT+"), QStringLiteral("+ok")));
        QVERIFY(!fillFromReply(config, scan, QStringLiteral("AT+Z"), QStringLiteral("+ok")));
    }
};

// The guiless main runs without a GUI, which is enough because ModuleConfig is used here without
// widgets.
QTEST_GUILESS_MAIN(TstConfigFill)
#include "tst_configfill.moc"

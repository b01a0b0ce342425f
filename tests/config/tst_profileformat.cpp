// Profiles as text and bytes: the key tables and their order, reading profiles made on Windows
// (windows-1250, CR LF, lower-case names and values, missing keys), the IP mode rules, the
// AP encryption lookup, the save encoding and the values an INI line cannot hold.
#include "config/moduleconfig.h"
#include "config/profileformat.h"
#include "config/profiletext.h"
#include "fieldexpect.h"
#include "memorysettings.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace zel;

namespace {

// Raw bytes of a file in the profiles folder, line ends untouched because Text mode is not asked
// for. A name that is not found makes open() fail and qFatal ends the whole run; the QVERIFY
// macros return without a value and so cannot stand in a function that returns one.
QByteArray fixtureBytes(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("profiles/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// The decoder records invalid sequences as it converts, so hasError() says something only after
// the bytes have gone through it. The text itself is thrown away.
bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes); // decodes only when taken as a string
    Q_UNUSED(text);
    return !utf8.hasError();
}

} // namespace

// The slots share no members: each builds its own MemorySettings and ModuleConfig, so they can run
// alone or in a different order. A slot with a _data partner runs once per row. Fields are set and
// checked through "field=value" strings, and presetFields and checkFields return a text of
// problems that is empty when all went well, which is why callers test isEmpty() and print the
// text.
class TstProfileFormat : public QObject
{
    Q_OBJECT

private slots:
    void newProfileText()
    {
        // Every key in table order, "key=value", choices as their entry text, nothing quoted.
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // Only the first "=" splits a preset from its value: " a=b ;c" keeps its leading blank,
        // its "=" and its ";" and has to reach the PASS line unchanged.
        const QString presets = presetFields(config,
            { "cbxWorkMode=APSTA", "edSSID=Żółta łódź", "cbxAuth=WPA2PSK", "edSTApass= a=b ;c",
                "rbSTADHCP=static", "edIPadr=192.168.1.20", "edIPmask=255.255.255.0",
                "edGateway=192.168.1.1", "edDNSserver=8.8.8.8", "edSTANETport=8899",
                "cbxChannel=CH11", "cbxWebLang=Polski", "cbxTXPWR=16", "cbxGmtShift=-3" });
        QVERIFY2(presets.isEmpty(), qPrintable(presets));
        // Runs after the authentication is set and before AES is chosen. Keep that order, since
        // the encryption choices depend on the authentication: with WPA2PSK the first fixture row
        // below expects TKIP|AES.
        config.cbxAuthChange();
        config.setText(Field::cbxEncrypt, QStringLiteral("AES"));

        // Compared whole, so a key added, dropped or moved in a table has to be changed here too.
        // Fields without a value still get a "key=" line, while protocol, netmode, autoframe and
        // uarttimebb show what a fresh ModuleConfig holds. The one work mode is written under both
        // [STA] and [AP]. Lines end in a bare LF here; CR LF comes in with ProfileText::encode.
        const QString expected = QStringLiteral(
            "[STA]\nwmode=APSTA\nSSID=Żółta łódź\nAUTH=WPA2PSK\nENCRYPT=AES\nPASS= a=b ;c\n"
            "STATICIP=1\nIPaddr=192.168.1.20\nIPmask=255.255.255.0\nGateway=192.168.1.1\n"
            "DNS=8.8.8.8\nprotocol=TCP\nnetmode=SERVER\nnrtport=8899\nnetip=\n\n"
            "[AP]\nwmode=APSTA\nwifiwmode=\nchannel=CH11\nSSID=\nauth=\nencrypt=\npass=\n"
            "ipaddr=\nipmask=\ndhcp=\ndhcpfrom=\ndhcpto=\n\n"
            "[COMMON]\nbaudrate=\ndatabits=\nstopbits=\nparity=\nflowcontrol=\n"
            "autoframe=Disable\nuarttimebb=NORMAL\nuarttrigtime=\nuarttriglen=\nlang=Polski\n"
            "webuser=\nwebpass=\nmoduleid=\nwifipass=\ntxpwr=16\nntpser=\nntpshift=-3\n");
        // With no earlier text to merge into, the order of sections and keys comes from the tables
        // alone.
        QCOMPARE(ProfileFormat::write(config, QString()), expected);
    }

    void dhcpWritesNoAddressKeys()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // Both addresses are filled in on purpose: their keys must be missing because of the DHCP
        // mode, not because the fields are empty.
        presetFields(config, { "rbSTADHCP=dhcp", "edIPadr=10.0.0.5", "edDNSserver=10.0.0.1" });
        const QString text = ProfileFormat::write(config, QString());
        QVERIFY(text.contains(QLatin1String("\nSTATICIP=0\n")));
        // The leading line feed ties the match to the start of a line, and contains() minds case,
        // so the ipaddr= and ipmask= lines of [AP] do not trip the check.
        for (const char *key : { "\nIPaddr=", "\nIPmask=", "\nGateway=", "\nDNS=" })
            QVERIFY2(!text.contains(QLatin1String(key)), key);
        // Neither radio button set counts as DHCP too.
        ModuleConfig unset(settings);
        QVERIFY(ProfileFormat::write(unset, QString()).contains(QLatin1String("\nSTATICIP=0\n")));
    }

    // Each row names a fixture, the fields set before loading and what must hold afterwards. In
    // the expected list a plain "field=value" checks the text, "entries:" the choices on offer
    // joined by "|", "enabled:" the state as 1 or 0, and "index:" the selected entry, where -1
    // means that none is selected.
    void windowsFixturesLoad_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QStringList>("expected");

        // Two results are easy to misread. The station encryption list is cut down to TKIP|AES for
        // WPA2PSK, but the AP list keeps all four entries although its authentication is WPA2PSK
        // as well. With auto frame on Enable the trigger time is disabled, yet its value 100 is
        // still loaded.
        QTest::newRow("windows-1250, CR LF, static address")
            << "windows_static.ini" << QStringList()
            << QStringList { "cbxWorkMode=STA", "edSSID=Żółta łódź", "cbxAuth=WPA2PSK",
                   "entries:cbxEncrypt=TKIP|AES", "cbxEncrypt=AES", "edSTApass=tajne hasło",
                   "rbSTADHCP=static", "enabled:edIPadr=1", "edIPadr=192.168.1.20",
                   "edIPmask=255.255.255.0", "edGateway=192.168.1.1", "edDNSserver=192.168.1.1",
                   "cbxSTAprotocol=TCP", "cbxSTAnetmode=SERVER", "edSTANETport=8899",
                   "edSTANETipaddress=10.10.100.100", "cbxWiFimode=11BGN", "cbxChannel=CH6",
                   "edAPssid=Biuro-Kraków", "cbxAPauth=WPA2PSK",
                   "entries:cbxAPencrypt=NONE|WEP|TKIP|AES", "cbxAPencrypt=AES",
                   "edAPpass=12345678", "edAPipaddress=10.10.100.254",
                   "edAPsubnetmask=255.255.255.0", "cbxAPDHCP=ON", "edAPDHCPfrom=100",
                   "edAPDHCPto=200", "cbxUartBaud=115200", "cbxUartDataBits=8", "cbxUartStopBits=1",
                   "cbxUartParity=NONE", "cbxUartFlowControl=NFC", "cbxUartAutoFrame=Enable",
                   "enabled:edUartTriggerTime=0", "cbxUartTimeBetwBytes=FAST",
                   "edUartTriggerTime=100", "edTriggerLength=512", "cbxWebLang=Polski",
                   "edWebUser=admin", "edWebPass=hasło", "edModuleID=Pompa-1",
                   "edWiFiPassword=zażółć", "cbxTXPWR=12", "edNtpSer=192.168.1.1",
                   "cbxGmtShift=1" };
        // Starts as static with an address, so the switch to DHCP has to show: edIPadr must end up
        // both empty and disabled. Choices come back in the spelling of their entries, whatever
        // the case in the file.
        QTest::newRow("lower-case names and values")
            << "lower_case.ini" << QStringList { "rbSTADHCP=static", "edIPadr=1.2.3.4" }
            << QStringList { "cbxWorkMode=STA", "edSSID=dom", "cbxAuth=WPAPSK", "cbxEncrypt=TKIP",
                   "rbSTADHCP=dhcp", "enabled:edIPadr=0", "edIPadr=", "cbxSTAprotocol=UDP",
                   "cbxSTAnetmode=CLIENT", "edSTANETport=20108", "cbxWiFimode=11BG",
                   "cbxChannel=AUTO", "edAPssid=warsztat", "cbxAPauth=OPEN", "cbxAPencrypt=NONE",
                   "cbxAPDHCP=OFF", "cbxUartBaud=9600", "cbxUartDataBits=7", "cbxUartStopBits=2",
                   "cbxUartParity=EVEN", "cbxUartFlowControl=FC", "cbxUartAutoFrame=Disable",
                   "cbxUartTimeBetwBytes=NORMAL", "cbxWebLang=English", "cbxTXPWR=4",
                   "cbxGmtShift=-12" };
        // A key that is not there empties its field; a missing STATICIP keeps the current mode.
        QTest::newRow("missing keys")
            << "missing_keys.ini"
            << QStringList { "edSSID=old", "cbxChannel=CH3", "rbSTADHCP=static",
                   "edIPmask=255.0.0.0", "edSTApass=old", "cbxUartParity=ODD", "cbxTXPWR=8" }
            << QStringList { "cbxWorkMode=APSTA", "edSSID=", "edSTApass=", "rbSTADHCP=static",
                   "edIPadr=10.0.0.9", "edIPmask=", "edGateway=10.0.0.1", "index:cbxChannel=-1",
                   "cbxWiFimode=11B", "edAPssid=Hala", "cbxUartBaud=57600",
                   "index:cbxUartParity=-1", "index:cbxTXPWR=-1", "index:cbxGmtShift=-1" };
        // The Cyrillic "Жук" does not exist in windows-1250, so edModuleID can match only if the
        // bytes were taken as UTF-8.
        QTest::newRow("UTF-8 with a byte-order mark")
            << "utf8_bom.ini" << QStringList()
            << QStringList { "edSSID=Żółta łódź", "edModuleID=Жук", "index:cbxWorkMode=-1" };
    }

    void windowsFixturesLoad()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, presets);
        QFETCH(QStringList, expected);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        const QString preset = presetFields(config, presets);
        // Checked before reading, so that a preset that did not take is not mistaken for a fault
        // in the reader.
        QVERIFY2(preset.isEmpty(), qPrintable(preset));
        ProfileFormat::read(ProfileText::decode(fixtureBytes(fixture)), config);
        const QString problems = checkFields(config, expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // STATICIP is read as an integer: 0 gives DHCP, another number such as 2 gives static, and
    // text that is no number leaves the mode alone. If no mode was set either, the result is DHCP.
    void staticFlag_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("1") << "1"
                           << "dhcp"
                           << "static";
        QTest::newRow("0") << "0"
                           << "static"
                           << "dhcp";
        QTest::newRow("any other integer") << "2"
                                           << "dhcp"
                                           << "static";
        QTest::newRow("blanks around") << " 1 "
                                       << "dhcp"
                                       << "static";
        QTest::newRow("not a number keeps static") << "yes"
                                                   << "static"
                                                   << "static";
        QTest::newRow("not a number keeps dhcp") << "yes"
                                                 << "dhcp"
                                                 << "dhcp";
        QTest::newRow("empty keeps static") << ""
                                            << "static"
                                            << "static";
        QTest::newRow("neither set: empty gives dhcp") << ""
                                                       << ""
                                                       << "dhcp";
    }

    void staticFlag()
    {
        QFETCH(QString, value);
        QFETCH(QString, before);
        QFETCH(QString, after);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        config.setText(Field::rbSTADHCP, before);
        ProfileFormat::read(
            QStringLiteral("[STA]\nSTATICIP=%1\nIPaddr=10.1.1.1\n").arg(value), config);
        QCOMPARE(config.text(Field::rbSTADHCP), after);
        QCOMPARE(config.text(Field::edIPadr),
            after == u"static" ? QStringLiteral("10.1.1.1") : QString());
        QCOMPARE(config.isEnabled(Field::edIPadr), after == u"static");
    }

    void apEncryptionIsLookedUpInTheCurrentEntries_data()
    {
        QTest::addColumn<QString>("rebuiltFor");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // The initial AP list still offers TKIP; reading "auth" does not rebuild it.
        QTest::newRow("initial entries") << ""
                                         << "auth=WPA2PSK\nencrypt=TKIP"
                                         << "TKIP";
        // Once rebuilt for WPA2PSK the list has no TKIP, so the lookup finds nothing and the field
        // ends up empty instead of holding a value that is not on offer.
        QTest::newRow("entries of WPA2PSK") << "WPA2PSK"
                                            << "auth=WPA2PSK\nencrypt=TKIP"
                                            << "";
        // The lookup ignores case and yields the entry as the list spells it: "none" in the file
        // becomes NONE.
        QTest::newRow("entries of OPEN, lower case") << "OPEN"
                                                     << "auth=open\nencrypt=none"
                                                     << "NONE";
    }

    void apEncryptionIsLookedUpInTheCurrentEntries()
    {
        QFETCH(QString, rebuiltFor);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        test::MemorySettings settings;
        ModuleConfig config(settings);
        // The list has to be rebuilt before the read, because reading "auth" leaves it as it is.
        if (!rebuiltFor.isEmpty()) {
            config.setText(Field::cbxAPauth, rebuiltFor);
            config.cbxAPauthChange();
        }
        // Taken after the rebuild, so the comparison below covers the read alone.
        const QStringList entriesBefore = config.entries(Field::cbxAPencrypt);
        ProfileFormat::read(QStringLiteral("[AP]\n") + file, config);
        QCOMPARE(config.entries(Field::cbxAPencrypt), entriesBefore);
        QCOMPARE(config.text(Field::cbxAPencrypt), expected);
    }

    // The two sections disagree, and [AP] comes last and would win if its wmode were read. The
    // field must keep AP from [STA], although saving writes the mode to both sections.
    void apWorkModeIsNeverRead()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        ProfileFormat::read(QStringLiteral("[STA]\nwmode=AP\n[AP]\nwmode=STA\n"), config);
        QCOMPARE(config.text(Field::cbxWorkMode), QStringLiteral("AP"));
    }

    void savingOverAFileKeepsWhatItDoesNotWrite()
    {
        // A static profile saved over with DHCP: the old address keys stay where they were, a
        // key spelt in lower case is updated in place rather than added again, and keys and
        // comments of no table are kept.
        const QString existing = QStringLiteral(
            "; made by hand\n[sta]\nssid=old\nSTATICIP=1\nIPaddr=192.168.1.20\nDNS=192.168.1.1\n"
            "extra=kept\n[Other]\nx=1\n");
        test::MemorySettings settings;
        ModuleConfig config(settings);
        presetFields(config, { "edSSID=new", "rbSTADHCP=dhcp" });
        const QString text = ProfileFormat::write(config, existing);
        QVERIFY2(text.startsWith(QLatin1String("; made by hand\n")), qPrintable(text));
        // [sta] is matched whatever its case. ssid and STATICIP change on their own lines, and the
        // keys the section lacked follow after its last line in table order, starting with wmode
        // and AUTH. OPEN is the authentication of a fresh ModuleConfig.
        QVERIFY2(text.contains(QLatin1String(
                     "\n[sta]\nssid=new\nSTATICIP=0\nIPaddr=192.168.1.20\nDNS=192.168.1.1\n"
                     "extra=kept\nwmode=\nAUTH=OPEN\n")),
            qPrintable(text));
        QCOMPARE(text.count(QLatin1String("ssid="), Qt::CaseInsensitive), 2); // STA and AP
        QVERIFY(text.contains(QLatin1String("[Other]\nx=1\n")));
        // A section that the old text lacks goes after those already there, so [AP] lands behind
        // the foreign [Other].
        QVERIFY(text.indexOf(QLatin1String("[Other]")) < text.indexOf(QLatin1String("[AP]")));

        // Loading it ignores the old address keys; the DNS server, which the module needs with
        // DHCP too, stays as it was.
        ModuleConfig loaded(settings);
        presetFields(loaded, { "rbSTADHCP=static", "edIPadr=1.1.1.1", "edDNSserver=1.1.1.1" });
        ProfileFormat::read(text, loaded);
        QString problems = checkFields(loaded,
            { "rbSTADHCP=dhcp", "edIPadr=", "edIPmask=", "edGateway=",
                "edDNSserver=1.1.1.1", "edSSID=new" });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        // A DHCP profile as the program saves it (no address keys) keeps the DNS server the
        // tabs hold, so that the STA group it was saved from can be written back.
        ModuleConfig read(settings);
        presetFields(read, { "rbSTADHCP=dhcp", "edDNSserver=10.0.0.1" });
        ProfileFormat::read(QStringLiteral("[STA]\nSTATICIP=0\nssid=new\n"), read);
        problems = checkFields(read, { "rbSTADHCP=dhcp", "edDNSserver=10.0.0.1" });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void valuesWithLineBreaksCannotBeWritten()
    {
        test::MemorySettings settings;
        ModuleConfig config(settings);
        QVERIFY(ProfileFormat::keysThatCannotBeWritten(config).isEmpty());
        // Written as it is, this password would end its line after "abc" and put a STATICIP=1 line
        // of its own into [STA].
        config.setText(Field::edSTApass, QStringLiteral("abc\r\nSTATICIP=1"));
        config.setText(Field::edWebUser, QStringLiteral("a\nb"));
        // The file's lines end in CR LF: a lone CR would end the line as well.
        config.setText(Field::edModuleID, QStringLiteral("a\rb=c"));
        // A NUL character is refused like a line break.
        config.setText(Field::edNtpSer, QStringLiteral("pool") + QChar(0));
        // An address that is not written cannot break the file.
        config.setText(Field::edIPadr, QStringLiteral("1\n2"));
        // Names come as section and key, in table order and not in the order the fields were set.
        // IPaddr is missing from the list because no mode is set, which counts as DHCP.
        QCOMPARE(ProfileFormat::keysThatCannotBeWritten(config),
            QStringList({ "STA PASS", "COMMON webuser", "COMMON moduleid", "COMMON ntpser" }));
        // With a static address IPaddr is written after all, so its line break now counts and the
        // four names become five.
        config.setText(Field::rbSTADHCP, QStringLiteral("static"));
        QCOMPARE(ProfileFormat::keysThatCannotBeWritten(config).size(), 5);
    }

    void saveEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "[STA]\nSSID=home\n" << QByteArray("[STA]\r\nSSID=home\r\n");
        // One byte for each letter: Ż is AF, ó is F3 and ł is B3. A \x escape takes in all hex
        // digits that follow it, and "\xb3w" ends where it should only because w is not one;
        // before a letter from a to f the literal has to be split.
        QTest::newRow("Polish: windows-1250") << "SSID=Żółw\n"
                                              << QByteArray("SSID=\xaf\xf3\xb3w\r\n");
        QTest::newRow("a character windows-1250 lacks: UTF-8")
            << "SSID=Żuk Жук\n"
            << QByteArray("SSID=\xc5\xbbuk \xd0\x96\xd1\x83\xd0\xba\r\n");
        // "Ĺ‚" in windows-1250 are the bytes of "ł" in UTF-8: written so, the load would read ł.
        QTest::newRow("windows-1250 that reads as UTF-8: UTF-8")
            << "SSID=Ĺ‚\n"
            << QByteArray("SSID=\xc4\xb9\xe2\x80\x9a\r\n");
        // A byte the module sent that was not UTF-8 (kept as U+DC00 + byte) is its
        // windows-1250 character.
        QTest::newRow("a byte kept from the wire") << QStringLiteral("SSID=Krak") + QChar(0xDCF3)
                + QStringLiteral("w\n") << QByteArray("SSID=Krak\xf3w\r\n");
        // An existing CR LF must not grow a second CR, and the lone CR after b=2 becomes a full CR
        // LF. Nothing is added after c=3, which has no line end.
        QTest::newRow("CR LF and lone CR stay one line end each")
            << "a=1\r\nb=2\rc=3" << QByteArray("a=1\r\nb=2\r\nc=3");
    }

    // Checks the exact bytes first and then that decoding them gives the text back, apart from the
    // changes that encoding makes on purpose.
    void saveEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QByteArray encoded = ProfileText::encode(text);
        QCOMPARE(encoded, bytes);
        QString expectedBack = text;
        // CR LF has to be folded before the lone CR: the other way round, "a=1\r\nb=2" would turn
        // into two line ends. The kept byte F3 comes back as ó, its windows-1250 character, and
        // not as U+DCF3.
        expectedBack.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(u'\r', u'\n')
            .replace(QChar(0xDCF3), QChar(u'ó'));
        QCOMPARE(ProfileText::decode(encoded).replace(QLatin1String("\r\n"), QLatin1String("\n")),
            expectedBack);
    }

    // Bytes that are valid UTF-8 are read as such and a byte-order mark is dropped; otherwise
    // windows-1250 applies to the whole input. In the last row C5 BB alone would be Ż, but B3 is a
    // continuation byte with no lead byte, so the result is Ĺ, », a blank and ł.
    void readEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("windows-1250") << QByteArray("\xaf\xf3\xb3w \x9f\xb9") << "Żółw źą";
        QTest::newRow("UTF-8") << QByteArray("\xc5\xbb\xc3\xb3\xc5\x82w") << "Żółw";
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xef\xbb\xbfx=\xc5\xbb") << "x=Ż";
        // One stray byte makes the whole file windows-1250.
        QTest::newRow("mostly UTF-8, one stray byte") << QByteArray("\xc5\xbb \xb3") << "Ĺ» ł";
    }

    void readEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(ProfileText::decode(bytes), text);
    }

    void fixturesAreInTheWindowsForm()
    {
        // The fixtures themselves: CR LF only, and the Windows one not UTF-8.
        const QByteArray bytes = fixtureBytes(QStringLiteral("windows_static.ini"));
        // Equal counts mean that each LF has a CR before it. A tool that rewrites line ends in the
        // fixture would show up here.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // If the file were valid UTF-8, the first row of windowsFixturesLoad would no longer
        // exercise the windows-1250 path.
        QVERIFY(!isValidUtf8(bytes));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstProfileFormat)
#include "tst_profileformat.moc"

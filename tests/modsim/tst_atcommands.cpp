// The simulated module's command language, driven through its serial side in command mode.
#include "simfixture.h"

#include <QTest>

using namespace zel;
using namespace zel::test;

// Sends the simulated module one AT line at a time and compares the exact bytes that come back,
// line ends included. Each test builds its own SimFixture and calls enterCommandMode() before its
// first command, so no setting carries over from one test or data row to the next. Tests that need
// a special module prepare a ModuleState and hand it to the fixture's constructor. command() moves
// virtual time by 0 ms, so an expected reply has to come without any waiting.
class TstAtCommands : public QObject
{
    Q_OBJECT

private slots:
    void setThenQueryReturnsNewValue_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("expected");
        // The set line doubles as the row's name, so a failure names the command at fault; keep
        // the set lines distinct.
        const auto row = [](const char *set, const char *query, const char *expected) {
            QTest::newRow(set) << QByteArray(set) << QByteArray(query) << QByteArray(expected);
        };
        row("AT+WMODE=STA", "AT+WMODE", "+ok=STA");
        // Keywords are accepted in lower case and reported in the module's own spelling: "apsta"
        // comes back as "APSTA", and "enable" further down as "Enable".
        row("AT+WMODE=apsta", "AT+WMODE", "+ok=APSTA");
        // A network name is taken whole, so its comma and spaces belong to the value and do not
        // start a new field.
        row("AT+WSSSID=My Net, 2nd floor", "AT+WSSSID", "+ok=My Net, 2nd floor");
        // Just the first two commas separate fields here; the rest is the key, "ab,cd,efgh". Split
        // at every comma, the key would shrink to "ab".
        row("AT+WSKEY=WPA2PSK,AES,ab,cd,efgh", "AT+WSKEY", "+ok=WPA2PSK,AES,ab,cd,efgh");
        row("AT+WSKEY=SHARED,WEP-H,0123456789", "AT+WSKEY", "+ok=SHARED,WEP-H,0123456789");
        // The method and cipher are changed to upper case, but the pass phrase must keep its case.
        row("AT+WSKEY=wpapsk,tkip,pass phrase", "AT+WSKEY", "+ok=WPAPSK,TKIP,pass phrase");
        row("AT+WANN=static,192.168.1.20,255.255.255.0,192.168.1.1", "AT+WANN",
            "+ok=static,192.168.1.20,255.255.255.0,192.168.1.1");
        row("AT+NETP=UDP,CLIENT,4001,10.0.0.5", "AT+NETP", "+ok=UDP,CLIENT,4001,10.0.0.5");
        row("AT+WSDNS=8.8.4.4", "AT+WSDNS", "+ok=8.8.4.4");
        // The first field is the code that permits the change and is not part of the stored
        // address, so the query returns the address alone, in upper case.
        row("AT+WSMAC=1234,02aabbccddee", "AT+WSMAC", "+ok=02AABBCCDDEE");
        row("AT+WAP=11BG,Office,CH11", "AT+WAP", "+ok=11BG,Office,CH11");
        row("AT+LANN=192.168.4.1,255.255.0.0", "AT+LANN", "+ok=192.168.4.1,255.255.0.0");
        row("AT+WADHCP=OFF,100,120", "AT+WADHCP", "+ok=OFF,100,120");
        row("AT+WAKEY=WPA2PSK,AES,secret,12", "AT+WAKEY", "+ok=WPA2PSK,AES,secret,12");
        row("AT+NTPEN=ON", "AT+NTPEN", "+ok=ON");
        row("AT+TXPWR=24", "AT+TXPWR", "+ok=24");
        row("AT+UART=9600,7,2,EVEN,FC", "AT+UART", "+ok=9600,7,2,EVEN,FC");
        row("AT+UARTF=enable", "AT+UARTF", "+ok=Enable");
        row("AT+UARTFT=250", "AT+UARTFT", "+ok=250");
        row("AT+UARTFL=64", "AT+UARTFL", "+ok=64");
        row("AT+UARTTE=FAST", "AT+UARTTE", "+ok=FAST");
        row("AT+PLANG=PL", "AT+PLANG", "+ok=PL");
        row("AT+WEBU=root,pa55", "AT+WEBU", "+ok=root,pa55");
        // The first comma ends the user name; later ones belong to the password.
        row("AT+WEBU=root,pa,55", "AT+WEBU", "+ok=root,pa,55");
        // Set and query have different names here: AT+WRMID writes the name that AT+MID reads.
        // AT+MID with a value is refused with -4 in the table of bad lines.
        row("AT+WRMID=Bench module, 7", "AT+MID", "+ok=Bench module, 7");
        row("AT+ASWD=pass,with,commas", "AT+ASWD", "+ok=pass,with,commas");
        row("AT+NTPSER=192.168.1.1", "AT+NTPSER", "+ok=192.168.1.1");
        row("AT+TMODE=pwm", "AT+TMODE", "+ok=pwm");
        row("AT+LPTIO=off", "AT+LPTIO", "+ok=off");
        row("AT+UPURL=http://10.0.0.2/fw/", "AT+UPURL", "+ok=http://10.0.0.2/fw/");
    }
    void setThenQueryReturnsNewValue()
    {
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, expected);
        SimFixture f;
        f.enterCommandMode();
        // Without this check a row whose value equals the factory default would pass even if the
        // module ignored the set.
        QVERIFY(f.command(query) != framed(expected)); // the set must change something
        QCOMPARE(f.command(set), framed("+ok"));
        QCOMPARE(f.command(query), framed(expected));
    }

    // As the rows use them, -1 answers an unknown command or a line that is none, -2 a value that
    // is not accepted, -3 a wrong number of fields, and -4 a command used in a form it does not
    // have or cannot run now.
    void badLinesAreRefusedAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("code");
        const auto row = [](const char *line, int code) {
            QTest::newRow(line) << QByteArray(line) << code;
        };
        row("AT+FOO", -1);
        row("HELLO", -1);
        row("AT+WMODE=FOO", -2);
        row("AT+WSSSID=", -2);
        // 33 characters, one more than the 32 bytes an SSID can hold.
        row("AT+WSSSID=123456789012345678901234567890123", -2);
        row("AT+WSKEY=WPA2PSK,NONE,abcdefgh", -2);
        row("AT+WSKEY=WPA2PSK,AES,short", -2);
        // A WEP key in hex has 10 or 26 digits; this one has 5, while the accepted row above has
        // 10.
        row("AT+WSKEY=OPEN,WEP-H,01234", -2);
        row("AT+WSKEY=OPEN,NONE", -3);
        row("AT+WAKEY=OPEN,AES,", -2);
        // Unlike in AT+WSSSID, a comma in the name counts as a separator here: the line splits
        // into four fields instead of three, hence -3 and not -2.
        row("AT+WAP=11BGN,My,Net,CH6", -3);
        row("AT+WAP=11N,Office,CH1", -2);
        row("AT+WANN=static,1.2.3.4,255.255.255.0", -3);
        row("AT+WANN=static,1.2.3.256,255.255.255.0,1.2.3.1", -2);
        row("AT+NETP=TCP,SERVER,70000,1.2.3.4", -2);
        // Each number would do by itself, but the range starts at 200 and ends at 100.
        row("AT+WADHCP=ON,200,100", -2);
        // Just past the upper limit: the set table has 24 accepted.
        row("AT+TXPWR=25", -2);
        row("AT+TXPWR=-1", -2);
        row("AT+UART=9601,8,1,NONE,NFC", -2);
        row("AT+PLANG=", -2);
        row("AT+WEBU=user", -3);
        row("AT+WSMAC=12,02AABBCCDDEE", -2);
        row("AT+WSMAC=4321,02AABBCCDDEE", -2); // not the factory code
        row("AT+WEBU=user,0123456789abcdef", -2);
        row("AT+WRMID=", -2);
        row("AT+ASWD=123456789012345678901", -2);
        row("AT+UARTFT=10000", -2);
        row("AT+WAKEY=WPA2PSK,AES,1234567", -2);
        row("AT+WSMAC=1234,02AABBCCDDXX", -2);
        row("AT+NTPSER=time.example", -2);
        row("AT+GMT=13", -2);
        row("AT+WAMAC=02AABBCCDDEE", -4);
        row("AT+MID=name", -4);
        row("AT+ENTM=1", -4);
        // Refused because no download address has been set; serviceCommands() sends AT+UPURL first
        // and then gets "+ok" for the same line.
        row("AT+UPST", -4);
        row("AT+PING", -4);
    }
    void badLinesAreRefusedAndChangeNothing()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, code);
        SimFixture f;
        f.enterCommandMode();
        QCOMPARE(f.command(line), framed("+ERR=" + QByteArray::number(code)));
        // Compares the whole state, not just the setting addressed, so a value stored before the
        // refusal or a side effect on another field shows up.
        QCOMPARE(f.sim.state(), ModuleState::factoryDefaults());
        // Matters for "AT+ENTM=1": a refused line must not leave command mode.
        QCOMPARE(f.sim.mode(), ModuleSimulator::Mode::Command);
    }

    // The code from the state replaces the usual one: 1234, accepted with factory defaults, now
    // fails, and 4321, refused there, works. The address keeps its colons and changes only in
    // case.
    void macChangeNeedsTheModulesCodeWhenItHasOne()
    {
        ModuleState state = ModuleState::factoryDefaults();
        state.macChangeCode = QStringLiteral("4321");
        SimFixture f(state);
        f.enterCommandMode();
        QCOMPARE(f.command("AT+WSMAC=1234,02AABBCCDDEE"), framed("+ERR=-2"));
        QCOMPARE(f.command("AT+WSMAC=4321,02:aa:bb:cc:dd:ee"), framed("+ok"));
        QCOMPARE(f.command("AT+WSMAC"), framed("+ok=02:AA:BB:CC:DD:EE"));
    }

    void scanSendsHeaderThenOneLinePerNetwork()
    {
        ModuleState state = ModuleState::factoryDefaults();
        state.networks = { { "6", "Office", "02:00:00:00:00:01", "WPA2PSK/AES", 78 },
            { "11", "Lab", "02:00:00:00:00:02", "OPEN/NONE", 9 } };
        SimFixture f(state);
        f.enterCommandMode();
        QCOMPARE(f.command("AT+WSCAN"),
            QByteArray("+ok=\r\n"
                       "Ch,SSID,BSSID,Security,Indicator\r\n"
                       "6,Office,02:00:00:00:00:01,WPA2PSK/AES,78\r\n"
                       "11,Lab,02:00:00:00:00:02,OPEN/NONE,9\r\n"
                       "\r\n"));
    }

    void surroundingsReplies_data()
    {
        QTest::addColumn<QString>("workMode");
        QTest::addColumn<QStringList>("clients");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        const QStringList two { "02:00:00:00:00:0A", "02:00:00:00:00:0B" };
        QTest::newRow("clients") << "AP" << two << QByteArray("AT+WALK")
                                 << QByteArray("+ok=02:00:00:00:00:0A,02:00:00:00:00:0B");
        QTest::newRow("no clients")
            << "AP" << QStringList() << QByteArray("AT+WALK") << QByteArray("+ok=");
        QTest::newRow("station link")
            << "STA" << two << QByteArray("AT+WSLQ") << QByteArray("+ok=Normal connection,75%");
        // The state still has a signal level of 75 and two clients, yet without a station link the
        // reply must not mention them.
        QTest::newRow("access point only")
            << "AP" << two << QByteArray("AT+WSLQ") << QByteArray("+ok=Disconnected");
        QTest::newRow("gmt +2") << "AP" << two << QByteArray("AT+GMT=2")
                                << QByteArray("+ok=2015-05-19 11:03:51");
        // The fixed clock stands at 09:03:51, so twelve hours less gives 21:03:51 on the previous
        // day; the row checks that the date moves along with the time.
        QTest::newRow("gmt -12") << "AP" << two << QByteArray("AT+GMT=-12")
                                 << QByteArray("+ok=2015-05-18 21:03:51");
        QTest::newRow("ntp time") << "AP" << two << QByteArray("AT+NTPTM")
                                  << QByteArray("+ok=2015-05-19 09:03:51 Tuesday");
    }
    void surroundingsReplies()
    {
        QFETCH(QString, workMode);
        QFETCH(QStringList, clients);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        ModuleState state = ModuleState::factoryDefaults();
        state.workMode = workMode;
        state.clients = clients;
        state.signalLevel = 75;
        SimFixture f(state);
        f.enterCommandMode();
        QCOMPARE(f.command(line), framed(expected));
    }

    void serviceCommands()
    {
        ModuleState state = ModuleState::factoryDefaults();
        state.pingReachable = false;
        SimFixture f(state);
        f.enterCommandMode();
        QCOMPARE(f.command("AT+CUSTOMER"), framed("+ok=" + state.firmware.toLatin1()));
        QCOMPARE(f.command("AT+PING=www.example.com"), framed("+ok=Timeout"));
        QCOMPARE(f.command("AT+UPURL=http://192.168.1.10/fw/"), framed("+ok"));
        // Depends on the AT+UPURL line before it.
        QCOMPARE(f.command("AT+UPST"), framed("+ok"));
        QCOMPARE(f.command("AT+ECHO"), framed("+ok=OFF"));
        QCOMPARE(f.command("AT+ECHO=ON"), framed("+ok"));
        // With echo on, the sent line and its CR come back ahead of the framed reply. The reply to
        // AT+ECHO=ON itself still comes without an echo.
        QCOMPARE(f.command("AT+WMODE"), "AT+WMODE\r" + framed("+ok=AP"));
    }

    // Three different modes tell the outcomes apart: STA is stored as the default, APSTA is set
    // after it, and the built-in default is AP. Ending in STA proves that AT+RELD took the stored
    // defaults; APSTA would mean it did nothing, AP that AT+CFGTF did not store.
    void factoryDefaultsCanBeStoredAndRestored()
    {
        SimFixture f;
        f.enterCommandMode();
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ok"));
        QCOMPARE(f.command("AT+CFGTF"), framed("+ok"));
        QCOMPARE(f.command("AT+WMODE=APSTA"), framed("+ok"));
        // Two separately framed replies are expected in one exchange, the acknowledgement first
        // and then the reboot notice.
        QCOMPARE(f.command("AT+RELD"), framed("+ok") + framed("rebooting..."));
        QCOMPARE(f.sim.state().workMode, QStringLiteral("STA"));
        QCOMPARE(f.sim.factoryState().workMode, QStringLiteral("STA"));
    }
};

QTEST_GUILESS_MAIN(TstAtCommands)
#include "tst_atcommands.moc"

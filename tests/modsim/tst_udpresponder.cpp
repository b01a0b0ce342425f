// The simulated module's UDP side in virtual time: discovery, the UDP command mode, AT commands
// on the state it shares with the serial line, the network data port, faults and transcript.
#include "udpfixture.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Bytes = QList<QByteArray>;
using Steps = QList<std::pair<quint16, QByteArray>>; // (sender's port, datagram)

namespace {

// A second sender. Peers are told apart by their port, so datagrams from here do not belong to the
// link that UdpFixture::PcPort opened.
constexpr quint16 OtherPort = 5555;
// Equal to the password of the factory state, and sent as it stands as the discovery request.
const QByteArray Password = "KV-B27NOVELMIXTER";
// The fields are the address, the MAC address without separators and the module's name.
const QByteArray Discovered = "127.0.0.1,025A454C0001,ZEL-WIFI232-T";

// Each element is one datagram. The status and the column header share the first, each network has
// its own, and the closing empty line travels alone.
const Bytes ScanReply { "+ok=\r\nCh,SSID,BSSID,Security,Indicator\r\n",
    "6,ZEL-OFFICE,02:5A:45:10:00:01,WPA2PSK/AES,78\r\n",
    "11,Workshop,02:5A:45:10:00:02,WPAPSK/TKIP,45\r\n",
    "1,Guest,02:5A:45:10:00:03,OPEN/NONE,20\r\n", "\r\n" };

} // namespace

// ask() sends one datagram and returns the payloads that came back, by default from the PC's port
// to the command port. Tests of delays move the serial fixture's clock, because both links run on
// the same virtual time and the same simulator.
class TstUdpResponder : public QObject
{
    Q_OBJECT

private slots:
    // The request has to equal the module's current password, apart from a line end behind it.
    // Other case, a prefix or the factory password after a change gets no answer.
    void discovery_data()
    {
        QTest::addColumn<QString>("password"); // the module's
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<Bytes>("replies");
        QTest::newRow("factory password")
            << "KV-B27NOVELMIXTER" << Password << Bytes { Discovered };
        QTest::newRow("with a line end") << "KV-B27NOVELMIXTER" << Password + "\r\n"
                                         << Bytes { Discovered };
        QTest::newRow("other case") << "KV-B27NOVELMIXTER"
                                    << "kv-b27novelmixter"_ba << Bytes {};
        QTest::newRow("a prefix") << "KV-B27NOVELMIXTER"
                                  << "KV-B27"_ba << Bytes {};
        // A password may contain a comma and a space; the request is compared as a whole and not
        // split into fields.
        QTest::newRow("own password")
            << "lamp, pass"
            << "lamp, pass"_ba << Bytes { "127.0.0.1,025A454C0001,ZEL-WIFI232-T" };
        QTest::newRow("factory one after a change") << "secret" << Password << Bytes {};
    }
    void discovery()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, request);
        QFETCH(Bytes, replies);
        ModuleState state = ModuleState::factoryDefaults();
        state.udpPassword = password;
        UdpFixture f(state);
        QCOMPARE(f.ask(request), replies);
        // A wrong password is not counted as a discovery, so the count equals the number of
        // replies, 0 or 1.
        QCOMPARE(f.sim().commandCount("DISCOVERY"), replies.size());
        // The right password by itself does not open the command mode; the sender's "+ok" is still
        // missing.
        QVERIFY(!f.udp.commandPeer());
    }

    void discoveryReportsTheModulesIdentity()
    {
        UdpFixture f;
        f.openLink();
        // Both identity settings take effect at once: the discovery below reports them without a
        // restart in between.
        QCOMPARE(f.ask("AT+WRMID=LAMP 2\r"), Bytes { udpFramed("+ok") });
        QCOMPARE(f.ask("AT+WSMAC=1234,ACCF23001122\r"), Bytes { udpFramed("+ok") });
        QCOMPARE(f.ask(Password), Bytes { "127.0.0.1,ACCF23001122,LAMP 2" });
    }

    // The command mode opens for a sender whose password is followed by an "+ok" from the same
    // port. The open column tells whether PcPort holds the link at the end.
    void handshake_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("open");
        const quint16 pc = UdpFixture::PcPort;
        // The first "+ok" has no password before it and has no effect, and it does not disturb the
        // handshake that follows.
        QTest::newRow("as the program opens it")
            << Steps { { pc, "+ok" }, { pc, Password }, { pc, "+ok" } } << true;
        QTest::newRow("upper case ok") << Steps { { pc, Password }, { pc, "+OK\r\n" } } << true;
        QTest::newRow("ok alone") << Steps { { pc, "+ok" } } << false;
        QTest::newRow("password alone") << Steps { { pc, Password } } << false;
        QTest::newRow("ok from another sender")
            << Steps { { pc, Password }, { OtherPort, "+ok" } } << false;
        QTest::newRow("another sender's password")
            << Steps { { OtherPort, Password }, { pc, "+ok" } } << false;
        // One sender holds the link at a time. OtherPort completes the second handshake, so the
        // query from PcPort is no longer heard.
        QTest::newRow("taken over by another sender") << Steps { { pc, Password }, { pc, "+ok" },
            { OtherPort, Password }, { OtherPort, "+ok" } }
                                                      << false;
    }
    void handshake()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, open);
        UdpFixture f;
        // Replies to the steps are not checked here; the query after the loop shows whether the
        // link is open.
        for (const auto &[port, data] : steps)
            f.ask(data, UdpPort::Command, port);
        QCOMPARE(f.ask("AT+WMODE\r"), open ? Bytes { udpFramed("+ok=AP") } : Bytes {});
        // Counts the refused query. The stray "+ok" in the first row is not included, or the count
        // there would be 1.
        QCOMPARE(f.udp.counters().ignored, open ? 0 : 1);
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<Bytes>("replies");
        QTest::newRow("query") << "AT+WMODE\r"_ba << Bytes { udpFramed("+ok=AP") };
        QTest::newRow("lower case") << "at+wmode\r"_ba << Bytes { udpFramed("+ok=AP") };
        QTest::newRow("set") << "AT+WMODE=STA\r"_ba << Bytes { udpFramed("+ok") };
        QTest::newRow("keep-alive") << "AT+\r"_ba << Bytes { udpFramed("+ok") };
        // A known command with a bad value gets -2, while an unknown command and plain text get
        // -1.
        QTest::newRow("bad value") << "AT+WMODE=MOON\r"_ba << Bytes { udpFramed("+ERR=-2") };
        QTest::newRow("unknown") << "AT+FOO\r"_ba << Bytes { udpFramed("+ERR=-1") };
        QTest::newRow("not a command") << "hello\r"_ba << Bytes { udpFramed("+ERR=-1") };
        // The end of the datagram ends the command as well, unlike on the serial line, where a
        // missing CR keeps it waiting.
        QTest::newRow("without CR") << "AT+MID"_ba << Bytes { udpFramed("+ok=ZEL-WIFI232-T") };
        // Lines are separate commands even within one datagram, and each reply leaves in a
        // datagram of its own.
        QTest::newRow("two lines") << "AT+WMODE\r\nAT+MID\r"_ba
                                   << Bytes { udpFramed("+ok=AP"), udpFramed("+ok=ZEL-WIFI232-T") };
        QTest::newRow("line ends only") << "\r\n"_ba << Bytes {};
        // The same length limit as on the serial line applies, with the same error.
        QTest::newRow("too long") << QByteArray(ModuleSimulator::MaxLineLength + 1, 'A')
                                  << Bytes { udpFramed("+ERR=-1") };
        QTest::newRow("scan") << "AT+WSCAN\r"_ba << ScanReply;
        QTest::newRow("factory reset")
            << "AT+RELD\r"_ba << Bytes { udpFramed("+ok"), udpFramed("rebooting...") };
    }
    void commands()
    {
        QFETCH(QByteArray, request);
        QFETCH(Bytes, replies);
        UdpFixture f;
        f.openLink();
        QCOMPARE(f.ask(request), replies);
    }

    void bothLinksShareOneModule()
    {
        UdpFixture f;
        f.openLink();
        // Set over UDP and read back over the serial line; the work mode below goes the other way.
        QCOMPARE(f.ask("AT+WSSSID=Office, 2nd floor\r"), Bytes { udpFramed("+ok") });
        f.serial.enterCommandMode();
        QCOMPARE(f.serial.command("AT+WSSSID"), framed("+ok=Office, 2nd floor"));
        QCOMPARE(f.serial.command("AT+WMODE=APSTA"), framed("+ok"));
        QCOMPARE(f.ask("AT+WMODE\r"), Bytes { udpFramed("+ok=APSTA") });
        // The counter is shared too: one set from the serial line and one query over UDP.
        QCOMPARE(f.sim().commandCount("AT+WMODE"), 2);
        // Leaving UDP command mode leaves the serial line in its own.
        QCOMPARE(f.ask("AT+ENTM\r"), Bytes { udpFramed("+ok") });
        QCOMPARE(f.sim().mode(), ModuleSimulator::Mode::Command);
    }

    // Both rows put a second command into the same datagram, to see whether the rest is dropped
    // once the mode has ended.
    void commandModeEnds_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("leave") << "AT+ENTM\rAT+WMODE\r"_ba << false;
        QTest::newRow("restart") << "AT+Z\rAT+WMODE\r"_ba << true;
    }
    void commandModeEnds()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, restarts);
        UdpFixture f;
        f.openLink();
        // The command after the one that ends the mode is not carried out.
        QCOMPARE(f.ask(request), Bytes { udpFramed("+ok") });
        QVERIFY(!f.udp.commandPeer());
        QCOMPARE(f.sim().commandCount("AT+WMODE"), 0);
        // A restarting module hears nothing, not even discovery.
        QCOMPARE(f.ask(Password), restarts ? Bytes {} : Bytes { Discovered });
        f.serial.time.advanceBy(ModuleSimulator::RestartTime);
        // Waiting out the restart does not bring the command mode back; after either command a new
        // handshake is needed.
        QCOMPARE(f.ask("AT+WMODE\r"), Bytes {});
        f.openLink();
        QCOMPARE(f.ask("AT+WMODE\r"), Bytes { udpFramed("+ok=AP") });
    }

    void commandModeEndsWhenIdle()
    {
        UdpFixture f;
        f.openLink();
        // Stops 10 s short of the limit. If the keep-alive did not count, the mode would end 10 s
        // later, well before the next check.
        f.serial.time.advanceBy(UdpResponder::CommandModeIdle - 10s);
        // The keep-alive starts the time again.
        QCOMPARE(f.ask("AT+\r"), Bytes { udpFramed("+ok") });
        f.serial.time.advanceBy(UdpResponder::CommandModeIdle - 1ms);
        QVERIFY(f.udp.commandPeer());
        // The mode ends at exactly CommandModeIdle after the last command, not after the opening
        // of the link.
        f.serial.time.advanceBy(1ms);
        QVERIFY(!f.udp.commandPeer());
        QCOMPARE(f.ask("AT+\r"), Bytes {});
    }

    void netPortOutsideGpioMode()
    {
        UdpFixture f;
        // In the throughput mode the Net Port carries data for the serial line.
        QCOMPARE(f.ask("gpio 11 out 1", UdpPort::NetData), Bytes {});
        QCOMPARE(f.serial.sent, "gpio 11 out 1"_ba);
        // "gpio 11 out 1" is 13 bytes long, so all of it went through as data and none was taken
        // as a command.
        QCOMPARE(f.sim().counters().dataBytes, 13);
        // AT+TMODE takes effect with the next restart.
        f.openLink();
        QCOMPARE(f.ask("AT+TMODE=pwm\r"), Bytes { udpFramed("+ok") });
        // The new mode is set but not yet running, so the text is still data and gets no answer.
        QCOMPARE(f.ask("gpio 11 get", UdpPort::NetData), Bytes {});
        // The reset request is obeyed on this port even outside the GPIO mode, and it is not
        // answered.
        QCOMPARE(f.ask("AT+RST?\r", UdpPort::NetData), Bytes {});
        QCOMPARE(f.sim().mode(), ModuleSimulator::Mode::Restarting);
        f.serial.time.advanceBy(ModuleSimulator::RestartTime);
        // The output is still low: the "gpio 11 out 1" at the start was passed to the serial line
        // and not carried out.
        QCOMPARE(f.ask("gpio 11 get", UdpPort::NetData), Bytes { "0" });
    }

    void netPortInGpioMode()
    {
        UdpFixture f;
        f.enterGpioMode();
        // SET saves what is running at that moment. Output 12 is saved high and then switched low,
        // so the running and the saved setting differ when the module restarts.
        const QList<std::pair<QByteArray, QByteArray>> dialogue { { "gpio 12 out 1", "GPIO OK" },
            { "gpio 12 get", "1" }, { "GPIO 12 SET", "GPIO OK" }, { "pwm 18 1000 70", "PWM OK" },
            { "PWM 18 SET", "PWM OK" }, { "gpio 12 out 0", "GPIO OK" },
            { "gpio 99 get", "GPIO ERROR" } };
        for (const auto &[text, answer] : dialogue)
            QCOMPARE(f.ask(text, UdpPort::NetData), Bytes { answer });
        // Nothing was sent beyond the answers already taken, and those are bare text without the
        // "+ok" framing.
        QCOMPARE(f.sent.size(), 0);
        // In this mode unknown text is dropped: it gets no error and does not reach the serial
        // line.
        QCOMPARE(f.ask("hello", UdpPort::NetData), Bytes {});
        QCOMPARE(f.serial.sent, QByteArray());
        // The reset request restarts the module: the saved settings come back.
        QCOMPARE(f.ask("AT+RST?\r", UdpPort::NetData), Bytes {});
        f.serial.time.advanceBy(ModuleSimulator::RestartTime);
        // Back to 1, the saved value. The "out 0" after the SET was lost in the restart.
        QCOMPARE(f.ask("gpio 12 get", UdpPort::NetData), Bytes { "1" });
        // This is output 18. Its 1000 and 70 come from the pwm command, and they are there after
        // the restart because "PWM 18 SET" saved them.
        QCOMPARE(f.sim().state().outputs[2].running, (GpioOutput::Setting { false, 1000, 70 }));
        // Five from the dialogue, including the refused output 99, and the query after the
        // restart. "hello" is not counted.
        QCOMPARE(f.sim().commandCount("GPIO"), 6);
        QCOMPARE(f.sim().commandCount("PWM"), 2);
        QCOMPARE(f.sim().commandCount("AT+RST"), 1);
    }

    void faults_data()
    {
        QTest::addColumn<SimFaults>("faults");
        QTest::addColumn<Bytes>("discovery");
        QTest::addColumn<Bytes>("query");
        QTest::addColumn<Bytes>("gpio");
        SimFaults silent;
        silent.silent = true;
        SimFaults refused;
        // Faults name commands of the Net Port by their first word, here "GPIO".
        refused.errorCommands = { "AT+WMODE", "GPIO" };
        SimFaults lost;
        // The replies to these are lost while the commands still run. Discovery has a name of its
        // own for this.
        lost.dropCommands = { "DISCOVERY", "AT+WMODE" };
        SimFaults noisy;
        noisy.garbage = SimFaults::defaultGarbage();
        SimFaults echoing;
        echoing.echo = true;
        const Bytes found { Discovered };
        const Bytes mode { udpFramed("+ok=AP") };
        const Bytes on { "GPIO OK" };
        QTest::newRow("none") << SimFaults() << found << mode << on;
        QTest::newRow("silent") << silent << Bytes {} << Bytes {} << Bytes {};
        // The refusal comes framed on the command port and bare on the Net Port.
        QTest::newRow("error replies")
            << refused << found << Bytes { udpFramed("+ERR=-1") } << Bytes { "+ERR=-1" };
        QTest::newRow("lost replies") << lost << Bytes {} << Bytes {} << on;
        // Over UDP the garbage is a datagram of its own before the reply, not bytes in front of it
        // as on the serial line.
        QTest::newRow("garbage") << noisy << Bytes { noisy.garbage, Discovered }
                                 << Bytes { noisy.garbage, mode.first() }
                                 << Bytes { noisy.garbage, "GPIO OK" };
        // The echo concerns AT commands. Discovery and the Net Port answer as usual.
        QTest::newRow("echo") << echoing << found << Bytes { "AT+WMODE\r", mode.first() } << on;
    }
    void faults()
    {
        QFETCH(SimFaults, faults);
        QFETCH(Bytes, discovery);
        QFETCH(Bytes, query);
        QFETCH(Bytes, gpio);
        UdpFixture f;
        // The faults are set after this, so they cannot disturb the way into the GPIO mode.
        f.enterGpioMode();
        f.sim().setFaults(faults);
        QCOMPARE(f.ask(Password), discovery);
        // Completes the handshake that the password above began. That works even when the
        // discovery reply was lost, since the module did receive the request.
        f.ask("+ok");
        QCOMPARE(f.ask("AT+WMODE\r"), query);
        QCOMPARE(f.ask("gpio 11 out 1", UdpPort::NetData), gpio);
        // Whatever is lost on the way, the commands were carried out.
        QCOMPARE(f.ask("AT+WSSSID=Lab\r").isEmpty(), faults.silent);
        QCOMPARE(f.sim().state().staSsid, QStringLiteral("Lab"));
        // A refusal is the one fault here that keeps the output low. In the silent row the output
        // is switched although no answer comes.
        QCOMPARE(f.sim().state().outputs[0].running.high, gpio != Bytes { "+ERR=-1" });
    }

    void delaysAndPaces()
    {
        UdpFixture f;
        f.openLink();
        SimFaults faults;
        faults.commandDelays = { { "DISCOVERY", 500ms }, { "AT+WSCAN", 1200ms } };
        faults.commandPaces = { { "AT+WSCAN", 100ms } };
        f.sim().setFaults(faults);
        QCOMPARE(f.ask(Password), Bytes {});
        // The delay is checked on both sides of its edge: nothing at 499 ms, the reply at 500 ms.
        f.serial.time.advanceBy(499ms);
        QCOMPARE(f.payloads(), Bytes {});
        f.serial.time.advanceBy(1ms);
        QCOMPARE(f.payloads(), Bytes { Discovered });

        QCOMPARE(f.ask("AT+WSCAN\r"), Bytes {});
        // A quick reply does not overtake the scan.
        f.udp.receive(UdpPort::Command, f.datagram("AT+MID\r"));
        // Counted from the scan request, the five datagrams leave at 1200, 1300, 1400, 1500 and
        // 1600 ms.
        f.serial.time.advanceBy(1200ms);
        QCOMPARE(f.payloads(), Bytes { ScanReply.first() });
        // At 1599 ms the three networks are out. The closing line and the held AT+MID reply follow
        // together 1 ms later.
        f.serial.time.advanceBy(399ms);
        QCOMPARE(f.payloads(), ScanReply.mid(1, 3));
        f.serial.time.advanceBy(1ms);
        QCOMPARE(f.payloads(), (Bytes { ScanReply.last(), udpFramed("+ok=ZEL-WIFI232-T") }));
    }

    void everyNthDatagramLost()
    {
        UdpFixture f;
        f.openLink();
        SimFaults faults;
        faults.dropEvery = 2;
        f.sim().setFaults(faults);
        // The scan's five datagrams are counted from the first, so the second and the fourth are
        // lost, and that is the 2 in the counter.
        QCOMPARE(f.ask("AT+WSCAN\r"), (Bytes { ScanReply[0], ScanReply[2], ScanReply[4] }));
        QCOMPARE(f.udp.counters().dropped, 2);
    }

    void deafOnceUnplugged()
    {
        SimFaults faults;
        // One serial command is enough to unplug. The fault is there from the start, so opening
        // the UDP link must not trigger it either.
        faults.unplugAfter = 1;
        UdpFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        f.openLink();
        // UDP commands do not count towards the serial unplug fault.
        QCOMPARE(f.ask("AT+\r"), Bytes { udpFramed("+ok") });
        f.serial.enterCommandMode();
        // The first serial command: its reply still leaves, then the module is gone for both
        // links.
        QCOMPARE(f.serial.command("AT+"), framed("+ok"));
        QCOMPARE(f.sim().mode(), ModuleSimulator::Mode::Unplugged);
        QCOMPARE(f.ask(Password), Bytes {});
        // The unplugging also closed the UDP command mode that was open until then.
        QVERIFY(!f.udp.commandPeer());
    }

    void transcriptRecordsDatagrams()
    {
        UdpFixture f;
        // These numbers appear in the transcript; the first belongs to the command port, as the
        // entries below show.
        f.udp.setPortNumbers(48899, 8899);
        f.serial.time.advanceBy(40ms);
        f.ask(Password);
        using D = Transcript::Direction;
        // Both directions carry the module's port and the other side's address with its port, so a
        // reply can be matched to its sender.
        const QList<Transcript::Entry> expected { { 40, D::Received, Password, 48899,
                                                      "127.0.0.1:9876" },
            { 40, D::Sent, Discovered, 48899, "127.0.0.1:9876" } };
        QCOMPARE(f.sim().transcript().entries(), expected);
        const QByteArray line = Transcript::toJsonLine(expected.last());
        // The keys are sorted, so "peer" comes before "t" and "udp" last. Entries of the serial
        // line have neither of these two extra keys.
        QCOMPARE(line,
            "{\"data\":\"" + Discovered
                + "\",\"dir\":\"tx\",\"peer\":\"127.0.0.1:9876\",\"t\":40,\"udp\":48899}\n");
        Transcript::Entry back;
        QVERIFY(Transcript::fromJsonLine(line, &back));
        QCOMPARE(back, expected.last());
        // Port 0 is refused even though a peer is given. The next line has a valid port but no
        // peer and is refused as well, since the two belong together.
        QVERIFY(
            !Transcript::fromJsonLine(R"({"t":1,"dir":"rx","data":"","udp":0,"peer":"x"})", &back));
        QVERIFY(!Transcript::fromJsonLine(R"({"t":1,"dir":"rx","data":"","udp":7})", &back));
    }
};

QTEST_GUILESS_MAIN(TstUdpResponder)
#include "tst_udpresponder.moc"

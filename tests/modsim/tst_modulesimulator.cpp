// The simulated module's line: modes, framing, faults, counters and transcript.
#include "simfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Mode = ModuleSimulator::Mode;

// Feeds bytes to a ModuleSimulator through SimFixture and checks what it sends back, along with
// its mode, stored state, counters and transcript. Time is virtual: replies, pauses and restarts
// fall due only as the fixture's clock is advanced, so tests can look 1 ms before and exactly at a
// deadline. exchange() and command() hand back the bytes sent so far, and what comes later gathers
// in `sent`. Most faults are set after the handshake when they would otherwise disturb it. The
// declaration here makes the list type known to Qt's meta-type system, which test data columns go
// through.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TstModuleSimulator : public QObject
{
    Q_OBJECT

private slots:
    // With the strict baud rule a host at another rate than the module's UART is noise to
    // it; a new rate set with AT+UART takes effect at the next restart.
    void strictBaudHearsOnlyItsRate()
    {
        SimFixture f;
        f.sim.setStrictBaud(true);
        QCOMPARE(f.sim.runningUart().baud, "115200");
        // Sends `bytes` as a host at `rate` and takes the answer. Advancing by 0 ms runs what is
        // due now without moving the clock, and the exchange leaves `sent` empty for the next
        // call.
        const auto at = [&](const QByteArray &bytes, int rate) {
            f.sent.clear();
            f.sim.setHostLine(UartLine { QString::number(rate), {}, {}, {}, {} });
            f.sim.receive(bytes);
            f.time.advanceBy(Millis(0));
            return std::exchange(f.sent, {});
        };
        QCOMPARE(at("+++", 57600), QByteArray());
        QCOMPARE(f.sim.mode(), Mode::Transparent);
        // Noise is counted in bytes, and the three of "+++" did not start the handshake.
        QCOMPARE(f.sim.counters().bytesNotUnderstood, 3);
        QCOMPARE(at("+++", 115200), QByteArray("a"));
        QCOMPARE(at("a", 115200), QByteArray("+ok\r\n\r\n"));
        // The rate only: framing the host does not match is not looked at by this rule.
        QCOMPARE(at("AT+UART=57600,8,1,NONE,NFC\r", 115200), QByteArray("+ok\r\n\r\n"));
        QCOMPARE(f.sim.runningUart().baud, "115200"); // until the restart
        // The answer is not looked at here; the line is sent for the restart, which makes the
        // stored rate the running one.
        at("AT+Z\r", 115200);
        f.time.advanceBy(ModuleSimulator::RestartTime);
        QCOMPARE(f.sim.runningUart().baud, "57600");
        QCOMPARE(at("+++", 115200), QByteArray());
        QCOMPARE(at("+++", 57600), QByteArray("a"));
        // Without the rule (the default) the rate does not matter.
        f.sim.setStrictBaud(false);
        // This confirms the "+++" sent at 57600 above. The clock has not moved since, so the
        // module still waits for the "a".
        QCOMPARE(at("a", 9600), QByteArray("+ok\r\n\r\n"));
    }

    void entryHandshake_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two chunks") << QList<QByteArray> { "+++", "a" } << "a+ok\r\n\r\n"_ba;
        QTest::newRow("one plus at a time")
            << QList<QByteArray> { "+", "+", "+", "a" } << "a+ok\r\n\r\n"_ba;
        QTest::newRow("one chunk") << QList<QByteArray> { "+++a" } << "a+ok\r\n\r\n"_ba;
        // The plus that ends the data makes four in a row with the escape, which must still be
        // answered with a single "a".
        QTest::newRow("after data")
            << QList<QByteArray> { "data+", "+++", "a" } << "a+ok\r\n\r\n"_ba;
    }
    void entryHandshake()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, expected);
        SimFixture f;
        // The replies are joined because the cutting of the chunks decides which call returns
        // which part; only the whole is the same for each row.
        QByteArray replies;
        for (const QByteArray &chunk : chunks)
            replies += f.exchange(chunk);
        QCOMPARE(replies, expected);
        QCOMPARE(f.sim.mode(), Mode::Command);
        QCOMPARE(f.command("AT+"), framed("+ok"));
    }

    void transparentModeTakesDataAndLoopsItBack()
    {
        SimOptions options = fixedClock();
        options.loopback = true;
        SimFixture f(ModuleState::factoryDefaults(), options);
        // A plus followed by another character cannot begin the escape, so it comes back with the
        // rest.
        QCOMPARE(f.exchange("ab+c"), "ab+c"_ba);
        QCOMPARE(f.exchange("++"), QByteArray()); // held: may start "+++"
        QCOMPARE(f.exchange("x"), "++x"_ba);
        QCOMPARE(f.exchange("AT+WMODE\r"), "AT+WMODE\r"_ba);
        // 4 bytes of "ab+c", 2 of "++", 1 of "x" and 9 of the command line, its "\r" included.
        // Held pluses count once they turn out to be data.
        QCOMPARE(f.sim.counters().dataBytes, 16);
        QCOMPARE(f.sim.mode(), Mode::Transparent);
    }

    void confirmationMustFollowTheEscape()
    {
        SimFixture f;
        QCOMPARE(f.exchange("+++"), "a"_ba);
        // A byte other than "a" ends the wait at once and gets no answer.
        QCOMPARE(f.exchange("x"), QByteArray());
        QCOMPARE(f.sim.mode(), Mode::Transparent);

        QCOMPARE(f.exchange("+++"), "a"_ba);
        // The window is open until 1 ms before its end and closed exactly at it.
        f.time.advanceBy(ModuleSimulator::ConfirmWindow - 1ms);
        QCOMPARE(f.sim.mode(), Mode::AwaitingConfirm);
        f.time.advanceBy(1ms);
        QCOMPARE(f.sim.mode(), Mode::Transparent);
        // Too late to confirm anything, this "a" is plain data, and without loopback data brings
        // nothing back.
        QCOMPARE(f.exchange("a"), QByteArray());
    }

    void commandLineFraming()
    {
        SimFixture f;
        f.enterCommandMode();
        QCOMPARE(f.exchange("AT+WMO"), QByteArray());
        // The "\r" completes the line begun in the chunk before; the "\n" after it must not count
        // as a line or spoil the next one.
        QCOMPARE(f.exchange("DE\r\n"), framed("+ok=AP"));
        // Two commands in one chunk are both answered, in their order.
        QCOMPARE(f.exchange("\nAT+\rAT+MID\r"), framed("+ok") + framed("+ok=ZEL-WIFI232-T"));
        QCOMPARE(f.exchange("\r"), QByteArray()); // an empty line is not a command
        // Entry tokens sent to a module already in command mode do not spoil the next command.
        QCOMPARE(f.exchange("+++"), QByteArray());
        QCOMPARE(f.command("AT+"), framed("+ok"));
        // One character over the limit is refused with an error rather than dropped in silence, so
        // the host still gets an answer.
        QCOMPARE(f.command(QByteArray(ModuleSimulator::MaxLineLength + 1, 'A')), framed("+ERR=-1"));
        // AT+WMODE, AT+, AT+MID, AT+ again and the overlong line. The empty line and the "+++" are
        // not counted.
        QCOMPARE(f.sim.counters().commandLines, 5);
    }

    void leavingAndRestarting_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("entm") << "AT+ENTM"_ba << framed("+ok") << false;
        QTest::newRow("z") << "AT+Z"_ba << framed("+ok") << true;
        // Unlike AT+Z, this command sends a second framed message before the restart, and it also
        // restores the defaults.
        QTest::newRow("reld") << "AT+RELD"_ba << framed("+ok") + framed("rebooting...") << true;
    }
    void leavingAndRestarting()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, reply);
        QFETCH(bool, restarts);
        SimFixture f;
        f.enterCommandMode();
        // Moves the state away from the default AP, so that the last check can tell a kept setting
        // from a restored one.
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ok"));
        QCOMPARE(f.command(line), reply);
        QCOMPARE(f.sim.mode(), restarts ? Mode::Restarting : Mode::Transparent);
        if (restarts) {
            QCOMPARE(f.exchange("+++"), QByteArray()); // deaf while it boots
            f.time.advanceBy(ModuleSimulator::RestartTime);
            QCOMPARE(f.sim.mode(), Mode::Transparent);
        }
        // No loopback is set, so a line taken as data gives no answer, where command mode would
        // have replied.
        QCOMPARE(f.exchange("AT+WMODE\r"), QByteArray()); // data now, not a command
        QCOMPARE(f.exchange("+++"), "a"_ba);
        const bool restoresDefaults = line == "AT+RELD";
        // Leaving command mode and a plain restart both keep STA; only AT+RELD goes back to AP.
        QCOMPARE(f.sim.state().workMode, QString(restoresDefaults ? "AP" : "STA"));
    }

    void silentModuleAnswersNothing()
    {
        SimFaults faults;
        faults.silent = true;
        SimFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        // Silence stops the answers, not the module: it still takes the handshake and enters
        // command mode.
        QCOMPARE(f.exchange("+++"), QByteArray());
        QCOMPARE(f.exchange("a"), QByteArray());
        QCOMPARE(f.command("AT+"), QByteArray());
        // The unanswered command was read and counted all the same.
        QCOMPARE(f.sim.commandCount("AT+"), 1);
        f.sim.setSilent(false);
        // Answered without a new handshake, which shows that the silent one had worked.
        QCOMPARE(f.command("AT+"), framed("+ok"));
    }

    void errorFaultRefusesChosenCommands()
    {
        SimFixture f;
        // Names match whatever their case, and as whole names: "AT+" here does not refuse AT+MID
        // below.
        f.sim.setErrorCommands({ "at+wmode", "AT+" });
        QCOMPARE(f.exchange("+++"), "a"_ba);
        // The handshake's own "+ok" is no command reply, so the refusal of "AT+" leaves it alone.
        QCOMPARE(f.exchange("a"), framed("+ok"));
        QCOMPARE(f.command("AT+"), framed("+ERR=-1"));
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ERR=-1"));
        QCOMPARE(f.command("AT+WMODE"), framed("+ERR=-1"));
        QCOMPARE(f.command("AT+MID"), framed("+ok=ZEL-WIFI232-T"));
        QCOMPARE(f.sim.state().workMode, "AP");
        // The refused set and the refused query both count, under the name without its value.
        QCOMPARE(f.sim.commandCount("AT+WMODE"), 2);
    }

    // A set of a kept command is answered as the line sent deserves, and stores the kept value.
    void keptValueFault()
    {
        SimFaults faults;
        // Whatever valid name a host sets, this one is stored in its place.
        faults.keptValues.insert("AT+WSSSID", "Stubborn");
        SimFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        QCOMPARE(f.exchange("+++"), "a"_ba);
        QCOMPARE(f.exchange("a"), framed("+ok"));
        QCOMPARE(f.command("AT+WSSSID=Lab"), framed("+ok"));
        QCOMPARE(f.command("AT+WSSSID"), framed("+ok=Stubborn"));
        QCOMPARE(f.sim.state().staSsid, "Stubborn");
        // A line the module refuses stays refused, and changes nothing.
        f.sim.setState(ModuleState::factoryDefaults());
        QCOMPARE(f.command("AT+WSSSID="), framed("+ERR=-2"));
        QCOMPARE(f.sim.state().staSsid, ModuleState::factoryDefaults().staSsid);
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ok"));
        QCOMPARE(f.sim.state().workMode, "STA");
    }

    // Some modules answer a set line that worked with "+ok=" rather than "+ok"; queries and
    // refusals are answered as ever.
    void setAnswerOfItsOwn()
    {
        SimFaults faults;
        faults.setAnswer = QStringLiteral("+ok=");
        faults.errorCommands.insert("AT+WSDNS");
        SimFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        f.enterCommandMode();
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ok="));
        QCOMPARE(f.command("AT+WMODE"), framed("+ok=STA"));
        QCOMPARE(f.command("AT+WMODE=NONE"), framed("+ERR=-2"));
        // A command chosen for refusal gets its error; the special answer is for set lines that
        // worked.
        QCOMPARE(f.command("AT+WSDNS=1.2.3.4"), framed("+ERR=-1"));
        QCOMPARE(f.sim.state().workMode, "STA");
    }

    // A reply in two pieces: the first half of its first line, and the rest a pause later.
    void repliesInTwoPieces()
    {
        SimFaults faults;
        faults.splitPause = 40ms;
        SimFixture f;
        f.enterCommandMode();
        // Set only now, so that the handshake's replies come in one piece.
        f.sim.setFaults(faults);
        // The first line, "+ok=AP", has 6 characters without its line end, so the first piece is 3
        // long. The rest follows 40 ms later.
        QCOMPARE(f.command("AT+WMODE"), "+ok"_ba);
        f.time.advanceBy(39ms);
        QCOMPARE(f.sent, QByteArray());
        f.time.advanceBy(1ms);
        QCOMPARE(f.sent, "=AP\r\n\r\n"_ba);
    }

    // A habit of real modules: "+ok" to a set line, and the value it had kept. Queries and the
    // other commands are not touched.
    void keepsAnotherValueAfterOk()
    {
        SimFaults faults;
        // Unlike `keptValues`, which stores a value of its own, this leaves what was there before
        // the set line.
        faults.keepCommands = { "AT+WSSSID" };
        SimFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        f.enterCommandMode();
        const QString before = f.sim.state().staSsid;
        QCOMPARE(f.command("AT+WSSSID=Lab"), framed("+ok"));
        QCOMPARE(f.sim.state().staSsid, before);
        QCOMPARE(f.command("AT+WSSSID"), framed("+ok=" + before.toUtf8()));
        QCOMPARE(f.command("AT+WMODE=STA"), framed("+ok"));
        QCOMPARE(f.sim.state().workMode, "STA");
        // The set line that changed nothing counts as well as the query.
        QCOMPARE(f.sim.commandCount("AT+WSSSID"), 2);
    }

    // Another habit: AT+UART takes effect at the restart, and from then on only a host at the
    // new settings is understood; one at the old settings reads as noise to the module.
    void uartTakesEffectAtRestart()
    {
        SimFaults faults;
        faults.uartAtRestart = true;
        SimFixture f(ModuleState::factoryDefaults(), fixedClock(faults));
        const UartLine old { "115200", "8", "1", "NONE", "NFC" };
        // Differs from the old line in both rate and parity.
        const UartLine next { "57600", "8", "1", "EVEN", "NFC" };
        f.sim.setHostLine(old);
        f.enterCommandMode();
        QCOMPARE(f.command("AT+UART=57600,8,1,EVEN,NFC"), framed("+ok"));
        // The query reads the stored settings, which differ from the running ones until the
        // restart.
        QCOMPARE(f.command("AT+UART"), framed("+ok=57600,8,1,EVEN,NFC")); // stored
        QCOMPARE(f.sim.runningUart(), old); // still running the old ones
        QCOMPARE(f.command("AT+Z"), framed("+ok"));
        f.time.advanceBy(ModuleSimulator::RestartTime);
        QCOMPARE(f.sim.runningUart(), next);
        QVERIFY(!f.sim.understandsHost());
        QCOMPARE(f.exchange("+++"), QByteArray());
        // As with the strict baud rule, the unheard "+++" is counted as three bytes of noise.
        QCOMPARE(f.sim.counters().bytesNotUnderstood, 3);
        f.sim.setHostLine(next);
        f.enterCommandMode();
        // A host whose settings are not known is understood; without the habit any host is.
        f.sim.setHostLine(std::nullopt);
        QVERIFY(f.sim.understandsHost());
        // A simulator without the fault still runs its default settings, and a host at others is
        // understood.
        SimFixture plain;
        plain.sim.setHostLine(next);
        QVERIFY(plain.sim.understandsHost());
    }

    void delayedReplies()
    {
        SimFixture f;
        f.enterCommandMode();
        // Set after the handshake, whose replies would otherwise be held back too.
        f.sim.setReplyDelay(300ms);
        QCOMPARE(f.command("AT+WMODE"), QByteArray());
        f.time.advanceBy(299ms);
        QCOMPARE(f.sent, QByteArray());
        f.time.advanceBy(1ms);
        QCOMPARE(f.sent, framed("+ok=AP"));
    }

    void commandTimingOfItsOwn()
    {
        // A scan answers late and trickles out line by line; a query sent behind it waits for
        // the scan's reply to be over, however short its own delay.
        SimFaults faults;
        faults.replyDelay = 150ms;
        faults.commandDelays.insert("AT+WSCAN", 1200ms);
        faults.commandPaces.insert("AT+WSCAN", 100ms);
        SimFixture f;
        f.enterCommandMode();
        f.sim.setFaults(faults);

        // Both commands arrive at 0 ms. On its own the second would be answered at 150 ms, long
        // before the scan's first line at 1200 ms.
        f.sim.receive("AT+WSCAN\rAT+WMODE\r");
        f.time.advanceBy(1199ms);
        QCOMPARE(f.sent, QByteArray());
        f.time.advanceBy(1ms);
        QCOMPARE(f.sent, "+ok=\r\n"_ba);
        f.time.advanceBy(100ms);
        QVERIFY(f.sent.endsWith("\r\n") && f.sent.count("\r\n") == 2);
        // The "+ok=" line, the one after it and one line per network; the empty line that ends the
        // reply is not included.
        const int lines = 2 + int(f.sim.state().networks.size());
        // Two lines are out at 1300 ms and the others follow 100 ms apart. With three networks
        // `lines` is 5, so 299 ms later, at 1599 ms, 4 are out and the last is due in 1 ms.
        f.time.advanceBy(Millis(100 * (lines - 2) - 1));
        QCOMPARE(f.sent.count("\r\n"), lines - 1);
        f.time.advanceBy(1ms);
        QVERIFY2(f.sent.endsWith("\r\n\r\n" + framed("+ok=AP")), f.sent);
        // One more line end for the empty line closing the scan, and two for the framed reply to
        // AT+WMODE, which leaves at the same moment. With three networks that makes 8.
        QCOMPARE(f.sent.count("\r\n"), lines + 1 + 2);
    }

    void garbageGoesInFrontOfEveryReply()
    {
        SimFixture f;
        f.sim.setGarbage(SimFaults::defaultGarbage());
        // The handshake's bare "a" gets the garbage too, not only framed replies.
        QCOMPARE(f.exchange("+++"), SimFaults::defaultGarbage() + "a");
        QCOMPARE(f.exchange("a"), SimFaults::defaultGarbage() + framed("+ok"));
        QCOMPARE(f.command("AT+WMODE"), SimFaults::defaultGarbage() + framed("+ok=AP"));
    }

    void echoSendsCommandsBackBeforeTheirReply()
    {
        SimFixture f;
        f.enterCommandMode();
        f.sim.setEcho(true);
        // The echo does not wait for the end of the line.
        QCOMPARE(f.exchange("AT+WMO"), "AT+WMO"_ba);
        // Echo and replies keep the order of the bytes: the reply comes right after the "\r" that
        // asked for it, before the echo of the next command.
        QCOMPARE(f.exchange("DE\rAT+"), "DE\r" + framed("+ok=AP") + "AT+");
        QCOMPARE(f.exchange("\r"), "\r" + framed("+ok"));
    }

    void unplugAfterCommands_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("delayed replies") << 50;
    }
    void unplugAfterCommands()
    {
        QFETCH(int, delayMs);
        SimFixture f;
        f.enterCommandMode();
        // Counted from here: AT+ is the first command and AT+WMODE the second, which pulls the
        // plug.
        f.sim.setUnplugAfter(2);
        f.sim.setReplyDelay(Millis(delayMs));
        QSignalSpy unplugged(&f.sim, &ModuleSimulator::unplugged);
        f.command("AT+");
        f.time.advanceBy(100ms);
        QCOMPARE(unplugged.count(), 0);
        // With delayed replies the answer to AT+ arrived during the 100 ms above and must not mix
        // with the next.
        f.sent.clear();
        // Calls receive() directly, so that the signal is checked before the clock moves. Without
        // a delay it comes within this call; with 50 ms it waits until the last reply has gone
        // out.
        f.sim.receive("AT+WMODE\r");
        QCOMPARE(unplugged.count(), delayMs == 0 ? 1 : 0);
        f.time.advanceBy(100ms);
        QCOMPARE(f.sent, framed("+ok=AP")); // the last reply still left
        QCOMPARE(unplugged.count(), 1);
        QCOMPARE(f.sim.mode(), Mode::Unplugged);
        QCOMPARE(f.command("AT+"), QByteArray());

        // Only power brings an unplugged module back, and it starts in transparent mode, ready for
        // a new handshake.
        f.sim.powerCycle();
        f.sim.setReplyDelay(0ms);
        QCOMPARE(f.exchange("+++"), "a"_ba);
    }

    void transcriptRecordsEveryChunkWithItsTime()
    {
        SimFixture f;
        f.exchange("+++");
        f.time.advanceBy(250ms);
        f.exchange("a");
        using D = Transcript::Direction;
        // Times are virtual milliseconds. A reply without delay carries the same time as the bytes
        // that caused it, and comes after them.
        const QList<Transcript::Entry> expected { { 0, D::Received, "+++" }, { 0, D::Sent, "a" },
            { 250, D::Received, "a" }, { 250, D::Sent, "+ok\r\n\r\n" } };
        QCOMPARE(f.sim.transcript().entries(), expected);
        // Pins the exact text: the order of the keys, the escaped line ends and the newline that
        // closes each entry.
        QCOMPARE(Transcript::toJsonLine(expected.last()),
            "{\"data\":\"+ok\\r\\n\\r\\n\",\"dir\":\"tx\",\"t\":250}\n"_ba);
    }

    void transcriptLinesAreLossless()
    {
        // All 256 values, among them the zero byte, quotes, control characters and bytes that are
        // not valid UTF-8 by themselves.
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte += char(b);
        QStringList lines;
        Transcript transcript;
        // Nothing is kept in memory now, yet the sink must still get each line.
        transcript.setKeepEntries(false);
        transcript.setSink([&](const QByteArray &line) { lines << QString::fromUtf8(line); });
        transcript.record(42, Transcript::Direction::Sent, everyByte);
        QCOMPARE(transcript.entries().size(), 0);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(u'\n'));
        Transcript::Entry back;
        // The line has been through a QString and back, so it survives only if its text is valid
        // UTF-8 whatever bytes it carries.
        QVERIFY(Transcript::fromJsonLine(lines.first().toUtf8(), &back));
        QCOMPARE(back, (Transcript::Entry { 42, Transcript::Direction::Sent, everyByte }));
        // Well-formed JSON is not enough: a direction that is not known makes the line fail.
        QVERIFY(!Transcript::fromJsonLine("{\"t\":1,\"dir\":\"up\",\"data\":\"\"}", &back));
    }
};

QTEST_GUILESS_MAIN(TstModuleSimulator)
#include "tst_modulesimulator.moc"

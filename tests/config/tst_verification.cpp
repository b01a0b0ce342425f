// The verification after a write: what a set line and an answer mean for the fields, read as the
// reply parser reads them (LineReading), and the verdict of a write run from the answers its lines
// and its read-back got (Verification, WriteVerdict).
#include "config/linereading.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "config/verification.h"

#include <QTest>

using namespace zel;

namespace {

// Each reading becomes "objectName=text", so a mismatch prints field names, and the order of the
// readings is compared along with their values.
QStringList readings(const QList<FieldReading> &list)
{
    QStringList out;
    for (const FieldReading &r : list)
        out << ModuleConfig::objectName(r.field) + u'=' + r.text;
    return out;
}

// A write run walked as the sequencer walks it: each line taken, then what it got. An outcome is
// "ok" (answered "+ok"), "=<value>" (answered "+ok=<value>"), "err" (refused thrice, given up),
// "none" (given up unanswered) or "" (not reached).
WriteVerdict judged(const QStringList &setLines, const QStringList &lineOutcomes,
    const QStringList &readBackOutcomes, bool stop = false)
{
    SequenceRun run(SequenceRun::Mode::Write, SequenceRun::Channel::Serial, setLines);
    // The queries come from the same set lines, one for each distinct query in order of first
    // appearance, and readBackOutcomes has to follow that order.
    run.appendReadBack(LineReading::readBackQueries(setLines));
    run.setVerdictMaker(&Verification::judge);
    // One list covers both phases, so lineOutcomes needs an entry for each set line. With two set
    // lines and two queries, outcomes 0 and 1 go to the lines and 2 and 3 to the queries; a
    // shorter first list would shift a read-back value onto a set line.
    const QStringList outcomes = lineOutcomes + readBackOutcomes;
    QString line;
    for (const QString &outcome : outcomes) {
        // The empty outcome is tested first, so a line that was not reached is never taken from
        // the run.
        if (outcome.isEmpty() || !run.takeLine(line))
            break;
        // As the session reports them: the line went out, and (but for "none") was answered.
        run.lineSent(line);
        if (outcome != u"none")
            run.lineAnswered(line);
        // A bare acknowledgement is noted with the equals sign and nothing after it.
        if (outcome == u"ok") {
            run.noteAnswer(QStringLiteral("+ok="));
        } else if (outcome.startsWith(u'=')) {
            // The outcome brings its own equals sign: "=Lab" is noted as "+ok=Lab".
            run.noteAnswer(QStringLiteral("+ok") + outcome);
        } else if (outcome == u"err") {
            // The refusal is noted before the give-up, and its text reappears in the verdict. The
            // "+ok=" that follows must not count as acceptance: the "refused line" row still
            // expects the line among those not taken.
            run.noteRefusal(QStringLiteral("+ERR=-2"));
            run.fail(CommandName(line));
            run.noteAnswer(QStringLiteral("+ok=")); // the end marker after the give-up
        } else {
            // Nothing is noted here, which is what separates "not answered" from "refused" in the
            // verdict text.
            run.fail(CommandName(line));
        }
    }
    if (stop)
        run.stop(QLatin1String(SequenceRun::StoppedText));
    else
        run.finish();
    // The verdict is read once the run has ended and returned by value, because the run that holds
    // it is local.
    return *run.verdict();
}

} // namespace

// The tests climb from single lines to whole runs: first what a set line or an answer says about
// the fields, then the verdict from scripted outcomes, then a run stepped by hand to check its
// state between the calls.
class TstVerification : public QObject
{
    Q_OBJECT

private slots:
    void setLineReadings_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("ssid") << "AT+WSSSID=Lab Net,2"
                              << "AT+WSSSID" << QStringList { "edSSID=Lab Net,2" };
        // The parameter counts down from full power: dBm = (32 - parameter) / 2, so 12 reads as
        // 10.
        QTest::newRow("power in steps") << "AT+TXPWR=12"
                                        << "AT+TXPWR" << QStringList { "cbxTXPWR=10" };
        // With dhcp the addresses in the line are placeholders, so only the mode becomes a
        // reading.
        QTest::newRow("dhcp: the mode only") << "AT+WANN=dhcp,0.0.0.0,0.0.0.0,0.0.0.0"
                                             << "AT+WANN" << QStringList { "rbSTADHCP=dhcp" };
        QTest::newRow("static address") << "AT+WANN=static,10.0.0.5,255.255.255.0,10.0.0.1"
                                        << "AT+WANN"
                                        << QStringList { "rbSTADHCP=static", "edIPadr=10.0.0.5",
                                               "edIPmask=255.255.255.0", "edGateway=10.0.0.1" };
        // The first value is the change code, not part of the address, and gives no reading.
        QTest::newRow("mac after its code")
            << "AT+WSMAC=1234,AC:CF:23:00:11:22"
            << "AT+WSMAC" << QStringList { "edWSMAC=AC:CF:23:00:11:22" };
        // The set command and the query have different names here, so the query can't be had by
        // cutting the line at its equals sign.
        QTest::newRow("module id read by another query")
            << "AT+WRMID=ZEL-1"
            << "AT+MID" << QStringList { "edModuleID=ZEL-1" };
        QTest::newRow("language") << "AT+PLANG=PL"
                                  << "AT+PLANG" << QStringList { "cbxWebLang=Polski" };
        // Only the first two commas separate values; what follows them is the key, commas
        // included.
        QTest::newRow("key with commas")
            << "AT+WSKEY=WPA2PSK,AES,s3cret,key"
            << "AT+WSKEY"
            << QStringList { "cbxAuth=WPA2PSK", "cbxEncrypt=AES", "edSTApass=s3cret,key" };
        // The line carries "even" in lower case, while the reading uses the spelling "EVEN".
        QTest::newRow("parity case")
            << "AT+UART=57600,8,1,even,NFC"
            << "AT+UART"
            << QStringList { "cbxUartBaud=57600", "cbxUartDataBits=8", "cbxUartStopBits=1",
                   "cbxUartParity=EVEN", "cbxUartFlowControl=NFC" };
        // Without an equals sign there is nothing to read, and the query is empty too.
        QTest::newRow("not a set line") << "AT+WSSSID"
                                        << "" << QStringList {};
    }
    void setLineReadings()
    {
        QFETCH(QString, line);
        QFETCH(QString, query);
        QFETCH(QStringList, fields);
        QCOMPARE(readings(LineReading::ofSetLine(line)), fields);
        QCOMPARE(LineReading::readBackQuery(line), query);
    }

    void answersReadAsTheParserReadsThem()
    {
        QCOMPARE(
            readings(LineReading::ofAnswer("AT+TXPWR", "+ok=12")), QStringList { "cbxTXPWR=10" });
        QCOMPARE(readings(LineReading::ofAnswer("AT+WANN", "+ok=DHCP,10.0.0.9,255.0.0.0,10.0.0.1")),
            QStringList { "rbSTADHCP=dhcp" });
        QCOMPARE(readings(LineReading::ofAnswer("AT+MID", "+ok=ZEL-1")),
            QStringList { "edModuleID=ZEL-1" });
        // Five lines give three queries: repeats of AT+WMODE and AT+NETP are asked once, at their
        // first place.
        QCOMPARE(LineReading::readBackQueries({ "AT+WMODE=AP", "AT+NETP=TCP,SERVER,8899,h",
                     "AT+WMODE=STA", "AT+NETP=UDP,CLIENT,1,h", "AT+WRMID=x" }),
            (QStringList { "AT+WMODE", "AT+NETP", "AT+MID" }));
    }

    void verdicts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("lineOutcomes");
        QTest::addColumn<QStringList>("readBack");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<QString>("text");
        const QStringList two { "AT+WSSSID=Lab", "AT+TXPWR=12" };
        QTest::newRow("verified") << two << QStringList { "ok", "ok" }
                                  << QStringList { "=Lab", "=12" } << false << true
                                  << "Written and verified: 2 lines, 2 settings";
        // An accepted line is no proof: the module said ok, yet the read-back holds the old value.
        QTest::newRow("kept another value")
            << two << QStringList { "ok", "ok" } << QStringList { "=Old", "=12" } << false << false
            << "Not verified: 1 difference\nSTA SSID: written \"Lab\", the module reports \"Old\"";
        // Both sides are compared as field values, not raw parameters: 12 gives (32 - 12) / 2 =
        // 10, and 14 gives 9.
        QTest::newRow("power read as the parser does")
            << two << QStringList { "ok", "ok" } << QStringList { "=Lab", "=14" } << false << false
            << "Not verified: 1 difference\nTX power: written \"10\", the module reports \"9\"";
        // The old SSID in the read-back isn't counted as a difference as well, because the line is
        // already reported as not taken.
        QTest::newRow("refused line")
            << two << QStringList { "err", "ok" } << QStringList { "=Old", "=12" } << false << false
            << "Not verified: 1 line not taken\nSTA SSID (AT+WSSSID): refused, the module "
               "answered +ERR=-2";
        // The read-back matches what was written, but a line left unanswered still keeps the run
        // from being verified.
        QTest::newRow("unanswered line")
            << two << QStringList { "ok", "none" } << QStringList { "=Lab", "=12" } << false
            << false << "Not verified: 1 line not taken\nTX power (AT+TXPWR): not answered";
        QTest::newRow("read-back unanswered")
            << two << QStringList { "ok", "ok" } << QStringList { "=Lab", "none" } << false << false
            << "Not verified: 1 query unanswered\nTX power: not read back (AT+TXPWR: no answer)";
        // The empty outcome ends the walk before the TX power query is taken; that query still
        // counts as unanswered.
        QTest::newRow("stopped")
            << two << QStringList { "ok", "ok" } << QStringList { "=Lab", "" } << true << false
            << "Not verified: 1 query unanswered, Reading stopped!\nTX power: not read back "
               "(AT+TXPWR: no answer)";
        // The user name matches, so only the password differs. The message tells of the difference
        // without either value.
        QTest::newRow("secret never shown")
            << QStringList { "AT+WEBU=admin,n3w" } << QStringList { "ok" }
            << QStringList { "=admin,old" } << false << false
            << "Not verified: 1 difference\nWeb page password: the module reports another "
               "value than written";
    }
    void verdicts()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, lineOutcomes);
        QFETCH(QStringList, readBack);
        QFETCH(bool, stop);
        QFETCH(bool, verified);
        QFETCH(QString, text);
        const WriteVerdict verdict = judged(lines, lineOutcomes, readBack, stop);
        QCOMPARE(verdict.verified(), verified);
        QCOMPARE(verdict.text(), text);
        // Holds for each row, so a missing answer has to be described in other words.
        QVERIFY(!verdict.text().contains(QStringLiteral("TIMEOUT"), Qt::CaseInsensitive));
    }

    // A write run with a verdict stays open to show it; its result says whether it succeeded.
    void runWithAVerdictStaysOpen()
    {
        SequenceRun run(SequenceRun::Mode::Write, SequenceRun::Channel::Serial, { "AT+WSSSID=x" });
        run.appendReadBack({ "AT+WSSSID" });
        // The maximum counts both phases: one set line and one query.
        QCOMPARE(run.maximum(), 2);
        run.setVerdictMaker(&Verification::judge);
        QString line;
        // The line is captured by reference, so each call reports the one taken last.
        const auto answer = [&run, &line](const QString &text) {
            run.lineSent(line);
            run.lineAnswered(line);
            run.noteAnswer(text);
        };
        QVERIFY(run.takeLine(line));
        answer(QStringLiteral("+ok="));
        // The answer to the last set line doesn't start the read-back phase; taking the first
        // query does.
        QVERIFY(!run.readingBack());
        QVERIFY(run.takeLine(line));
        QVERIFY(run.readingBack());
        answer(QStringLiteral("+ok=x"));
        // Only the query is paired with its raw answer; the "+ok=" of the set line is left out.
        QCOMPARE(Verification::answeredReadBack(run),
            (QList<QPair<QString, QString>> { { "AT+WSSSID", "+ok=x" } }));
        run.finish();
        QVERIFY(run.isOpen());
        QVERIFY(run.result().succeeded());
        QVERIFY(run.result().verdict->verified());
    }
};

// The tests run on a QCoreApplication, without a display. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstVerification)
#include "tst_verification.moc"

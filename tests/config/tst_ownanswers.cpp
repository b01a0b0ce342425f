// Every answer to its own command, in both pacings: the ways in which a line of a read or write
// could go unsent, or be filled with the answer of another command, against the in-process
// simulated module over the whole serial core, in virtual time.
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "config/writebuilders.h"
#include "fieldexpect.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modsimexpect.h"
#include "modulesimulator.h"
#include "runrecorder.h"
#include "simulatedcomport.h"
#include "testenvironment.h"

#include <QTest>
#include <memory>

using namespace zel;
using namespace std::chrono_literals;

namespace {

struct CoreRig
{
    explicit CoreRig(SequencePacing pacing)
    {
        settings.usePacing(pacing);
        QObject::connect(
            &port, &AbstractComPort::OnSendStr, [this](const QString &line) { sent << line; });
    }

    bool advanceUntil(const std::function<bool()> &done, Millis limit = 180s)
    {
        return time.scheduler().advanceUntil(done, limit, 5ms);
    }
    [[nodiscard]] bool enterAtMode()
    {
        core.link().btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
        return advanceUntil([this] { return core.link().InATMode(); }, 10s);
    }
    [[nodiscard]] bool sequenceEnds()
    {
        return advanceUntil([this] { return !session().busy(); });
    }
    [[nodiscard]] bool read()
    {
        core.serialReader().Button26Click();
        return sequenceEnds();
    }
    void changeFaults(const std::function<void(SimFaults &)> &change)
    {
        SimFaults faults = module.faults();
        change(faults);
        module.setFaults(faults);
    }
    // The STA tab edited in every field its write sends.
    void editSta()
    {
        ModuleConfig &c = config();
        c.setText(Field::edSSID, QStringLiteral("Lab Net,2"));
        c.setText(Field::edSTApass, QStringLiteral("s3cret,key"));
        c.setText(Field::edIPadr, QStringLiteral("192.168.5.20"));
        c.setText(Field::edSTANETport, QStringLiteral("9911"));
        c.setText(Field::edDNSserver, QStringLiteral("192.168.5.1"));
    }
    void checkStaWritten() const
    {
        const ModuleState &s = module.state();
        QCOMPARE(s.staSsid, QStringLiteral("Lab Net,2"));
        QCOMPARE(s.staKey, QStringLiteral("s3cret,key"));
        QCOMPARE(s.wanAddress, QStringLiteral("192.168.5.20"));
        QCOMPARE(s.netPort, QStringLiteral("9911"));
        QCOMPARE(s.staDns, QStringLiteral("192.168.5.1"));
    }
    ModuleSession &session() { return core.session(); }
    ModuleConfig &config() { return core.config(); }
    QStringList readQueries() const
    {
        QStringList queries = ModuleSession::ReadList();
        queries.removeAll(QString());
        return queries;
    }

    test::VirtualTime time; // first: every timer below is made on it
    test::MemorySettings settings;
    const ModuleState state = customState();
    ModuleSimulator module { state, fixedClockOptions() };
    SimulatedComPort port { &module };
    ConfigCore shared { settings };
    RunRecorder progress { shared.session() };
    ModuleCore core { shared, port, time.scheduler(), settings };
    QStringList sent;
};

void pacingRows()
{
    QTest::addColumn<SequencePacing>("pacing");
    QTest::newRow("answer-driven") << SequencePacing::AnswerDriven;
    QTest::newRow("classic") << SequencePacing::Classic;
}

} // namespace

class TstOwnAnswers : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // A module that answers a set line "+ok=" instead of "+ok": that answer, and the end
    // marker "+ok=" behind it, complete only the line that went out; every line goes out.
    void setLinesAnsweredWithAValue_data() { pacingRows(); }
    void setLinesAnsweredWithAValue()
    {
        QFETCH(SequencePacing, pacing);
        CoreRig rig(pacing);
        rig.changeFaults([](SimFaults &f) { f.setAnswer = QStringLiteral("+ok="); });
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        rig.editSta();
        rig.sent.clear();
        QVERIFY(rig.core.writeGroup(WriteGroup::Sta));
        // The set lines, then the queries that read them back.
        const QStringList lines = rig.core.session().run()->list();
        QVERIFY(rig.sequenceEnds());
        QCOMPARE(rig.sent, lines);
        QCOMPARE(rig.progress.errors, 0);
        rig.checkStaWritten();
    }

    // A module slower than the reply time-out answers a query and its resend: the second
    // answer is late, and the next query waits for it instead of taking it as its own.
    void slowModuleAnswersCommandAndResend_data() { pacingRows(); }
    void slowModuleAnswersCommandAndResend()
    {
        QFETCH(SequencePacing, pacing);
        CoreRig rig(pacing);
        rig.changeFaults([](SimFaults &f) { f.commandDelays.insert("AT+WMODE", 2300ms); });
        QVERIFY(rig.enterAtMode());
        rig.sent.clear();
        QVERIFY(rig.read());
        const QString problems = checkFields(rig.config(), expectationsFor(rig.state));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(rig.sent.count(QStringLiteral("AT+WMODE")), 2);
        QCOMPARE(rig.sent.count(QStringLiteral("AT+WSSSID")), 1);
        // The one time-out that brought on the resend is the read's only failure.
        QCOMPARE(rig.progress.errorNames, QStringList { "AT+WMODE" });
    }

    // "Refresh time", then READ or WRITE config before the NTP server query a second after
    // the time's answer: that query waits for the sequence instead of taking a line's place.
    void clockRefreshBeforeASequence_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::addColumn<bool>("write");
        QTest::newRow("read, answer-driven") << SequencePacing::AnswerDriven << false;
        QTest::newRow("write, answer-driven") << SequencePacing::AnswerDriven << true;
        QTest::newRow("read, classic") << SequencePacing::Classic << false;
        QTest::newRow("write, classic") << SequencePacing::Classic << true;
    }
    void clockRefreshBeforeASequence()
    {
        QFETCH(SequencePacing, pacing);
        QFETCH(bool, write);
        CoreRig rig(pacing);
        QVERIFY(rig.enterAtMode());
        QVERIFY(rig.read());
        rig.editSta();
        // Slow enough that the sequence outlasts the second.
        rig.module.setReplyDelay(150ms);
        rig.sent.clear();
        rig.core.refreshTime();
        QVERIFY(rig.advanceUntil([&] { return !rig.config().text(Field::edGmtTime).isEmpty(); }));
        QStringList expected;
        if (write) {
            QVERIFY(rig.core.writeGroup(WriteGroup::Sta));
            expected = rig.core.session().run()->list();
        } else {
            rig.core.serialReader().Button26Click();
            expected = rig.readQueries();
        }
        QVERIFY(rig.sequenceEnds());
        rig.time.advanceBy(3s);
        QCOMPARE(
            rig.sent.first(), QStringLiteral("AT+GMT=") + rig.config().text(Field::cbxGmtShift));
        QCOMPARE(rig.sent.mid(1, expected.size()), expected);
        QCOMPARE(rig.sent.mid(1 + expected.size()), QStringList { "AT+NTPSER" });
        QCOMPARE(rig.progress.errors, 0);
        if (write)
            rig.checkStaWritten();
    }

    // "Refresh time" pressed again right after the time's answer, before that reply's end
    // marker: the marker answers no command; the new query goes out and is answered.
    void refreshTimeAgainSoonAfterAnAnswer_data() { pacingRows(); }
    void refreshTimeAgainSoonAfterAnAnswer()
    {
        QFETCH(SequencePacing, pacing);
        CoreRig rig(pacing);
        QVERIFY(rig.enterAtMode());
        rig.sent.clear();
        rig.core.refreshTime();
        QVERIFY(rig.advanceUntil([&] { return !rig.config().text(Field::edGmtTime).isEmpty(); }));
        const QString date = rig.config().text(Field::edGmtDate);
        const QString time = rig.config().text(Field::edGmtTime);
        rig.core.refreshTime();
        rig.time.advanceBy(4s);
        const QString gmt = QStringLiteral("AT+GMT=") + rig.config().text(Field::cbxGmtShift);
        QCOMPARE(rig.sent, QStringList({ gmt, gmt, "AT+NTPSER" }));
        QCOMPARE(rig.config().text(Field::edGmtDate), date);
        QCOMPARE(rig.config().text(Field::edGmtTime), time);
        QCOMPARE(rig.config().text(Field::edNtpSer), rig.state.ntpServer);
    }

    // The read asks AT+PLANG twice; a second counted time-out at the second one is no link
    // check: no escape, and the failures counted so far stay counted.
    void secondLanguageQueryDoesNotRecover_data() { pacingRows(); }
    void secondLanguageQueryDoesNotRecover()
    {
        QFETCH(SequencePacing, pacing);
        CoreRig rig(pacing);
        // Each AT+PLANG times out once, and its answer comes before the resend.
        rig.changeFaults([](SimFaults &f) { f.commandDelays.insert("AT+PLANG", 1600ms); });
        QVERIFY(rig.enterAtMode());
        rig.sent.clear();
        QVERIFY(rig.read());
        QVERIFY2(rig.progress.statuses.isEmpty(), qPrintable(rig.progress.statuses.join(u'|')));
        QVERIFY(!rig.progress.errorsHidden);
        QCOMPARE(rig.progress.errorNames, QStringList({ "AT+PLANG", "AT+PLANG" }));
        QCOMPARE(rig.sent, rig.readQueries());
        const QString problems = checkFields(rig.config(), expectationsFor(rig.state));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

QTEST_GUILESS_MAIN(TstOwnAnswers)
#include "tst_ownanswers.moc"

// A whole configuration read over the serial link against the in-process simulated module,
// in virtual time: the link controller, the configuration rows and the stepper together, with
// a recording progress dialog.
#include "config/configreplyrows.h"
#include "config/configsequencer.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "fieldexpect.h"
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

struct ReadRig
{
    explicit ReadRig(const ModuleState &state = ModuleState::factoryDefaults())
        : module(state, fixedClockOptions())
    {
        installConfigRows(link.replyParser(), config, scan);
        QObject::connect(
            &link, &Rs232Link::terminalLine, [this](const QString &line) { terminal << line; });
        QObject::connect(
            &link, &Rs232Link::terminalNote, [this](const QString &line) { terminal << line; });
        QObject::connect(
            &port, &AbstractComPort::OnSendStr, [this](const QString &line) { sent << line; });
        QObject::connect(&sequencer, &ConfigSequencer::informationRequested,
            [this](
                const QString &text, const QString &title) { information << title + ": " + text; });
    }

    bool advanceUntil(const std::function<bool()> &done, Millis limit = 120s)
    {
        return time.scheduler().advanceUntil(done, limit, 5ms);
    }
    [[nodiscard]] bool enterAtMode()
    {
        link.btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
        if (!advanceUntil([this] { return link.InATMode(); }, 10s))
            return false;
        terminal.clear();
        sent.clear();
        return true;
    }
    int sends(const QString &line) const { return int(sent.count(line)); }

    test::VirtualTime time; // first: every timer below is made on it
    ModuleSimulator module;
    SimulatedComPort port { &module };
    test::MemorySettings settings;
    ModuleSession session;
    Rs232Link link { port, session, time.scheduler(), settings };
    ModuleConfig config { settings };
    ScanResults scan;
    RunRecorder progress { session };
    ConfigSequencer sequencer { session, link, SequenceRun::Channel::Serial, scan,
        time.scheduler() };
    QStringList terminal;
    QStringList sent;
    QStringList information;
};

} // namespace

class TstSerialRead : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void notInAtModeOnlyInforms()
    {
        ReadRig rig;
        rig.sequencer.Button26Click();
        QCOMPARE(rig.information,
            QStringList { "Information: Module isn't in AT command mode, please set it on "
                          "RS232 config tab.   " });
        QCOMPARE(rig.session.ReadStep(), 0);
        QCOMPARE(rig.progress.shows, 0);
        QVERIFY(!rig.sequencer.tmrGetConfig().isActive());
        QVERIFY(!rig.session.moduleBusy());
    }

    void everyQueryAnswered_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<SequencePacing>("pacing");
        QTest::newRow("factory defaults") << false << SequencePacing::AnswerDriven;
        QTest::newRow("custom state") << true << SequencePacing::AnswerDriven;
        QTest::newRow("factory defaults, classic") << false << SequencePacing::Classic;
        QTest::newRow("custom state, classic") << true << SequencePacing::Classic;
    }
    void everyQueryAnswered()
    {
        QFETCH(bool, custom);
        QFETCH(SequencePacing, pacing);
        const ModuleState state = custom ? customState() : ModuleState::factoryDefaults();
        ReadRig rig(state);
        rig.settings.usePacing(pacing);
        QVERIFY(rig.enterAtMode());
        const qint64 started = rig.time.now().count();
        rig.sequencer.Button26Click();
        QVERIFY(rig.information.isEmpty());
        QVERIFY(rig.progress.open);
        QCOMPARE(rig.progress.maximum, 38);
        QCOMPARE(rig.progress.picture, RunRecorder::Picture::Read);
        QVERIFY(rig.session.moduleBusy());
        QVERIFY(rig.advanceUntil([&] { return rig.session.ConfigReadOnce(); }));
        const qint64 took = rig.time.now().count() - started;

        QCOMPARE(rig.session.ReadStep(), 0);
        QVERIFY(!rig.progress.open);
        QCOMPARE(rig.progress.closes, 1);
        QCOMPARE(rig.progress.position, rig.progress.maximum);
        QVERIFY(rig.progress.errorNames.isEmpty());
        QVERIFY(!rig.session.moduleBusy());
        QVERIFY(!rig.sequencer.tmrGetConfig().isActive());
        // Every query went out once (AT+PLANG twice), blank lines sent nothing.
        for (const QString &line : ModuleSession::ReadList()) {
            if (!line.isEmpty())
                QCOMPARE(rig.sends(line), line == QLatin1String("AT+PLANG") ? 2 : 1);
        }
        QCOMPARE(rig.sent.size(), 29);
        // ... and in the order of the list.
        const QStringList inOrder { "AT+PLANG", "AT+WMODE", "AT+WSSSID", "AT+WSKEY", "AT+WANN",
            "AT+NETP", "AT+WSDNS", "AT+WSMAC", "AT+WAP", "AT+LANN", "AT+WADHCP", "AT+WAKEY",
            "AT+WAMAC", "AT+WSCAN", "AT+WALK", "AT+NTPEN", "AT+NTPTM", "AT+TXPWR", "AT+WSLQ",
            "AT+UART", "AT+UARTF", "AT+UARTFT", "AT+UARTFL", "AT+UARTTE", "AT+PLANG", "AT+WEBU",
            "AT+MID", "AT+ASWD", "AT+NTPSER" };
        QCOMPARE(rig.sent, inOrder);
        // Nothing is echoed during a read.
        QVERIFY2(rig.terminal.isEmpty(), qPrintable(rig.terminal.join(u'|')));

        const QString problems = checkFields(rig.config, expectationsFor(state));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(rig.config.text(Field::cbxTXPWR),
            QString(custom ? "14" : "16")); // step 5 is 13.5 dBm, to the even 14
        QCOMPARE(rig.scan.rows().size(), state.networks.size());
        for (qsizetype i = 0; i < state.networks.size(); ++i) {
            const ScannedNetwork &n = state.networks[i];
            QCOMPARE(rig.scan.rows()[i],
                (ScanRow {
                    n.channel, n.ssid, n.bssid, n.security, QString::number(n.signal) + " %" }));
        }
        QCOMPARE(rig.scan.clients(), state.clients);
        if (pacing == SequencePacing::Classic) {
            // Paced by tmrRetryAT: about half a second per query.
            QVERIFY2(took >= 29 * 500 && took < 29 * 560 + 1000, qPrintable(QString::number(took)));
        } else {
            // Paced by the answers: no tick between two queries (the simulated port takes up to
            // 100 ms after each reply, waiting for a CR after its last LF, the scan 200 more).
            QVERIFY2(took < 29 * 150, qPrintable(QString::number(took)));
        }
    }

    // A line that is noisy, echoes or brings replies in pieces changes nothing of the read, in
    // either pacing: each query goes out once and every field is right.
    void faultyLineEveryFieldRight_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<SequencePacing>("pacing");
        for (const SequencePacing pacing :
            { SequencePacing::AnswerDriven, SequencePacing::Classic }) {
            const char *name = pacing == SequencePacing::Classic ? "classic" : "answer-driven";
            // Noise in front of every reply: it follows the reply before.
            QTest::addRow("noise, %s", name) << "garbage" << pacing;
            QTest::addRow("echo, %s", name) << "echo" << pacing;
            QTest::addRow("replies in two pieces, %s", name) << "split" << pacing;
        }
    }
    void faultyLineEveryFieldRight()
    {
        QFETCH(QString, fault);
        QFETCH(SequencePacing, pacing);
        const ModuleState state = customState();
        ReadRig rig(state);
        rig.settings.usePacing(pacing);
        QVERIFY(rig.enterAtMode());
        SimFaults faults;
        faults.garbage = fault == u"garbage" ? SimFaults::defaultGarbage() : QByteArray();
        faults.echo = fault == u"echo";
        faults.splitPause = fault == u"split" ? Millis(40) : Millis(0);
        rig.module.setFaults(faults);
        rig.sequencer.Button26Click();
        QVERIFY(rig.advanceUntil([&] { return rig.session.ReadStep() == 0; }));
        QVERIFY(rig.session.ConfigReadOnce());
        QVERIFY2(rig.progress.errorNames.isEmpty(), qPrintable(rig.progress.errorNames.join(u'|')));
        QCOMPARE(rig.sent.size(), 29);
        const QString problems = checkFields(rig.config, expectationsFor(state));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(rig.scan.rows().size(), state.networks.size());
    }

    // One query is refused every time: sent three times, ended by the reply time-out and
    // counted once; the read goes on and the dialog stays open listing it. The refusals of
    // earlier reads count for nothing in a later one.
    void oneQueryRefused_data()
    {
        QTest::addColumn<int>("reads");
        QTest::addColumn<SequencePacing>("pacing");
        QTest::newRow("first read") << 1 << SequencePacing::AnswerDriven;
        QTest::newRow("ninth read in a row") << 9 << SequencePacing::AnswerDriven;
        QTest::newRow("first read, classic") << 1 << SequencePacing::Classic;
        QTest::newRow("ninth read in a row, classic") << 9 << SequencePacing::Classic;
    }
    void oneQueryRefused()
    {
        QFETCH(int, reads);
        QFETCH(SequencePacing, pacing);
        ReadRig rig(customState());
        rig.settings.usePacing(pacing);
        rig.module.setErrorCommands({ QStringLiteral("AT+WSDNS") });
        QVERIFY(rig.enterAtMode());
        for (int read = 1; read <= reads; ++read) {
            rig.sent.clear();
            rig.terminal.clear();
            rig.sequencer.Button26Click();
            QVERIFY(rig.advanceUntil([&] { return rig.session.ReadStep() == 0; }));
            QVERIFY2(rig.progress.statuses.isEmpty(), qPrintable(rig.progress.statuses.join(u'|')));
        }

        QVERIFY(rig.session.ConfigReadOnce());
        QCOMPARE(rig.sent.size(), 31);
        QCOMPARE(rig.sends(QStringLiteral("AT+WSDNS")), 3);
        QVERIFY(rig.progress.open);
        QCOMPARE(rig.progress.closes, reads - 1);
        QCOMPARE(rig.progress.errors, 1);
        QCOMPARE(rig.progress.errorNames, QStringList { "AT+WSDNS" });
        QCOMPARE(rig.terminal, QStringList { "AT+WSDNS - TIMEOUT" });
        QVERIFY(!rig.session.moduleBusy());
        // The failed command left its field; every other one was read.
        QVERIFY(rig.config.text(Field::edDNSserver).isEmpty());
        QStringList others = expectationsFor(customState());
        others.removeIf([](const QString &e) { return e.startsWith("edDNSserver="); });
        const QString problems = checkFields(rig.config, others);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A module that stops answering: the first query tries to regain AT mode, nine counted
    // time-outs stop the read, and serial input stays muted until the dialog's close. Time-outs
    // of earlier reads (a refused query each) change nothing of that.
    void silentModuleStopsTheRead_data()
    {
        QTest::addColumn<int>("earlierReads");
        QTest::addColumn<SequencePacing>("pacing");
        QTest::newRow("first read") << 0 << SequencePacing::AnswerDriven;
        QTest::newRow("after three reads with a refused query")
            << 3 << SequencePacing::AnswerDriven;
        QTest::newRow("first read, classic") << 0 << SequencePacing::Classic;
        QTest::newRow("after three reads with a refused query, classic")
            << 3 << SequencePacing::Classic;
    }
    void silentModuleStopsTheRead()
    {
        QFETCH(int, earlierReads);
        QFETCH(SequencePacing, pacing);
        ReadRig rig;
        rig.settings.usePacing(pacing);
        rig.module.setErrorCommands({ QStringLiteral("AT+WSDNS") });
        QVERIFY(rig.enterAtMode());
        for (int read = 0; read < earlierReads; ++read) {
            rig.sequencer.Button26Click();
            QVERIFY(rig.advanceUntil([&] { return rig.session.ReadStep() == 0; }));
        }
        rig.sent.clear();
        rig.terminal.clear();
        rig.module.setSilent(true);
        rig.sequencer.Button26Click();
        QVERIFY(rig.advanceUntil(
            [&] { return rig.progress.statuses.contains(QStringLiteral("Reading stopped!")); }));
        QCOMPARE(rig.progress.statuses,
            QStringList({ "Attempt to solve connection problems ... ", "Reading stopped!" }));
        // The escape of the recovery went out between the second and third AT+PLANG.
        const QStringList expectedSends { "AT+PLANG", "AT+PLANG", "+", "+", "+", "a", "AT+PLANG",
            "AT+WMODE", "AT+WMODE", "AT+WMODE", "AT+WSSSID", "AT+WSSSID", "AT+WSSSID", "AT+WSKEY",
            "AT+WSKEY" };
        QCOMPARE(rig.sent, expectedSends);
        QCOMPARE(rig.session.ReadStep(), 0);
        QVERIFY(rig.link.commandState().SerialInputMuted);
        QCOMPARE(rig.session.ConfigReadOnce(), earlierReads > 0);
        QVERIFY(rig.progress.open);
        QCOMPARE(rig.progress.errors, 9);
        rig.time.advanceBy(10s);
        QCOMPARE(rig.sent, expectedSends); // nothing more from the list

        // The module talks again, but the terminal stays quiet until the dialog is closed.
        rig.module.setSilent(false);
        const int shown = int(rig.terminal.size());
        rig.link.sendDirect(QStringLiteral("AT+WMODE"), QString(), true);
        rig.time.advanceBy(1s);
        QCOMPARE(rig.terminal.size(), shown);
        rig.session.dismissRun();
        QVERIFY(!rig.link.commandState().SerialInputMuted);
        rig.link.sendDirect(QStringLiteral("AT+WMODE"), QString(), true);
        rig.time.advanceBy(1s);
        QVERIFY(rig.terminal.size() > shown);
    }

    // A read stopped by time-outs mutes the input; READ config pressed again without the
    // dialog's close starts a read that hears the module.
    void readAgainAfterAStop()
    {
        ReadRig rig;
        QVERIFY(rig.enterAtMode());
        rig.module.setSilent(true);
        rig.sequencer.Button26Click();
        QVERIFY(rig.advanceUntil([&] { return rig.link.commandState().SerialInputMuted; }));
        rig.module.setSilent(false);
        rig.sequencer.Button26Click();
        QVERIFY(!rig.link.commandState().SerialInputMuted);
        QVERIFY(rig.advanceUntil([&] { return rig.session.ConfigReadOnce(); }));
        QCOMPARE(rig.progress.errors, 0);
        QVERIFY(!rig.progress.open);
    }

    // "close" during a read stops it: nothing more is sent and a late answer changes nothing.
    void closeDuringARead()
    {
        ReadRig rig;
        rig.module.setReplyDelay(300ms);
        QVERIFY(rig.enterAtMode());
        rig.sequencer.Button26Click();
        QVERIFY(rig.advanceUntil([&] { return rig.sends(QStringLiteral("AT+WMODE")) == 1; }));
        rig.session.dismissRun();
        rig.time.advanceBy(10s);
        QCOMPARE(rig.sent.last(), QStringLiteral("AT+WMODE"));
        QCOMPARE(rig.config.choiceIndex(Field::cbxWorkMode), -1);
        QCOMPARE(rig.session.ReadStep(), 0);
        QVERIFY(!rig.session.ConfigReadOnce());
    }

    // The module vanishes mid-read: the read stops at once instead of waiting for answers that
    // cannot come, and its dialog can be closed.
    void portLostDuringARead()
    {
        ReadRig rig;
        QVERIFY(rig.enterAtMode());
        rig.module.setUnplugAfter(rig.module.counters().commandLines + 3);
        rig.sequencer.Button26Click();
        QVERIFY(rig.advanceUntil([&] { return !rig.port.Active(); }, 30s));
        QCOMPARE(rig.session.ReadStep(), 0);
        QVERIFY(rig.progress.open);
        QCOMPARE(rig.progress.statuses.last(), QStringLiteral("Reading stopped!"));
        QVERIFY(!rig.session.ConfigReadOnce());
        QVERIFY(!rig.session.moduleBusy());
        const QStringList sent = rig.sent;
        rig.time.advanceBy(30s);
        QCOMPARE(rig.sent, sent);

        // The device is back while the stopped dialog is still open: START reaches AT mode.
        rig.module.setUnplugAfter(0);
        rig.module.powerCycle();
        QVERIFY(rig.progress.open);
        QVERIFY(rig.enterAtMode());
    }

    // The link and the sequencer both lean on the session, and may go in either order.
    void eitherMayBeDestroyedFirst()
    {
        test::VirtualTime time;
        test::MemorySettings settings;
        SimulatedComPort port;
        ScanResults scan;
        ModuleSession session;
        const auto makeLink = [&] {
            return std::make_unique<Rs232Link>(port, session, time.scheduler(), settings);
        };
        const auto makeSequencer = [&](Rs232Link &link) {
            return std::make_unique<ConfigSequencer>(
                session, link, SequenceRun::Channel::Serial, scan, time.scheduler());
        };
        auto link = makeLink();
        auto sequencer = makeSequencer(*link);
        link.reset();
        sequencer.reset();
        link = makeLink();
        sequencer = makeSequencer(*link);
        session.beginRun(SequenceRun::Mode::Read, SequenceRun::Channel::Serial, {});
        sequencer.reset();
        session.stepOn(); // asks a sequencer that is gone
        time.advanceBy(100ms);
        QVERIFY(session.sequenceRunning());
    }

    void secondReadReplacesTheDialog()
    {
        ReadRig rig;
        QVERIFY(rig.enterAtMode());
        rig.sequencer.Button26Click();
        rig.time.advanceBy(3s);
        rig.sequencer.Button26Click();
        QCOMPARE(rig.progress.shows, 2);
        QCOMPARE(rig.progress.closes, 1);
        QCOMPARE(rig.session.ReadStep(), 1);
        QVERIFY(rig.advanceUntil([&] { return rig.session.ConfigReadOnce(); }));
        QCOMPARE(rig.progress.errors, 0);
    }
};

QTEST_GUILESS_MAIN(TstSerialRead)
#include "tst_serialread.moc"

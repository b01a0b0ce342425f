// The write of the chosen groups over UDP, in virtual time: the group choice, the checks before
// anything is sent, the classic 150 ms pace and the answer-driven one, the 2.5 s in which
// answers still count, the read-back and its verdict, the end and error lines and the restart.
#include "config/linereading.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "fieldexpect.h"
#include "link/rs232link.h"
#include "network/udpconfiguploader.h"
#include "network/udplink.h"
#include "networkrig.h"
#include "writeexpect.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace WriteExpect;

namespace {

using Uploader = UdpConfigUploader;

struct UploadRig : NetworkRig
{
    // The classic pacing unless the test says otherwise.
    explicit UploadRig(bool readOnce = true, SequencePacing pacing = SequencePacing::Classic)
    {
        settings.usePacing(pacing);
        const QString problems = presetFields(core.config(), allPresets());
        if (!problems.isEmpty())
            qFatal("%s", qPrintable(problems));
        if (readOnce)
            core.session().markConfigRead();
        network.link().setActiveModuleIP(ModuleIp);
        QObject::connect(
            &network.link(), &UdpLink::commandSent, &network, [this](const QString &command) {
                sent << QStringLiteral("%1 %2").arg(now()).arg(command);
            });
        QObject::connect(
            &uploader(), &Uploader::resultLine, &network, [this](const QString &text, bool heard) {
                sent << QStringLiteral("%1 %2 %3").arg(now()).arg(heard ? "end:" : "error:", text);
            });
        QObject::connect(&uploader(), &Uploader::groupTabRequested, &network,
            [this](WriteGroup group) { tabs << int(group); });
        QObject::connect(&uploader(), &Uploader::udpTabRequested, &network, [this] { tabs << -1; });
        QObject::connect(&uploader(), &Uploader::informationRequested, &network,
            [this](const QString &text, const QString &title) { boxes << title + ": " + text; });
        QObject::connect(&uploader(), &Uploader::errorRequested, &network,
            [this](const QString &text, const QString &title) { boxes << title + ": " + text; });
        QObject::connect(&uploader(), &Uploader::warningRequested, &network,
            [this](const QString &text, const QString &title) { boxes << title + ": " + text; });
    }

    Uploader &uploader() { return network.uploader(); }
    qint64 now() const { return time.now().count(); }
    void select(std::initializer_list<int> groups)
    {
        for (int group : groups)
            uploader().toggleSelected(group);
    }
    // Lets the upload run to its end; when `answered`, each set line is answered "+ok" and each
    // query of the read-back with the value last written for it, as a module that took them.
    void runUpload(bool answered)
    {
        // Answer-driven, the first line went out with the click already.
        qsizetype done = 0;
        for (int guard = 0; uploader().uploading() && guard < 3000; ++guard) {
            const qsizetype before = sent.size();
            advanceBy(10);
            if (!answered)
                continue;
            for (; done < before; ++done)
                answer(sent.at(done).section(u' ', 1));
        }
    }
    void answer(const QString &command)
    {
        if (command.contains(u'=')) {
            QString value = command.section(u'=', 1);
            if (command.startsWith(QLatin1String("AT+WSMAC")))
                value = value.section(u',', 1);
            held.insert(LineReading::readBackQuery(command), value);
            receive(QStringLiteral("+ok\r\n\r\n"));
        } else if (command.startsWith(QLatin1String("AT+"))) {
            receive(QStringLiteral("+ok=") + held.value(command) + QStringLiteral("\r\n\r\n"));
        }
    }
    // The end or error line of the upload, as it was recorded.
    QString judgement() const
    {
        for (const QString &line : sent) {
            if (line.contains(QLatin1String(" end: ")) || line.contains(QLatin1String(" error: ")))
                return line;
        }
        return QString();
    }
    int commandsSent() const
    {
        return int(std::count_if(sent.begin(), sent.end(), [](const QString &line) {
            return !line.contains(QLatin1String(" end: ")) && !line.contains(" error: ");
        }));
    }
    SequenceRun *run() const { return progress.run(); }
    QHash<QString, QString> held; // what the module took, by the query that reads it

    QStringList sent; // "<ms> <command>" and "<ms> end:/error: <line>"
    QList<int> tabs; // WriteGroup, -1 for the UDP tab
    QStringList boxes;
};

} // namespace

class TstUdpUpload : public QObject
{
    Q_OBJECT

private slots:
    void groupChoiceFlags()
    {
        UploadRig rig;
        QCOMPARE(Uploader::groupNames(), (QStringList { "AP", "STA", "COMMON" }));
        QSignalSpy changed(&rig.uploader(), &Uploader::selectedChanged);
        rig.select({ 1 });
        QVERIFY(rig.uploader().Selected(1));
        rig.select({ 1 });
        QVERIFY(!rig.uploader().Selected(1));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(1).toBool(), false);
        rig.select({ 3, -1 });
        QCOMPARE(changed.size(), 2);
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<bool>("readOnce");
        QTest::addColumn<bool>("anyGroup");
        QTest::addColumn<QString>("box");
        QTest::newRow("never read")
            << false << true << "Information: You have to read the configuration at least once    ";
        QTest::newRow("no group")
            << true << false << "Error: You must select at least one profile AP/STA/COMMON     ";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(bool, readOnce);
        QFETCH(bool, anyGroup);
        QFETCH(QString, box);
        UploadRig rig(readOnce);
        if (anyGroup)
            rig.select({ 2 });
        QVERIFY(!rig.uploader().btnWriteUdpConfigClick());
        QCOMPARE(rig.boxes, QStringList { box });
        rig.advanceBy(5000);
        QVERIFY(rig.sent.isEmpty());
        QCOMPARE(rig.progress.shows, 0);
    }

    // Every refused value of every chosen group is marked and named in one message, on the tab
    // of the first; nothing is sent.
    void failingGroupSendsNothing()
    {
        UploadRig rig;
        rig.core.config().setText(Field::cbxChannel, QString());
        rig.core.config().setText(Field::edNtpSer, QStringLiteral("10.44.0."));
        rig.select({ 0, 2 });
        QVERIFY(!rig.uploader().btnWriteUdpConfigClick());
        QCOMPARE(rig.boxes.size(), 1);
        QCOMPARE(rig.boxes.first(),
            QStringLiteral("Warning: Nothing was sent: the module would refuse these 2 values.\n\n"
                           "AP channel: not chosen\n"
                           "NTP server: \"10.44.0.\" is not a complete IPv4 address (four "
                           "numbers from 0 to 255)"));
        QCOMPARE(rig.tabs, QList<int> { 0 });
        QVERIFY(rig.core.config().hasWarning(Field::cbxChannel));
        QVERIFY(rig.core.config().hasWarning(Field::edNtpSer));
        rig.advanceBy(5000);
        QVERIFY(rig.sent.isEmpty());
        QCOMPARE(rig.progress.shows, 0);
    }

    // COMMON alone, the bar up to 11 and the read-back's 12. Classic: 12 lines 150 ms apart from
    // the first tick, then the end line 2.5 s after the last send. Answer-driven: the first line
    // at once, each next one on the previous one's answer (or 2.5 s without one), and the end on
    // the last one's answer (or 2.5 s without it). Then the queries of what was written in the
    // same run, the verdict, and, with the option, the restart after it. A module that never
    // answered is neither read back nor restarted, and its verdict says so.
    void pacedAndJudged_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("restart");
        for (const SequencePacing pacing :
            { SequencePacing::Classic, SequencePacing::AnswerDriven }) {
            const char *name = pacing == SequencePacing::Classic ? "classic" : "answer-driven";
            QTest::addRow("%s, answered, restart", name) << pacing << true << true;
            QTest::addRow("%s, answered", name) << pacing << true << false;
            QTest::addRow("%s, silent, restart", name) << pacing << false << true;
        }
    }
    void pacedAndJudged()
    {
        QFETCH(SequencePacing, pacing);
        QFETCH(bool, answered);
        QFETCH(bool, restart);
        UploadRig rig(true, pacing);
        rig.settings.write(AppSettings::AutoRestartAferUdpUpload, restart);
        rig.select({ 2 });
        const qint64 start = rig.now();
        QVERIFY(rig.uploader().btnWriteUdpConfigClick());
        QCOMPARE(rig.tabs, (QList<int> { -1 }));
        const QStringList readBack = LineReading::readBackQueries(CommonLines);
        QCOMPARE(readBack.size(), 12);
        QCOMPARE(rig.progress.maximum, 11 + 12);
        QCOMPARE(rig.progress.caption, QStringLiteral("Write UDP config"));
        QCOMPARE(rig.progress.picture, RunRecorder::Picture::Send);
        QVERIFY(rig.core.session().moduleBusy());
        rig.runUpload(answered);

        const bool classic = pacing == SequencePacing::Classic;
        const qint64 first = start + (classic ? 150 : 0);
        const qint64 pace = classic ? 150 : (answered ? 10 : 2500);
        QStringList expected;
        for (int i = 0; i < CommonLines.size(); ++i)
            expected << QStringLiteral("%1 %2").arg(first + pace * i).arg(CommonLines[i]);
        const qint64 last = first + pace * 11;
        const qint64 verdict = last + (classic || !answered ? 2500 : 10);
        if (answered) {
            expected << QStringLiteral("%1 end: ---- UDP Config upload end -----").arg(verdict);
        } else {
            expected << QStringLiteral("%1 error: ---- UDP Config upload error -----").arg(verdict);
        }
        QCOMPARE(rig.sent.mid(0, 13), expected);
        QStringList after;
        for (const QString &line : rig.sent.mid(13))
            after << line.section(u' ', 1);
        QStringList expectedAfter = answered ? readBack : QStringList {};
        if (answered && restart)
            expectedAfter << QStringLiteral("AT+Z");
        QCOMPARE(after, expectedAfter);
        QCOMPARE(rig.progress.statuses,
            restart ? QStringList { "REMOTE RESTART AT+Z" } : QStringList {});
        // The dialog ends with the verdict.
        QVERIFY(rig.progress.open);
        QVERIFY(rig.run()->verdict());
        QCOMPARE(rig.run()->verdict()->verified(), answered);
        QCOMPARE(rig.run()->verdict()->moduleSilent, !answered);
        QVERIFY(!rig.core.session().moduleBusy());
        QCOMPARE(rig.uploader().uploadUdpConfigCnt(), 0);
        QCOMPARE(rig.uploader().UdpUploadReplyLines(), answered ? 24 : 0);
    }

    // An answer still counts 2.5 s after the last send; one just after that does not.
    void lateAnswer_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("heard");
        QTest::newRow("2490 ms") << 2490 << true;
        QTest::newRow("2510 ms") << 2510 << false;
    }
    void lateAnswer()
    {
        QFETCH(int, after);
        QFETCH(bool, heard);
        UploadRig rig;
        rig.select({ 0, 1, 2 });
        QVERIFY(rig.uploader().btnWriteUdpConfigClick());
        const QStringList lines = ApLines + StaLines + CommonLines;
        QCOMPARE(rig.network.uploader().lines(), lines);
        QCOMPARE(rig.progress.maximum, 23 + LineReading::readBackQueries(lines).size());
        rig.advanceBy(150 * 24);
        QCOMPARE(rig.sent.size(), 24);
        rig.advanceBy(after);
        rig.receive(QStringLiteral("+ERR=-2\r\n\r\n")); // an error reply is an answer too
        rig.advanceBy(100);
        QVERIFY(rig.judgement().endsWith(
            heard ? QStringLiteral("upload end -----") : QStringLiteral("upload error -----")));
        QCOMPARE(rig.uploader().uploading(), heard); // reading back
    }

    // Only the module written to can say it heard: another sender's datagram, even one that
    // reads like an answer, leaves the write unheard and the module unrestarted.
    void answersCountOnlyFromTheModuleWrittenTo_data()
    {
        QTest::addColumn<SequencePacing>("pacing");
        QTest::newRow("classic") << SequencePacing::Classic;
        // Nor does another sender's datagram move the write on.
        QTest::newRow("answer-driven") << SequencePacing::AnswerDriven;
    }
    void answersCountOnlyFromTheModuleWrittenTo()
    {
        QFETCH(SequencePacing, pacing);
        UploadRig rig(true, pacing);
        rig.settings.write(AppSettings::AutoRestartAferUdpUpload, true);
        rig.select({ 1 });
        QVERIFY(rig.uploader().btnWriteUdpConfigClick());
        for (int i = 0; i < 30; ++i) {
            rig.advanceBy(150);
            rig.receive(QStringLiteral("+ok\r\n\r\n"), NetworkRig::OtherIp);
        }
        if (pacing == SequencePacing::AnswerDriven)
            QCOMPARE(rig.commandsSent(), 2); // 4.5 s: the watchdog moved it on once
        rig.advanceBy(20000);
        QVERIFY(!rig.uploader().uploading());
        QCOMPARE(rig.uploader().UdpUploadReplyLines(), 0);
        QVERIFY(rig.sent.last().endsWith(QStringLiteral("upload error -----")));
        for (const QString &sent : std::as_const(rig.sent))
            QVERIFY2(!sent.endsWith(QStringLiteral(" AT+Z")), qPrintable(sent));
        // The other sender's datagrams were still shown.
        QVERIFY(rig.udpLines.contains(QStringLiteral("+ok")));
    }

    // A dialog that counted errors stays open, and nothing is judged or restarted.
    void dialogWithErrorsStaysOpen()
    {
        UploadRig rig;
        rig.settings.write(AppSettings::AutoRestartAferUdpUpload, true);
        rig.select({ 1 });
        QVERIFY(rig.uploader().btnWriteUdpConfigClick());
        rig.core.session().countFailure(QStringLiteral("AT+WSKEY"));
        rig.runUpload(true);
        rig.advanceBy(5000);
        QCOMPARE(rig.sent.size(), 6);
        QVERIFY(rig.progress.open);
        QVERIFY(rig.progress.statuses.isEmpty());
    }

    // One write at a time, whichever link it uses: they share the write list.
    void oneWriteAtATime_data()
    {
        QTest::addColumn<bool>("serialFirst");
        QTest::newRow("udp while udp sends") << false;
        QTest::newRow("udp while a serial sequence runs") << true;
    }
    void oneWriteAtATime()
    {
        QFETCH(bool, serialFirst);
        UploadRig rig;
        rig.select({ 1 });
        if (serialFirst) {
            rig.core.session().beginRun(
                SequenceRun::Mode::Read, SequenceRun::Channel::Serial, ModuleSession::ReadList());
        } else {
            QVERIFY(rig.uploader().btnWriteUdpConfigClick());
            rig.advanceBy(300);
        }
        const QStringList before = rig.network.uploader().lines();
        QVERIFY(!rig.uploader().btnWriteUdpConfigClick());
        QCOMPARE(
            rig.boxes, QStringList { QStringLiteral("Information: ") + ModuleSession::BusyText });
        QCOMPARE(rig.network.uploader().lines(), before);
        if (serialFirst)
            return;
        // Nor may a serial write start meanwhile.
        QVERIFY(rig.core.session().busy());
        rig.runUpload(true);
        QCOMPARE(rig.sent.size(), 6 + 1 + 6);
        QCOMPARE(rig.progress.shows, 1);
        QVERIFY(!rig.core.session().busy());
    }
};

QTEST_GUILESS_MAIN(TstUdpUpload)
#include "tst_udpupload.moc"

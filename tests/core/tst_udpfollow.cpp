// Writing over UDP as the front ends do it, through the application core's writer in virtual
// time, with the datagrams handed to the core's dispatch: a change of what the link relies on is
// followed through the module's restart, and the module is found again by its MAC where it is
// now.
#include "config/configcore.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "core/modulewriter.h"
#include "core/udpfollow.h"
#include "fakecomport.h"
#include "fieldexpect.h"
#include "memorysettings.h"
#include "network/modulediscovery.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "writeexpect.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

const QString OldIp = QStringLiteral("198.51.100.11");
const QString NewIp = QStringLiteral("198.51.100.77");
const QString Mac = QStringLiteral("025A454C0001");

struct Rig
{
    // A command the link sends during a test lands in `sent`; nothing replies by itself, so each
    // reply has to be handed in through `receive`.
    Rig()
    {
        QObject::connect(&core.network().link(), &UdpLink::commandSent, &core,
            [this](const QString &command) { sent << command; });
        // Found by a discovery, opened and read, as the UDP tab does.
        core.network().discovery().begin({ QStringLiteral("255.255.255.255") });
        receive(OldIp + u',' + Mac + QStringLiteral(",ZEL-1"), OldIp);
        time.advanceBy(Millis(500));
        core.network().openLink(OldIp, QStringLiteral("KV-PASS"));
        time.advanceBy(Millis(300));
        core.network().btnReadConfigByUDPClick();
        const QHash<QString, QString> answers = WriteExpect::presetAnswers(Mac);
        // Virtual time moves 10 ms per pass, so a read that never ends stops after 5000 passes (50
        // s) and fails the check below instead of hanging. A command without a preset answer gets
        // a bare "+ok=".
        for (int guard = 0; core.session().ReadStep() > 0 && guard < 5000; ++guard) {
            time.advanceBy(Millis(10));
            const QString pending = core.session().PendingCommandName();
            if (pending == u"AT+WSCAN")
                receive(QString(), OldIp); // an empty scan ends at once
            else if (!pending.isEmpty())
                receive(QStringLiteral("+ok=") + answers.value(pending), OldIp);
        }
        QVERIFY(core.session().ConfigReadOnce());
        // The commands of the read are dropped, so that `sent` starts with the first line of the
        // test's own write and an `answered` count starting at 0 matches it.
        sent.clear();
    }
    void receive(const QString &text, const QString &from)
    {
        core.network().vxTCPSrv1GetPacketUDP(text, from, 48899);
    }
    // A module that takes every line and reports back what it took.
    void answerFrom(const QString &ip, qsizetype &answered)
    {
        // `answered` belongs to the caller and keeps its value between calls, so a command is
        // answered once only. The size is read again on each pass, because a reply may make the
        // link send its next command from inside `receive`.
        for (; answered < sent.size(); ++answered) {
            // Taken as a copy, since `sent` may grow, and move its strings, while the reply is
            // handled.
            const QString command = sent.at(answered);
            if (command.contains(u'=')) {
                // Split at the first "=" only: "AT+ASWD=NEW-PASS" is held as NEW-PASS under
                // AT+ASWD, and the later read-back "AT+ASWD" gets "+ok=NEW-PASS". A value that
                // itself contains "=" stays whole.
                held.insert(command.section(u'=', 0, 0), command.section(u'=', 1));
                receive(QStringLiteral("+ok"), ip);
            } else if (command != u"AT+Z") {
                // The MAC is written with AT+WRMID but read with AT+MID, so the read looks under
                // the other name. AT+Z gets no reply at all.
                receive(QStringLiteral("+ok=")
                        + held.value(command == u"AT+MID" ? "AT+WRMID" : command),
                    ip);
            }
        }
    }

    // Members are built in this order and destroyed in reverse: `core` takes the settings, the
    // scheduler and the port in its initializer, so these must stay declared above it.
    test::VirtualTime time;
    test::MemorySettings settings;
    FakeComPort *port = new FakeComPort;
    AppCore core { settings, time.scheduler(),
        AppCore::Seams { port, &NtpNameLookup::loopbackLookup, {} } };
    QStringList sent;
    QHash<QString, QString> held;
};

} // namespace

class TstUdpFollow : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    // `moves` selects whether the module answers the search, and is also the success flag expected
    // from `followEnded`.
    void foundAgainByMac_data()
    {
        QTest::addColumn<bool>("moves");
        QTest::newRow("new address") << true;
        QTest::newRow("gone") << false;
    }
    // Takes one write through its stages: the lines and their read-back, the wait for the restart,
    // then the search by MAC, which ends with the link at the new address or with a failure.
    void foundAgainByMac()
    {
        QFETCH(bool, moves);
        Rig rig;
        ModuleWriter &writer = rig.core.writer();
        QCOMPARE(rig.core.network().activeModuleMac(), Mac);
        rig.core.config().setText(Field::edWiFiPassword, QStringLiteral("NEW-PASS"));
        const WritePlan plan = writer.plan(SequenceRun::Channel::Udp, { WriteGroup::Common });
        QCOMPARE(plan.impact.follow, LinkImpact::Follow::FindByMac);
        // The same MAC as `Mac`, but the plan gives it with colons.
        QCOMPARE(plan.impact.mac, QStringLiteral("02:5A:45:4C:00:01"));
        // Both spies are set before the write starts, so that no signal is missed.
        QSignalSpy followed(&writer, &ModuleWriter::followEnded);
        QSignalSpy moved(&writer.udpFollow(), &UdpFollow::moved);
        QVERIFY(writer.write(plan, { WriteLines::Changed, true }));
        qsizetype answered = 0;
        // Ends as soon as the restart command is out, or after 20 s of virtual time.
        for (int i = 0; i < 2000 && !rig.sent.contains(QStringLiteral("AT+Z")); ++i) {
            rig.time.advanceBy(Millis(10));
            rig.answerFrom(OldIp, answered);
        }
        // The order matters: the new password is set and read back before AT+Z restarts the
        // module.
        QCOMPARE(rig.sent, (QStringList { "AT+ASWD=NEW-PASS", "AT+ASWD", "AT+Z" }));
        QVERIFY(rig.core.session().run()->verdict()->verified());
        // After the restart it answers the new password, from where it is now.
        QCOMPARE(writer.udpFollow().state(), UdpFollow::State::Waiting);
        rig.time.advanceBy(UdpFollow::ModuleRestartTime);
        QCOMPARE(writer.udpFollow().state(), UdpFollow::State::Searching);
        QVERIFY(rig.core.network().discovery().collecting());
        // Must arrive while the discovery is collecting. In the "gone" row nothing is sent, so the
        // attempts run out.
        if (moves)
            rig.receive(NewIp + u',' + Mac + QStringLiteral(",ZEL-1"), NewIp);
        // One pass covers the pause before a retry and a whole collection, so `Attempts` passes
        // are enough for the follow to give up; a success ends the loop early.
        for (int attempt = 0; attempt < UdpFollow::Attempts && followed.isEmpty(); ++attempt)
            rig.time.advanceBy(UdpFollow::RetryInterval + ModuleDiscovery::CollectWindow + ModuleDiscovery::QuietGap);
        QCOMPARE(followed.size(), 1);
        QCOMPARE(followed.first().at(0).toBool(), moves);
        if (!moves) {
            QVERIFY(followed.first().at(1).toString().contains(QStringLiteral("did not answer")));
            // A failed follow leaves the link pointed at the old address.
            QCOMPARE(rig.core.network().link().ActiveModuleIP(), OldIp);
            return;
        }
        QCOMPARE(followed.first().at(1).toString(),
            QStringLiteral("The module 02:5A:45:4C:00:01 is now at %1; the link to it is open.")
                .arg(NewIp));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toString(), NewIp);
        QCOMPARE(rig.core.network().link().ActiveModuleIP(), NewIp);
        // The link was opened with KV-PASS; the follow must also have taken over the password just
        // written.
        QCOMPARE(rig.core.network().linkPassword(), QStringLiteral("NEW-PASS"));
    }

    // A write that changes nothing the link relies on is not followed, even when asked.
    void notFollowedWhenNothingCuts()
    {
        Rig rig;
        rig.core.config().setText(Field::edNtpSer, QStringLiteral("192.0.2.9"));
        const WritePlan plan
            = rig.core.writer().plan(SequenceRun::Channel::Udp, { WriteGroup::Common });
        QVERIFY(!plan.impact.cutsLink());
        QVERIFY(rig.core.writer().write(plan, { WriteLines::Changed, true }));
        qsizetype answered = 0;
        // Runs the full 20 s without an early exit, because the point is that AT+Z never comes.
        for (int i = 0; i < 2000; ++i) {
            rig.time.advanceBy(Millis(10));
            rig.answerFrom(OldIp, answered);
        }
        QVERIFY(!rig.sent.contains(QStringLiteral("AT+Z")));
        QCOMPARE(rig.core.writer().udpFollow().state(), UdpFollow::State::Idle);
    }
};

QTEST_GUILESS_MAIN(TstUdpFollow)
#include "tst_udpfollow.moc"

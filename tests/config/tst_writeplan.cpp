// Before a write: the record as last read and the fields a read could not read (LastRead), the
// change list line by line against it (WritePlanner), whether the write cuts the link it goes
// over (LinkImpact), and the backups of the configuration as last read (ConfigBackups).
#include "config/configbackups.h"
#include "config/configfill.h"
#include "config/lastread.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/writeplan.h"
#include "fieldexpect.h"
#include "memorysettings.h"
#include "testenvironment.h"
#include "writeexpect.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

namespace {

const QString MacA = QStringLiteral("AC:CF:23:00:00:0A");
const QString MacB = QStringLiteral("AC:CF:23:00:00:0B");

// A read of the whole list as the reply rows make it: each query answered from `answers`
// (name -> value), or refused when it has none there.
struct ReadRig
{
    ReadRig() { QVERIFY(presetFields(live, WriteExpect::allPresets()).isEmpty()); }

    void read(const QHash<QString, QString> &answers)
    {
        SequenceRun &run = session.beginRun(
            SequenceRun::Mode::Read, SequenceRun::Channel::Serial, ModuleSession::ReadList());
        QString line;
        while (run.takeLine(line)) {
            if (line.isEmpty())
                continue;
            if (!answers.contains(line)) {
                run.noteRefusal(QStringLiteral("+ERR=-1"));
                run.fail(line);
                continue;
            }
            const QString reply = QStringLiteral("+ok=") + answers.value(line);
            fillFromReply(live, scan, line, reply);
            run.noteAnswer(reply);
        }
        run.finish();
    }
    // The answers of a module holding the presets, with its MAC.
    static QHash<QString, QString> module(const QString &mac)
    {
        return WriteExpect::presetAnswers(mac);
    }
    WritePlan plan(QList<WriteGroup> groups,
        SequenceRun::Channel channel = SequenceRun::Channel::Serial,
        const QString &target = QString(), const QString &reachedAt = QString())
    {
        return WritePlanner::plan(live, lastRead, settings, groups, channel, target, reachedAt);
    }

    test::MemorySettings settings;
    ModuleSession session;
    ModuleConfig live { settings };
    ScanResults scan;
    LastRead lastRead { session, live, [] {
                           return QDateTime(QDate(2027, 1, 3), QTime(12, 0));
                       } };
};

QStringList changeTexts(const WritePlan &plan)
{
    return plan.changeText();
}

} // namespace

class TstWritePlan : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    // A refused query marks its fields as not read with the module's answer; the next read that
    // gets them unmarks them. The same module keeps the values the tabs had.
    void notReadFieldsAreMarked()
    {
        ReadRig rig;
        QHash<QString, QString> answers = ReadRig::module(MacA);
        answers.remove(QStringLiteral("AT+WSSSID"));
        rig.live.setText(Field::edSSID, QStringLiteral("earlier"));
        rig.read(answers);
        QVERIFY(rig.lastRead.isValid());
        QCOMPARE(rig.lastRead.mac(), MacA);
        QCOMPARE(rig.live.readGap(Field::edSSID),
            (ModuleConfig::ReadGap { QStringLiteral("AT+WSSSID"), QStringLiteral("+ERR=-1") }));
        QVERIFY(!rig.lastRead.wasRead(Field::edSSID));
        QVERIFY(!rig.live.readGap(Field::edDNSserver));
        QCOMPARE(rig.live.text(Field::edSSID), QStringLiteral("earlier"));
        // A write that would send it names it; typing into it takes the mark off.
        QCOMPARE(rig.plan({ WriteGroup::Sta }).notReadFields(), QList<Field> { Field::edSSID });
        rig.live.userEdited(Field::edSSID);
        QVERIFY(rig.plan({ WriteGroup::Sta }).notReadFields().isEmpty());
        rig.read(ReadRig::module(MacA));
        QVERIFY(!rig.live.hasReadGaps());
    }

    // Reading another module first clears what could mislead: every field the read has not
    // filled when the other MAC answers, and the fields its failed queries would have filled.
    void anotherModuleLeavesNothingBehind()
    {
        ReadRig rig;
        rig.read(ReadRig::module(MacA));
        QHash<QString, QString> other = ReadRig::module(MacB);
        other.remove(QStringLiteral("AT+WAP"));
        other.remove(QStringLiteral("AT+WSSSID"));
        other.insert(QStringLiteral("AT+ASWD"), QStringLiteral("B-PASS"));
        rig.read(other);
        QCOMPARE(rig.lastRead.mac(), MacB);
        QCOMPARE(rig.live.text(Field::edAPssid), QString()); // A's, gone
        QCOMPARE(rig.live.choiceIndex(Field::cbxChannel), -1);
        QCOMPARE(rig.live.text(Field::edSSID), QString());
        QVERIFY(rig.live.readGap(Field::edAPssid));
        QCOMPARE(rig.live.text(Field::edWiFiPassword), QStringLiteral("B-PASS"));
    }

    // Each line against the record as last read: what it changes, field by field; the lines
    // that change nothing can be left out; a plan leaves the record and its MAC lock alone.
    void changesLineByLine()
    {
        ReadRig rig;
        rig.read(ReadRig::module(MacA));
        WritePlan plan = rig.plan({ WriteGroup::Sta });
        QVERIFY(plan.ok());
        QCOMPARE(plan.lines.size(), 6);
        QVERIFY(plan.nothingChanges());
        QVERIFY(plan.setLines(WriteLines::Changed).isEmpty());

        rig.live.setText(Field::edSSID, QStringLiteral("Lab"));
        rig.live.setText(Field::edDNSserver, QStringLiteral("10.0.0.2"));
        rig.live.BitBtn4Click();
        rig.live.setText(Field::edWSMAC, MacA); // unlocked: sent, the same MAC or not
        plan = rig.plan({ WriteGroup::Sta });
        QCOMPARE(plan.setLines(WriteLines::Changed),
            (QStringList { "AT+WSSSID=Lab", "AT+WSMAC=1234," + MacA, "AT+WSDNS=10.0.0.2" }));
        QCOMPARE(plan.setLines(WriteLines::All).size(), 7);
        QCOMPARE(changeTexts(plan),
            (QStringList { "STA STA SSID: \"Office\" -> \"Lab\"",
                "STA DNS server: \"10.0.0.1\" -> \"10.0.0.2\"" }));
        QVERIFY(rig.live.isEnabled(Field::edWSMAC));
        QVERIFY(!plan.impact.cutsLink());
    }

    void refusedPlanSendsNothing()
    {
        ReadRig rig;
        rig.read(ReadRig::module(MacA));
        rig.live.setText(Field::edDNSserver, QStringLiteral("10.44.0."));
        const WritePlan plan = rig.plan({ WriteGroup::Sta });
        QVERIFY(!plan.ok());
        QVERIFY(plan.lines.isEmpty());
        QVERIFY(plan.refusal().contains(QStringLiteral("DNS server: \"10.44.0.\"")));
        QVERIFY(plan.setLines(WriteLines::All).isEmpty());
    }

    // What cuts the link a write goes over, and how the module is reached again. Over UDP the
    // side the link reaches the module on counts: its station (10.0.0.9) or its access point.
    void linkImpact_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("reachedAt");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("follow");
        QTest::addColumn<QString>("text");
        const int serial = int(SequenceRun::Channel::Serial);
        const int udp = int(SequenceRun::Channel::Udp);
        using Follow = LinkImpact::Follow;
        QTest::newRow("baud over rs232")
            << serial << QString() << QStringList { "cbxUartBaud=57600" }
            << int(Follow::SerialSettings)
            << "keeps 115200 baud, 8 data bits, 1 stop bit, no parity, no flow control. The "
               "program can restart it now, reopen the port with 57600 baud, 8 data bits, 1 stop "
               "bit, no parity, no flow control";
        QTest::newRow("parity over rs232")
            << serial << QString() << QStringList { "cbxUartParity=EVEN" }
            << int(Follow::SerialSettings)
            << "with 115200 baud, 8 data bits, 1 stop bit, even parity";
        QTest::newRow("baud over udp")
            << udp << QString() << QStringList { "cbxUartBaud=57600" } << int(Follow::None) << "";
        QTest::newRow("password over udp")
            << udp << QString() << QStringList { "edWiFiPassword=NEW-PASS" }
            << int(Follow::FindByMac) << "(UDP password)";
        QTest::newRow("ssid over udp")
            << udp << QString() << QStringList { "edSSID=Lab" } << int(Follow::None) << "";
        QTest::newRow("address over udp")
            << udp << QString()
            << QStringList { "rbSTADHCP=static", "edIPadr=10.0.0.50", "edIPmask=255.255.255.0",
                   "edGateway=10.0.0.1" }
            << int(Follow::FindByMac) << "find it again on the network by its MAC " + MacA;
        QTest::newRow("password over rs232")
            << serial << QString() << QStringList { "edWiFiPassword=NEW-PASS" } << int(Follow::None)
            << "";
        const QString station = QStringLiteral("10.0.0.9");
        const QString accessPoint = QStringLiteral("10.10.100.254");
        QTest::newRow("ssid over udp, on the station side")
            << udp << station << QStringList { "edSSID=Lab" } << int(Follow::FindByMac)
            << "(STA SSID)";
        QTest::newRow("ssid over udp, on the access point")
            << udp << accessPoint << QStringList { "edSSID=Lab" } << int(Follow::None) << "";
        QTest::newRow("its own network over udp, on the access point")
            << udp << accessPoint << QStringList { "edAPssid=Other" } << int(Follow::FindByMac)
            << "find it again on the network by its MAC " + MacA;
        QTest::newRow("the access point's network over udp, on the station side")
            << udp << station << QStringList { "edAPssid=Other" } << int(Follow::None) << "";
    }

    void linkImpact()
    {
        QFETCH(int, channel);
        QFETCH(QString, reachedAt);
        QFETCH(QStringList, edits);
        QFETCH(int, follow);
        QFETCH(QString, text);
        ReadRig rig;
        rig.read(ReadRig::module(MacA));
        QVERIFY(presetFields(rig.live, edits).isEmpty());
        const WritePlan plan = rig.plan({ WriteGroup::Sta, WriteGroup::Ap, WriteGroup::Common },
            SequenceRun::Channel(channel), channel ? MacA : QString(), reachedAt);
        QVERIFY2(plan.ok(), qPrintable(plan.refusal()));
        QCOMPARE(int(plan.impact.follow), follow);
        QVERIFY2(plan.impact.text().contains(text), qPrintable(plan.impact.text()));
        if (plan.impact.follow == LinkImpact::Follow::FindByMac)
            QCOMPARE(plan.impact.password,
                edits.first().startsWith(u"edWiFi") ? QStringLiteral("NEW-PASS") : QString());
    }

    void otherModuleNoted()
    {
        ReadRig rig;
        rig.read(ReadRig::module(MacA));
        QVERIFY(!rig.plan({ WriteGroup::Sta }, SequenceRun::Channel::Udp, MacA).otherModule());
        QVERIFY(rig.plan({ WriteGroup::Sta }, SequenceRun::Channel::Udp, MacB).otherModule());
    }

    // One folder per module, named by its MAC and nothing else; files by time, readable by the
    // user only; the last 20 kept; a backup loads back as the profile it is.
    void backups()
    {
        QTemporaryDir dir;
        ConfigBackups backups(dir.path());
        test::MemorySettings settings;
        ModuleConfig record(settings);
        QVERIFY(presetFields(record, WriteExpect::allPresets()).isEmpty());
        QCOMPARE(ConfigBackups::folderName(QStringLiteral("ac-cf-23-00-00-0a")),
            QStringLiteral("ACCF2300000A"));
        QCOMPARE(ConfigBackups::folderName(QStringLiteral("../../etc")), QStringLiteral("unknown"));
        QCOMPARE(ConfigBackups::folderName(QString()), QStringLiteral("unknown"));
        const QDateTime start(QDate(2027, 1, 3), QTime(8, 0));
        QString first;
        for (int i = 0; i < 22; ++i) {
            record.setText(Field::edSSID, QStringLiteral("take %1").arg(i));
            const ConfigBackups::BackupResult saved = backups.save(record, MacA, start.addSecs(i));
            QVERIFY2(saved.ok(), qPrintable(saved.error));
            if (i == 0)
                first = saved.path;
        }
        const QString folder = dir.filePath(QStringLiteral("ACCF2300000A"));
        QCOMPARE(QFileInfo(first).dir().path(), folder);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("20270103-080000.ini"));
        QVERIFY(!QFileInfo::exists(first)); // among the two oldest, gone
        const QList<BackupEntry> entries = backups.list();
        QCOMPARE(entries.size(), ConfigBackups::Kept);
        QCOMPARE(entries.first().time, start.addSecs(21));
        QCOMPARE(entries.last().time, start.addSecs(2));
        // The user's bits only, nothing for the group or others.
        constexpr QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(entries.first().path).permissions() & (Others | QFileDevice::ExeUser),
            QFileDevice::Permissions());
        QCOMPARE(QFileInfo(folder).permissions() & Others, QFileDevice::Permissions());
        QVERIFY(QFileInfo(folder).permissions().testFlag(QFileDevice::ExeUser));
        ModuleConfig restored(settings);
        QVERIFY(backups.restore(entries.last(), restored).ok());
        QCOMPARE(restored.text(Field::edSSID), QStringLiteral("take 2"));
        // Two in one second are both kept.
        const ConfigBackups::BackupResult again = backups.save(record, MacA, start.addSecs(21));
        QVERIFY(again.path.endsWith(QStringLiteral("20270103-080021-2.ini")));
    }
};

QTEST_GUILESS_MAIN(TstWritePlan)
#include "tst_writeplan.moc"

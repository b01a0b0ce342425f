// Writing over RS232 as the front ends do it, through the application core's writer, against the
// in-process simulated module in virtual time: the verdict after the read-back (and a module that
// answers "+ok" but keeps another value), only the changed lines, the backup before the write,
// and a change of the serial settings followed through the module's restart.
#include "common/settingsaccess.h"
#include "components/abstractcomport.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/lastread.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/appcore.h"
#include "core/modulewriter.h"
#include "core/serialfollow.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modsimexpect.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;

namespace {

using Link = SequenceRun::Channel;

struct Rig
{
    explicit Rig(SimFaults faults = {})
    {
        SimOptions options = fixedClockOptions();
        options.faults = faults;
        module = std::make_unique<ModuleSimulator>(ModuleState::factoryDefaults(), options);
        port = new SimulatedComPort(module.get());
        core = std::make_unique<AppCore>(settings, time.scheduler(),
            AppCore::Seams { port, &NtpNameLookup::loopbackLookup, {} });
        QObject::connect(
            port, &AbstractComPort::OnSendStr, [this](const QString &l) { sent << l; });
        QObject::connect(&core->module(), &ModuleCore::warningRequested,
            [this](const QString &text, const QString &) { warnings << text; });
    }
    bool advanceUntil(const std::function<bool()> &done, Millis limit = 120s)
    {
        return time.scheduler().advanceUntil(done, limit, 5ms);
    }
    [[nodiscard]] bool readModule()
    {
        core->module().link().btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
        if (!advanceUntil([this] { return core->module().link().InATMode(); }, 10s))
            return false;
        core->module().serialReader().Button26Click();
        return advanceUntil([this] { return session().ReadStep() == 0; });
    }
    // Plans and writes `group` over RS232 with `choice`, until its run has ended.
    [[nodiscard]] bool write(WriteGroup group, WriteChoice choice = {})
    {
        sent.clear();
        const WritePlan plan = core->writer().plan(Link::Serial, { group });
        if (!plan.ok() || !core->writer().write(plan, choice))
            return false;
        return advanceUntil([this] { return session().ReadStep() == 0; });
    }
    ModuleSession &session() { return core->session(); }
    ModuleConfig &config() { return core->config(); }
    std::optional<WriteVerdict> verdict() { return session().run()->verdict(); }

    test::VirtualTime time;
    test::MemorySettings settings;
    std::unique_ptr<ModuleSimulator> module;
    SimulatedComPort *port = nullptr;
    std::unique_ptr<AppCore> core;
    QStringList sent;
    QStringList warnings;
};

SimFaults habits(const QStringList &keep, bool uartAtRestart = false)
{
    SimFaults faults;
    for (const QString &name : keep)
        faults.keepCommands.insert(name);
    faults.uartAtRestart = uartAtRestart;
    return faults;
}

} // namespace

class TstVerifiedWrite : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // The module took every line: "written and verified", and the record as read follows, so
    // that the next plan finds nothing to change.
    void writtenAndVerified()
    {
        Rig rig;
        QVERIFY(rig.readModule());
        rig.config().setText(Field::edSSID, QStringLiteral("Lab"));
        QSignalSpy ended(&rig.core->writer(), &ModuleWriter::writeEnded);
        QVERIFY(rig.write(WriteGroup::Sta));
        QCOMPARE(ended.size(), 1);
        QVERIFY(rig.verdict());
        QVERIFY2(rig.verdict()->verified(), qPrintable(rig.verdict()->text()));
        QVERIFY(
            rig.verdict()->headline().startsWith(QStringLiteral("Written and verified: 6 lines")));
        QCOMPARE(rig.module->state().staSsid, QStringLiteral("Lab"));
        QVERIFY(rig.core->writer().plan(Link::Serial, { WriteGroup::Sta }).nothingChanges());
    }

    // The habit the verification is for: "+ok", and the old value kept. The verdict names the
    // field with both values; the tabs keep what the user wrote.
    void moduleThatKeepsAnotherValue()
    {
        Rig rig(habits({ "AT+WSSSID" }));
        QVERIFY(rig.readModule());
        const QString before = rig.module->state().staSsid;
        rig.config().setText(Field::edSSID, QStringLiteral("Lab"));
        QVERIFY(rig.write(WriteGroup::Sta));
        QVERIFY(rig.verdict());
        QVERIFY(!rig.verdict()->verified());
        QCOMPARE(rig.verdict()->text(),
            QStringLiteral("Not verified: 1 difference\nSTA SSID: written \"Lab\", the module "
                           "reports \"%1\"")
                .arg(before));
        QCOMPARE(rig.config().text(Field::edSSID), QStringLiteral("Lab"));
        QVERIFY(rig.session().run()->isOpen());
        // The record as read holds what the module reported: the next write still changes it.
        QVERIFY(!rig.core->writer().plan(Link::Serial, { WriteGroup::Sta }).nothingChanges());
    }

    // The verdict stays until the user closes it; closing it leaves the link as it was, and the
    // next read goes as any.
    void closingTheVerdictLeavesTheLinkWorking()
    {
        Rig rig;
        QVERIFY(rig.readModule());
        rig.config().setText(Field::edSSID, QStringLiteral("Lab"));
        QVERIFY(rig.write(WriteGroup::Sta));
        QVERIFY(rig.session().run()->isOpen());
        rig.session().dismissRun();
        rig.time.advanceBy(2s);
        rig.core->module().serialReader().Button26Click();
        QVERIFY(rig.advanceUntil([&] { return rig.session().ReadStep() == 0; }));
        QVERIFY(rig.session().run()->result().succeeded());
    }

    // Only the lines that change go out, each with its read-back.
    void changedLinesOnly()
    {
        Rig rig;
        QVERIFY(rig.readModule());
        rig.config().setText(Field::cbxTXPWR, QStringLiteral("12"));
        rig.config().setText(Field::edNtpSer, QStringLiteral("192.0.2.7"));
        QVERIFY(rig.write(WriteGroup::Common, { WriteLines::Changed, false }));
        QCOMPARE(rig.sent,
            (QStringList { "AT+TXPWR=8", "AT+NTPSER=192.0.2.7", "AT+TXPWR", "AT+NTPSER" }));
        QVERIFY(rig.verdict()->verified());
    }

    // Before the first line the configuration as last read is saved, in the module's folder; a
    // backup that cannot be saved stops the write before anything goes out.
    void backupBeforeEveryWrite()
    {
        QDir(m_env->dataDir()).removeRecursively();
        Rig rig;
        QVERIFY(rig.readModule());
        const QString before = rig.module->state().staSsid;
        rig.config().setText(Field::edSSID, QStringLiteral("Lab"));
        QVERIFY(rig.write(WriteGroup::Sta));
        const QDir folder(
            m_env->dataDir() + QStringLiteral("/zelwifi-config/backups/025A454C0001"));
        const QStringList files = folder.entryList({ "*.ini" }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile backup(folder.filePath(files.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QVERIFY(backup.readAll().contains(("SSID=" + before).toUtf8()));

        QDir(m_env->dataDir()).removeRecursively();
        QDir().mkpath(m_env->dataDir());
        QFile blocker(m_env->dataDir() + QStringLiteral("/zelwifi-config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder must go
        blocker.close();
        rig.config().setText(Field::edSSID, QStringLiteral("Other"));
        QVERIFY(!rig.write(WriteGroup::Sta));
        QVERIFY(rig.sent.isEmpty());
        QCOMPARE(rig.warnings.size(), 1);
        QVERIFY(rig.warnings.first().startsWith(QStringLiteral("Nothing was written: the backup")));
        QFile::remove(blocker.fileName());
    }

    // The module takes a new UART at its restart and then understands only that: the write is
    // followed through the restart, the port reopened at the new settings, AT mode regained.
    void serialSettingsFollowed_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("parity");
        QTest::newRow("baud") << "57600"
                              << "NONE";
        QTest::newRow("parity") << "115200"
                                << "EVEN";
    }
    void serialSettingsFollowed()
    {
        QFETCH(QString, baud);
        QFETCH(QString, parity);
        Rig rig(habits({}, true));
        QVERIFY(rig.readModule());
        rig.config().setText(Field::cbxUartBaud, baud);
        rig.config().setText(Field::cbxUartParity, parity);
        const WritePlan plan = rig.core->writer().plan(Link::Serial, { WriteGroup::Common });
        QCOMPARE(plan.impact.follow, LinkImpact::Follow::SerialSettings);
        QSignalSpy followed(&rig.core->writer(), &ModuleWriter::followEnded);
        QVERIFY(rig.core->writer().write(plan, { WriteLines::Changed, true }));
        // While the module is followed, no other write starts, and the hourglass shows.
        QVERIFY(rig.advanceUntil([&] { return rig.core->writer().following(); }, 60s));
        QSignalSpy refused(&rig.core->writer(), &ModuleWriter::informationRequested);
        QVERIFY(!rig.core->writer().mayWrite(Link::Serial, { WriteGroup::Sta }));
        QCOMPARE(refused.size(), 1);
        QVERIFY(rig.session().moduleBusy());
        QVERIFY(rig.advanceUntil([&] { return !followed.isEmpty(); }, 60s));
        QVERIFY(!rig.session().moduleBusy());
        QVERIFY2(followed.first().at(0).toBool(), qPrintable(followed.first().at(1).toString()));
        QVERIFY(rig.session().run()->verdict()->verified());
        QCOMPARE(rig.module->runningUart().baud, baud);
        QCOMPARE(rig.module->runningUart().parity, parity);
        QCOMPARE(rig.port->openLine(), rig.module->runningUart());
        QVERIFY(rig.core->module().link().InATMode());
        QCOMPARE(rig.port->BaudRate(), baud);
        QCOMPARE(rig.settings.stored("baud").toString(), baud); // START uses it from now on
        QCOMPARE(rig.module->counters().bytesNotUnderstood, 0);
    }

    // Without the follow the link goes on as it was until the module restarts; then the old
    // settings reach nothing.
    void withoutFollowTheOldSettingsStopWorkingAtTheRestart()
    {
        Rig rig(habits({}, true));
        QVERIFY(rig.readModule());
        rig.config().setText(Field::cbxUartBaud, QStringLiteral("57600"));
        QVERIFY(rig.write(WriteGroup::Common, { WriteLines::Changed, false }));
        QVERIFY(rig.verdict()->verified());
        QCOMPARE(rig.module->runningUart().baud, QStringLiteral("115200"));
        rig.core->module().link().restartModule();
        QVERIFY(rig.advanceUntil([&] {
            return rig.module->mode() == ModuleSimulator::Mode::Transparent
                && !rig.core->module().link().InATMode();
        }));
        rig.time.advanceBy(2s);
        rig.core->module().link().requestAtMode();
        rig.time.advanceBy(10s);
        QVERIFY(!rig.core->module().link().InATMode());
        QVERIFY(rig.module->counters().bytesNotUnderstood > 0);
    }
};

QTEST_GUILESS_MAIN(TstVerifiedWrite)
#include "tst_verifiedwrite.moc"

// zelwifi-cli run as a user runs it against zelwifi-modsim on a pseudo-terminal: the read as
// JSON against the schema, the profile it saves against the one the window's Save makes of the
// same module, diff's two verdicts, raw commands, and every way of not reaching the module.
#include "clirun.h"
#include "common/scheduler.h"
#include "components/tvxcomport.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/profilebackup.h"
#include "config/sequencerun.h"
#include "core/appcore.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// Milliseconds of real time, allowed for each single wait in saveAsTheWindowDoes(), not for the
// whole of it.
constexpr int Patience = 60000;

// The window's Save of the module on `device`, made by the window's own core in this process.
bool saveAsTheWindowDoes(const QString &device, const QString &path)
{
    test::MemorySettings settings;
    // The first seam, where the window tests put their simulated port, stays null: this core opens
    // the pseudo-terminal itself. Names come from the loopback lookup, as in the window tests.
    AppCore core(settings, Scheduler::instance(),
        AppCore::Seams { nullptr, &NtpNameLookup::loopbackLookup, {} });
    core.module().link().btnStartClick(device, QStringLiteral("115200"));
    if (!QTest::qWaitFor([&] { return core.module().link().InATMode(); }, Patience))
        return false;
    // The run may be deleted once it has ended, hence the QPointer and the second test for null
    // before result() is called.
    const QPointer<SequenceRun> run = core.module().serialReader().startRead();
    if (!QTest::qWaitFor([&] { return run && !run->running(); }, Patience) || !run
        || !run->result().succeeded())
        return false;
    // The outcome is kept rather than returned at once, so that a failed save still gets to the
    // STOP below.
    const bool saved = core.profiles().SaveProfile(path).ok();
    // STOP, as the user would, and the port closed before anyone else opens it.
    core.module().link().btnStartClick(device, QStringLiteral("115200"));
    // The wait stands before `saved` in the condition, so it takes place even when the save
    // failed. Turned round, && would skip it and the port could still be open for the next
    // program.
    return QTest::qWaitFor([&] { return !core.comPort().Active(); }, Patience) && saved;
}

} // namespace

// Each test that needs a module starts a simulator of its own, at the same path, and cleanup()
// ends it. The tests therefore do not depend on each other's order.
class TstCliSerialE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    QString m_link;
    std::unique_ptr<ModsimProcess> m_sim;

    QString file(const char *name) const
    {
        return QDir(m_env.path()).filePath(QLatin1String(name));
    }

    // The state file is written afresh each time, so a test does not see what an earlier one
    // changed in its module. A failed QVERIFY returns from this helper only, and the test then
    // fails at its own checks.
    void startSim(const QStringList &options = {})
    {
        m_sim = std::make_unique<ModsimProcess>(m_link);
        const QString state = file("module.json");
        QVERIFY(customState().saveFile(state));
        QVERIFY(m_sim->start(QStringList { QStringLiteral("--state"), state } + options));
    }

    QStringList serial(const QStringList &rest) const
    {
        return QStringList { QStringLiteral("--serial"), m_link } + rest;
    }

private slots:
    void initTestCase() { m_link = file("ttyZEL0"); }
    // Runs after a failed test as well, so the path is free before the next simulator takes it.
    void cleanup() { m_sim.reset(); }

    void readAsJson()
    {
        startSim();
        const CliRun run
            = runCli(QStringList { QStringLiteral("read") } + serial({ QStringLiteral("--json") }));
        QVERIFY2(run.status == 0, qPrintable(run.describe()));
        // Nothing on standard error when standard error is no terminal and all went well.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QString errors = schemaErrors(run.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject doc = jsonOf(run);
        const ModuleState state = customState();
        const QJsonObject config = doc[QStringLiteral("config")].toObject();
        QCOMPARE(config[QStringLiteral("STA")][QStringLiteral("SSID")].toString(), state.staSsid);
        QCOMPARE(
            config[QStringLiteral("STA")][QStringLiteral("IPaddr")].toString(), state.wanAddress);
        QCOMPARE(
            config[QStringLiteral("AP")][QStringLiteral("channel")].toString(), state.apChannel);
        QCOMPARE(config[QStringLiteral("COMMON")][QStringLiteral("baudrate")].toString(),
            state.uartBaud);
        // Keys and passwords only when asked for.
        QVERIFY(config[QStringLiteral("STA")][QStringLiteral("PASS")].isNull());
        // The raw output is searched as well, so the key cannot turn up under some other name in
        // the document.
        QVERIFY(!run.out.contains(state.staKey.toUtf8()));
        QCOMPARE(doc[QStringLiteral("module")][QStringLiteral("id")].toString(), state.moduleId);
        QCOMPARE(doc[QStringLiteral("module")][QStringLiteral("mac")].toString(), state.staMac);
        QCOMPARE(doc[QStringLiteral("scan")].toArray().size(), state.networks.size());
        QVERIFY(doc[QStringLiteral("failed")].toArray().isEmpty());
        QCOMPARE(doc[QStringLiteral("link")][QStringLiteral("kind")].toString(),
            QStringLiteral("serial"));
    }

    void profileIsTheWindowsSaveThenDiff()
    {
        startSim();
        const QString mine = file("cli.ini");
        const CliRun saved = runCli(
            QStringList { QStringLiteral("read") } + serial({ QStringLiteral("--profile"), mine }));
        QVERIFY2(saved.status == 0, qPrintable(saved.describe()));
        // With --profile the result goes to the file, and standard output stays empty.
        QVERIFY2(saved.out.isEmpty(), saved.out.constData());
        const QString theirs = file("window.ini");
        // The program has ended by now and let go of the port, so the window's core can open the
        // same device.
        QVERIFY(saveAsTheWindowDoes(m_sim->devicePath(), theirs));
        const QByteArray bytes = fileBytes(mine);
        // Shows that the SSID keeps its comma and that lines end in CR LF. The replacement further
        // down needs exactly this text: without a match it would change nothing.
        QVERIFY(bytes.contains("SSID=Home,Net\r\n"));
        QCOMPARE(bytes, fileBytes(theirs));
        // The mask leaves the permissions of group and others, such as ReadGroup (0x0040) and
        // ReadOther (0x0004). The profile can hold passwords, so both ways of saving must give the
        // same access.
        QCOMPARE(QFile::permissions(mine) & 0x0077, QFile::permissions(theirs) & 0x0077);

        // The profile was just read from this module, so diff has to find nothing and end with
        // status 0.
        const CliRun same = runCli(QStringList { QStringLiteral("diff") }
            + serial({ QStringLiteral("--profile"), mine, QStringLiteral("--json") }));
        QVERIFY2(same.status == 0, qPrintable(same.describe()));
        QVERIFY(jsonOf(same)[QStringLiteral("differences")].toArray().isEmpty());

        // Works on a copy, as `bytes` is the profile as read. "other" is put in front of whatever
        // password is there, so the value differs from the module's in any case.
        QVERIFY(writeFileBytes(mine,
            QByteArray(bytes)
                .replace("SSID=Home,Net\r\n", "SSID=Lab\r\n")
                .replace("webpass=", "webpass=other")));
        const CliRun differs = runCli(QStringList { QStringLiteral("diff") }
            + serial({ QStringLiteral("--profile"), mine, QStringLiteral("--json") }));
        // Status 1 says that the comparison worked and found differences; a module out of reach
        // gives 3.
        QVERIFY2(differs.status == 1, qPrintable(differs.describe()));
        const QString errors = schemaErrors(differs.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonArray rows = jsonOf(differs)[QStringLiteral("differences")].toArray();
        // Two values were edited, so a third row would be a false difference.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][QStringLiteral("key")].toString(), QStringLiteral("SSID"));
        QCOMPARE(rows[0][QStringLiteral("module")].toString(), QStringLiteral("Home,Net"));
        QCOMPARE(rows[0][QStringLiteral("profile")].toString(), QStringLiteral("Lab"));
        QCOMPARE(rows[1][QStringLiteral("key")].toString(), QStringLiteral("webpass"));
        // The password's row is there but its value is withheld. isNull() is false for a key that
        // is missing, so "profile" must be present and null.
        QVERIFY(rows[1][QStringLiteral("profile")].isNull());
        QCOMPARE(differs.err.count('\n'), 1);
        QVERIFY(differs.err.contains("2 of the module's values differ"));
    }

    void rawCommands()
    {
        startSim();
        const CliRun answered = runCli(QStringList { QStringLiteral("at") }
            + serial({ QStringLiteral("AT+WMODE"), QStringLiteral("AT+MID") }));
        QVERIFY2(answered.status == 0, qPrintable(answered.describe()));
        // The answers come in the order of the commands, one to a line, with nothing added.
        QCOMPARE(
            answered.out, QByteArray("+ok=STA\n+ok=") + customState().moduleId.toUtf8() + '\n');

        // The refused command stands first on purpose: the second must still be sent, and the run
        // must still end with status 1.
        const CliRun refused = runCli(QStringList { QStringLiteral("at") }
            + serial({ QStringLiteral("AT+WMODE=MOON"), QStringLiteral("AT+WSCAN") }));
        QVERIFY2(refused.status == 1, qPrintable(refused.describe()));
        QVERIFY(refused.out.startsWith("+ERR=-2\n+ok="));
        // Every network of the scan, the answer after the refusal still sent and printed.
        QCOMPARE(refused.out.count('\n'), 2 + 1 + int(customState().networks.size()));
        // The whole of standard error is compared, so the one refusal is all that may be reported
        // there.
        QCOMPARE(
            refused.err, QByteArray("zelwifi-cli: the module refused AT+WMODE=MOON: +ERR=-2\n"));
    }

    void unreachable_data()
    {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<bool>("missingPort");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such port") << QStringList {} << true << "cannot open";
        QTest::newRow("a silent module")
            << QStringList { "--silent" } << false << "did not enter AT command mode";
    }

    // Both ways of failing end with status 3, nothing on standard output and a single line that
    // gives the reason.
    void unreachable()
    {
        QFETCH(QStringList, simOptions);
        QFETCH(bool, missingPort);
        QFETCH(QString, reason);
        // For the missing port no simulator is needed; the path in `link` then names a file that
        // was not created.
        if (!missingPort)
            startSim(simOptions);
        const QStringList link { QStringLiteral("--serial"),
            missingPort ? file("no-such-tty") : m_link };
        const CliRun run = runCli(QStringList { QStringLiteral("read") } + link);
        QVERIFY2(run.status == 3, qPrintable(run.describe()));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
    }

    void usageAndHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("no link") << QStringList { "read" } << 2 << ""
                                 << "--serial DEVICE";
        // The device "x" need not exist. The arguments are checked before a port is opened, so the
        // result is the usage status 2 and not 3.
        QTest::newRow("write without a profile")
            << QStringList { "write", "--serial", "x" } << 2 << ""
            << "--profile FILE is needed";
        for (const char *sub : { "ports", "discover", "read", "diff", "write", "at" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1 --help").arg(QLatin1String(sub))))
                << QStringList { sub, "--help" } << 0
                << QStringLiteral("Usage: zelwifi-cli %1").arg(QLatin1String(sub)) << "";
        }
        // Only the major number is fixed, so a new minor version does not break the row.
        QTest::newRow("version") << QStringList { "--version" } << 0 << "zelwifi-cli 1."
                                 << "";
    }

    void usageAndHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        const CliRun run = runCli(arguments);
        QVERIFY2(run.status == status, qPrintable(run.describe()));
        QVERIFY2(run.out.contains(stdoutHas.toUtf8()), qPrintable(run.describe()));
        // A usage error takes exactly one line. Help and version are asked for, so they go to
        // standard output and leave standard error empty.
        QCOMPARE(run.err.count('\n'), stderrHas.isEmpty() ? 0 : 1);
        QVERIFY2(run.err.contains(stderrHas.toUtf8()), qPrintable(run.describe()));
    }

    void ports()
    {
        const CliRun run = runCli({ QStringLiteral("ports"), QStringLiteral("--json") });
        QVERIFY2(run.status == 0, qPrintable(run.describe()));
        const QString errors = schemaErrors(run.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        // The machine may have no serial port at all, so the array has to be there but its length
        // is not checked.
        QVERIFY(jsonOf(run)[QStringLiteral("ports")].isArray());
    }
};

// Needs no display: the window's core in saveAsTheWindowDoes() runs here without widgets, with
// only an event loop.
QTEST_GUILESS_MAIN(TstCliSerialE2e)
#include "tst_cli_serial_e2e.moc"

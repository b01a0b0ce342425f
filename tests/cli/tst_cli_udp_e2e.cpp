// zelwifi-cli over UDP between private network namespaces, as a user runs it on a PC with two
// modules on its LAN: discovery (rounds merged by MAC, a wrong password), the read as JSON and
// as text with and without the keys, a write that verifies, raw commands, a module that is not
// there, and a new UDP password followed by finding the module again by its MAC.
#include "clirun.h"
#include "modsimexpect.h"
#include "networklab.h"
#include "testenvironment.h"
#include "udpmodsim.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// The number in the MAC and the ID is index + 1: index 0 gives 025A454C0001 and LINE-1, index 1
// gives 025A454C0002 and LINE-2. The tests call this again to learn what to expect rather than
// keep a copy, so the result has to depend on the index alone.
ModuleState moduleState(int index)
{
    ModuleState state = customState();
    state.staMac = QStringLiteral("025A454C00%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    state.moduleId = QStringLiteral("LINE-%1").arg(index + 1);
    // Found with the factory password, as a module fresh from the box is.
    state.udpPassword = ModuleState::factoryDefaults().udpPassword;
    return state;
}

} // namespace

// The namespaces are set up once for the whole run, while both modules are started again around
// each test function. A test may therefore change a module's ID or password without the next one
// noticing.
class TstCliUdpE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    // Declared before the modules, which are handed a pointer to it when they start. Members are
    // destroyed in reverse order, so the lab outlives them.
    NetworkLab m_lab;
    // The position here is also the module's number in the lab, the argument of its address and
    // the number in its state file's name.
    UdpModsim m_modules[2];

    QString file(const QString &name) const { return QDir(m_env.path()).filePath(name); }

    // The state goes to disk first, and if that fails the module is not started. The simulator
    // gets the same file with --save-state, so each start overwrites whatever an earlier test left
    // there. Extra options go at the end of the command line.
    bool startModule(int index, const ModuleState &state, const QStringList &options = {})
    {
        const QString path = file(QStringLiteral("module%1.json").arg(index));
        return state.saveFile(path)
            && m_modules[index].start(
                QStringList { QStringLiteral("--udp-bind"), NetworkLab::address(index),
                    QStringLiteral("--state"), path, QStringLiteral("--save-state") }
                    + options,
                &m_lab, index);
    }

    // Runs the program inside the PC's namespace; the modules run in the namespaces numbered 0 and
    // 1.
    CliRun cli(const QStringList &arguments) { return runCli(arguments, &m_lab, NetworkLab::Pc); }

    // Gives the arguments that follow the subcommand's name: the link to module `index`, then
    // `rest`.
    QStringList udp(int index, const QStringList &rest) const
    {
        return QStringList { QStringLiteral("--udp"), NetworkLab::address(index) } + rest;
    }

private slots:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase() skips the whole test class, so a machine without usable
        // namespaces reports a reason and not a row of failures.
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(2, &why), qPrintable(why));
    }

    // Both modules begin with freshly written state: LINE-1 and LINE-2, each with the factory
    // password.
    void init()
    {
        for (int i : { 0, 1 })
            QVERIFY2(startModule(i, moduleState(i)), m_modules[i].errors().constData());
    }

    // Runs after a failed test as well, so no module still holds its address and state file when
    // init() starts the next pair.
    void cleanup()
    {
        for (UdpModsim &module : m_modules)
            module.stop();
    }

    void discoverFindsEveryModuleOnce()
    {
        const CliRun once = cli({ QStringLiteral("discover"), QStringLiteral("--json") });
        QVERIFY2(once.status == 0, qPrintable(once.describe()));
        const QString errors = schemaErrors(once.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonArray modules = jsonOf(once)[QStringLiteral("modules")].toArray();
        // Checked before the entries are looked at, since modules[0] and modules[1] below need
        // both to be there.
        QCOMPARE(modules.size(), 2);
        // In the order of their module IDs, as the window lists them.
        QCOMPARE(modules[0][QStringLiteral("id")].toString(), QStringLiteral("LINE-1"));
        QCOMPARE(modules[0][QStringLiteral("ip")].toString(), NetworkLab::address(0));
        QCOMPARE(modules[1][QStringLiteral("mac")].toString(), moduleState(1).staMac);

        // Several rounds list each module once.
        const CliRun rounds
            = cli({ QStringLiteral("discover"), QStringLiteral("--wait"), QStringLiteral("1500"),
                QStringLiteral("--local-ip"), NetworkLab::address(NetworkLab::Pc) });
        QVERIFY2(rounds.status == 0, qPrintable(rounds.describe()));
        // The text output has one line for each module, so two modules make two newlines. A module
        // listed again for a later round would raise the count.
        QCOMPARE(rounds.out.count('\n'), 2);
        QVERIFY(rounds.out.contains(NetworkLab::address(1).toUtf8()));

        const CliRun wrong = cli(
            { QStringLiteral("discover"), QStringLiteral("--password"), QStringLiteral("nope") });
        // Both modules are running here, yet a wrong password ends with status 3 and the message
        // for an empty network: a module that does not accept the password cannot be told from one
        // that is absent.
        QVERIFY2(wrong.status == 3, qPrintable(wrong.describe()));
        QCOMPARE(wrong.err, QByteArray("zelwifi-cli: no module answered on any interface\n"));
    }

    void readAsJsonAndText()
    {
        // Module 1 is read, so the address has to pick out the right one of two: its MAC and ID
        // differ from those of module 0.
        const ModuleState state = moduleState(1);
        const CliRun json
            = cli(QStringList { QStringLiteral("read") } + udp(1, { QStringLiteral("--json") }));
        QVERIFY2(json.status == 0, qPrintable(json.describe()));
        const QString errors = schemaErrors(json.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject doc = jsonOf(json);
        QCOMPARE(doc[QStringLiteral("module")][QStringLiteral("mac")].toString(), state.staMac);
        QCOMPARE(
            doc[QStringLiteral("module")][QStringLiteral("ip")].toString(), NetworkLab::address(1));
        QCOMPARE(doc[QStringLiteral("config")][QStringLiteral("COMMON")][QStringLiteral("moduleid")]
                     .toString(),
            state.moduleId);
        QCOMPARE(
            doc[QStringLiteral("link")][QStringLiteral("kind")].toString(), QStringLiteral("udp"));
        // Just the number of clients is compared, not their contents.
        QCOMPARE(doc[QStringLiteral("clients")].toArray().size(), state.clients.size());

        const CliRun hidden = cli(QStringList { QStringLiteral("read") } + udp(1, {}));
        QVERIFY2(hidden.status == 0, qPrintable(hidden.describe()));
        QVERIFY(hidden.out.contains("SSID         = Home,Net\n"));
        QVERIFY(hidden.out.contains("PASS         = (hidden; --show-secrets shows it)\n"));
        // The placeholder alone would not prove the key hidden. It must not turn up anywhere else
        // in the output either.
        QVERIFY(!hidden.out.contains(state.staKey.toUtf8()));
        const CliRun shown = cli(
            QStringList { QStringLiteral("read") } + udp(1, { QStringLiteral("--show-secrets") }));
        QVERIFY2(shown.status == 0, qPrintable(shown.describe()));
        QVERIFY(shown.out.contains("PASS         = " + state.staKey.toUtf8() + '\n'));
    }

    // A slow module answers the handshake's password late too; that answer is not taken for the
    // first command's.
    void slowModuleReadsRight()
    {
        // init() has already started this module without a delay, so it has to stop before it can
        // start again with one. cleanup() later stops the slow one in the same way.
        m_modules[0].stop();
        QVERIFY(
            startModule(0, moduleState(0), { QStringLiteral("--delay"), QStringLiteral("300") }));
        const CliRun run
            = cli(QStringList { QStringLiteral("read") } + udp(0, { QStringLiteral("--json") }));
        QVERIFY2(run.status == 0, qPrintable(run.describe()));
        const QJsonObject config = jsonOf(run)[QStringLiteral("config")].toObject();
        // Values of three different settings are compared. If the answers were off by one command,
        // a field would show the value meant for its neighbour.
        QCOMPARE(config[QStringLiteral("STA")][QStringLiteral("wmode")].toString(),
            moduleState(0).workMode);
        QCOMPARE(config[QStringLiteral("COMMON")][QStringLiteral("lang")].toString(),
            QStringLiteral("Polski"));
        QCOMPARE(config[QStringLiteral("COMMON")][QStringLiteral("moduleid")].toString(),
            moduleState(0).moduleId);
    }

    void writeVerifiesAndRawCommands()
    {
        const QString profile = file(QStringLiteral("udp.ini"));
        const CliRun saved = cli(QStringList { QStringLiteral("read") }
            + udp(0, { QStringLiteral("--profile"), profile }));
        QVERIFY2(saved.status == 0, qPrintable(saved.describe()));
        // The text looked for is the ID moduleState(0) makes, so a change to the numbering there
        // has to be repeated here.
        QVERIFY(replaceInFile(profile, "moduleid=LINE-1", "moduleid=LINE-9"));

        const CliRun written = cli(QStringList { QStringLiteral("write") }
            + udp(0, { QStringLiteral("--profile"), profile, QStringLiteral("--json") }));
        QVERIFY2(written.status == 0, qPrintable(written.describe()));
        const QString errors = schemaErrors(written.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        // With no --groups and no --no-verify, the whole profile is written and then checked
        // against the module.
        QVERIFY(jsonOf(written)[QStringLiteral("verified")].toBool());

        const CliRun at = cli(QStringList { QStringLiteral("at") }
            + udp(0, { QStringLiteral("AT+MID"), QStringLiteral("AT+WMODE=MOON") }));
        // One run sends both commands and prints both answers in order. The first shows the ID
        // just written, the second is refused by the module, and that one refusal is enough to
        // make the exit status 1.
        QVERIFY2(at.status == 1, qPrintable(at.describe()));
        QCOMPARE(at.out, QByteArray("+ok=LINE-9\n+ERR=-2\n"));
        // The other module was left alone.
        const CliRun other
            = cli(QStringList { QStringLiteral("at") } + udp(1, { QStringLiteral("AT+MID") }));
        QCOMPARE(other.out, QByteArray("+ok=LINE-2\n"));
    }

    // The two modules are up during this test, so status 3 comes from the address asked for and
    // not from an empty network.
    void moduleNotThere()
    {
        const CliRun run = cli(
            { QStringLiteral("read"), QStringLiteral("--udp"), QStringLiteral("198.51.100.99") });
        QVERIFY2(run.status == 3, qPrintable(run.describe()));
        QVERIFY(run.err.contains("no module answered at 198.51.100.99"));
    }

    void newPasswordFollowedByMac()
    {
        const QString profile = file(QStringLiteral("password.ini"));
        const CliRun saved = cli(QStringList { QStringLiteral("read") }
            + udp(1, { QStringLiteral("--profile"), profile }));
        QVERIFY2(saved.status == 0, qPrintable(saved.describe()));
        // Kept in a variable because it is needed twice: to find the line in the profile, and at
        // the end to show that it no longer opens the module.
        const QByteArray old = moduleState(1).udpPassword.toUtf8();
        QVERIFY(replaceInFile(profile, "wifipass=" + old, "wifipass=Fresh-Pass-2"));
        // The same command is run twice, first as it is and then with --follow, so the flag is the
        // sole difference between refusal and success.
        const QStringList write = QStringList { QStringLiteral("write") }
            + udp(1,
                { QStringLiteral("--profile"), profile, QStringLiteral("--groups"),
                    QStringLiteral("common"), QStringLiteral("--changed-only") });

        const CliRun refused = cli(write);
        // The refusal has to leave the module as it was: the next run gives no password either and
        // still has to get in with the old one.
        QVERIFY2(refused.status == 2, qPrintable(refused.describe()));
        QVERIFY(refused.err.contains("UDP password, which cuts the link"));
        // The message names what would change but must not print the new password.
        QVERIFY(!refused.err.contains("Fresh-Pass-2"));

        const CliRun followed
            = cli(write + QStringList { QStringLiteral("--follow"), QStringLiteral("--json") });
        QVERIFY2(followed.status == 0, qPrintable(followed.describe()));
        const QString errors = schemaErrors(followed.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        // Changing the password does not move the module, so the address it is found at again is
        // the one it had before.
        QCOMPARE(jsonOf(followed)[QStringLiteral("followed")][QStringLiteral("address")].toString(),
            NetworkLab::address(1));

        const CliRun withNew = cli(QStringList { QStringLiteral("at") }
            + udp(1,
                { QStringLiteral("--password"), QStringLiteral("Fresh-Pass-2"),
                    QStringLiteral("AT+MID") }));
        QVERIFY2(withNew.status == 0, qPrintable(withNew.describe()));
        const CliRun withOld = cli(QStringList { QStringLiteral("at") }
            + udp(1,
                { QStringLiteral("--password"), QString::fromUtf8(old),
                    QStringLiteral("AT+MID") }));
        // The old password now gives the same status as a module that is not there, which shows
        // that the module itself changed and not just the program's report.
        QVERIFY2(withOld.status == 3, qPrintable(withOld.describe()));
    }
};

// The tests need no display, so the main function made here has an application object without a
// GUI. The .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCliUdpE2e)
#include "tst_cli_udp_e2e.moc"

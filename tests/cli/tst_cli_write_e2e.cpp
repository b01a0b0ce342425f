// zelwifi-cli write as a user runs it against zelwifi-modsim on a pseudo-terminal: a write that
// verifies and leaves the module holding the profile, a module that keeps another value than it
// was given, profiles that fail the checks before a single line is sent, and a UART change
// refused and then followed to the new baud rate.
#include "clirun.h"
#include "modsimexpect.h"
#include "modsimprocess.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// `profile` with every line "key=..." (the first of that key) given the new value.
QByteArray edited(QByteArray profile, const QList<QPair<QByteArray, QByteArray>> &changes)
{
    // The changes are applied one after another to the local copy, so the caller's profile stays
    // as it was. With SSID and "Lab,2", the line "SSID=Home,Net" becomes "SSID=Lab,2".
    for (const auto &[key, value] : changes) {
        // The key must stand at the start of a line, so a longer key ending in the same letters is
        // not taken. The value runs up to the carriage return, which means the profile needs CRLF
        // line ends: with bare newlines the match would swallow the lines that follow. The key
        // goes into the pattern as it is and must hold no special characters.
        const QRegularExpression line(QStringLiteral("(^|\\n)%1=[^\\r]*").arg(QLatin1String(key)));
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(profile));
        // A mistyped key stops the test program at once. Otherwise the profile would go on
        // unchanged and the test would check nothing.
        if (!match.hasMatch())
            qFatal("no key %s", key.constData());
        // The match includes the newline before the key, so that newline is put back through the
        // first capture, which is empty when the key is on the very first line.
        profile.replace(match.capturedStart(), match.capturedLength(),
            match.captured(1).toUtf8() + key + '=' + value);
    }
    return profile;
}

// The set lines the module received, from its transcript.
QByteArrayList setLinesIn(const QByteArray &transcript)
{
    // Each entry is a command up to and including its equals sign. A received "AT+WMODE=MOON" adds
    // "AT+WMODE=", while the query "AT+WMODE" has no equals sign and adds nothing. Lines the
    // module sent do not have the direction "rx" and are passed over.
    QByteArrayList lines;
    // Keys come in alphabetical order: data, dir, t.
    static const QRegularExpression set(
        QStringLiteral("\"data\":\"(AT\\+[A-Z]+=)[^\"]*\",\"dir\":\"rx\""));
    auto it = set.globalMatch(QString::fromLatin1(transcript));
    while (it.hasNext())
        lines << it.next().captured(1).toLatin1();
    return lines;
}

} // namespace

// A test usually starts a simulator with a chosen state, edits the profile read in initTestCase(),
// writes it with the program, and then looks at the program's output and at what the simulator
// saved or logged. There is one simulator at a time, on one link path.
class TstCliWriteE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    // Set in initTestCase() before anything else, because both the simulator and the program are
    // given this path.
    QString m_link;
    // What the program saved when it read a module in customState(). Tests edit copies of it, so
    // it fits a simulator started with that same state.
    QByteArray m_profile;
    // Empty after cleanup(), until a test calls startSim().
    std::unique_ptr<ModsimProcess> m_sim;

    QString file(const char *name) const
    {
        return QDir(m_env.path()).filePath(QLatin1String(name));
    }

    bool startSim(const ModuleState &state, const QStringList &options = {})
    {
        // The assignment destroys an earlier simulator before the state file is rewritten and the
        // new one is started on the same link.
        m_sim = std::make_unique<ModsimProcess>(m_link);
        return state.saveFile(file("module.json"))
            && m_sim->start(QStringList { QStringLiteral("--state"), file("module.json"),
                                QStringLiteral("--save-state"), QStringLiteral("--transcript"),
                                file("transcript.jsonl") }
                + options);
    }

    // The module's profile as zelwifi-cli saves it; the run that saved it in `run`.
    QByteArray readProfile(CliRun *run)
    {
        const QString path = file("read.ini");
        *run = runCli({ QStringLiteral("read"), QStringLiteral("--serial"), m_link,
            QStringLiteral("--profile"), path });
        // The path is the same for each call, so a file from an earlier read may still be there.
        // Its bytes count just when this run succeeded; an empty result means failure.
        return run->status == 0 ? fileBytes(path) : QByteArray();
    }

    CliRun write(const QByteArray &profile, const QStringList &options)
    {
        const QString path = file("write.ini");
        // If the profile cannot be saved, the program is not run and the caller gets a default
        // CliRun.
        if (!writeFileBytes(path, profile))
            return {};
        return runCli(QStringList { QStringLiteral("write"), QStringLiteral("--serial"), m_link,
                          QStringLiteral("--profile"), path }
            + options);
    }

    // Ends the module and gives the state it saved.
    ModuleState stateLeft()
    {
        // The module is stopped before its file is read. A file that does not load gives a default
        // ModuleState, not an error, so a failure shows up in the caller's comparisons.
        m_sim->stop();
        return ModuleState::loadFile(file("module.json")).value_or(ModuleState {});
    }

private slots:
    void initTestCase()
    {
        // The link path has to be known before startSim() and readProfile() use it. The simulator
        // started here stays up until the first startSim() or cleanup(), since cleanup() does not
        // run after initTestCase() itself.
        m_link = file("ttyZEL0");
        QVERIFY(startSim(customState()));
        CliRun run;
        m_profile = readProfile(&run);
        // Also catches a failed read, whose empty profile contains nothing.
        QVERIFY2(m_profile.contains("SSID=Home,Net"), qPrintable(run.describe()));
    }

    void cleanup() { m_sim.reset(); }

    void writeVerifies()
    {
        QVERIFY(startSim(customState()));
        // The new SSID and key both hold a comma, the character that separates the fields in
        // answers such as "+ok=9600,8,1,NONE,NFC". A value cut at its comma would not survive the
        // comparison at the end.
        const QByteArray profile = edited(
            m_profile, { { "SSID", "Lab,2" }, { "moduleid", "LINE-7" }, { "PASS", "n3w,key!9" } });
        const CliRun run = write(profile,
            { QStringLiteral("--groups"), QStringLiteral("sta,common"), QStringLiteral("--json") });
        QVERIFY2(run.status == 0, qPrintable(run.describe()));
        const QString errors = schemaErrors(run.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject doc = jsonOf(run);
        QVERIFY(doc[QStringLiteral("verified")].toBool());
        QVERIFY(doc[QStringLiteral("differences")].toArray().isEmpty());
        const QJsonArray written = doc[QStringLiteral("written")].toArray();
        QVERIFY(written.contains(QStringLiteral("AT+WSSSID")));
        // The UART settings were not edited, but without --changed-only the whole of a chosen
        // group is sent. AP is not among the chosen groups, so its command must be missing.
        QVERIFY(written.contains(QStringLiteral("AT+UART")));
        QVERIFY(!written.contains(QStringLiteral("AT+WAP")));
        // What changes is shown before it is sent; a key only by its name.
        QVERIFY2(run.err.contains("changing STA SSID: module \"Home,Net\", profile \"Lab,2\""),
            run.err.constData());
        QVERIFY(run.err.contains("changing STA PASS"));
        QVERIFY(!run.err.contains("n3w,key!9"));

        // The saved state is the module's own account, so the test does not rest on the program's
        // claim that it verified.
        const ModuleState left = stateLeft();
        QCOMPARE(left.staSsid, QStringLiteral("Lab,2"));
        QCOMPARE(left.staKey, QStringLiteral("n3w,key!9"));
        QCOMPARE(left.moduleId, QStringLiteral("LINE-7"));
        QCOMPARE(left.apSsid, customState().apSsid);
    }

    void keptValueIsCaught()
    {
        // The simulator holds "Stubborn" whatever SSID it is sent, so reading back is what reveals
        // that the write did not take.
        QVERIFY(startSim(customState(),
            { QStringLiteral("--keep-value"), QStringLiteral("AT+WSSSID=Stubborn") }));
        const CliRun run = write(edited(m_profile, { { "SSID", "Lab" } }),
            { QStringLiteral("--changed-only"), QStringLiteral("--json") });
        // A failed verification gives status 1, and standard output still has to be a complete
        // document that fits the schema.
        QVERIFY2(run.status == 1, qPrintable(run.describe()));
        const QString errors = schemaErrors(run.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject doc = jsonOf(run);
        QVERIFY(!doc[QStringLiteral("verified")].toBool());
        // One key was edited and --changed-only is given, so exactly one command goes out and one
        // difference can remain.
        QCOMPARE(
            doc[QStringLiteral("written")].toArray(), QJsonArray { QStringLiteral("AT+WSSSID") });
        const QJsonArray left = doc[QStringLiteral("differences")].toArray();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0][QStringLiteral("group")].toString(), QStringLiteral("STA"));
        QCOMPARE(left[0][QStringLiteral("module")].toString(), QStringLiteral("Stubborn"));
        QCOMPARE(left[0][QStringLiteral("profile")].toString(), QStringLiteral("Lab"));
        // Compared at the end of the text, which leaves room for the lines about changes that come
        // before it.
        QVERIFY2(run.err.endsWith("zelwifi-cli: not verified: the module holds 1 value(s) other "
                                  "than written, first STA SSID\n"),
            run.err.constData());
    }

    // Each row gives one key of a good profile a bad value, so the reason can come from that key
    // alone.
    void profileFailingTheChecks_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a baud rate the module lacks") << QByteArray(
            "baudrate") << QByteArray("12345") << "COMMON baudrate=12345 is not a value";
        QTest::newRow("a required value left empty")
            << QByteArray("webuser") << QByteArray() << "COMMON webuser: empty; it needs 1 to 15 characters";
        QTest::newRow("an unknown work mode")
            << QByteArray("wmode") << QByteArray("MOON") << "STA wmode=MOON is not a value";
    }

    void profileFailingTheChecks()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        QVERIFY(startSim(customState()));
        // No --groups is given, so the checks cover both the STA and the COMMON keys that the rows
        // use.
        const CliRun run = write(edited(m_profile, { { key, value } }), {});
        QVERIFY2(run.status == 2, qPrintable(run.describe()));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
        m_sim->stop();
        // Read, and nothing written.
        const QByteArray transcript = fileBytes(file("transcript.jsonl"));
        // Shows that the transcript really holds the reading. With an empty or missing file, the
        // comparison below would pass without proving anything. The backslash is doubled because
        // the file spells the carriage return as an escape.
        QVERIFY(transcript.contains("AT+NTPSER\\r"));
        QCOMPARE(setLinesIn(transcript), QByteArrayList {});
    }

    // This test starts no simulator of its own. The missing profile has to be the error reported,
    // with the status 2 of bad input and not the 3 of a module that does not answer.
    void unreadableProfile()
    {
        const CliRun run = runCli({ QStringLiteral("write"), QStringLiteral("--serial"), m_link,
            QStringLiteral("--profile"), file("none.ini") });
        QVERIFY2(run.status == 2, qPrintable(run.describe()));
        QVERIFY(run.err.contains("none.ini"));
    }

    void uartChangeRefusedThenFollowed()
    {
        const QStringList lineCheck { QStringLiteral("--check-line") };
        QVERIFY(startSim(ModuleState::factoryDefaults(), lineCheck));
        CliRun read;
        // The profile is read afresh because m_profile belongs to customState(), and this module
        // starts from the factory settings.
        const QByteArray factory = readProfile(&read);
        QVERIFY2(!factory.isEmpty(), qPrintable(read.describe()));
        const QByteArray profile = edited(factory, { { "baudrate", "9600" } });
        const CliRun refused
            = write(profile, { QStringLiteral("--groups"), QStringLiteral("common") });
        // The module has to stay at 115200 baud after this refusal, as the next run opens the link
        // at that rate again.
        QVERIFY2(refused.status == 2, qPrintable(refused.describe()));
        QVERIFY(refused.err.contains("COMMON baudrate 115200 -> 9600, which cuts the link"));

        const CliRun followed = write(profile,
            { QStringLiteral("--groups"), QStringLiteral("common"),
                QStringLiteral("--changed-only"), QStringLiteral("--follow"),
                QStringLiteral("--json") });
        QVERIFY2(followed.status == 0, qPrintable(followed.describe()));
        const QString errors = schemaErrors(followed.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject doc = jsonOf(followed);
        QVERIFY(doc[QStringLiteral("verified")].toBool());
        // "link" holds the rate the run began with, "followed" the rate at which the module was
        // found after the change.
        QCOMPARE(doc[QStringLiteral("link")][QStringLiteral("baud")].toInt(), 115200);
        QCOMPARE(doc[QStringLiteral("followed")][QStringLiteral("baud")].toInt(), 9600);

        // The module now runs at 9600 baud and hears nothing else.
        const CliRun at9600 = runCli({ QStringLiteral("at"), QStringLiteral("--serial"), m_link,
            QStringLiteral("--baud"), QStringLiteral("9600"), QStringLiteral("AT+UART") });
        QVERIFY2(at9600.status == 0, qPrintable(at9600.describe()));
        QCOMPARE(at9600.out, QByteArray("+ok=9600,8,1,NONE,NFC\n"));
        // Without --baud the program uses its default rate, the 115200 that reached this module
        // before the change. With --check-line the simulator does not answer at the wrong rate,
        // hence status 3.
        const CliRun atOld = runCli({ QStringLiteral("at"), QStringLiteral("--serial"), m_link,
            QStringLiteral("AT+UART") });
        QVERIFY2(atOld.status == 3, qPrintable(atOld.describe()));
    }
};

QTEST_GUILESS_MAIN(TstCliWriteE2e)
#include "tst_cli_write_e2e.moc"

// zelwifi-cli batch between private network namespaces, as a user runs it on a LAN of four
// modules: a template and a CSV, two modules written and verified (the module ID never copied
// from the template, given per module by the CSV), one that answers "+ok" but keeps its SSID
// (its verification fails, it alone), one that answers the search but nothing on its link
// (reported as not answering, after a bounded time); then the batch resumed from its report.
#include "clirun.h"
#include "modsimexpect.h"
#include "networklab.h"
#include "testenvironment.h"
#include "udpmodsim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

// The `habits` and the CSV in initTestCase() are written out for four modules and must change with
// this number.
constexpr int Modules = 4;

// Index 0 gives the MAC 025A454C0001 and the ID LINE-1, so each module can be told apart. The UDP
// password goes back to the factory default because the batch is given none.
ModuleState moduleState(int index)
{
    ModuleState state = customState();
    state.staMac = QStringLiteral("025A454C00%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    state.moduleId = QStringLiteral("LINE-%1").arg(index + 1);
    state.udpPassword = ModuleState::factoryDefaults().udpPassword;
    return state;
}

// The address of moduleState() in the form with colons: index 2 gives 02:5A:45:4C:00:03. The two
// must stay in step, or the CSV names modules that do not exist.
QString mac(int index)
{
    return QStringLiteral("02:5A:45:4C:00:%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// Looks the row up by MAC, so the order of the modules in the document does not matter. Without a
// match the empty object reads as "" and false, and a comparison with a result text fails.
QJsonObject moduleRow(const QJsonObject &document, int index)
{
    for (const QJsonValue &row : document.value(QStringLiteral("modules")).toArray()) {
        if (row.toObject().value(QStringLiteral("mac")).toString() == mac(index))
            return row.toObject();
    }
    return {};
}

} // namespace

// The modules are started once and keep their state from test to test. The order of the tests
// matters: resumedFromItsReport() reads the report.csv that the test before it had written.
class TstCliBatchE2e : public QObject
{
    Q_OBJECT

    IsolatedEnvironment m_env;
    // Declared before m_modules, so it is destroyed after the simulators that run inside it.
    NetworkLab m_lab;
    UdpModsim m_modules[Modules];

    QString file(const QString &name) const { return QDir(m_env.path()).filePath(name); }

    CliRun cli(const QStringList &arguments) { return runCli(arguments, &m_lab, NetworkLab::Pc); }

    // Both batches share the template and the CSV and differ only in what `rest` adds.
    QStringList batch(const QStringList &rest) const
    {
        return QStringList { QStringLiteral("batch"), QStringLiteral("--profile"),
            file(QStringLiteral("template.ini")), QStringLiteral("--csv"),
            file(QStringLiteral("modules.csv")), QStringLiteral("--local-ip"),
            NetworkLab::address(NetworkLab::Pc), QStringLiteral("--json") }
        + rest;
    }

private slots:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase() skips the tests of the whole class.
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(m_lab.setUp(Modules, &why), qPrintable(why));
        // Extra options by module index: the first two behave normally, the third holds on to its
        // SSID "Stubborn", the fourth leaves three commands unanswered.
        const QList<QStringList> habits { {}, {},
            { QStringLiteral("--keep-value"), QStringLiteral("AT+WSSSID=Stubborn") },
            { QStringLiteral("--drop-commands"), QStringLiteral("AT+PLANG,AT+WMODE,AT+WSSSID") } };
        for (int index = 0; index < Modules; ++index) {
            const QString path = file(QStringLiteral("module%1.json").arg(index));
            QVERIFY(moduleState(index).saveFile(path));
            QVERIFY2(m_modules[index].start(
                         QStringList { QStringLiteral("--udp-bind"), NetworkLab::address(index),
                             QStringLiteral("--state"), path }
                             + habits.at(index),
                         &m_lab, index),
                m_modules[index].errors().constData());
        }
        // The module ID "TEMPLATE" is there to be refused: it must not turn up in any module,
        // while the SSID "Factory" must.
        QVERIFY(writeFileBytes(file(QStringLiteral("template.ini")),
            "[STA]\nSSID=Factory\n[COMMON]\nmoduleid=TEMPLATE\nntpser=192.0.2.50\n"));
        // Only the first row gives a module ID. The empty cells leave the others with their own,
        // so the second stays LINE-2.
        QVERIFY(writeFileBytes(file(QStringLiteral("modules.csv")),
            QStringLiteral("MAC,COMMON moduleid\n%1,CSV-1\n%2,\n%3,\n%4,\n")
                .arg(mac(0), mac(1), mac(2), mac(3))
                .toUtf8()));
    }

    void writesEachModuleOnItsOwnAndReports()
    {
        QElapsedTimer clock;
        clock.start();
        const CliRun run = cli(batch({ QStringLiteral("--report"), file("report.csv") }));
        // Two modules done do not make the run a success: with one failed and one silent it ends
        // with status 1.
        QVERIFY2(run.status == 1, qPrintable(run.describe()));
        const QString errors = schemaErrors(run.out);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QJsonObject document = jsonOf(run);
        QCOMPARE(moduleRow(document, 0).value("result").toString(), QStringLiteral("done"));
        QCOMPARE(moduleRow(document, 0).value("moduleId").toString(), QStringLiteral("CSV-1"));
        QVERIFY(moduleRow(document, 0).value("verified").toBool());
        QCOMPARE(moduleRow(document, 1).value("result").toString(), QStringLiteral("done"));
        QCOMPARE(moduleRow(document, 1).value("moduleId").toString(), QStringLiteral("LINE-2"));
        const QJsonObject stubborn = moduleRow(document, 2);
        QCOMPARE(stubborn.value("result").toString(), QStringLiteral("failed"));
        QVERIFY2(stubborn.value("reason").toString().contains(u"the module reports \"Stubborn\""),
            qPrintable(stubborn.value("reason").toString()));
        QCOMPARE(moduleRow(document, 3).value("result").toString(), QStringLiteral("no answer"));
        // The silent one is given up after its read's three time-outs, not waited on.
        QVERIFY2(moduleRow(document, 3).value("seconds").toDouble() < 10, qPrintable(run.out));
        QVERIFY(run.err.contains("Not copied from the template"));
        const QByteArray report = fileBytes(file("report.csv"));
        // One header line and one line for each module, the failed and the silent one included:
        // five line ends.
        QCOMPARE(report.count('\n'), Modules + 1);
        QVERIFY(report.startsWith("MAC,Address,Module ID,Result,Fields changed,Verified,"));
        // What the modules hold now, read as a user would check them.
        for (int index : { 0, 1 }) {
            // A separate read of the module, so the check does not rest on what the batch says
            // about itself.
            const CliRun read = cli({ QStringLiteral("read"), QStringLiteral("--udp"),
                NetworkLab::address(index), QStringLiteral("--json") });
            QVERIFY2(read.status == 0, qPrintable(read.describe()));
            QVERIFY(read.out.contains("\"Factory\""));
            QVERIFY(read.out.contains(index == 0 ? "\"CSV-1\"" : "\"LINE-2\""));
            QVERIFY(!read.out.contains("TEMPLATE"));
        }
    }

    void resumedFromItsReport()
    {
        const CliRun run = cli(batch({ QStringLiteral("--resume"), file("report.csv"),
            QStringLiteral("--report"), file("report2.csv") }));
        QVERIFY2(run.status == 1, qPrintable(run.describe()));
        const QJsonObject document = jsonOf(run);
        // The two that were done are taken over from the report and marked "earlier". The stubborn
        // one is tried again and fails again, since its simulator still runs with the same option.
        QVERIFY(moduleRow(document, 0).value("earlier").toBool());
        QVERIFY(moduleRow(document, 1).value("earlier").toBool());
        QVERIFY(!moduleRow(document, 2).value("earlier").toBool());
        QCOMPARE(moduleRow(document, 2).value("result").toString(), QStringLiteral("failed"));
        // The new report again has a line for each of the four modules, not just for those tried
        // this time.
        QCOMPARE(fileBytes(file("report2.csv")).count('\n'), Modules + 1);
    }
};

QTEST_GUILESS_MAIN(TstCliBatchE2e)
#include "tst_cli_batch_e2e.moc"

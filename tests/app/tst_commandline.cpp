// zelwifi-config's own command line, as its own process: --help and --version print and end
// without a display, wrong command lines end with status 2 before anything starts, Qt's own
// options still reach Qt, and --self-test finds the modules of the build tree by itself.
#include "testenvironment.h"

#include <QProcess>
#include <QTest>

using namespace zel;

class TstCommandLine : public QObject
{
    Q_OBJECT

    static constexpr int Patience = 60000;

    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        QString out;
        QString err;
    };

    // Runs the program with `environment` changed by `set` (an empty value removes the variable).
    static Run run(const QStringList &arguments, const QMap<QString, QString> &set)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto it = set.cbegin(); it != set.cend(); ++it) {
            if (it.value().isEmpty())
                environment.remove(it.key());
            else
                environment.insert(it.key(), it.value());
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(test::binaryPath(QStringLiteral("zelwifi-config")), arguments);
        program.closeWriteChannel();
        if (!program.waitForFinished(Patience))
            program.kill();
        program.waitForFinished();
        return { program.exitCode(), program.exitStatus(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError()) };
    }

    // No display at all: a program that tried to open a window would fail to.
    static QMap<QString, QString> noDisplay()
    {
        return { { QStringLiteral("DISPLAY"), {} }, { QStringLiteral("WAYLAND_DISPLAY"), {} },
            { QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb") } };
    }

private slots:
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // standard output holds this
        QTest::addColumn<QString>("err"); // standard error holds this

        const QString version = QStringLiteral("zelwifi-config " ZEL_VERSION_TEXT "\n");
        QTest::newRow("--version")
            << QStringList { QStringLiteral("--version") } << 0 << version << QString();
        QTest::newRow("-v") << QStringList { QStringLiteral("-v") } << 0 << version << QString();
        QTest::newRow("--help") << QStringList { QStringLiteral("--help") } << 0
                                << QStringLiteral("--set-service-password") << QString();
        QTest::newRow("--help-all") << QStringList { QStringLiteral("--help-all") } << 0
                                    << QStringLiteral("--qmljsdebugger") << QString();
        QTest::newRow("help names the dialout group")
            << QStringList { QStringLiteral("-h") } << 0 << QStringLiteral("dialout") << QString();
        QTest::newRow("unknown option beside ours")
            << QStringList { QStringLiteral("--version"), QStringLiteral("--hlep") } << 2
            << QString() << QStringLiteral("Unknown option 'hlep'");
        QTest::newRow("argument beside an option")
            << QStringList { QStringLiteral("--self-test"), QStringLiteral("extra") } << 2
            << QString() << QStringLiteral("unexpected argument extra");
        QTest::newRow("two actions at once") << QStringList { QStringLiteral("--self-test"),
            QStringLiteral("--set-service-password") }
                                             << 2 << QString() << QStringLiteral("one at a time");
    }

    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run result = run(arguments, noDisplay());
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, exitCode);
        if (out.endsWith(u'\n'))
            QCOMPARE(result.out, out);
        else
            QVERIFY2(result.out.contains(out), qPrintable(result.out));
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        if (exitCode != 0)
            QVERIFY(result.out.isEmpty());
    }

    // Without an option of ours the command line is Qt's: a platform it names is the one
    // QApplication tries to load.
    void qtOptionsReachQt()
    {
        const Run result
            = run({ QStringLiteral("-platform"), QStringLiteral("zel-no-such") }, noDisplay());
        QVERIFY2(result.err.contains(QStringLiteral("\"zel-no-such\"")), qPrintable(result.err));
        QVERIFY(result.exitStatus == QProcess::CrashExit || result.exitCode != 0);
    }

    // The build tree keeps working: the modules in build/lib are found from build/bin.
    void selfTestInBuildTree()
    {
        const Run result = run({ QStringLiteral("--self-test") },
            { { QStringLiteral("ZEL_MODULE_DIR"), {} },
                { QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen") } });
        QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
        QVERIFY2(result.out.contains(QStringLiteral("/lib/libzelwifi-html2c.so: converter window "
                                                    "shown")),
            qPrintable(result.out));
        QVERIFY2(result.out.contains(QStringLiteral("/lib/libzelwifi-webview.so: test page "
                                                    "loaded")),
            qPrintable(result.out));
        QVERIFY(result.out.endsWith(QStringLiteral("self-test passed\n")));
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"

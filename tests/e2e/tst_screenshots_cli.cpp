// zelwifi-screenshots as its own process: its command line, and that it leaves the user's
// folders alone (no settings, no window positions, no run-time files), with or without work.
#include "testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

using namespace zel;

// Table-driven: each row of commandLine_data() is one run of the tool in a fresh set of folders,
// judged by its exit code, its output and the files it leaves behind.
class TstScreenshotsCli : public QObject
{
    Q_OBJECT

    static constexpr int Patience = 60000;

    // Every file and folder below `path`, relative to it; folders end in "/".
    static QStringList entriesBelow(const QString &path)
    {
        // Hidden and System make dot files, sockets and broken links show up too; without them
        // such leftovers would go unnoticed.
        QStringList entries;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = QDir(path).relativeFilePath(it.next());
            entries << (it.fileInfo().isDir() ? entry + u'/' : entry);
        }
        return entries;
    }

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // on standard output or error
        QTest::addColumn<QStringList>("made"); // what appears in the working folder

        QTest::newRow("--help") << QStringList { QStringLiteral("--help") } << 0
                                << QStringLiteral("OUTDIR") << QStringList {};
        QTest::newRow("-h") << QStringList { QStringLiteral("-h") } << 0 << QStringLiteral("--play")
                            << QStringList {};
        QTest::newRow("--help-all") << QStringList { QStringLiteral("--help-all") } << 0
                                    << QStringLiteral("OUTDIR") << QStringList {};
        QTest::newRow("--version") << QStringList { QStringLiteral("--version") } << 0
                                   << QStringLiteral("zelwifi-screenshots ") << QStringList {};
        // Command-line mistakes end with status 2, and the message must name what was wrong.
        QTest::newRow("no folder")
            << QStringList {} << 2 << QStringLiteral("OUTDIR is missing") << QStringList {};
        QTest::newRow("unknown option") << QStringList { QStringLiteral("--hlep") } << 2
                                        << QStringLiteral("hlep") << QStringList {};
        QTest::newRow("not a size")
            << QStringList { QStringLiteral("out"), QStringLiteral("800by600") } << 2
            << QStringLiteral("Not a size: 800by600") << QStringList {};
        // The files listed here must exist, but the row also accepts other PNGs below "out/"; see
        // the check of the remaining entries in commandLine().
        QTest::newRow("one size") << QStringList { QStringLiteral("out"),
            QStringLiteral("640x480") }
                                  << 0 << QStringLiteral("out/udp-640x480.png")
                                  << QStringList { QStringLiteral("out/udp-640x480.png"),
                                         QStringLiteral("out/udp-640x480-owner-drawn.png") };
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QFETCH(QStringList, made);

        // The user's folders, empty to begin with.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        // "work" has to stay first: the final loop skips it with mid(1) and expects all the others
        // to be empty.
        const QStringList names { QStringLiteral("work"), QStringLiteral("home"),
            QStringLiteral("config"), QStringLiteral("runtime"), QStringLiteral("tmp") };
        for (const QString &name : names)
            QVERIFY(dir.mkpath(name));
        // Qt warns about a run-time folder that anyone but its owner can access, so it gets mode
        // 0700.
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Starts from the real environment, so that search paths and the like still work, and
        // redirects only the variables that lead to the user's folders.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.setWorkingDirectory(dir.filePath(QStringLiteral("work")));
        tool.start(test::binaryPath(QStringLiteral("zelwifi-screenshots")), arguments);
        // Also false when the tool could not be started at all, so a missing binary fails here.
        QVERIFY(tool.waitForFinished(Patience));
        // Both streams are joined because a row does not say which of them carries its text.
        const QString output = QString::fromLocal8Bit(tool.readAllStandardOutput())
            + QString::fromLocal8Bit(tool.readAllStandardError());
        // Checked first, since the exit code means nothing after a crash.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QVERIFY2(tool.exitCode() == exitCode, qPrintable(output));

        // In the working folder only the PNGs asked for (and the folder that holds them).
        QStringList madeHere = entriesBelow(dir.filePath(QStringLiteral("work")));
        // Exactly one match is required, and removing it leaves in madeHere only the entries that
        // no row named.
        for (const QString &file : made)
            QVERIFY2(madeHere.removeAll(file) == 1, qPrintable(file));
        for (const QString &entry : std::as_const(madeHere)) {
            // A row with an empty list allows no entry at all. Otherwise "out/" and, say,
            // "out/a.png" pass, while "out/a.txt" or a file beside "out/" fails.
            const bool expected = !made.isEmpty()
                && (entry == QLatin1String("out/")
                    || (entry.startsWith(QLatin1String("out/"))
                        && entry.endsWith(QLatin1String(".png"))));
            QVERIFY2(expected, qPrintable(entry));
        }
        // The user's home, settings, run-time and temporary folders stay empty.
        for (const QString &name : names.mid(1)) {
            const QStringList left = entriesBelow(dir.filePath(name));
            QVERIFY2(left.isEmpty(), qPrintable(name + QStringLiteral(": ") + left.join(u' ')));
        }
        QVERIFY2(output.contains(printed), qPrintable(output));
    }
};

// The test itself needs no display, as only the child process creates windows.
QTEST_GUILESS_MAIN(TstScreenshotsCli)
#include "tst_screenshots_cli.moc"

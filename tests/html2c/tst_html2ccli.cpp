// zelwifi-html2c as a user runs it: its files, standard output, and what it refuses.
#include "html2c/html2cconverter.h"
#include "testenvironment.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

namespace {

// What one run left behind. exitCode stays -1 for a run that did not end normally, a status that
// no test here expects.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCommand(const QStringList &args)
{
    QProcess command;
    command.start(test::binaryPath("zelwifi-html2c"), args);
    Run run;
    // A program that cannot be started ends here too, and the untouched -1 then fails the caller's
    // check of the status.
    if (!command.waitForFinished(60000))
        return run;
    // exitCode() means nothing after a crash, so a crash counts as -1 as well.
    run.exitCode = command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
    run.out = command.readAllStandardOutput();
    run.err = command.readAllStandardError();
    return run;
}

// Gives the same empty result for a file that cannot be opened as for an empty one, so callers
// compare it with bytes that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstHtml2cCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The tests share m_dir, so a name used by one is visible to the others; a second write under
    // the same name replaces the first.
    QString writePage(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private slots:
    // The page's file as the window loads it: TAB as four blanks, LF as CR LF.
    void writesTheCFile()
    {
        const QString page = writePage("temp.html", "Temp=#@t@# C\n\t<b>\n");
        const Run run = runCommand({ page, m_dir.filePath("temp.c") });
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        html2c::ConvertOptions options;
        options.variableName = "html";
        // The 18 data bytes: "Temp=" gives 5, the marker 1, and the rest 12, as the blank before C
        // is dropped while the four made from the TAB stay.
        const html2c::Conversion expected
            = html2c::convertPageToFile("Temp=#@t@# C\r\n    <b>\r\n", options, "windows-1250");
        QCOMPARE(readFile(m_dir.filePath("temp.c")), expected.file);
        QVERIFY(expected.file.contains("// html data length: 18\r\n"));
        QVERIFY(expected.file.contains("#include \"vx_html.h\"\r\n"));
        // The C file names a header in any case, but one is written only on request.
        QVERIFY(!QFile::exists(m_dir.filePath("temp.h")));

        const Run toStdout = runCommand({ page });
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.out, expected.file);
        QCOMPARE(runCommand({ page, "-" }).out, expected.file);
    }

    void headerBesideTheCFile()
    {
        const QString page = writePage("h.html", "<p>x</p>");
        QDir(m_dir.path()).mkdir("fw.v2");
        const QString c = m_dir.filePath("fw.v2/page.test.c");
        QCOMPARE(runCommand({ "--header", "--variable", "web", page, c }).exitCode, 0);
        QCOMPARE(readFile(m_dir.filePath("fw.v2/page.h")),
            html2c::headerFileBytes("web", "windows-1250"));
        // The include must name the header just written, not the default vx_html.h.
        QVERIFY(readFile(c).contains("\r\n#include \"page.h\"\r\n"));
    }

    // In args, "@page" stands for the page that refusals() writes and any other "@name" for a path
    // in the temporary directory. The last column names the output that must not appear, empty
    // where there is none to look for.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("unwritten");
        QTest::newRow("no page") << QStringList {} << 2 << "PAGE is missing"
                                 << "";
        QTest::newRow("header to standard output")
            << QStringList { "--header", "@page" } << 2 << "--header needs an OUTPUT"
            << "";
        QTest::newRow("unknown code page")
            << QStringList { "--code-page", "x-none", "@page" } << 2 << "Unknown code page: x-none"
            << "";
        QTest::newRow("missing page")
            << QStringList { "@missing.html", "@out.c" } << 1 << "cannot read"
            << "out.c";
        // The page "<p>four</p>" has 11 data bytes, well over the 3 allowed here.
        QTest::newRow("too large for one array")
            << QStringList { "--max-bytes", "3", "@page", "@big.c" } << 1
            << "more than the 3 that one array"
            << "big.c";
        QTest::newRow("C file named like its header")
            << QStringList { "--header", "@page", "@same.h" } << 1
            << "would overwrite its own header"
            << "same.h";
    }

    // Refused with a message and its exit status, and no file written.
    void refusals()
    {
        QFETCH(QStringList, args);
        const QString page = writePage("small.html", "<p>four</p>");
        for (QString &arg : args) {
            // Tested before the general case: "@page" begins with @ too and would otherwise become
            // the path of a file named "page".
            if (arg == u"@page")
                arg = page;
            else if (arg.startsWith(u'@'))
                arg = m_dir.filePath(arg.mid(1));
        }
        const Run run = runCommand(args);
        QTEST(run.exitCode, "exitCode");
        QFETCH(QString, message);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QFETCH(QString, unwritten);
        if (!unwritten.isEmpty())
            QVERIFY(!QFile::exists(m_dir.filePath(unwritten)));
    }
};

QTEST_GUILESS_MAIN(TstHtml2cCli)
#include "tst_html2ccli.moc"

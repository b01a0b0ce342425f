// The generated C checked for real: compiled with avr-gcc for an ATmega1284P and run in simavr,
// whose UART output must be the page byte for byte, each marker replaced by what the firmware's
// callback sends.
#include "html2c/html2cconverter.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zel::html2c;

namespace {

constexpr const char *Mcu = "atmega1284p";
// Passed to the compiler as F_CPU and to the simulator as the clock, so that the firmware's delays
// and the simulated chip agree on one frequency.
constexpr const char *Frequency = "16000000";

// A file that cannot be opened gives an empty array, just like an empty file, so a caller that
// needs content has to check for it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the chip must send, worked out apart from the converter: blanks at the page's edges and
// around each marker go, each marker becomes "[P" index "]".
QByteArray expectedOutput(const QByteArray &page)
{
    // Latin-1 maps each byte to one character and back, so the expression works on raw bytes
    // whatever the page's encoding, and UTF-8 sequences come out unchanged.
    const QString latin = QString::fromLatin1(page);
    // The name is matched as short as possible, so adjacent markers stay two matches, and it may
    // span line breaks. Only blanks are swallowed around a marker; CR, LF and TAB stay in the
    // output.
    static const QRegularExpression marker(
        QStringLiteral(" *#@ *(.*?) *@# *"), QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype at = 0;
    int index = 0;
    for (auto it = marker.globalMatch(latin); it.hasNext();) {
        const auto match = it.next();
        out += latin.mid(at, match.capturedStart() - at);
        // Markers count from 0 in page order: "x #@a@##@b@# y" becomes "x[P0][P1]y".
        out += QStringLiteral("[P%1]").arg(index++);
        at = match.capturedEnd();
    }
    out += latin.mid(at);
    while (out.startsWith(u' '))
        out.remove(0, 1);
    while (out.endsWith(u' '))
        out.chop(1);
    return out.toLatin1();
}

// Runs a program to its end and returns stdout and stderr as one text. The exit code is -1 when
// the wait fails or the program crashes, so a caller needs only the test for 0.
QString run(const QString &program, const QStringList &args, const QString &dir, int *exitCode)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000)) {
        // The killed process is waited for, so that the QProcess is not destroyed while its
        // program still runs.
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return QStringLiteral("timed out");
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

class TstAvrReplay : public QObject
{
    Q_OBJECT

private slots:
    // The Polish page runs twice, once per encoding, because its letters take two bytes in UTF-8
    // and one in the code page. The marker count guards against a page file that changed
    // unnoticed.
    void replay_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("markers");
        QTest::newRow("Polish text as UTF-8") << "polish.html" << true << 7;
        QTest::newRow("Polish text in windows-1250") << "polish.html" << false << 7;
        QTest::newRow("many markers, adjacent and last") << "status.html" << false << 123;
        QTest::newRow("over 30 KB") << "log.html" << false << 2;
        QTest::newRow("empty page") << "" << false << 0;
    }

    void replay()
    {
        QFETCH(QString, page);
        QFETCH(bool, utf8);
        QFETCH(int, markers);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const PageEncoding encoding { utf8, DefaultCodePage };

        // The file as the user has it: the Polish page stored in the code page for ANSI.
        QString source;
        if (!page.isEmpty())
            source = QString::fromUtf8(readFile(QStringLiteral(ZEL_HTML2C_PAGES "/") + page));
        // Without this a missing page file would be converted as an empty page.
        QVERIFY(page.isEmpty() || !source.isEmpty());
        const QByteArray file = utf8 ? source.toUtf8() : toCodePage(source, encoding.codePage);
        // Both the converter and expectedOutput() start from these bytes, so a difference at the
        // end comes from the conversion, the firmware or the simulation, not from decoding the
        // file.
        const QByteArray bytes = encodePage(decodePageFile(file, encoding), encoding);

        ConvertOptions options;
        options.variableName = QStringLiteral("web_page");
        options.encoding = encoding;
        Conversion c = convertPage(bytes, options);
        QVERIFY2(c.ok(), qPrintable(c.message()));
        QCOMPARE(c.page.markers.size(), markers);
        QStringList lines = c.lines();
        // The generated source includes "vx_html.h" by default; it must name the header written
        // below, or the compiler will not find it.
        setHeaderInclude(lines, QStringLiteral("page.h"));
        QVERIFY(
            writeFile(dir.filePath("vx_html.c"), toCodePage(fileText(lines), encoding.codePage)));
        QVERIFY(writeFile(dir.filePath("page.h"),
            toCodePage(fileText(headerLines(options.variableName)), encoding.codePage)));
        // The generated source includes "VX_USART/vxuart.h", and QFile::copy() does not create
        // folders.
        QVERIFY(QDir(dir.path()).mkpath("VX_USART"));
        QVERIFY(QFile::copy(ZEL_HTML2C_AVR "/vxuart.h", dir.filePath("VX_USART/vxuart.h")));
        QVERIFY(QFile::copy(ZEL_HTML2C_AVR "/firmware.c", dir.filePath("firmware.c")));

        int exitCode = 0;
        // PAGE_VARIABLE has to be the name given in options.variableName, since the firmware is
        // built against that array. The relative names resolve because the compiler runs in the
        // temporary folder.
        const QString compiler = run(QStringLiteral(ZEL_AVR_GCC),
            { QStringLiteral("-mmcu=") + Mcu, QStringLiteral("-DF_CPU=") + Frequency + "UL",
                "-DPAGE_VARIABLE=web_page", "-Os", "-Wall", "-Wextra", "-I.", "vx_html.c",
                "firmware.c", "-o", "firmware.elf" },
            dir.path(), &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(compiler));
        // The output holds stderr too, so a mere warning in the generated C fails the test.
        QVERIFY2(compiler.trimmed().isEmpty(), qPrintable("avr-gcc warned:\n" + compiler));

        const QString simulator = run(zel::test::binaryPath("zel-uartcapture"),
            { "firmware.elf", Mcu, Frequency, "uart.bin" }, dir.path(), &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(simulator));

        const QByteArray sent = readFile(dir.filePath("uart.bin"));
        const QByteArray expected = expectedOutput(bytes);
        if (sent != expected) {
            // Finds the first differing byte. When one output is the beginning of the other, the
            // loop stops at the shorter length and the hex of that side is empty.
            qsizetype at = 0;
            while (at < sent.size() && at < expected.size() && sent[at] == expected[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("UART output differs at byte %1 of %2 (expected %3): "
                                            "sent \"%4\", expected \"%5\"")
                                 .arg(at)
                                 .arg(sent.size())
                                 .arg(expected.size())
                                 .arg(QString::fromLatin1(sent.mid(at, 40).toHex(' ')),
                                     QString::fromLatin1(expected.mid(at, 40).toHex(' ')))));
        }
    }
};

QTEST_GUILESS_MAIN(TstAvrReplay)
#include "tst_avrreplay.moc"

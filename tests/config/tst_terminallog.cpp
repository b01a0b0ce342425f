// A terminal's log without its window: what it keeps, how a line is written, what goes into the
// continuous log file and into a saved log, and what never does (passwords).
#include "config/terminallog.h"
#include "config/terminallogfile.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace zel;
using Kind = TerminalEntry::Kind;

namespace {

// Entries go into a terminal log at a fixed time, and the tests compare the text that comes out
// for the screen, for the daily log file and for a saved file. TerminalText formats a single
// entry, TerminalLogFile follows a log and writes its lines as they arrive, and SecretFilter takes
// the lines in order because a sent command decides how the answers after it are treated. This one
// moment stamps the entries, so the expected lines can be written out in full, its 56 ms padded to
// .056. Tests that touch the disk share the environment made in initTestCase() and keep apart by
// using different names in it.
const QDateTime Noon(QDate(2024, 5, 1), QTime(12, 3, 4, 56));

// Blank lines are skipped, so the counts in the tests cover only lines with text. A file that
// cannot be opened gives an empty list, the same as an empty file.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A log whose clock the test sets.
struct ClockedLog
{
    QDateTime now = Noon;
    TerminalLog log;
    ClockedLog()
    {
        // The clock reads the member at each call, so a test moves time for later lines just by
        // assigning to it. It holds a pointer to this object, which therefore has to stay where it
        // was made.
        log.setClock([this] { return now; });
    }
};

} // namespace

class TstTerminalLog : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedEnvironment> m_env;

    // Only builds a path below the isolated environment and creates nothing; it needs
    // initTestCase() to have run.
    QString folder(const char *name) const
    {
        return QDir(m_env->path()).filePath(QLatin1String(name));
    }

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    // The log keeps what the terminal always kept: beyond 400 lines the oldest 50 go, before
    // the next line comes in, and the view is told.
    void keepsAtMost401Lines_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("trims");
        QTest::newRow("400") << 400 << 400 << 0;
        QTest::newRow("401") << 401 << 401 << 0;
        // The 402nd line finds 401 in the log, which is over 400, so 50 go first: 401 - 50 + 1 =
        // 352.
        QTest::newRow("402: the oldest 50 go first") << 402 << 352 << 1;
        QTest::newRow("1000") << 1000 << 400 << 12;
    }
    void keepsAtMost401Lines()
    {
        QFETCH(int, added);
        QFETCH(int, kept);
        QFETCH(int, trims);
        TerminalLog log;
        QSignalSpy trimmed(&log, &TerminalLog::trimmed);
        for (int i = 0; i < added; ++i)
            log.add(Kind::Received, QString::number(i));
        QCOMPARE(int(log.entries().size()), kept);
        QCOMPARE(trimmed.size(), trims);
        QCOMPARE(log.entries().back().text, QString::number(added - 1));
        // Each signal carries the number of lines dropped, which a view needs to remove the same
        // lines from its top.
        for (const QList<QVariant> &trim : trimmed)
            QCOMPARE(trim.first().toInt(), TerminalLog::LinesDropped);
    }

    void lineShowsMarkTimeAndBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("timestamps");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sent") << int(Kind::Sent) << "AT+MID" << QByteArray("AT+MID\r") << ""
                              << false << false << "\u2192 AT+MID";
        // Hex shows the raw bytes and not the text, so the carriage return that the text leaves
        // out appears as 0D.
        QTest::newRow("sent in hex, with its CR")
            << int(Kind::Sent) << "AT+MID" << QByteArray("AT+MID\r") << "" << false << true
            << "\u2192 41 54 2B 4D 49 44 0D";
        QTest::newRow("received with time")
            << int(Kind::Received) << "+ok=STA" << QByteArray("+ok=STA") << "" << true << false
            << "12:03:04.056 \u2190 +ok=STA";
        // The origin stands in brackets between the mark and the content, and stays readable in
        // hex mode.
        QTest::newRow("received from another module")
            << int(Kind::Received) << "+ok" << QByteArray("+ok\r\n") << "10.0.0.7" << false << true
            << "\u2190 [10.0.0.7] 2B 6F 6B 0D 0A";
        QTest::newRow("end marker: the program's, text even in hex")
            << int(Kind::Added) << "OK" << QByteArray() << "" << false << true << "\u00b7 OK";
        QTest::newRow("warning") << int(Kind::Warning) << "AT+ - TIMEOUT" << QByteArray() << ""
                                 << false << false << "! AT+ - TIMEOUT";
        // The line feed is drawn as a visible sign, so one entry never takes up two lines.
        QTest::newRow("a line feed inside a line stays on it")
            << int(Kind::Received) << "a\nb" << QByteArray("a\nb") << "" << false << false
            << "\u2190 a\u21b5b";
    }
    void lineShowsMarkTimeAndBytes()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, origin);
        QFETCH(bool, timestamps);
        QFETCH(bool, hex);
        const TerminalEntry entry { Kind(kind), Noon, text, bytes, origin };
        // The three flags are time, hex and date; the date stays off here, so a stamped row begins
        // with the time alone.
        QTEST(TerminalText::line(entry, { timestamps, hex, false }), "expected");
    }

    void separatorNamesTheTime()
    {
        ClockedLog clocked;
        clocked.log.addSeparator(QStringLiteral("/dev/ttyUSB0 closed: gone"));
        const TerminalEntry &entry = clocked.log.entries().back();
        QCOMPARE(entry.kind, Kind::Separator);
        // With no options set, a separator still carries its own time, to the second, inside the
        // rules.
        QCOMPARE(TerminalText::line(entry, {}),
            QStringLiteral("\u2500\u2500 12:03:04 /dev/ttyUSB0 closed: gone \u2500\u2500"));
        // With the time of every line shown, not twice.
        QCOMPARE(TerminalText::line(entry, { true, false, true }),
            QStringLiteral("2024-05-01 12:03:04.056 \u2500\u2500 /dev/ttyUSB0 closed: gone "
                           "\u2500\u2500"));
    }

    // A password typed or asked for is kept out of every file: the argument of a set line, and
    // every answer after a query or set of such a command until the next line is sent.
    void secretsStayOffFiles_data()
    {
        QTest::addColumn<QStringList>("lines"); // ">" sent, "<" received
        QTest::addColumn<QStringList>("written");
        const QString out = QLatin1String(SecretFilter::LeftOut);
        // The answer to a set line is left out whole, even a plain +ok.
        QTest::newRow("a key set") << QStringList { ">AT+WSKEY=WPA2PSK,AES,secret", "<+ok" }
                                   << QStringList { "AT+WSKEY=" + out, out };
        // The command is recognised in lower case too. An answer with a value keeps its "+ok=" and
        // loses the rest, and sending AT+MID lets answers through again.
        QTest::newRow("a key asked for, then another query")
            << QStringList { ">AT+wakey", "<+ok=WPA2PSK,AES,topsecret", ">AT+MID", "<+ok=X" }
            << QStringList { "AT+wakey", "+ok=" + out, "AT+MID", "+ok=X" };
        // The whole argument goes, so the user name of the web login is left out together with its
        // password.
        QTest::newRow("the UDP password and the web login") << QStringList { ">AT+ASWD=hidden",
            ">AT+WEBU=admin,pw" } << QStringList { "AT+ASWD=" + out, "AT+WEBU=" + out };
        QTest::newRow("nothing secret") << QStringList { ">AT+WSSSID=Office", "<+ok" }
                                        << QStringList { "AT+WSSSID=Office", "+ok" };
    }
    void secretsStayOffFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, written);
        // One filter has to see all lines of a row in order, since an answer does not say by
        // itself which command it belongs to.
        SecretFilter filter;
        QStringList out;
        for (const QString &line : lines) {
            const Kind kind = line.startsWith(u'>') ? Kind::Sent : Kind::Received;
            out << filter.text({ kind, Noon, line.mid(1), {}, {} });
        }
        QCOMPARE(out, written);
    }

    // Everything the log gets goes to the file of the day and the source, none trimmed away;
    // another day or another port starts another file.
    void logFileKeepsEverything()
    {
        ClockedLog clocked;
        // The second argument is a prefix for the file name. It is empty here, so the name has
        // just the date and the last part of the source's path.
        TerminalLogFile file(clocked.log, QString());
        file.setFolder(folder("logs-everything"));
        QCOMPARE(TerminalLogFile::defaultFolder(),
            QDir(m_env->dataDir()).filePath(QStringLiteral("zelwifi-config/logs")));
        clocked.log.setSource(QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"));
        // Switching the file on later must not bring this line in, which the count of 1000 below
        // confirms.
        clocked.log.add(Kind::Received, QStringLiteral("not written: the file is off"));
        file.setEnabled(true);
        // This is far more than the log holds, so the file can only be complete if each line is
        // written as it arrives.
        for (int i = 0; i < 1000; ++i)
            clocked.log.add(Kind::Received, QStringLiteral("line %1").arg(i));
        // The path is kept now, because path() moves on with the day and the source.
        const QString first = file.path();
        QCOMPARE(QFileInfo(first).fileName(),
            QStringLiteral("2024-05-01_usb-FTDI_FT232R-if00-port0.log"));
        QStringList written = fileLines(first);
        QVERIFY(written.first().startsWith(u'#')); // the legend
        written.removeFirst();
        QCOMPARE(written.size(), 1000);
        QCOMPARE(written.first(), QStringLiteral("2024-05-01 12:03:04.056 \u2190 line 0"));
        // With the line added before the file was on, 1001 came in; 12 trims of 50 leave 401.
        QCOMPARE(int(clocked.log.entries().size()), 401); // the screen keeps far fewer

        // Only the log's clock moves. The next line must then open the file of the new day, under
        // the same source name.
        clocked.now = Noon.addDays(1);
        clocked.log.add(Kind::Sent, QStringLiteral("AT+MID"));
        clocked.log.setSource(QStringLiteral("/dev/ttyUSB1"));
        clocked.log.add(Kind::Sent, QStringLiteral("AT+WMODE"));
        const QString day2
            = QDir(folder("logs-everything")).filePath("2024-05-02_usb-FTDI_FT232R-if00-port0.log");
        QCOMPARE(fileLines(day2).mid(1), QStringList { "2024-05-02 12:03:04.056 \u2192 AT+MID" });
        // path() now names the file of the new source; mid(1) skips the legend that each new file
        // starts with.
        QCOMPARE(fileLines(file.path()).mid(1),
            QStringList { "2024-05-02 12:03:04.056 \u2192 AT+WMODE" });
        // The legend and the 1000 lines: nothing written later went into the first day's file.
        QCOMPARE(fileLines(first).size(), 1001); // left as it was
    }

    void logFileFailureIsSaidOnce()
    {
        // A plain file under the folder's name makes it impossible to put a log there, without
        // depending on access rights.
        QFile blocker(folder("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClockedLog clocked;
        TerminalLogFile file(clocked.log, QStringLiteral("udp"));
        file.setFolder(folder("not-a-folder"));
        file.setEnabled(true);
        QSignalSpy failed(&file, &TerminalLogFile::failed);
        clocked.log.setSource(QStringLiteral("10.10.100.254"));
        // Each of the five lines meets the same failure, but only the first may report it.
        for (int i = 0; i < 5; ++i)
            clocked.log.add(Kind::Received, QStringLiteral("+ok"));
        QCOMPARE(failed.size(), 1);
        // The message names the file it could not write, and here the prefix "udp" stands before
        // the source.
        QVERIFY(failed.first().first().toString().contains(
            QStringLiteral("2024-05-01_udp-10.10.100.254.log")));
        // Switching the file on again tries again.
        file.setEnabled(false);
        file.setEnabled(true);
        clocked.log.add(Kind::Received, QStringLiteral("+ok"));
        QCOMPARE(failed.size(), 2);
    }

    void savedLogHasDatesAndNoSecrets()
    {
        ClockedLog clocked;
        clocked.log.add(Kind::Sent, QStringLiteral("AT+WSKEY"), "AT+WSKEY\r");
        // Nothing in this line tells that it holds a key; only the query sent before it does, so
        // saving has to filter the entries in order.
        clocked.log.add(Kind::Received, QStringLiteral("+ok=WPA2PSK,AES,secret"));
        clocked.log.add(Kind::Added, QStringLiteral("OK"));
        const QString path = folder("saved.log");
        // An empty string means that the log was saved; otherwise the text is the reason.
        QCOMPARE(saveTerminalLog(path, QStringLiteral("/dev/ttyUSB0"), clocked.log.entries()),
            QString());
        const QStringList lines = fileLines(path);
        // Two heading lines and the three entries.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith(
            QStringLiteral("# ZEL-WIFI Config terminal log of /dev/ttyUSB0")));
        QCOMPARE(lines.mid(2),
            QStringList({ "2024-05-01 12:03:04.056 \u2192 AT+WSKEY",
                "2024-05-01 12:03:04.056 \u2190 +ok=" + QLatin1String(SecretFilter::LeftOut),
                "2024-05-01 12:03:04.056 \u00b7 OK" }));
        // A file that cannot be written leaves nothing half written, and says why.
        const QString error
            = saveTerminalLog(folder("no-such-folder/saved.log"), QString(), clocked.log.entries());
        QVERIFY(!error.isEmpty());
        // The missing folder must not be created on the way to the failure.
        QVERIFY(!QFileInfo::exists(folder("no-such-folder")));
    }
};

QTEST_GUILESS_MAIN(TstTerminalLog)
#include "tst_terminallog.moc"

// The zelwifi-modsim executable over a real pseudo-terminal, in real time.
#include "modulestate.h"
#include "testenvironment.h"
#include "transcript.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace zel;
using namespace zel::test;

namespace {

// Starts the built simulator as a child process and talks to it through the slave device whose
// path it prints. start() has to come first, since it fills in m_slave; PtyClient then opens that
// path, or a link to it, and each send() is followed by polling received() until the reply is
// complete. A failed check inside start() returns from start() only, so its callers ask
// currentTestFailed() before going on. The process object is shared by all tests, and cleanup()
// makes it ready for the next one. Timeout, in milliseconds, limits each single wait, not a whole
// test.
constexpr int Timeout = 10000;

// The host's end: the slave device opened as a serial port would be.
class PtyClient
{
public:
    ~PtyClient() { close(); }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Opens raw at `speed`, with `flags` (CSTOPB for two stop bits) on top.
    bool open(const QString &path, speed_t speed = B115200, tcflag_t flags = 0)
    {
        m_fd = ::open(
            QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios mode {};
        if (m_fd < 0 || ::tcgetattr(m_fd, &mode) != 0)
            return false;
        ::cfmakeraw(&mode);
        ::cfsetspeed(&mode, speed);
        mode.c_cflag = (mode.c_cflag & ~tcflag_t(CSTOPB | CRTSCTS)) | flags;
        return ::tcsetattr(m_fd, TCSANOW, &mode) == 0;
    }
    // The line's rate, as a host sets it.
    bool setSpeed(speed_t speed)
    {
        termios mode {};
        return ::tcgetattr(m_fd, &mode) == 0 && ::cfsetspeed(&mode, speed) == 0
            && ::tcsetattr(m_fd, TCSANOW, &mode) == 0;
    }
    bool send(const QByteArray &bytes)
    {
        m_in.clear();
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    QByteArray received()
    {
        char buffer[512];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            m_in.append(buffer, qsizetype(n));
        return m_in;
    }

private:
    int m_fd = -1;
    QByteArray m_in;
};

// The bytes of the serial entries of one direction in a transcript file, entry by entry.
QByteArrayList entries(const QString &path, Transcript::Direction direction)
{
    QFile file(path);
    QByteArrayList out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    while (!file.atEnd()) {
        Transcript::Entry entry;
        if (Transcript::fromJsonLine(file.readLine(), &entry) && entry.direction == direction)
            out << entry.bytes;
    }
    return out;
}

// The file is closed on return, which writes out what was buffered, so the simulator can be
// started or signalled right after. Existing content is replaced.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

} // namespace

class TstModsimPty : public QObject
{
    Q_OBJECT

private:
    // Declared before the process, so it is destroyed after it.
    IsolatedEnvironment m_environment;
    QProcess m_process;
    QString m_slave;

    QString file(const char *name) const { return QDir(m_environment.path()).filePath(name); }

    // Starts the simulator and reads the slave path it prints first.
    void start(const QStringList &arguments)
    {
        m_process.start(binaryPath("zelwifi-modsim"), arguments);
        QVERIFY(m_process.waitForStarted(Timeout));
        // Waits for a complete line, so the readLine() below cannot return half a path.
        QTRY_VERIFY_WITH_TIMEOUT(m_process.canReadLine(), Timeout);
        m_slave = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        QVERIFY(m_slave.startsWith("/dev/"));
    }

    // Sends `line` whenever the previous one has been answered, until the answer satisfies
    // `done`: a run-time change to the simulator (a reloaded faults file) is seen by polling.
    static std::function<bool()> pollWith(
        PtyClient &client, QByteArray line, std::function<bool(const QByteArray &)> done)
    {
        // The client is held by reference and must outlive the returned function. The `pending`
        // flag starts out false, so the first call sends at once.
        return [&client, line, done, pending = false]() mutable {
            // The answer is judged before anything is sent, because send() clears it.
            const QByteArray in = client.received();
            if (done(in))
                return true;
            // An answer is complete at its empty line; sending earlier would mix two answers. A
            // failed send leaves `pending` false, so the next call tries again.
            if (!pending || in.endsWith("\r\n\r\n"))
                pending = client.send(line);
            return false;
        };
    }

private slots:
    // QtTest calls this after each test and each data row, also after a failure. Without it a
    // process left over would keep the next start from working.
    void cleanup()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(Timeout);
        }
    }

    // The simulator has to run to a clean end here, because the link's removal and the complete
    // transcript are checked only after the process has finished.
    void handshakeQueryLinkAndTranscript()
    {
        const QString link = file("modsim-link");
        const QString transcript = file("transcript.jsonl");
        start({ "--link", link, "--transcript", transcript, "--baud", "9600" });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QFileInfo(link).symLinkTarget(), m_slave);

        PtyClient client;
        QVERIFY(client.open(link));
        // The first two steps enter command mode and the order is fixed: the module answers +++
        // with "a", and the host's own "a" confirms it. A bare AT+ is then answered with +ok.
        const QList<std::pair<QByteArray, QByteArray>> dialogue { { "+++", "a" },
            { "a", "+ok\r\n\r\n" }, { "AT+\r", "+ok\r\n\r\n" },
            { "AT+WMODE\r", "+ok=AP\r\n\r\n" } };
        for (const auto &[command, reply] : dialogue) {
            QVERIFY(client.send(command));
            QTRY_COMPARE_WITH_TIMEOUT(client.received(), reply, Timeout);
        }
        // A host that closes the port and opens it again finds the module as it left it.
        client.close();
        QVERIFY(client.open(link));
        // Sent without a new handshake, so an answer shows that command mode outlasted the closed
        // port.
        QVERIFY(client.send("AT+MID\r"));
        QTRY_COMPARE_WITH_TIMEOUT(
            client.received(), QByteArray("+ok=ZEL-WIFI232-T\r\n\r\n"), Timeout);

        m_process.terminate();
        QVERIFY(m_process.waitForFinished(Timeout));
        QCOMPARE(m_process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_process.exitCode(), 0);
        // Looks for the link itself; a plain existence check follows the link and would miss one
        // left pointing to a device that is gone.
        QVERIFY(!QFileInfo(link).isSymLink());

        QFile lines(transcript);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        // Bytes are joined per direction, so the check does not depend on how the traffic was
        // divided into entries.
        QByteArray rx, tx;
        while (!lines.atEnd()) {
            Transcript::Entry entry;
            QVERIFY(Transcript::fromJsonLine(lines.readLine(), &entry));
            (entry.direction == Transcript::Direction::Received ? rx : tx) += entry.bytes;
        }
        // Directions are the module's: received is what the host sent.
        QCOMPARE(rx, QByteArray("+++aAT+\rAT+WMODE\rAT+MID\r"));
        QCOMPARE(tx, QByteArray("a+ok\r\n\r\n+ok\r\n\r\n+ok=AP\r\n\r\n+ok=ZEL-WIFI232-T\r\n\r\n"));
    }

    // --strict-baud: a host at the module's rate (--baud) is understood, one at another rate
    // is not answered at all.
    void strictBaudAnswersOnlyItsRate()
    {
        start({ "--strict-baud", "--baud", "57600" });
        if (QTest::currentTestFailed())
            return;
        PtyClient client;
        QVERIFY(client.open(m_slave));
        QVERIFY(client.setSpeed(B115200));
        QVERIFY(client.send("+++"));
        QTest::qWait(400); // a silence: nothing may come back
        QCOMPARE(client.received(), QByteArray());
        QVERIFY(client.setSpeed(B57600));
        QVERIFY(client.send("+++"));
        QTRY_COMPARE_WITH_TIMEOUT(client.received(), QByteArray("a"), Timeout);
    }

    // Goes through one process in three stages: a setting changed from the state file's STA to
    // APSTA, a command made to fail by a reload, and an unplug that ends the process.
    void stateFileFaultReloadAndUnplug()
    {
        const QString state = file("state.json");
        const QString faults = file("faults.json");
        QVERIFY(writeFile(state, R"({"workMode": "STA"})"));
        QVERIFY(writeFile(faults, "{}"));
        start({ "--state", state, "--save-state", "--faults", faults });
        if (QTest::currentTestFailed())
            return;
        PtyClient client;
        QVERIFY(client.open(m_slave));
        QVERIFY(client.send("+++"));
        QTRY_COMPARE_WITH_TIMEOUT(client.received(), QByteArray("a"), Timeout);
        QVERIFY(client.send("a"));
        QTRY_COMPARE_WITH_TIMEOUT(client.received(), QByteArray("+ok\r\n\r\n"), Timeout);
        QVERIFY(client.send("AT+WMODE\r"));
        QTRY_COMPARE_WITH_TIMEOUT(client.received(), QByteArray("+ok=STA\r\n\r\n"), Timeout);
        QVERIFY(client.send("AT+WMODE=APSTA\r"));
        QTRY_COMPARE_WITH_TIMEOUT(client.received(), QByteArray("+ok\r\n\r\n"), Timeout);

        // SIGUSR1 makes the simulator read its faults file again.
        QVERIFY(writeFile(faults, R"({"errorCommands": ["AT+MID"]})"));
        QCOMPARE(::kill(pid_t(m_process.processId()), SIGUSR1), 0);
        // The signal returns before the file has been read again, so the first answers may still
        // be the normal ones; polling goes on until the error appears.
        auto midRefused = pollWith(
            client, "AT+MID\r", [](const QByteArray &in) { return in == "+ERR=-1\r\n\r\n"; });
        QTRY_VERIFY_WITH_TIMEOUT(midRefused(), Timeout);

        QVERIFY(writeFile(faults, R"({"unplugAfter": 1})"));
        QCOMPARE(::kill(pid_t(m_process.processId()), SIGUSR1), 0);
        // No answer satisfies this one: it only keeps commands coming, so that the unplug has
        // something to count.
        auto untilGone = pollWith(client, "AT+\r", [](const QByteArray &) { return false; });
        // The comma expression sends if needed and then yields the process state, which is what
        // ends the wait.
        QTRY_VERIFY_WITH_TIMEOUT((untilGone(), m_process.state() == QProcess::NotRunning), Timeout);
        // Exit code 3 sets an unplug apart from a normal end, 0, and a refused start, 1.
        QCOMPARE(m_process.exitCode(), 3);
        // The changed mode was saved although the process ended by the unplug.
        QCOMPARE(ModuleState::loadFile(state)->workMode, QStringLiteral("APSTA"));
    }

    // With --uart-at-restart the module reads the host's settings off the terminal (its speed
    // and stop bits: a pseudo-terminal keeps no parity): a host at others is not heard; AT+UART
    // takes effect at the restart, and then only a host at the new settings reaches it.
    void uartSettingsOfTheHostCount()
    {
        const QString transcript = file("uart.jsonl");
        start({ "--uart-at-restart", "--transcript", transcript });
        const auto count = [&](Transcript::Direction direction) {
            return entries(transcript, direction).size();
        };
        PtyClient wrong;
        QVERIFY(wrong.open(m_slave, B57600));
        QVERIFY(wrong.send("+++"));
        QTRY_COMPARE_WITH_TIMEOUT(count(Transcript::Direction::Received), 1, Timeout);
        wrong.close();
        PtyClient host;
        QVERIFY(host.open(m_slave, B115200));
        QVERIFY(host.send("+++"));
        QTRY_COMPARE_WITH_TIMEOUT(host.received(), QByteArray("a"), Timeout);
        QVERIFY(host.send("a"));
        QTRY_VERIFY_WITH_TIMEOUT(host.received().endsWith("+ok\r\n\r\n"), Timeout);
        // The "+++" at 57600 baud was never answered.
        QCOMPARE(entries(transcript, Transcript::Direction::Sent),
            (QByteArrayList { "a", "+ok\r\n\r\n" }));

        QVERIFY(host.send("AT+UART=57600,8,2,NONE,NFC\r"));
        QTRY_VERIFY_WITH_TIMEOUT(host.received().endsWith("+ok\r\n\r\n"), Timeout);
        QVERIFY(host.send("AT+Z\r"));
        QTRY_VERIFY_WITH_TIMEOUT(host.received().endsWith("+ok\r\n\r\n"), Timeout);
        host.close();
        PtyClient next;
        QVERIFY(next.open(m_slave, B57600, CSTOPB));
        QTRY_VERIFY_WITH_TIMEOUT(
            pollWith(next, "+++", [](const QByteArray &in) { return in.endsWith("a"); })(),
            Timeout);
        QVERIFY(next.send("a"));
        QTRY_VERIFY_WITH_TIMEOUT(next.received().endsWith("+ok\r\n\r\n"), Timeout);
        next.close();
        // In command mode now: a query at the old settings is not heard, one at the new is.
        const qsizetype sent = count(Transcript::Direction::Sent);
        const qsizetype heard = count(Transcript::Direction::Received);
        QVERIFY(host.open(m_slave, B115200));
        QVERIFY(host.send("AT+MID\r"));
        QTRY_COMPARE_WITH_TIMEOUT(count(Transcript::Direction::Received), heard + 1, Timeout);
        host.close();
        QVERIFY(next.open(m_slave, B57600, CSTOPB));
        QVERIFY(next.send("AT+MID\r"));
        QTRY_VERIFY_WITH_TIMEOUT(next.received().startsWith("+ok="), Timeout);
        QCOMPARE(count(Transcript::Direction::Sent), sent + 1);
    }

    void badStartsAreRefused_data()
    {
        // Written once, before the rows run; the JSON breaks off after the colon on purpose.
        QVERIFY(writeFile(file("broken.json"), "{\"workMode\": "));
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("delay not a number") << QStringList { "--delay", "soon" };
        QTest::newRow("save without a state file") << QStringList { "--save-state" };
        QTest::newRow("missing state file") << QStringList { "--state", "/nonexistent/s.json" };
        QTest::newRow("unknown option") << QStringList { "--frobnicate" };
        // $DIR stands for the test's directory and is filled in when the row runs.
        QTest::newRow("broken state file kept")
            << QStringList { "--state", "$DIR/broken.json", "--save-state" };
    }
    // A refused start ends by itself with code 1, prints no device path and explains itself on
    // standard error under the program's name.
    void badStartsAreRefused()
    {
        QFETCH(QStringList, arguments);
        for (QString &argument : arguments)
            argument.replace("$DIR", m_environment.path());
        m_process.start(binaryPath("zelwifi-modsim"), arguments);
        QVERIFY(m_process.waitForFinished(Timeout));
        QCOMPARE(m_process.exitCode(), 1);
        QVERIFY(m_process.readAllStandardOutput().isEmpty());
        QVERIFY(m_process.readAllStandardError().startsWith("zelwifi-modsim: "));
        QFile broken(file("broken.json"));
        QVERIFY(broken.open(QIODevice::ReadOnly));
        // Checked after each row, though it matters for the last: with --save-state, a file that
        // could not be read must not be overwritten.
        QCOMPARE(broken.readAll(), QByteArray("{\"workMode\": "));
    }
};

// The event loop of the core application is what keeps the process state up to date during the
// waits.
QTEST_GUILESS_MAIN(TstModsimPty)
#include "tst_modsim_pty.moc"

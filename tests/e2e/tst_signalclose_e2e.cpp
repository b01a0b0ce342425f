// zelwifi-config as its own process against zelwifi-modsim on a pseudo-terminal: a logout,
// a shutdown or Ctrl+C (SIGTERM, SIGHUP, SIGINT) closes the window as its close button does.
// The module is left in transparent mode, the window position is saved, the port's lock file
// is removed, and the program ends with status 0.
#include "app/tform1.h"
#include "app/tvxoneinstance.h"
#include "common/appsettings.h"
#include "common/settingsstore.h"
#include "modsimprocess.h"
#include "testenvironment.h"
#include "transcript.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <csignal>

using namespace zel;

class TstSignalCloseE2e : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    static constexpr int Patience = 20000;

    QString envPath(const char *name) const
    {
        return QDir(m_env.path()).filePath(QString::fromLatin1(name));
    }

    static QList<Transcript::Entry> readTranscript(const QString &path)
    {
        QList<Transcript::Entry> entries;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        while (!file.atEnd()) {
            Transcript::Entry entry;
            if (Transcript::fromJsonLine(file.readLine().trimmed(), &entry))
                entries << entry;
        }
        return entries;
    }

    static QByteArray receivedByModule(const QString &path)
    {
        QByteArray bytes;
        for (const Transcript::Entry &entry : readTranscript(path)) {
            if (entry.direction == Transcript::Direction::Received)
                bytes += entry.bytes;
        }
        return bytes;
    }

    // The module has answered the program's "AT+" probe: the program switches AT mode on.
    static bool probeAnswered(const QString &path)
    {
        QByteArray received;
        for (const Transcript::Entry &entry : readTranscript(path)) {
            if (entry.direction == Transcript::Direction::Received)
                received += entry.bytes;
            else if (received.contains("AT+\r") && entry.bytes.contains("+ok"))
                return true;
        }
        return false;
    }

    // The program's main thread answers a question on its instance socket only between two
    // rounds of its event loop, after the line it has already read from the port.
    static bool programAnswers()
    {
        QLocalSocket socket;
        socket.connectToServer(
            TVxOneInstance::serverNameFor(QString::fromLatin1(TForm1::InstanceName)));
        if (!socket.waitForConnected(Patience))
            return false;
        socket.write("VX_OneInstanceQuest\n");
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(Patience))
                return false;
        }
        return socket.readLine().trimmed() == TForm1::InstanceName;
    }

    // Lock files of serial ports held by `pid` (LCK..<port>, the owner's PID on the first line).
    static QStringList portLocksOf(qint64 pid)
    {
        QStringList found;
        for (const char *dir : { "/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks",
                 "/var/spool/uucp", "/tmp", "/var/tmp", "/var/lock/lockdev" }) {
            const QDir folder(QString::fromLatin1(dir));
            for (const QString &name :
                folder.entryList({ QStringLiteral("LCK..*") }, QDir::Files)) {
                QFile file(folder.filePath(name));
                if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid)
                    found << file.fileName();
            }
        }
        found.removeDuplicates();
        return found;
    }

    static QString formKey() { return QStringLiteral("\\Software\\zelwifi-config\\Form1"); }

private slots:
    void init() { m_env.clearSettings(); }

    void signalClosesAsTheCloseButton_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("twice");
        QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM) << false;
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << false;
        QTest::newRow("SIGHUP (terminal gone)") << int(SIGHUP) << false;
        QTest::newRow("second SIGTERM while closing") << int(SIGTERM) << true;
    }

    void signalClosesAsTheCloseButton()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, twice);
        const QString transcript = envPath("signal.jsonl");
        test::ModsimProcess sim(envPath("ttyZEL2"));
        QVERIFY(sim.start({ QStringLiteral("--transcript"), transcript }));
        // The program opens the port by itself at start-up.
        AppSettings::ComPort.write(sim.linkPath());
        AppSettings::ComAutostart.write(true);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QDir(m_env.path()).mkpath(QStringLiteral("home"));
        env.insert(QStringLiteral("HOME"), envPath("home"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(test::binaryPath(QStringLiteral("zelwifi-config")), {});
        QVERIFY(program.waitForStarted(Patience));
        const qint64 pid = program.processId();

        QTRY_VERIFY_WITH_TIMEOUT(probeAnswered(transcript), Patience);
        QVERIFY(programAnswers());
        const QStringList locks = portLocksOf(pid);
        QVERIFY2(!locks.isEmpty(), "the open port has no lock file");
        QVERIFY(RegReadString(QStringLiteral("Left"), {}, formKey()).isEmpty());

        QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
        if (twice) {
            QTRY_VERIFY_WITH_TIMEOUT(receivedByModule(transcript).contains("AT+ENTM\r"), Patience);
            QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
        }
        QVERIFY(program.waitForFinished(Patience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QVERIFY(receivedByModule(transcript).endsWith("AT+ENTM\r"));
        for (const char *name : { "Width", "Height", "Top", "Left" })
            QVERIFY2(!RegReadString(QString::fromLatin1(name), {}, formKey()).isEmpty(), name);
        for (const QString &lock : locks)
            QVERIFY2(!QFile::exists(lock), qPrintable(lock));
    }
};

QTEST_MAIN(TstSignalCloseE2e)
#include "tst_signalclose_e2e.moc"

#include "tcpuserrig.h"
#include "testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int Generous = 20000;

} // namespace

// zelwifi-usersrv as a user runs it: adding users to a file, then serving them, relaying a
// frame from one user to another and telling everyone it goes when asked to end.
class TstUsersrvTool : public QObject
{
    Q_OBJECT

private:
    // --add-user with the two answers given on stdin; the exit code.
    int addUser(const QString &file, const QString &name, const QByteArray &answers)
    {
        QProcess tool;
        tool.start(binaryPath("zelwifi-usersrv"), { "--minimal-cost", "--add-user", name, file });
        tool.write(answers);
        tool.closeWriteChannel();
        tool.waitForFinished(Generous);
        return tool.exitCode();
    }

    QTemporaryDir m_dir;

private slots:
    void addUserAsksTwice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<bool>("saved");
        QTest::newRow("same twice") << "carol" << QByteArray("s3cret\ns3cret\n") << true;
        QTest::newRow("they differ") << "carol" << QByteArray("s3cret\nsecret\n") << false;
        QTest::newRow("empty") << "carol" << QByteArray("\n\n") << false;
        QTest::newRow("one answer only") << "carol" << QByteArray("s3cret\n") << false;
        QTest::newRow("caret in the name") << "ca^rol" << QByteArray("s3cret\ns3cret\n") << false;
    }

    // The file holds a verifier of the password given twice, never the password.
    void addUserAsksTwice()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, answers);
        QFETCH(bool, saved);
        const QString file = m_dir.filePath(QTest::currentDataTag());
        QCOMPARE(addUser(file, name, answers) == 0, saved);
        QStringList entries;
        QString error;
        QCOMPARE(TcpUserTable::readFile(file, &entries, &error), saved);
        if (!saved)
            return;
        QCOMPARE(entries.size(), 1);
        QVERIFY(!entries.first().contains("s3cret"));
        TcpUserTable table;
        table.setEntries(entries);
        QVERIFY(TcpUserTable::verify(table.verifiersOf("carol").value(0), "s3cret"));
        // Again: a new password for the same user, not a second entry.
        QCOMPARE(addUser(file, name, "other\nother\n"), 0);
        QVERIFY(TcpUserTable::readFile(file, &entries, &error));
        table.setEntries(entries);
        QCOMPARE(entries.size(), 1);
        QVERIFY(TcpUserTable::verify(table.verifiersOf("carol").value(0), "other"));
    }

    void servesRelaysAndGoesDown()
    {
        const QString file = m_dir.filePath("users");
        QCOMPARE(addUser(file, "alice", "wonderland\nwonderland\n"), 0);
        QCOMPARE(addUser(file, "bob", "builder\nbuilder\n"), 0);
        QProcess server;
        server.start(binaryPath("zelwifi-usersrv"), { "--name", "office", file });
        QVERIFY(server.waitForReadyRead(Generous));
        const QString first = QString::fromLocal8Bit(server.readLine()).trimmed();
        QVERIFY2(first.startsWith("tcp 127.0.0.1 "), qPrintable(first));
        const quint16 port = quint16(first.section(' ', 2, 2).toUInt());

        TcpUserClient alice(port);
        TcpUserClient bob(port);
        alice.login("alice", "wonderland");
        bob.login("bob", "builder");
        QTRY_VERIFY_WITH_TIMEOUT(
            alice.countOf(TcpFrames::LoginOk) && bob.countOf(TcpFrames::LoginOk), Generous);
        QCOMPARE(alice.lastData(TcpFrames::LoginOk), "office^" + QString::number(port) + "^0");
        alice.send(false, "bob", "hello bob");
        alice.send(false, "nobody", "lost");
        QTRY_COMPARE_WITH_TIMEOUT(bob.countOf("alice"), 1, Generous);
        QCOMPARE(bob.lastData("alice"), "hello bob");

        ::kill(pid_t(server.processId()), SIGTERM);
        QVERIFY(server.waitForFinished(Generous));
        QCOMPARE(server.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(alice.isClosed() && bob.isClosed(), Generous);
        QCOMPARE(alice.frames().last().command, QString(TcpFrames::ServerGoDown));
        const QString printed = QString::fromLocal8Bit(server.readAllStandardOutput());
        QVERIFY(printed.contains("login alice 127.0.0.1 pc \"pc\""));
        QVERIFY(printed.contains("rx alice 127.0.0.1 bob hello bob\nrelay alice -> bob\n"));
        QVERIFY(printed.contains("rx alice 127.0.0.1 nobody lost\n"));
        QVERIFY(!printed.contains("relay alice -> nobody"));
        QVERIFY(printed.contains("logout bob 127.0.0.1"));
        QVERIFY(printed.endsWith("stopped\n"));
    }
};

QTEST_GUILESS_MAIN(TstUsersrvTool)
#include "tst_usersrv_tool.moc"

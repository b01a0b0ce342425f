// The zelwifi-modsim executable's UDP side over loopback, in real time. Only unicast to
// 127.0.0.1 here: broadcasts are tested inside private namespaces (tst_networklab).
#include "modulestate.h"
#include "testenvironment.h"
#include "transcript.h"
#include "udpmodsim.h"

#include <QDir>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <csignal>

using namespace zel;
using namespace zel::test;
using namespace Qt::StringLiterals;

namespace {

// Starts the simulator through UdpModsim, mostly with port 0 so that the system picks free ports,
// and talks to it from one loopback socket. The command port takes AT lines once openLink() has
// been through the password exchange; the Net Port takes the GPIO texts directly. Replies are
// counted in datagrams, and ask() waits for as many as the caller expects. Where a restart or a
// reloaded faults file takes effect at an unknown moment, askUntil() repeats the question. Each
// test has its own module, and the state, faults and transcript files lie in the shared
// m_environment directory.
constexpr int Timeout = 10000;
// Long enough for a reply on loopback, short enough to try again soon after a restart.
constexpr int RetryMs = 300;
// Sent as a datagram of its own before anything else; the module answers with its address, MAC and
// name.
const QByteArray Password = "KV-B27NOVELMIXTER";

// The file is closed on return, so its content is complete before the simulator is started or
// signalled.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

// The program's end of the link: one socket on loopback.
class Client
{
public:
    // Port 0 lets the system choose. The socket is kept for the client's whole life, so the module
    // sees the same sender in the handshake and in the commands after it.
    Client() { m_socket.bind(QHostAddress::LocalHost, 0); }

    // Sends `data` and returns the first `count` datagrams that come back (fewer on a timeout).
    QList<QByteArray> ask(const QByteArray &data, quint16 port, int count = 1, int ms = Timeout)
    {
        // Datagrams already waiting from an earlier question would be counted as replies to this
        // one, so ask for as many as the module will send.
        m_socket.writeDatagram(data, QHostAddress::LocalHost, port);
        QList<QByteArray> replies;
        // The result is not needed: on a timeout the list is short, and the caller sees that from
        // its size or content.
        [[maybe_unused]] const bool all = QTest::qWaitFor(
            [&] {
                // Takes everything that is waiting, so the list can be longer than `count` when
                // several datagrams have arrived together.
                while (m_socket.hasPendingDatagrams())
                    replies << m_socket.receiveDatagram().data();
                return replies.size() >= count;
            },
            ms);
        return replies;
    }
    // Asks again until the answer is `expected`: a module that restarts hears nothing for a while.
    bool askUntil(const QByteArray &data, quint16 port, const QByteArray &expected)
    {
        // 10000 / 300 gives 33 attempts of at most 300 ms, so the whole search stays just under
        // Timeout.
        for (int attempt = 0; attempt < Timeout / RetryMs; ++attempt) {
            // With no reply, value(0) is an empty array and the loop goes on. A reply that comes
            // late, during a later attempt, is still good, since the question is the same.
            if (ask(data, port, 1, RetryMs).value(0) == expected)
                return true;
        }
        return false;
    }
    // Needed before the first AT line. The password must bring exactly one answer, and "+ok" then
    // confirms it; nothing comes back for that, so there is no wait.
    void openLink(quint16 port)
    {
        QCOMPARE(ask(Password, port).size(), 1);
        m_socket.writeDatagram("+ok", QHostAddress::LocalHost, port);
    }

private:
    QUdpSocket m_socket;
};

} // namespace

// The tests share only the directory; module and client are local, so each test begins with a new
// process and a new sender.
class TstModsimUdp : public QObject
{
    Q_OBJECT

private:
    IsolatedEnvironment m_environment;

    QString file(const char *name) const { return QDir(m_environment.path()).filePath(name); }

private slots:
    // One session is checked from four sides: the replies, the exit code, the state file and the
    // transcript. The last two are read only after the module has stopped.
    void servesOnLoopbackAndKeepsItsState()
    {
        const QString state = file("state.json");
        const QString transcript = file("transcript.jsonl");
        // The transfer mode is pwm so that the Net Port takes GPIO texts; the name with a blank
        // has to come back in the discovery reply.
        QVERIFY(writeFile(state, R"({"transferMode": "pwm", "moduleId": "LAMP 2"})"));
        UdpModsim module;
        QVERIFY(module.start({ "--udp-port", "0", "--net-port", "0", "--state", state,
            "--save-state", "--transcript", transcript }));
        QCOMPARE(module.address(), QHostAddress(QHostAddress::LocalHost));
        // The serial side is there as well while UDP is in use.
        QVERIFY(module.devicePath().startsWith("/dev/"));

        Client pc;
        const quint16 port = module.commandPort();
        QCOMPARE(pc.ask(Password, port), QList<QByteArray> { "127.0.0.1,025A454C0001,LAMP 2" });
        // Sends the password a second time, which is why discovery counts twice in the transcript
        // below.
        pc.openLink(port);
        // The free port it took is its Net Port.
        const QByteArray netp
            = "+ok=TCP,SERVER," + QByteArray::number(module.netPort()) + ",10.10.100.100\r\n\r\n";
        QCOMPARE(pc.ask("AT+NETP\r", port), QList<QByteArray> { netp });
        // Over UDP the scan comes as five datagrams, so the call has to wait for all of them; a
        // leftover would be taken for the reply to the next question.
        QCOMPARE(pc.ask("AT+WSCAN\r", port, 5).size(), 5);
        QCOMPARE(pc.ask("gpio 11 out 1", module.netPort()), QList<QByteArray> { "GPIO OK" });
        QCOMPARE(pc.ask("gpio 11 get", module.netPort()), QList<QByteArray> { "1" });

        module.stop();
        QCOMPARE(module.process().exitCode(), 0);
        const std::optional<ModuleState> saved = ModuleState::loadFile(state);
        QVERIFY(saved);
        // The first output is pin 11, switched on above; its running level is saved without a SET
        // text.
        QVERIFY(saved->outputs[0].running.high);
        // The port chosen for 0 is stored as the setting, not the 0 itself.
        QCOMPARE(saved->netPort, QString::number(module.netPort()));

        QFile lines(transcript);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QList<Transcript::Entry> entries;
        while (!lines.atEnd()) {
            Transcript::Entry entry;
            QVERIFY(Transcript::fromJsonLine(lines.readLine(), &entry));
            entries << entry;
        }
        // Discovery twice, "+ok", AT+NETP, the scan, two GPIO texts: each asked and answered.
        QCOMPARE(entries.size(), 2 + 2 + 1 + 2 + (1 + 5) + 2 + 2);
        QCOMPARE(entries.first().bytes, Password);
        QCOMPARE(entries.first().udpPort, port);
        // Only the address is compared, because the client's port number is the system's choice.
        QVERIFY(entries.first().peer.startsWith("127.0.0.1:"));
        QCOMPARE(entries.last().bytes, "1"_ba);
        QCOMPARE(entries.last().udpPort, module.netPort());
    }

    // The new setting must not take effect by itself but through the restart that AT+Z asks for,
    // after which the Net Port answers under the new number.
    void netPortFollowsTheSettingAfterARestart()
    {
        QUdpSocket probe;
        // Bound only to learn a free port number, and closed again so that the module can take the
        // port.
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        const QByteArray newPort = QByteArray::number(probe.localPort());
        probe.close();
        UdpModsim module;
        QVERIFY(module.start({ "--udp-port", "0", "--net-port", "0" }));
        Client pc;
        pc.openLink(module.commandPort());
        // Three lines in one datagram bring three replies. AT+Z comes last, since both settings
        // have to be in place before the restart; the pwm mode makes the Net Port answer GPIO
        // texts.
        QCOMPARE(pc.ask("AT+NETP=UDP,SERVER," + newPort + ",10.10.100.100\rAT+TMODE=pwm\rAT+Z\r",
                       module.commandPort(), 3)
                     .size(),
            3);
        // Repeats the question because the port is silent until the restart is over. The answer
        // "0" is the low level of pin 18.
        QVERIFY(pc.askUntil("gpio 18 get", newPort.toUShort(), "0"));
    }

    void faultsReloadReachesTheUdpSide()
    {
        const QString faults = file("faults.json");
        QVERIFY(writeFile(faults, "{}"));
        UdpModsim module;
        QVERIFY(module.start({ "--udp-port", "0", "--net-port", "0", "--faults", faults }));
        Client pc;
        pc.openLink(module.commandPort());
        // The normal answer comes first, so the later error can only be due to the reloaded file.
        QCOMPARE(pc.ask("AT+MID\r", module.commandPort()),
            QList<QByteArray> { "+ok=ZEL-WIFI232-T\r\n\r\n" });
        QVERIFY(writeFile(faults, R"({"errorCommands": ["AT+MID"]})"));
        QCOMPARE(::kill(pid_t(module.process().processId()), SIGUSR1), 0);
        // The signal does not wait for the reload, so normal answers may come for a while before
        // the error does.
        QVERIFY(pc.askUntil("AT+MID\r", module.commandPort(), "+ERR=-1\r\n\r\n"));
    }

    // $TAKEN, in arguments and message alike, stands for a port that is known only when the row
    // runs.
    void badUdpStartsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Comes from a range reserved for documentation, so no machine should have it.
        QTest::newRow("not an address here") << QStringList { "--udp-bind", "192.0.2.1" }
                                             << "192.0.2.1 is not an address of this machine";
        // Names are not looked up, not even localhost: the option wants a numeric address.
        QTest::newRow("a name") << QStringList { "--udp-bind", "localhost" }
                                << "--udp-bind needs an IPv4 address";
        QTest::newRow("port out of range") << QStringList { "--udp-port", "70000" }
                                           << "--udp-port needs a port number from 0 to 65535";
        QTest::newRow("net port not a number")
            << QStringList { "--net-port", "x" } << "--net-port needs a number of 0 or more";
        QTest::newRow("port taken") << QStringList { "--udp-port", "$TAKEN" }
                                    << "UDP port $TAKEN: The bound address is already in use";
    }
    // The `taken` socket stays bound until the test returns, so the port is in use for as long as
    // the simulator tries to start.
    void badUdpStartsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QUdpSocket taken;
        QVERIFY(taken.bind(QHostAddress::LocalHost, 0));
        const QString port = QString::number(taken.localPort());
        for (QString &argument : arguments)
            argument.replace("$TAKEN", port);
        message.replace("$TAKEN", port);
        UdpModsim module;
        // A later --net-port wins.
        QVERIFY(!module.start(QStringList { "--net-port", "0" } + arguments));
        // start() can report failure before the process has ended, and the exit code counts only
        // after that.
        QTRY_COMPARE_WITH_TIMEOUT(module.process().state(), QProcess::NotRunning, Timeout);
        QCOMPARE(module.process().exitCode(), 1);
        // Compares the beginning only, so text after the message does not matter; the full error
        // output is shown on a failure.
        QVERIFY2(
            module.errors().startsWith("zelwifi-modsim: " + message.toUtf8()), module.errors());
    }
};

// A core application is enough: sockets and processes need its event loop but no window system.
QTEST_GUILESS_MAIN(TstModsimUdp)
#include "tst_modsim_udp.moc"

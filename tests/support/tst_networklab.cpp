// The namespace lab: a pc and simulated modules on a private bridge, discovery by broadcast,
// and a tear-down that leaves nothing behind, even when the test process dies.
#include "networklab.h"
#include "testenvironment.h"
#include "udpmodsim.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSet>
#include <QTest>
#include <QUdpSocket>

using namespace zel::test;

namespace {

constexpr int Timeout = 10000;
const QByteArray Password = "KV-B27NOVELMIXTER";

QStringList ownInterfaces()
{
    QStringList names;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            names << interface.name() + u' ' + entry.ip().toString();
    }
    return names;
}

// "Z" for a process that has ended but not been reaped, nothing for one that is gone.
QByteArray processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or a ')', so the search
    // runs from the end. In "4242 (a b) S 1" the last ')' is at 9, and the state is the one
    // character at 11.
    return line.mid(line.lastIndexOf(')') + 2, 1);
}

} // namespace

class TstNetworkLab : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the modules before the lab they run in, and the lab
    // before the folder with their state files.
    IsolatedEnvironment m_environment;
    NetworkLab m_lab;
    UdpModsim m_modules[2];

    QString writeState(int index)
    {
        const QString path
            = QDir(m_environment.path()).filePath(QStringLiteral("m%1.json").arg(index));
        QFile file(path);
        // arg() fills both places, so index 1 gives "LAMP 1" and "ACCF23001121". The address has
        // its 12 digits only while the index is a single digit.
        const QByteArray json
            = QStringLiteral(R"({"moduleId": "LAMP %1", "staMac": "ACCF2300112%1"})")
                  .arg(index)
                  .toLatin1();
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            return {};
        return path;
    }

    // The replies to datagrams sent from the pc, until `count` have come or a while passed.
    QList<QNetworkDatagram> askFromPc(
        const QString &to, quint16 port, const QList<QByteArray> &data, int count)
    {
        QUdpSocket socket;
        {
            // The thread is in the pc's namespace just long enough to bind. The socket is created
            // by bind and stays there, while the thread is back home before it sends and waits.
            const NetworkLab::Inside pc = m_lab.enter(NetworkLab::Pc);
            if (!pc.isValid() || !socket.bind(QHostAddress::AnyIPv4, 0))
                return {};
        }
        QList<QNetworkDatagram> replies;
        for (const QByteArray &datagram : data)
            socket.writeDatagram(datagram, QHostAddress(to), port);
        // Each check drains all that is pending, so more than `count` replies can come back. On a
        // timeout the partial list is returned, and the caller's comparison then fails with what
        // did arrive.
        const bool enough = QTest::qWaitFor(
            [&] {
                while (socket.hasPendingDatagrams())
                    replies << socket.receiveDatagram();
                return replies.size() >= count;
            },
            Timeout);
        if (!enough)
            qWarning("%lld of %d replies came", qlonglong(replies.size()), count);
        return replies;
    }

private slots:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase skips the test functions too, so a machine without the needed
        // rights does not report failures.
        if (!NetworkLab::isSupported(&why))
            QSKIP(qPrintable(QStringLiteral("no private networks here: ") + why));
        const QStringList before = ownInterfaces();
        QString error;
        QVERIFY2(m_lab.setUp(2, &error), qPrintable(error));
        // The lab lives in namespaces of its own: the test's namespace has not changed.
        QCOMPARE(ownInterfaces(), before);
        // One module answers on its own address only, the other on every interface.
        const QStringList binds { NetworkLab::address(0), QStringLiteral("0.0.0.0") };
        for (int i = 0; i < 2; ++i) {
            const QString state = writeState(i);
            QVERIFY(!state.isEmpty());
            QVERIFY(m_modules[i].start({ "--state", state, "--udp-bind", binds[i] }, &m_lab, i));
            // The tests below send to this fixed port; checking it here keeps a module on another
            // port from showing up only as missing replies.
            QCOMPARE(m_modules[i].commandPort(), quint16(48899));
        }
    }

    void discoveryFindsEveryModule_data()
    {
        QTest::addColumn<QString>("target");
        // The two targets take different routes out of the pc: this one follows the default route,
        // the directed one the route of br0's own subnet.
        QTest::newRow("limited broadcast") << QStringLiteral("255.255.255.255");
        QTest::newRow("directed broadcast") << NetworkLab::broadcastAddress();
    }
    void discoveryFindsEveryModule()
    {
        QFETCH(QString, target);
        const QList<QNetworkDatagram> replies = askFromPc(target, 48899, { Password }, 2);
        // Sets, because the order in which the modules answer is not fixed. The IPv4-only socket
        // in askFromPc keeps the sender addresses in plain dotted form, so they compare equal to
        // address().
        QSet<QByteArray> texts;
        QSet<QString> senders;
        for (const QNetworkDatagram &reply : replies) {
            texts << reply.data();
            senders << reply.senderAddress().toString();
        }
        const QSet<QByteArray> expected { "198.51.100.11,ACCF23001120,LAMP 0",
            "198.51.100.12,ACCF23001121,LAMP 1" };
        QCOMPARE(texts, expected);
        QCOMPARE(senders, (QSet<QString> { NetworkLab::address(0), NetworkLab::address(1) }));
    }

    void eachModuleIsReachedByItsAddress()
    {
        // A wrong password is not answered: the reply to the right one comes first.
        for (int i = 0; i < 2; ++i) {
            const QList<QNetworkDatagram> replies
                = askFromPc(NetworkLab::address(i), 48899, { "not the password", Password }, 1);
            QCOMPARE(replies.size(), 1);
            // The module id closes the reply, so this shows which module answered: for i = 1 the
            // text must end in "LAMP 1".
            QVERIFY(replies.first().data().endsWith(QByteArray("LAMP ") + char('0' + i)));
        }
    }

    void tearDownEndsWhatTheLabStarted()
    {
        // A second lab can use the same addresses as m_lab, since its bridge and namespaces are
        // separate.
        NetworkLab lab;
        QString error;
        QVERIFY2(lab.setUp(1, &error), qPrintable(error));
        QProcess *sleeper = lab.start(0, QStringLiteral("sleep"), { QStringLiteral("60") });
        QVERIFY(sleeper->waitForStarted(Timeout));
        // The temporary Inside dies at the end of this statement, so the thread has left the
        // namespace before tearDown. `sleeper` must not be used after that call, which deletes it.
        QVERIFY(lab.enter(0).isValid());
        lab.tearDown();
        QCOMPARE(lab.moduleCount(), 0);
        QVERIFY(!lab.enter(NetworkLab::Pc).isValid());
        QString ipError;
        // With no descriptor left the child exits before it runs `ip`, so the command fails
        // instead of listing the links of the test's own namespace.
        QVERIFY(!lab.ip(NetworkLab::Pc, { QStringLiteral("link show") }, &ipError));
    }

    void nothingOutlivesATestThatDies()
    {
        QProcess crashing;
        crashing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The crash needs a process of its own. abort() runs no destructors there, so whatever
        // disappears was cleaned up by the kernel and the death signal, not by tearDown.
        crashing.start(binaryPath(QStringLiteral("networklab_crash")), {});
        QVERIFY(crashing.waitForFinished(Timeout));
        // Tells the intended abort from the helper's early `return 1`, which would be a normal
        // exit.
        QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
        // Text that is not a number becomes 0, which the next check rejects.
        const qint64 module = crashing.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY(module > 0);
        // The module ends a little after its parent, hence the polling. An orphan can stay a
        // zombie where nothing reaps it, as in some containers, so "Z" counts as ended.
        QTRY_VERIFY_WITH_TIMEOUT(
            processState(module).isEmpty() || processState(module) == "Z", Timeout);
    }
};

// Sockets, processes and qWaitFor need an event loop but no display, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TstNetworkLab)
#include "tst_networklab.moc"

/*
 * Checks, with real lock files and local sockets, how a guard decides whether its program may run
 * or a copy with the same name already does. Setting the name starts the decision, which arrives
 * later from the event loop as runAlone or OnExist; the tests therefore attach their spies first
 * and then wait for a count. Competing guards live in this one process, and FakeCopy takes the
 * running copy's place where its answer, silence or late start must be controlled. One test
 * replaces the pauses between tries with a manual scheduler while the sockets stay real.
 */
#include "app/tvxoneinstance.h"
#include "common/manualscheduler.h"
#include "testenvironment.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace zel;

namespace {

constexpr int Patience = 10000; // ms; generous for loaded machines

// A stand-in for a running copy: holds the lock of `name` and, unless silent, answers every
// question with `answer`, recording what it was told.
class FakeCopy : public QObject
{
public:
    // The lock is taken whether or not the server is started, so a copy can be set up that holds
    // the name but cannot be reached yet. listen() may then follow later.
    FakeCopy(const QString &name, const QString &answer, bool listening)
        : m_lock(TVxOneInstance::lockFileFor(name))
    {
        // tryLock(0) does not wait: if the lock is already taken, the test is marked as failed and
        // the constructor returns at once.
        QVERIFY(m_lock.tryLock(0));
        if (listening)
            listen(name, answer);
    }

    // The copy's server comes up.
    void listen(const QString &name, const QString &answer)
    {
        // On Unix a socket file left behind by a crashed run would make listen() fail, so it is
        // removed first.
        QLocalServer::removeServer(TVxOneInstance::serverNameFor(name));
        QVERIFY(m_server.listen(TVxOneInstance::serverNameFor(name)));
        // The answer is captured by value because the connection may come long after listen() has
        // returned.
        connect(&m_server, &QLocalServer::newConnection, this, [this, answer] {
            QLocalSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QLocalSocket::disconnected, this, [this] { ++disconnects; });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, answer] {
                // One readyRead can bring several lines or part of one. The loop takes the
                // complete lines and leaves an unfinished one in the buffer until the rest
                // arrives.
                while (socket->canReadLine()) {
                    received.append(QString::fromUtf8(socket->readLine()).trimmed());
                    // The first line received is answered, later ones are just recorded. An empty
                    // answer makes the copy silent: it accepts the question and never replies.
                    if (!answer.isEmpty() && received.size() == 1)
                        socket->write(answer.toUtf8() + '\n');
                }
            });
        });
    }

    QStringList received;
    int disconnects = 0;

private:
    QLockFile m_lock;
    QLocalServer m_server;
};

// The two possible outcomes of a guard. Build it before waiting for the decision, since a spy
// misses signals emitted before it is connected.
struct Spies
{
    explicit Spies(TVxOneInstance *guard)
        : alone(guard, &TVxOneInstance::runAlone)
        , exist(guard, &TVxOneInstance::OnExist)
    { }
    QSignalSpy alone;
    QSignalSpy exist;
};

} // namespace

class TstOneInstance : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;
    QStringList m_messages;

private slots:
    void initTestCase()
    {
        // Set once for the whole class. The messages land in m_messages, which init() empties, so
        // a test compares against its own messages alone.
        TVxOneInstance::setMessageHook([this](const QString &text) { m_messages.append(text); });
    }
    void init() { m_messages.clear(); }

    void secondCopyEndsAndFirstComesForward_data()
    {
        QTest::addColumn<bool>("handler");
        QTest::newRow("OnCanShow handler") << true;
        QTest::newRow("no handler: the guard restores its window") << false;
    }

    void secondCopyEndsAndFirstComesForward()
    {
        QFETCH(bool, handler);
        QWidget window;
        // The window starts minimized so that it can be seen whether a second start restores it.
        window.showMinimized();
        auto *first = new TVxOneInstance(&window);
        Spies firstSpies(first);
        std::unique_ptr<QSignalSpy> canShow;
        // Connecting the spy is what makes it a handler. In the other row no spy may exist, or the
        // guard would leave the restoring to it.
        if (handler)
            canShow = std::make_unique<QSignalSpy>(first, &TVxOneInstance::OnCanShow);

        first->setInstanceName(QStringLiteral("{same}"));
        // Decisions come from the event loop, so handlers connected after the name are in time.
        QCOMPARE(firstSpies.alone.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(firstSpies.alone.count(), 1, Patience);
        QVERIFY(first->isListening());

        TVxOneInstance second;
        Spies secondSpies(&second);
        second.setInstanceName(QStringLiteral("{same}"));
        // The second guard finds the lock taken, asks the first and reports OnExist. It must
        // neither run alone nor open a server of its own.
        QTRY_COMPARE_WITH_TIMEOUT(secondSpies.exist.count(), 1, Patience);
        QCOMPARE(secondSpies.alone.count(), 0);
        QVERIFY(!second.isListening());

        if (handler) {
            QTRY_COMPARE_WITH_TIMEOUT(canShow->count(), 1, Patience);
            // With a handler connected the guard only signals; the window stays minimized because
            // showing it is now the handler's task.
            QVERIFY(window.windowState() & Qt::WindowMinimized);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!(window.windowState() & Qt::WindowMinimized), Patience);
            QVERIFY(window.isVisible());
        }
        QCOMPARE(firstSpies.exist.count(), 0);
    }

    void differentNamesDoNotInterfere()
    {
        TVxOneInstance a;
        TVxOneInstance b;
        Spies aSpies(&a);
        Spies bSpies(&b);
        QSignalSpy aCanShow(&a, &TVxOneInstance::OnCanShow);
        a.setInstanceName(QStringLiteral("{first-name}"));
        b.setInstanceName(QStringLiteral("{second-name}"));
        QTRY_COMPARE_WITH_TIMEOUT(aSpies.alone.count(), 1, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(bSpies.alone.count(), 1, Patience);
        QVERIFY(a.isListening() && b.isListening());
        // The sum of three counters is zero only if none of them fired: neither guard met the
        // other, and a was not asked to come forward.
        QCOMPARE(aSpies.exist.count() + bSpies.exist.count() + aCanShow.count(), 0);
        QVERIFY(TVxOneInstance::serverNameFor(a.InstanceName())
            != TVxOneInstance::serverNameFor(b.InstanceName()));
    }

    void emptyNameShowsMessageAndTakesGuid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral(" \t ");
    }

    void emptyNameShowsMessageAndTakesGuid()
    {
        QFETCH(QString, name);
        TVxOneInstance guard;
        Spies spies(&guard);
        guard.setInstanceName(name);
        // Checked without running the event loop, so the message and the replacement name must
        // both be there when setInstanceName() returns.
        QCOMPARE(m_messages, QStringList { QStringLiteral("Instance unique NAME must be set!") });
        static const QRegularExpression guid(
            QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
        QVERIFY2(guid.match(guard.InstanceName()).hasMatch(), qPrintable(guard.InstanceName()));
        QVERIFY(guard.InstanceName() != TVxOneInstance::CreateGuid());
        // A fresh name meets nobody.
        QTRY_COMPARE_WITH_TIMEOUT(spies.alone.count(), 1, Patience);
        QVERIFY(guard.isListening());
    }

    void answerDecides_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("told");
        // The running copy replies with its own name. If it matches, the guard sends a second line
        // asking it to come forward; if not, the question remains the only line.
        QTest::newRow("same name: asked to come forward")
            << "{answer}" << QStringList { "VX_OneInstanceQuest", "VX_OneInstanceStop" };
        QTest::newRow("other name: ends silently")
            << "{someone-else}" << QStringList { "VX_OneInstanceQuest" };
    }

    void answerDecides()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, told);
        FakeCopy running(QStringLiteral("{answer}"), answer, true);
        TVxOneInstance guard;
        Spies spies(&guard);
        guard.setInstanceName(QStringLiteral("{answer}"));
        QTRY_COMPARE_WITH_TIMEOUT(spies.exist.count(), 1, Patience);
        // Waiting for the connection to close ensures that everything the guard sent has been
        // read; comparing earlier could miss the second line.
        QTRY_COMPARE_WITH_TIMEOUT(running.disconnects, 1, Patience);
        QCOMPARE(running.received, told);
        QCOMPARE(spies.alone.count(), 0);
    }

    void noAnswerRunsNormally_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("lock held, nobody listening") << false;
        QTest::newRow("lock held, copy does not answer") << true;
    }

    void noAnswerRunsNormally()
    {
        QFETCH(bool, listening);
        // The empty answer makes the copy silent. Depending on the row, the question finds no
        // server or stays without a reply, and both must end in runAlone.
        FakeCopy hung(QStringLiteral("{hung}"), QString(), listening);
        TVxOneInstance guard;
        Spies spies(&guard);
        guard.setInstanceName(QStringLiteral("{hung}"));
        QTRY_COMPARE_WITH_TIMEOUT(spies.alone.count(), 1, Patience);
        QCOMPARE(spies.exist.count(), 0);
        QVERIFY(!guard.isListening()); // the lock is not this copy's
    }

    // A copy that holds the lock while its server is still coming up is asked ten times, 100 ms
    // apart, before it counts as gone: a second start during the first one's start-up opens no
    // second window. In virtual time for the pauses, real sockets for the asking.
    void copyComingUpIsAskedTenTimes_data()
    {
        QTest::addColumn<int>("listensAtMs");
        QTest::addColumn<bool>("exists");
        // The tries fall at 0, 100, ... 900 ms. A server up at 50 is met by the second try, one up
        // at 850 by the tenth at 900, and at 950 the tries are over.
        QTest::newRow("up before the second try") << 50 << true;
        QTest::newRow("up before the tenth try") << 850 << true;
        QTest::newRow("up after the tenth try") << 950 << false;
    }

    void copyComingUpIsAskedTenTimes()
    {
        QFETCH(int, listensAtMs);
        QFETCH(bool, exists);
        const QString name = QStringLiteral("{coming up}");
        FakeCopy copy(name, name, false);
        ManualScheduler scheduler;
        TVxOneInstance guard(nullptr, scheduler);
        Spies spies(&guard);
        // One polling step: processEvents() delivers real socket traffic, then advanceBy(0) runs
        // what is already due without moving the clock. True once either outcome has been
        // signalled.
        const auto decided = [&] {
            QCoreApplication::processEvents();
            scheduler.advanceBy(Millis(0));
            return spies.alone.count() + spies.exist.count() > 0;
        };
        guard.setInstanceName(name);
        bool gaveUp = false;
        // Time moves in 10 ms steps with a poll before each, so socket results are handled between
        // the pauses. The assignment inside the condition records a decision and ends the loop
        // early; for 50 ms it polls five times, at 0 to 40.
        for (int ms = 0; ms < listensAtMs && !(gaveUp = decided()); ms += 10)
            scheduler.advanceBy(Millis(10));
        // Before the server is up the guard can decide one thing only, that nobody is there, and
        // it must do so just in the row that starts too late.
        QCOMPARE(gaveUp, !exists);
        if (!gaveUp) {
            copy.listen(name, name);
            // The comma expression advances the clock by 10 ms and then polls, again on each
            // retry, so the guard's next try falls due while the test waits.
            QTRY_VERIFY_WITH_TIMEOUT((scheduler.advanceBy(Millis(10)), decided()), Patience);
        }
        QCOMPARE(spies.exist.count(), exists ? 1 : 0);
        QCOMPARE(spies.alone.count(), exists ? 0 : 1);
    }

    void requestsFromOtherPrograms()
    {
        TVxOneInstance guard;
        Spies spies(&guard);
        QSignalSpy messages(&guard, &TVxOneInstance::OnMessage);
        guard.setInstanceName(QStringLiteral("{messages}"));
        QTRY_COMPARE_WITH_TIMEOUT(spies.alone.count(), 1, Patience);

        const QString server = TVxOneInstance::serverNameFor(guard.InstanceName());
        const auto othersMayUse = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Masks the socket file's permissions with the group and other bits; an empty result means
        // that only the owner can read or write it.
        QCOMPARE(QFile::permissions(server) & othersMayUse, QFileDevice::Permissions());

        QLocalSocket client;
        client.connectToServer(server);
        QVERIFY(client.waitForConnected(Patience));
        // A verb of more than 32 characters is refused, one of 32 passes.
        client.write("VX_OneInstanceMessage rm -rf\n"
                     "bogus\n"
                     "VX_OneInstanceMessage "
            + QByteArray(33, 'v')
            + "\n"
              "VX_OneInstanceMessage "
            + QByteArray(32, 'w')
            + "\n"
              "VX_OneInstanceMessage enter_at\n");
        QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 2, Patience);
        QCOMPARE(messages.at(0).front().toString(), QString(32, u'w'));
        QCOMPARE(messages.at(1).front().toString(), QStringLiteral("enter_at"));

        // A line that never ends is cut off.
        client.write(QByteArray(2048, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, Patience);
    }

    void renamingMovesTheGuard()
    {
        TVxOneInstance guard;
        Spies spies(&guard);
        guard.setInstanceName(QStringLiteral("{old}"));
        QTRY_COMPARE_WITH_TIMEOUT(spies.alone.count(), 1, Patience);
        guard.setInstanceName(QStringLiteral("{new}"));
        // The spy's count is cumulative: the second runAlone belongs to the new name, so renaming
        // goes through the whole decision again.
        QTRY_COMPARE_WITH_TIMEOUT(spies.alone.count(), 2, Patience);

        // The old name is free again; the new one is taken.
        TVxOneInstance oldName;
        TVxOneInstance newName;
        Spies oldSpies(&oldName);
        Spies newSpies(&newName);
        oldName.setInstanceName(QStringLiteral("{old}"));
        newName.setInstanceName(QStringLiteral("{new}"));
        // Running alone under the old name shows that the renamed guard gave up its lock, while
        // OnExist for the new name shows that it holds that one and answers for it.
        QTRY_COMPARE_WITH_TIMEOUT(oldSpies.alone.count(), 1, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(newSpies.exist.count(), 1, Patience);
    }
};

QTEST_MAIN(TstOneInstance)
#include "tst_oneinstance.moc"

#include "tcpuserrig.h"

#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;

namespace {

constexpr int Generous = 20000;

} // namespace

// The TCP user server's timing rules in virtual time, with real clients on loopback: the time
// to log in, the time of one frame, the silence of a logged-in client and the users list every
// three seconds. Virtual time stands still while the test waits for the sockets, so each rule
// is checked to the millisecond.
class TstTcpSrvTiming : public QObject
{
    Q_OBJECT

private:
    // Everything queued for `client` before now has arrived.
    static void drain(TcpServerRig &rig, TcpUserClient &client, const QString &user)
    {
        static int marks = 0;
        const QString mark = "mark" + QString::number(++marks);
        QVERIFY(rig.server.SendToUserBuffered(user, mark, {}));
        QTRY_COMPARE_WITH_TIMEOUT(client.countOf(mark), 1, Generous);
    }

private slots:
    // Not logged in 15 s after connecting: the connection ends without a word to the client.
    void loginTime()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        const int idle = clock.activeTimerCount();
        auto quiet = rig.connect();
        // The server has read it (or accepted the client) when it arms one more timer.
        QTRY_COMPARE_WITH_TIMEOUT(clock.activeTimerCount(), idle + 1, Generous);
        clock.advanceBy(14999ms);
        QCOMPARE(rig.logouts(), 0);
        clock.advanceBy(1ms);
        QCOMPARE(rig.logouts(), 1);
        QCOMPARE(rig.lastLogoutName(), "*");
        QTRY_VERIFY_WITH_TIMEOUT(quiet->isClosed(), Generous);
        QCOMPARE(quiet->frames().size(), 0);
    }

    // A logged-in client has no login time.
    void loggedInClientHasNoLoginTime()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        clock.advanceBy(20s);
        QCOMPARE(rig.logouts(), 0);
        QVERIFY(rig.server.SendToUser("alice", "alive", {}));
        QTRY_COMPARE_WITH_TIMEOUT(alice->countOf("alive"), 1, Generous);
    }

    void frameTime_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("handled");
        QTest::newRow("terminator after 1999 ms") << 1999 << true;
        QTest::newRow("terminator after 2000 ms") << 2000 << false;
    }

    // A frame must be whole within 2000 ms of its first byte, or the connection ends unhandled.
    void frameTime()
    {
        QFETCH(int, delay);
        QFETCH(bool, handled);
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        const int idle = clock.activeTimerCount();
        alice->sendRaw("slow^fra");
        // The server has read it (or accepted the client) when it arms one more timer.
        QTRY_COMPARE_WITH_TIMEOUT(clock.activeTimerCount(), idle + 1, Generous);
        clock.advanceBy(Millis(delay));
        QCOMPARE(rig.logouts(), handled ? 0 : 1);
        alice->sendRaw("me?#@*55AA*@#?");
        if (handled) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), 1, Generous);
            QCOMPARE(rig.userRx.first().at(3).toString(), "frame");
            QVERIFY(alice->isConnected());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(alice->isClosed(), Generous);
            QCOMPARE(rig.userRx.size(), 0);
        }
    }

    // A frame that begins in the read that ends the one before has its own 2000 ms.
    void eachFrameHasItsOwnTime()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        const int idle = clock.activeTimerCount();
        alice->sendRaw("one^?#@*55AA*@#?tw");
        // The server has read it (or accepted the client) when it arms one more timer.
        QTRY_COMPARE_WITH_TIMEOUT(clock.activeTimerCount(), idle + 1, Generous);
        clock.advanceBy(1500ms);
        alice->sendRaw("o^?#@*55AA*@#?thr");
        QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), 2, Generous);
        clock.advanceBy(1999ms);
        QCOMPARE(rig.logouts(), 0);
        clock.advanceBy(1ms);
        QCOMPARE(rig.logouts(), 1);
    }

    // Silence is counted from a client's own last frame: cut at the first users list after
    // 30 s of it (the eleventh), told so first.
    void silentClientIsCut()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        // Lists at 0.5 s, 3.5 s, ... 27.5 s, each taken in before the next.
        clock.advanceBy(500ms);
        for (int i = 0; i < 10; ++i) {
            drain(rig, *alice, "alice");
            clock.advanceBy(i < 9 ? 3000ms : 2500ms);
        }
        QCOMPARE(rig.logouts(), 0);
        clock.advanceBy(500ms);
        QCOMPARE(rig.logouts(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(alice->isClosed(), Generous);
        QCOMPARE(alice->frames().last().command, QString(TcpFrames::ServerGoDown));
        QCOMPARE(alice->countOf(TcpFrames::UsersList), 1 + 10);
    }

    // Any frame now and then keeps a client online for as long as it likes.
    void framesKeepAClientOnline()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        for (int i = 1; i <= 6; ++i) {
            clock.advanceBy(25s);
            alice->send(false, "here", QString::number(i));
            QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), i, Generous);
        }
        clock.advanceBy(30s);
        QCOMPARE(rig.logouts(), 0);
        QVERIFY(alice->isConnected());
    }

    // The lists sent at logins say nothing about anyone's silence: a burst of logins cuts no
    // one, and the first to log in still has its full 30 s.
    void burstOfLoginsCutsNoOne()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        std::vector<std::unique_ptr<TcpUserClient>> clients;
        for (int i = 1; i <= 15; ++i) {
            const QString n = QString::number(i).rightJustified(2, u'0');
            clients.push_back(rig.loggedIn("user" + n, "pw" + n));
        }
        QCOMPARE(rig.server.UsersOnLine().size(), 15);
        QTRY_COMPARE_WITH_TIMEOUT(clients.front()->countOf(TcpFrames::UsersList), 15, Generous);
        clock.advanceBy(30000ms);
        QCOMPARE(rig.logouts(), 0);
        QCOMPARE(rig.server.UsersOnLine().size(), 15);
    }

    // The first list 500 ms after the start, then one every 3000 ms, to everyone online.
    void usersListEveryThreeSeconds()
    {
        ManualScheduler clock;
        TcpServerRig rig(clock);
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        drain(rig, *alice, "alice");
        const int before = alice->countOf(TcpFrames::UsersList);
        clock.advanceBy(499ms);
        drain(rig, *alice, "alice");
        QCOMPARE(alice->countOf(TcpFrames::UsersList), before);
        clock.advanceBy(1ms);
        QTRY_COMPARE_WITH_TIMEOUT(alice->countOf(TcpFrames::UsersList), before + 1, Generous);
        clock.advanceBy(2999ms);
        drain(rig, *alice, "alice");
        QCOMPARE(alice->countOf(TcpFrames::UsersList), before + 1);
        clock.advanceBy(1ms);
        QTRY_COMPARE_WITH_TIMEOUT(alice->countOf(TcpFrames::UsersList), before + 2, Generous);
        QTRY_COMPARE_WITH_TIMEOUT(bob->countOf(TcpFrames::UsersList), before + 1, Generous);
    }
};

QTEST_GUILESS_MAIN(TstTcpSrvTiming)
#include "tst_tcpsrv_timing.moc"

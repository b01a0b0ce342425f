#include "tcpuserrig.h"

#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int Generous = 20000;

} // namespace

// Frames between logged-in users and the owner over loopback: user frames as events, the
// three senders, the users list to everyone online, and the clients that break the rules: a
// frame too long, a client that does not read.
class TstTcpSrvFrames : public QObject
{
    Q_OBJECT

private slots:
    // Every user frame is one event with the sender, in order; system frames are not events.
    void userFramesReachTheOwner()
    {
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        alice->send(false, "first", "a^b\r\nc");
        alice->send(true, TcpFrames::ICanLive, {});
        alice->send(true, "_SOMETHING_ELSE", "x");
        alice->sendRaw("  second ^ \xb9 ?#@*55AA*@#?third?#@*55AA*@#?");
        QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), 3, Generous);
        QCOMPARE(rig.userRx.at(0), QList<QVariant>({ "alice", "127.0.0.1", "first", "a^b\r\nc" }));
        QCOMPARE(rig.userRx.at(1),
            QList<QVariant>({ "alice", "127.0.0.1", "second", QString::fromUtf16(u"\u0105") }));
        QCOMPARE(rig.userRx.at(2), QList<QVariant>({ "alice", "127.0.0.1", "third", "" }));
    }

    void sendersToAnOnlineUser_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<bool>("system");
        QTest::newRow("SendToUser") << 0 << false;
        QTest::newRow("SendToUserBuffered") << 1 << false;
        QTest::newRow("SendToUserSys") << 2 << true;
    }

    void sendersToAnOnlineUser()
    {
        QFETCH(int, sender);
        QFETCH(bool, system);
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        const auto send = [&](const QString &user, const QString &cmd, const QString &data) {
            if (sender == 0)
                return rig.server.SendToUser(user, cmd, data);
            if (sender == 1)
                return rig.server.SendToUserBuffered(user, cmd, data);
            return rig.server.SendToUserSys(user, cmd, data);
        };
        QVERIFY(send("bob", "one", QString::fromUtf16(u"\u017c^\r\n")));
        QVERIFY(send("bob", "two", "2"));
        QTRY_COMPARE_WITH_TIMEOUT(bob->countOf("two"), 1, Generous);
        const QList<TcpFrame> ones = bob->framesOf("one");
        QCOMPARE(ones.size(), 1);
        QCOMPARE(ones.first().system, system);
        QCOMPARE(ones.first().data, QString::fromUtf16(u"\u017c^\r\n"));
        QVERIFY(bob->indexOf("one") < bob->indexOf("two"));
        // Not online, not in the table, or a name that differs in case: nothing sent.
        QVERIFY(!send("user01", "x", "y"));
        QVERIFY(!send("mallory", "x", "y"));
        QVERIFY(!send("Bob", "x", "y"));
        // A frame to alice after them all shows nothing else went her way.
        QVERIFY(send("alice", "last", {}));
        QTRY_COMPARE_WITH_TIMEOUT(alice->countOf("last"), 1, Generous);
        QCOMPARE(alice->countOf("x") + bob->countOf("x"), 0);
        rig.server.setActive(false);
        QVERIFY(!send("bob", "x", "y"));
    }

    // SendToUser goes ahead of frames still queued for the same user.
    void sendNowOvertakesTheQueue()
    {
        TcpServerRig rig;
        auto bob = rig.loggedIn("bob", "builder");
        QVERIFY(rig.server.SendToUserBuffered("bob", "queued", {}));
        QVERIFY(rig.server.SendToUser("bob", "now", {}));
        QTRY_COMPARE_WITH_TIMEOUT(bob->countOf("queued"), 1, Generous);
        QVERIFY(bob->indexOf("now") < bob->indexOf("queued"));
    }

    // Each login sends the list to everyone online; each line: name, address, online flag.
    void usersListToEveryOnlineUser()
    {
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        QTRY_COMPARE_WITH_TIMEOUT(alice->countOf(TcpFrames::UsersList), 2, Generous);
        const QString list = alice->lastData(TcpFrames::UsersList);
        QCOMPARE(bob->lastData(TcpFrames::UsersList), list);
        const QStringList lines = list.split("\r\n");
        // Every line ends with CR LF, the last one too.
        QCOMPARE(lines.size(), TcpServerRig::users().size() + 1);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(0), "\"alice\",\"127.0.0.1\",\"1\"");
        QCOMPARE(lines.at(1), "\"bob\",\"127.0.0.1\",\"1\"");
        QCOMPARE(lines.at(2), QString::fromUtf16(u"\"\u017baneta\",\"\",\"0\""));
        QCOMPARE(lines.at(3), "\"user01\",\"\",\"0\"");
        QVERIFY(alice->framesOf(TcpFrames::UsersList).last().system);
        rig.server.FOnTimer();
        QTRY_COMPARE_WITH_TIMEOUT(bob->countOf(TcpFrames::UsersList), 2, Generous);
    }

    void oversizedFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray t = TcpFrames::ReceiveTerminator.toByteArray();
        QTest::newRow("endless") << QByteArray(8 * TcpFrames::MaxFrameBytes, 'x');
        QTest::newRow("complete but too long") << QByteArray(TcpFrames::MaxFrameBytes + 1, 'x') + t;
    }

    // A frame past the limit ends the connection and is not handed on; the others go on.
    void oversizedFrames()
    {
        QFETCH(QByteArray, bytes);
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        alice->sendRaw("ok^1?#@*55AA*@#?" + bytes);
        QTRY_VERIFY_WITH_TIMEOUT(alice->isClosed(), Generous);
        QCOMPARE(rig.lastLogoutName(), "alice");
        QCOMPARE(rig.userRx.size(), 1);
        bob->send(false, "still", "fine");
        QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), 2, Generous);
        QCOMPARE(rig.userRx.last().at(2).toString(), "still");
    }

    // The largest frame allowed goes through whole.
    void largestFrame()
    {
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        const QByteArray data(TcpFrames::MaxFrameBytes - 4, 'd');
        alice->sendRaw("big^" + data + TcpFrames::ReceiveTerminator.toByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(rig.userRx.size(), 1, Generous);
        QCOMPARE(rig.userRx.first().at(3).toString().size(), data.size());
        QVERIFY(alice->isConnected());
    }

    void clientThatStopsReading_data()
    {
        QTest::addColumn<bool>("buffered");
        QTest::newRow("SendToUser") << false;
        QTest::newRow("SendToUserBuffered") << true;
    }

    // A client that does not read is cut off once what waits for it passes the cap; the owner
    // is never held, and another client keeps getting its frames meanwhile.
    void clientThatStopsReading()
    {
        QFETCH(bool, buffered);
        TcpServerRig rig;
        auto stuck = rig.loggedIn("alice", "wonderland");
        auto reader = rig.loggedIn("bob", "builder");
        stuck->stopReading();
        const QString chunk(16 * 1024, u'x');
        int sent = 0;
        // Far more than the system's buffers and the cap hold together.
        while (rig.lastLogoutName() != "alice" && sent < 4000) {
            const bool accepted = buffered ? rig.server.SendToUserBuffered("alice", "blob", chunk)
                                           : rig.server.SendToUser("alice", "blob", chunk);
            QVERIFY(accepted || rig.lastLogoutName() == "alice");
            QVERIFY(rig.server.SendToUser("bob", "tick", QString::number(++sent)));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.lastLogoutName(), "alice", Generous);
        QVERIFY(sent < 4000);
        QCOMPARE(rig.server.UsersOnLine(), QStringList({ "bob" }));
        QTRY_COMPARE_WITH_TIMEOUT(reader->countOf("tick"), sent, Generous);
        QVERIFY(!rig.server.SendToUser("alice", "blob", chunk));
    }
};

QTEST_GUILESS_MAIN(TstTcpSrvFrames)
#include "tst_tcpsrv_frames.moc"

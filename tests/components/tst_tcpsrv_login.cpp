#include "components/pcidentity.h"
#include "logcapture.h"
#include "tcpuserrig.h"

#include <QTcpServer>
#include <QTest>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int Generous = 20000;

QString polish(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// Logging in to the TCP user server with plain clients on loopback: every refusal with its
// text delivered before the connection closes, the accepted login and what follows it, and the
// listener's start and stop.
class TstTcpSrvLogin : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("emptyTable");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty name") << "  ^wonderland^pc" << false << polish(TcpFrames::NoUserName);
        QTest::newRow("no users") << "alice^wonderland^pc" << true
                                  << polish(TcpFrames::NoUsersDefined);
        QTest::newRow("wrong password")
            << "alice^wonder^pc" << false << polish(TcpFrames::BadNameOrPassword);
        QTest::newRow("unknown name, same text")
            << "mallory^wonderland^pc" << false << polish(TcpFrames::BadNameOrPassword);
        QTest::newRow("name in other case")
            << "Alice^wonderland^pc" << false << polish(TcpFrames::BadNameOrPassword);
        QTest::newRow("no password") << "alice" << false << polish(TcpFrames::BadNameOrPassword);
    }

    // The reason arrives, then an orderly close; the client is reported gone as "*".
    void refusals()
    {
        QFETCH(QString, login);
        QFETCH(bool, emptyTable);
        QFETCH(QString, reason);
        TcpServerRig rig;
        if (emptyTable)
            rig.server.setUsers({});
        auto client = rig.connect();
        client->send(true, TcpFrames::Login, login);
        QTRY_VERIFY_WITH_TIMEOUT(client->isClosed(), Generous);
        QCOMPARE(client->frames().size(), 1);
        QVERIFY(client->frames().first().system);
        QCOMPARE(client->frames().first().command, QString(TcpFrames::LoginError));
        QCOMPARE(client->frames().first().data, reason);
        QTRY_COMPARE(rig.logouts(), 1);
        QCOMPARE(rig.logins(), 0);
        QCOMPARE(rig.lastLogoutName(), "*");
        QCOMPARE(rig.server.UsersOnLine(), QStringList());
    }

    // Failed logins are traced with the name and the reason, never the password.
    void refusalTraceHoldsNoPassword()
    {
        LogCapture log("zel.network");
        TcpServerRig rig;
        auto client = rig.connect();
        client->login("alice", "not-the-Pa55word");
        QTRY_VERIFY_WITH_TIMEOUT(client->isClosed(), Generous);
        QCOMPARE(log.containing("TCP login refused"),
            QStringList({ "TCP login refused: \"alice\" from \"127.0.0.1\" - \""
                + polish(TcpFrames::BadNameOrPassword) + "\"" }));
        QCOMPARE(log.containing("Pa55word"), QStringList());
    }

    void acceptedLogin()
    {
        TcpServerRig rig;
        auto client = rig.connect();
        client->login(polish(u"\u017baneta"), polish(u"has\u0142o"), "desk 7");
        QTRY_VERIFY_WITH_TIMEOUT(client->countOf(TcpFrames::UsersList) == 1, Generous);
        const QList<TcpFrame> &frames = client->frames();
        QCOMPARE(frames.at(0).command, QString(TcpFrames::LoginOk));
        QVERIFY(frames.at(0).system);
        QCOMPARE(
            frames.at(0).data, "VXi7^" + QString::number(rig.server.listeningPort()) + "^9876");
        QCOMPARE(frames.at(1).command, QString(TcpFrames::UsersList));
        QVERIFY(frames.at(1).data.contains(polish(u"\"\u017baneta\",\"127.0.0.1\",\"1\"")));
        QCOMPARE(rig.server.UsersOnLine(), QStringList({ polish(u"\u017baneta") }));

        QCOMPARE(rig.updates.size(), 1);
        const QList<QVariant> event = rig.updates.first();
        QCOMPARE(event.at(0).toInt(), 1);
        QCOMPARE(event.at(1).value<TLoginStatus>(), lsLogIN);
        QCOMPARE(event.at(2).toString(), polish(u"\u017baneta"));
        QCOMPARE(event.at(3).toString(), "127.0.0.1");
        auto *session = event.at(4).value<TcpClientSession *>();
        QVERIFY(session);
        QCOMPARE(session->pcName(), "desk 7");
    }

    // The server's name in that answer: the PC's host name unless one was set, even an empty one.
    void serverNameIsTheHostNameUnlessSet()
    {
        TvxTCPSrv server(nullptr, Scheduler::instance());
        QVERIFY(!pcHostName().isEmpty());
        QCOMPARE(server.ServerNAME(), pcHostName());
        server.setServerNAME(QString());
        QCOMPARE(server.ServerNAME(), QString());
    }

    // The second login of a user online is refused with its name; the first stays, unharmed.
    void secondLoginOfAnOnlineUser()
    {
        TcpServerRig rig;
        auto first = rig.loggedIn("bob", "builder");
        auto second = rig.connect();
        second->login("bob", "builder");
        QTRY_VERIFY_WITH_TIMEOUT(second->isClosed(), Generous);
        QCOMPARE(second->lastData(TcpFrames::LoginError), TcpFrames::alreadyLoggedIn("bob"));
        QVERIFY(rig.server.SendToUser("bob", "still", "here"));
        QTRY_COMPARE(first->countOf("still"), 1);
        QVERIFY(first->isConnected());
        QCOMPARE(rig.server.UsersOnLine(), QStringList({ "bob" }));
    }

    // Before login only "_LOGIN" and "_X3_TRANSFER" mean something.
    void beforeLogin_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closes");
        QTest::newRow("_X3_TRANSFER") << true << QString(TcpFrames::X3Transfer) << true;
        QTest::newRow("keep-alive") << true << QString(TcpFrames::ICanLive) << false;
        QTest::newRow("logout") << true << QString(TcpFrames::ClientLogout) << false;
        QTest::newRow("user frame") << false << "hello" << false;
        QTest::newRow("_LOGIN without the mark") << false << QString(TcpFrames::Login) << false;
    }

    void beforeLogin()
    {
        QFETCH(bool, system);
        QFETCH(QString, command);
        QFETCH(bool, closes);
        TcpServerRig rig;
        auto client = rig.connect();
        client->send(system, command, "alice^wonderland^pc");
        // Then a login as another user: a connection still open after the frame logs in as
        // that user, so a frame taken for a login would show as alice online.
        client->login("bob", "builder");
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(client->isClosed(), Generous);
            QCOMPARE(client->frames().size(), 0);
            QCOMPARE(rig.lastLogoutName(), "*");
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(client->countOf(TcpFrames::LoginOk), 1, Generous);
            QCOMPARE(rig.server.UsersOnLine(), QStringList({ "bob" }));
        }
        QCOMPARE(rig.userRx.size(), 0);
    }

    void usersOnLineIsReadOnly()
    {
        TcpServerRig rig;
        auto client = rig.loggedIn("alice", "wonderland");
        QTest::ignoreMessage(QtWarningMsg, "UsersOnLine - ReadOnly property!");
        rig.server.setUsersOnLine({ "mallory" });
        QCOMPARE(rig.server.UsersOnLine(), QStringList({ "alice" }));
    }

    void statusEvents()
    {
        TcpServerRig rig(Scheduler::instance(), false);
        QVERIFY(!rig.server.Active());
        rig.server.setActive(true);
        QVERIFY(rig.server.Active());
        QVERIFY(rig.server.listeningPort() != 0);
        QTRY_COMPARE(rig.status.size(), 1);
        QCOMPARE(rig.status.at(0), QList<QVariant>({ true, 0, QString() }));
        rig.server.setActive(true); // no second listener
        rig.server.setActive(false);
        QVERIFY(!rig.server.Active());
        QCOMPARE(rig.server.listeningPort(), 0);
        QTRY_COMPARE(rig.status.size(), 2);
        QCOMPARE(rig.status.at(1), QList<QVariant>({ false, 0, QString() }));
    }

    // A port in use: two reports with the system's error, and the component stays off.
    void portTaken()
    {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        TcpServerRig rig(Scheduler::instance(), false);
        rig.server.setPort(QString::number(other.serverPort()));
        rig.server.setActive(true);
        QVERIFY(!rig.server.Active());
        QTRY_COMPARE(rig.status.size(), 2);
        for (const QList<QVariant> &report : std::as_const(rig.status)) {
            QCOMPARE(report.at(0).toBool(), false);
            QCOMPARE(report.at(1).toInt(), int(EADDRINUSE));
            QCOMPARE(report.at(2).toString(), "Address already in use");
        }
    }

    // Stopping tells every client the server goes, closes each connection in order and reports
    // every client gone before the listener.
    void stopEndsEveryConnection()
    {
        TcpServerRig rig;
        auto anonymous = rig.connect(); // accepted by the time a later client is logged in
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        rig.server.setActive(false);
        QCOMPARE(rig.logouts(), 3);
        QCOMPARE(rig.server.UsersOnLine(), QStringList());
        for (TcpUserClient *client : { alice.get(), bob.get(), anonymous.get() }) {
            QTRY_VERIFY_WITH_TIMEOUT(client->isClosed(), Generous);
            QCOMPARE(client->frames().last().command, QString(TcpFrames::ServerGoDown));
        }
        QVERIFY(!rig.server.SendToUser("alice", "a", "b"));
    }

    // The logout frame ends the connection; the others see the user offline.
    void logout()
    {
        TcpServerRig rig;
        auto alice = rig.loggedIn("alice", "wonderland");
        auto bob = rig.loggedIn("bob", "builder");
        const int listsBefore = alice->countOf(TcpFrames::UsersList);
        bob->send(true, TcpFrames::ClientLogout, {});
        QTRY_VERIFY_WITH_TIMEOUT(bob->isClosed(), Generous);
        QTRY_COMPARE(alice->countOf(TcpFrames::UsersList), listsBefore + 1);
        QVERIFY(alice->lastData(TcpFrames::UsersList).contains("\"bob\",\"\",\"0\""));
        QCOMPARE(rig.lastLogoutName(), "bob");
        QCOMPARE(rig.server.UsersOnLine(), QStringList({ "alice" }));
    }
};

QTEST_GUILESS_MAIN(TstTcpSrvLogin)
#include "tst_tcpsrv_login.moc"

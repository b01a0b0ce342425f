#include "common/manualscheduler.h"
#include "components/tcpclientsession.h"
#include "components/tcpframing.h"
#include "components/tcpusertable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

// The frames of the TCP user protocol as bytes, cutting a stream into them, and the user
// table with its password verifiers and file.
class TstTcpFraming : public QObject
{
    Q_OBJECT

private slots:
    void encodesFrames_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("system") << true << "_LOGIN_OK"
                                << "VXi7^5000^9876"
                                << QByteArray("@##@_LOGIN_OK^VXi7^5000^9876?#@*55AA*@#?");
        QTest::newRow("user") << false << "cmd"
                              << "a^b\r\nc" << QByteArray("cmd^a^b\r\nc?#@*55AA*@#?");
        QTest::newRow("empty data") << true << "___SERVER_GO_DOWN"
                                    << "" << QByteArray("@##@___SERVER_GO_DOWN^?#@*55AA*@#?");
        QTest::newRow("Polish in windows-1250")
            << true << "_LOGIN_ERROR" << QString::fromUtf16(TcpFrames::BadNameOrPassword)
            << QByteArray("@##@_LOGIN_ERROR^z\xb3"
                          "a nazwa lub has\xb3o u\xbfytkownika"
                          "?#@*55AA*@#?");
        QTest::newRow("a character the page lacks") << false << "x"
                                                    << "\u20ac\u00fe\u4e2d"
                                                    << QByteArray("x^\x80??"
                                                                  "?#@*55AA*@#?");
    }

    void encodesFrames()
    {
        QFETCH(bool, system);
        QFETCH(QString, command);
        QFETCH(QString, data);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TcpFrameCodec().encode(system, command, data), bytes);
    }

    // A page that has the thorn sends it, as the system converter of that page would.
    void sendTerminatorFollowsThePage()
    {
        const TcpFrameCodec latin("windows-1252");
        QCOMPARE(latin.encode(false, "a", "b"), QByteArray("a^b\xfe#@*55AA*@#\xfe"));
        QCOMPARE(TcpFrameCodec("no such page").codePage(), QByteArray("windows-1250"));
        QVERIFY(!TcpFrameCodec::isUsableCodePage("UTF-8"));
        QVERIFY(TcpFrameCodec::isUsableCodePage("ISO-8859-2"));
    }

    void decodesFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("data");
        QTest::newRow("system login") << QByteArray("@##@_LOGIN^ alice ^pw^pc") << true << "_LOGIN"
                                      << "alice ^pw^pc";
        QTest::newRow("user frame, spaces stripped")
            << QByteArray("  go ^ a^b\r\n ") << false << "go"
            << "a^b\r\n";
        QTest::newRow("no caret") << QByteArray("@##@__I_CAN_LIVE") << true << "__I_CAN_LIVE"
                                  << "";
        QTest::newRow("mark not at the start") << QByteArray(" @##@x^y") << false << "@##@x"
                                               << "y";
        QTest::newRow("windows-1250 bytes")
            << QByteArray("\xaf"
                          "aneta^\xb9")
            << false << QString::fromUtf16(u"\u017baneta") << QString::fromUtf16(u"\u0105");
    }

    void decodesFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, system);
        QFETCH(QString, command);
        QFETCH(QString, data);
        const TcpFrame frame = TcpFrameCodec().decode(bytes);
        QCOMPARE(frame.system, system);
        QCOMPARE(frame.command, command);
        QCOMPARE(frame.data, data);
    }

    void refusalTexts()
    {
        QCOMPARE(TcpFrames::alreadyLoggedIn("bob"),
            QString::fromUtf16(u"u\u017cytkownik [ bob ] ju\u017c jest zalogowany"));
        QCOMPARE(QString::fromUtf16(TcpFrames::NoUserName),
            QString::fromUtf16(u"brak nazwy u\u017cytkownika"));
        QCOMPARE(QString::fromUtf16(TcpFrames::NoUsersDefined),
            QString::fromUtf16(u"nie zdefiniowano u\u017cytkownik\u00f3w"));
        QCOMPARE(QString::fromUtf16(TcpFrames::UnknownLoginError),
            QString::fromUtf16(u"nieznany b\u0142\u0105d logowania"));
    }

    void readerCutsAStream_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<QByteArrayList>("frames");
        QTest::addColumn<bool>("partial");
        const QByteArray t = "?#@*55AA*@#?";
        QTest::newRow("one") << QByteArrayList { "a^b" + t } << QByteArrayList { "a^b" } << false;
        QTest::newRow("two in one read")
            << QByteArrayList { "a" + t + "b" + t } << QByteArrayList { "a", "b" } << false;
        QTest::newRow("terminator split")
            << QByteArrayList { "abc?#@*5", "5AA*@#?" } << QByteArrayList { "abc" } << false;
        QTest::newRow("byte by byte") << QByteArrayList { "x", "?", "#@*55AA*@#", "?", "y" }
                                      << QByteArrayList { "x" } << true;
        QTest::newRow("question marks in data")
            << QByteArrayList { "??#@*55AA*@#?" } << QByteArrayList { "?" } << false;
        QTest::newRow("empty frame") << QByteArrayList { t } << QByteArrayList { "" } << false;
    }

    void readerCutsAStream()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(QByteArrayList, frames);
        QFETCH(bool, partial);
        TcpFrameReader reader;
        QByteArrayList got;
        for (const QByteArray &chunk : chunks) {
            reader.append(chunk);
            while (const std::optional<QByteArray> frame = reader.next())
                got << *frame;
        }
        QCOMPARE(got, frames);
        QCOMPARE(reader.hasPartialFrame(), partial);
        QVERIFY(!reader.overflowed());
    }

    void readerLimitsAFrame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("overflowed");
        const QByteArray t = "?#@*55AA*@#?";
        const QByteArray max(64 * 1024, 'x'); // the cap as the protocol sets it, 64 KiB
        QTest::newRow("largest frame") << max + t << false;
        QTest::newRow("largest, terminator on its way") << max + t.left(11) << false;
        QTest::newRow("one byte more, no terminator") << max + "x" + t.left(11) << true;
        QTest::newRow("one byte more, complete") << max + "x" + t << true;
        QTest::newRow("frames before a long one")
            << QByteArray("a" + t).repeated(100) + max + "xy" + t.left(10) << true;
    }

    void readerLimitsAFrame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, overflowed);
        TcpFrameReader reader;
        reader.append(bytes);
        while (reader.next()) { }
        QCOMPARE(reader.overflowed(), overflowed);
    }

    // The session's byte-stream entry, without a connection: a stream cut anywhere gives the
    // same login and the same user frames.
    void sessionTakesTheStreamInAnyPieces_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("whole") << 4096;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("seven bytes") << 7;
    }

    void sessionTakesTheStreamInAnyPieces()
    {
        QFETCH(int, piece);
        const QByteArray t = "?#@*55AA*@#?";
        const QByteArray stream = "hello^before" + t + "@##@_LOGIN^alice^wonderland^pc" + t
            + "hello^world" + t + "@##@__I_CAN_LIVE" + t + "bye^" + t + "partial";
        ManualScheduler scheduler;
        auto *session = new TcpClientSession(new QTcpSocket, TcpFrameCodec(), scheduler, nullptr);
        QSignalSpy logins(session, &TcpClientSession::loginRequested);
        QSignalSpy frames(session, &TcpClientSession::userFrame);
        connect(session, &TcpClientSession::loginRequested, session,
            [session](const QString &user) { session->acceptLogin(user, QString()); });
        for (qsizetype at = 0; at < stream.size(); at += piece)
            session->takeBytes(stream.mid(at, piece));
        QCOMPARE(logins.count(), 1);
        QCOMPARE(logins.at(0).at(0).toString(), QStringLiteral("alice"));
        QCOMPARE(logins.at(0).at(1).toString(), QStringLiteral("wonderland"));
        QCOMPARE(frames.count(), 2);
        QCOMPARE(frames.at(0), (QList<QVariant> { "hello", "world" }));
        QCOMPARE(frames.at(1), (QList<QVariant> { "bye", "" }));
        QVERIFY(session->isLoggedIn());
        delete session;
    }

    void verifiersCheckPasswords()
    {
        const QString verifier = TcpUserTable::makeVerifier("s3cret", TcpUserTable::Cost::Minimal);
        QVERIFY(verifier.startsWith("$argon2id$"));
        QVERIFY(!verifier.contains("s3cret"));
        QVERIFY(TcpUserTable::verify(verifier, "s3cret"));
        QVERIFY(!TcpUserTable::verify(verifier, "s3cret "));
        QVERIFY(!TcpUserTable::verify("s3cret", "s3cret")); // a password is not a verifier
        QVERIFY(TcpUserTable::makeVerifier("s3cret", TcpUserTable::Cost::Minimal) != verifier);
    }

    // What is not a verifier, or a verifier whose cost was tampered with, matches no password.
    void brokenVerifiersMatchNothing()
    {
        QString verifier = TcpUserTable::makeVerifier("pw", TcpUserTable::Cost::Minimal);
        QCOMPARE(TcpUserTable::check(verifier, "pw"), TcpUserTable::Verdict::Match);
        verifier.replace(QRegularExpression("\\$m=\\d+,"), "$m=9,");
        QCOMPARE(TcpUserTable::check(verifier, "pw"), TcpUserTable::Verdict::Mismatch);
        QCOMPARE(TcpUserTable::check("$argon2id$garbage", "pw"), TcpUserTable::Verdict::Mismatch);
    }

    void tableFindsUsersByName()
    {
        TcpUserTable table;
        table.setEntries({ " alice ^$argon2id$a", "bob^$argon2id$b", "alice^$argon2id$c" });
        QCOMPARE(table.names(), QStringList({ "alice", "bob", "alice" }));
        QCOMPARE(table.verifiersOf("alice"), QStringList({ "$argon2id$a", "$argon2id$c" }));
        QCOMPARE(table.verifiersOf("Alice"), QStringList());
        table.setUser("bob", "$argon2id$new");
        table.setUser("carol", "$argon2id$d");
        QCOMPARE(table.verifiersOf("bob"), QStringList({ "$argon2id$new" }));
        QCOMPARE(table.entries().size(), 4);
        QCOMPARE(table.anyVerifier(), "$argon2id$a");
    }

    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "alice" << true;
        QTest::newRow("Polish") << QString::fromUtf16(u"\u017baneta") << true;
        QTest::newRow("inner space") << "a b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("caret") << "a^b" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("outer space") << " a" << false;
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(TcpUserTable::isValidName(name), valid);
    }

    // The file keeps verifiers only, readable by its owner alone; lines that are not an entry
    // are named and left out.
    void usersFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("users");
        const QString verifier = TcpUserTable::makeVerifier("pw", TcpUserTable::Cost::Minimal);
        QString error;
        QVERIFY(TcpUserTable::writeFile(path, { "alice^" + verifier }, &error));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("# comment\n\nbob^plain password\nbroken line\n");
        file.close();
        QStringList entries;
        QVERIFY(TcpUserTable::readFile(path, &entries, &error));
        QCOMPARE(entries, QStringList({ "alice^" + verifier }));
        QCOMPARE(error, "not a name and a password verifier on line 4, 5");
        QVERIFY(!TcpUserTable::readFile(dir.filePath("missing"), &entries, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstTcpFraming)
#include "tst_tcpframing.moc"

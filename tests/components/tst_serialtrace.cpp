/*
 * Checks how lines sent to and received from a device appear in the log. The static helpers of
 * SerialTrace are tested on their own first: one decides whether a line holds a secret, the other
 * produces the text to show. The later tests feed whole exchanges to a trace object, which
 * remembers whether the last command sent was a secret one, and read the result from a log capture
 * local to the test.
 */
#include "common/logging.h"
#include "components/serialtrace.h"
#include "logcapture.h"

#include <QTest>

using namespace zel;
using namespace zel::test;

// The trace categories and the serial worker's trace: off by default, length-limited, and never
// a password.
class TstSerialTrace : public QObject
{
    Q_OBJECT

private slots:
    void categoriesAreOffByDefault_data()
    {
        // Position in the `categories` array of the test function, so rows and array must keep the
        // same order.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("serial") << 0 << "zel.serial";
        QTest::newRow("link") << 1 << "zel.link";
        QTest::newRow("config") << 2 << "zel.config";
        QTest::newRow("network") << 3 << "zel.network";
        QTest::newRow("modsim") << 4 << "zel.modsim";
    }

    void categoriesAreOffByDefault()
    {
        // The variable overrides the built-in levels, so the defaults could not be observed.
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES is set");
        QFETCH(int, index);
        QFETCH(QString, name);
        const QLoggingCategory *categories[]
            = { &lcSerial(), &lcLink(), &lcConfig(), &lcNetwork(), &lcModsim() };
        const QLoggingCategory &category = *categories[index];
        QCOMPARE(QString::fromLatin1(category.categoryName()), name);
        QVERIFY(!category.isDebugEnabled());
        QVERIFY(!category.isInfoEnabled());
        QVERIFY(category.isWarningEnabled());
    }

    void carriesSecret_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("secret");
        QTest::newRow("STA key set") << "AT+WSKEY=WPA2PSK,AES,hunter22" << true;
        QTest::newRow("STA key query") << "AT+WSKEY" << true;
        QTest::newRow("AP key query with ?") << "AT+WAKEY?" << true;
        QTest::newRow("web login, lower case") << "at+webu=admin,hunter22" << true;
        QTest::newRow("blanks around the name") << " AT+WEBU =admin,x" << true;
        // The name must match as a whole; a longer one that merely begins with it does not count.
        QTest::newRow("longer name") << "AT+WSKEYS=x" << false;
        // Only the part before the first "=" is looked at.
        QTest::newRow("name only in the argument") << "AT+WSSSID=AT+WSKEY" << false;
        QTest::newRow("other command") << "AT+WMODE=STA" << false;
        // A reply does not show by itself that it holds a key. That follows from the command
        // before it, which the trace object keeps track of.
        QTest::newRow("reply") << "+ok=WPA2PSK,AES,hunter22" << false;
    }

    void carriesSecret()
    {
        QFETCH(QString, line);
        QFETCH(bool, secret);
        QCOMPARE(SerialTrace::carriesSecret(line), secret);
    }

    void shown_data()
    {
        // 40 characters three times over, 120 in all, so it is well above the limit of 80.
        const QString longLine = QStringLiteral("6,Home,00:11:22:33:44:55,WPA2PSK/AES,80,").repeated(3);
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "+ok=STA" << false << "+ok=STA";
        QTest::newRow("at the limit") << longLine.left(80) << false << longLine.left(80);
        // The first 80 characters are kept, and the number tells the full length of the line, not
        // how much was cut.
        QTest::newRow("cut") << longLine << false
                             << longLine.left(80) + QStringLiteral("... (120 characters)");
        // The count covers only what follows the "=": 7 + 1 + 3 + 1 + 8 = 20.
        QTest::newRow("argument elided") << "AT+WSKEY=WPA2PSK,AES,hunter22" << true
                                         << "AT+WSKEY=<20 characters elided>";
        QTest::newRow("empty argument") << "AT+WEBU=" << true << "AT+WEBU=<0 characters elided>";
        // Without a "=" there is no command name to keep, so the whole line is replaced.
        QTest::newRow("no argument: all elided") << "hunter22" << true << "<8 characters elided>";
        // Eliding comes instead of cutting: all 120 characters of the argument are counted and
        // none are shown.
        QTest::newRow("long secret")
            << QStringLiteral("AT+WAKEY=") + longLine << true << "AT+WAKEY=<120 characters elided>";
    }

    void shown()
    {
        QFETCH(QString, line);
        QFETCH(bool, secret);
        QFETCH(QString, expected);
        QCOMPARE(SerialTrace::shown(line, secret), expected);
    }

    // After a secret command every received line is elided, whatever it looks like, until a
    // harmless command is sent. A secret command that comes back later is still recognised by its
    // own name.
    void repliesToSecretCommandsAreElided()
    {
        LogCapture capture(QStringLiteral("zel.serial"));
        SerialTrace trace;
        trace.sent(QStringLiteral("AT+WSKEY=WPA2PSK,AES,hunter22"));
        trace.received(QStringLiteral("AT+WSKEY=WPA2PSK,AES,hunter22")); // echo
        trace.received(QStringLiteral("+ok"));
        trace.sent(QStringLiteral("AT+WSKEY"));
        trace.received(QStringLiteral("+ok=WPA2PSK,AES,hunter22"));
        trace.received(QStringLiteral("hunter22"));
        trace.sent(QStringLiteral("AT+WMODE"));
        trace.received(QStringLiteral("+ok=STA"));
        trace.received(QStringLiteral("AT+WEBU=admin,hunter22")); // an echo out of turn
        const QStringList lines = capture.messages();
        // One message for each of the nine calls above, so the indexes below follow the order of
        // those calls.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(capture.containing(QStringLiteral("hunter22")), QStringList());
        QVERIFY2(lines.at(0).contains(QLatin1String("AT+WSKEY=<20 characters elided>")),
            qPrintable(lines.at(0)));
        // A query has no argument to hide, so the command itself is logged whole; its reply,
        // checked next, is not.
        QVERIFY(lines.at(3).contains(QLatin1String("\"AT+WSKEY\"")));
        QVERIFY(lines.at(4).contains(QLatin1String("+ok=<20 characters elided>")));
        QVERIFY(lines.at(7).contains(QLatin1String("+ok=STA")));
    }

    void controlCharactersStayVisible()
    {
        LogCapture capture(QStringLiteral("zel.serial"));
        SerialTrace trace;
        trace.received(QStringLiteral("a\rb\n"));
        // Looks for a backslash followed by a letter, not for the control characters themselves,
        // so a CR or LF from the device cannot break up a log line.
        QCOMPARE(capture.containing(QStringLiteral("a\\rb\\n")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstSerialTrace)
#include "tst_serialtrace.moc"

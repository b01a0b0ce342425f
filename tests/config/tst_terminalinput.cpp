// What a terminal's command line works with, without its window: the history of typed
// commands, the watch for an answer (in virtual time) and the completion of AT commands.
#include "config/atcatalogue.h"
#include "config/commandhistory.h"
#include "config/replywatch.h"
#include "memorysettings.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;
using namespace std::chrono_literals;

// Each piece runs here as a plain object built inside its own test, so the tests share no state.
// In the history tests a second CommandHistory on the same in-memory settings plays the next run
// of the program and shows what was really stored. The watch tests follow one path: watch() starts
// the wait, the virtual clock moves on or heard() brings a line, and signal spies count what was
// reported. The completion tests only look things up in the static tables of AtCatalogue.
class TstTerminalInput : public QObject
{
    Q_OBJECT

private slots:
    void historyMovesRepeatsToTheEnd()
    {
        test::MemorySettings settings;
        CommandHistory history(settings, AppSettings::SerialTerminalHistory);
        // The empty command must leave no entry, and the second AT+WMODE must take the first one
        // out: four adds give two entries, oldest first.
        for (const char *command : { "AT+WMODE", "AT+MID", "", "AT+WMODE" })
            history.add(QLatin1String(command));
        QCOMPARE(history.entries(), QStringList({ "AT+MID", "AT+WMODE" }));
        // Kept across runs, in its own value.
        CommandHistory again(settings, AppSettings::SerialTerminalHistory);
        QCOMPARE(again.entries(), history.entries());
        // The same store read under the other terminal's setting stays empty, so the two histories
        // cannot mix.
        QCOMPARE(
            CommandHistory(settings, AppSettings::UdpTerminalHistory).entries(), QStringList());
    }

    void historyKeepsTheNewest100()
    {
        test::MemorySettings settings;
        CommandHistory history(settings, AppSettings::UdpTerminalHistory);
        // The numbers run from 0 to 129; keeping the newest 100 drops 0 to 29, so the oldest one
        // left is AT+X30.
        for (int i = 0; i < 130; ++i)
            history.add(QStringLiteral("AT+X%1").arg(i));
        QCOMPARE(history.entries().size(), CommandHistory::MaxEntries);
        QCOMPARE(history.entries().first(), QStringLiteral("AT+X30"));
        // The limit must hold for a reloaded history too, and the literal 100 pins the value that
        // MaxEntries stands for.
        QCOMPARE(CommandHistory(settings, AppSettings::UdpTerminalHistory).entries().size(), 100);
    }

    // A typed password is recalled in this run, but never written to the settings file.
    void historyStoresNoPassword()
    {
        test::MemorySettings settings;
        CommandHistory history(settings, AppSettings::SerialTerminalHistory);
        // The set form carries the key in its argument, while the bare query below carries nothing
        // secret; only the query may survive a reload.
        history.add(QStringLiteral("AT+WSKEY=WPA2PSK,AES,secret"));
        history.add(QStringLiteral("AT+WSKEY"));
        QCOMPARE(history.entries().size(), 2);
        // The raw stored value is searched, because a password that was written and only filtered
        // out on loading would not show up through entries().
        const QString stored = settings.stored("TerminalHistory").toString();
        QVERIFY2(!stored.contains(QStringLiteral("secret")), qPrintable(stored));
        QCOMPARE(CommandHistory(settings, AppSettings::SerialTerminalHistory).entries(),
            QStringList { "AT+WSKEY" });
    }

    // The stored value is a JSON list of strings. Text that does not parse, or parses to something
    // else, counts as an empty history; in a list, elements that are not strings and empty strings
    // are skipped one by one, so the last row keeps one of four.
    void historyIgnoresAMangledValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("not JSON") << "AT+WMODE" << QStringList();
        QTest::newRow("not a list") << "{\"a\":1}" << QStringList();
        QTest::newRow("other values") << "[1, \"AT+MID\", null, \"\"]" << QStringList { "AT+MID" };
    }
    void historyIgnoresAMangledValue()
    {
        QFETCH(QString, stored);
        test::MemorySettings settings;
        settings.write(AppSettings::SerialTerminalHistory, stored);
        QTEST(CommandHistory(settings, AppSettings::SerialTerminalHistory).entries(), "entries");
    }

    // The first line of the module's settles a watched command; none within the time-out is
    // said once, at the time-out and not before.
    void watchTimesOutInVirtualTime()
    {
        test::VirtualTime time;
        // The 1500 ms are the default wait, used when watch() is given none of its own.
        ReplyWatch watch(time.scheduler(), 1500ms);
        QSignalSpy noAnswer(&watch, &ReplyWatch::noAnswer);
        QSignalSpy refused(&watch, &ReplyWatch::refused);
        watch.watch(QStringLiteral("AT+MID"));
        // 1499 ms and then 1 ms test both sides of the limit: silent just before it, reported
        // exactly on it.
        time.advanceBy(1499ms);
        QCOMPARE(noAnswer.size(), 0);
        time.advanceBy(1ms);
        QCOMPARE(noAnswer.size(), 1);
        QCOMPARE(noAnswer.first().first().toString(), QStringLiteral("AT+MID"));
        QCOMPARE(noAnswer.first().at(1).value<Millis>(), 1500ms);
        // The wait must not start over by itself, so ten more seconds add no second report.
        time.advanceBy(10s);
        QCOMPARE(noAnswer.size(), 1);
        QCOMPARE(refused.size(), 0);
        QCOMPARE(ReplyWatch::noAnswerText(QStringLiteral("AT+MID"), 1500ms),
            QStringLiteral("AT+MID: no answer from the module in 1.5 s"));
    }

    // Each row lists the lines heard after one command and how many refusals they must raise. The
    // third row also has the error in lower case, so letter case must not matter.
    void watchSettles_data()
    {
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("refusals");
        QTest::newRow("an answer") << QStringList { "+ok=STA" } << 0;
        QTest::newRow("a refusal") << QStringList { "+ERR=-2" } << 1;
        QTest::newRow("blank lines do not count, a refusal after them does")
            << QStringList { "", "  ", "+err=-1" } << 1;
        // The +ok ends the watch, so the error after it belongs to no command and is not counted.
        QTest::newRow("only the first line counts") << QStringList { "+ok", "+ERR=-1" } << 0;
    }
    void watchSettles()
    {
        QFETCH(QStringList, heard);
        test::VirtualTime time;
        ReplyWatch watch(time.scheduler(), 1500ms);
        QSignalSpy noAnswer(&watch, &ReplyWatch::noAnswer);
        QSignalSpy refused(&watch, &ReplyWatch::refused);
        watch.watch(QStringLiteral("AT+WSSSID=Office"));
        time.advanceBy(100ms);
        for (const QString &line : heard)
            watch.heard(line);
        // This goes well past the 1500 ms, so a timer left running after the answer would show up
        // as a noAnswer.
        time.advanceBy(5s);
        QCOMPARE(noAnswer.size(), 0);
        QTEST(int(refused.size()), "refusals");
        QVERIFY(!watch.watching());
    }

    // After a time-out the command is still remembered, so the first line that comes then is
    // reported as late, with the whole time since watch(): 4900 + 100 + 2000 = 7000 ms. That
    // report uses it up, and the next line raises nothing.
    void lateAnswerAndLongerWaits()
    {
        test::VirtualTime time;
        ReplyWatch watch(time.scheduler(), 1500ms);
        QSignalSpy noAnswer(&watch, &ReplyWatch::noAnswer);
        QSignalSpy late(&watch, &ReplyWatch::lateAnswer);
        // A ping takes its time.
        watch.watch(QStringLiteral("AT+PING=8.8.8.8"), 5s);
        time.advanceBy(4900ms);
        QCOMPARE(noAnswer.size(), 0);
        time.advanceBy(100ms);
        QCOMPARE(noAnswer.size(), 1);
        time.advanceBy(2s);
        watch.heard(QStringLiteral("+ok=Timeout"));
        QCOMPARE(late.size(), 1);
        QCOMPARE(late.first().at(1).value<Millis>(), 7000ms);
        watch.heard(QStringLiteral("+ok"));
        QCOMPARE(late.size(), 1);
        // A newer command takes the place of the older one.
        watch.watch(QStringLiteral("AT+MID"));
        time.advanceBy(1s);
        // The first command would have timed out 500 ms from here. The count staying at 1 after
        // 1400 ms shows that its wait was dropped, and the new one runs its full 1500 ms from its
        // own start.
        watch.watch(QStringLiteral("AT+WMODE"));
        time.advanceBy(1400ms);
        QCOMPARE(noAnswer.size(), 1);
        time.advanceBy(100ms);
        QCOMPARE(noAnswer.last().first().toString(), QStringLiteral("AT+WMODE"));
        // Cancelling also forgets the command that has just timed out; otherwise the next line
        // would be reported as its late answer.
        watch.cancel();
        watch.heard(QStringLiteral("+ok"));
        QCOMPARE(late.size(), 1);
    }

    void watchTextsLeaveOutPasswords()
    {
        // The whole argument is replaced, not just the key in it, and the trailing space of the
        // answer is trimmed.
        const QString text = ReplyWatch::refusalText(
            QStringLiteral("AT+WSKEY=WPA2PSK,AES,secret"), QStringLiteral("+ERR=-2 "));
        QCOMPARE(
            text, QStringLiteral("AT+WSKEY=(password left out): refused by the module (+ERR=-2)"));
    }

    void completionKnowsSyntax_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("set form and query") << "at+wskey"
                                            << "AT+WSKEY"
                                            << "AT+WSKEY=<auth>,<encry>,<key>   query: AT+WSKEY"
                                               "   \u2014 STA security";
        QTest::newRow("typed with a value")
            << "AT+WMODE=STA"
            << "AT+WMODE"
            << "AT+WMODE=<mode>   query: AT+WMODE   \u2014 work mode";
        QTest::newRow("read only") << "AT+WAMAC"
                                   << "AT+WAMAC"
                                   << "AT+WAMAC   \u2014 access point MAC address";
        QTest::newRow("query with an argument") << "AT+GMT=2"
                                                << "AT+GMT"
                                                << "AT+GMT=<shift>   \u2014 date and time for an "
                                                   "hour shift";
        QTest::newRow("a maintenance command") << "AT+Z"
                                               << "AT+Z"
                                               << "AT+Z   \u2014 restart the module";
        QTest::newRow("unknown") << "AT+NOPE"
                                 << ""
                                 << "";
    }
    void completionKnowsSyntax()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        // An unknown command gives a null pointer, which both checks turn into empty strings to
        // match the last row.
        const AtCompletion *found = AtCatalogue::completionFor(typed);
        QCOMPARE(found ? found->name : QString(), name);
        QTEST(found ? found->hint() : QString(), "hint");
    }

    void completionCoversTheCatalogue()
    {
        QStringList names;
        for (const AtCompletion &c : AtCatalogue::completions())
            names << c.name;
        for (const AtCommand &command : AtCatalogue::commands())
            QVERIFY2(names.contains(command.name), qPrintable(QString(command.name)));
        // These are checked by name, so they must be offered whether or not commands() lists them.
        for (const char *link : { "AT+ENTM", "AT+Z", "AT+RELD", "AT+PING", "AT+TMODE" })
            QVERIFY2(names.contains(QLatin1String(link)), link);
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        // removeDuplicates() returns how many it removed and changes the list, so it comes after
        // the order check.
        QCOMPARE(names.removeDuplicates(), 0);
    }
};

QTEST_GUILESS_MAIN(TstTerminalInput)
#include "tst_terminalinput.moc"

// One read or write as its observers see it: how it counts, closes and says how it ended.
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

// Walks the whole list as the sequencer and a module that answers everything would.
void walk(SequenceRun &run)
{
    QString line;
    // A blank line is taken like the others and passes through both calls below; it does not end
    // the walk.
    while (run.takeLine(line)) {
        // Sent has to come before answered, since a line answered before it went out counts as
        // failed.
        run.lineSent(line);
        run.lineAnswered(line);
    }
}

} // namespace

// Drives a run through its whole life, mostly by calling it directly and once through a
// ModuleSession, which passes failures on to the run it began. A run ends by finish, stop or
// dismiss; ending and closing are separate, because an ended run with failures stays open until it
// is dismissed.
class TstSequenceRun : public QObject
{
    Q_OBJECT

private slots:
    void summaries_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<QString>("stop"); // empty: walked to its end
        QTest::addColumn<QString>("summary");
        QTest::newRow("read") << false << QStringList() << QString()
                              << "Read 3 of 3 commands in 1.4 s";
        // A failed line is taken off the first number but stays in the second: 3 sent less 1
        // failed gives "2 of 3".
        QTest::newRow("read with a failure") << false << QStringList { "AT+WSSSID" } << QString()
                                             << "Read 2 of 3 commands in 1.4 s, 1 failed";
        QTest::newRow("write") << true << QStringList() << QString()
                               << "Wrote 3 of 3 lines in 1.4 s";
        // A stopped run tells how many lines went out, with neither a time nor a count of
        // successes.
        QTest::newRow("stopped by time-outs")
            << false << QStringList() << QString::fromLatin1(SequenceRun::StoppedText)
            << "Read stopped after repeated time-outs: 3 of 3 commands went out";
        QTest::newRow("stopped by the user")
            << true << QStringList() << QString::fromLatin1(SequenceRun::DismissedText)
            << "Write stopped by the user: 3 of 3 lines went out";
    }
    void summaries()
    {
        QFETCH(bool, write);
        QFETCH(QStringList, failures);
        QFETCH(QString, stop);
        qint64 now = 1000;
        SequenceRun run(write ? SequenceRun::Mode::Write : SequenceRun::Mode::Read,
            SequenceRun::Channel::Serial, { "AT+WMODE", "", "AT+WSSSID", "AT+WSKEY" });
        // The clock reads the local variable by reference, so moving it from 1000 to 2400 below
        // makes the run last exactly 1.4 s, with no real waiting.
        run.setClock([&] { return now; });
        walk(run);
        // These failures arrive after walk() has marked each line as answered, and still count
        // against the result.
        for (const QString &command : failures)
            run.fail(command, QStringLiteral("+ERR=-2"));
        now += 1400;
        // The text in the stop column picks the ending: none finishes the run, the user's text
        // dismisses it, and another one is passed to stop().
        if (stop.isEmpty())
            run.finish();
        else if (stop == QLatin1String(SequenceRun::DismissedText))
            run.dismiss();
        else
            run.stop(stop);
        QTEST(run.result().summary(), "summary");
        // The list has four lines, but the blank one counts neither as sent nor as a command. A
        // failed line still counts as sent.
        QCOMPARE(run.result().sent, 3);
        QCOMPARE(run.result().commands, 3);
    }

    // Failures count while the run is open, also after it ended; a closed run counts nothing.
    void failuresCountWhileOpen()
    {
        ModuleSession session;
        SequenceRun &run = session.beginRun(
            SequenceRun::Mode::Read, SequenceRun::Channel::Serial, ModuleSession::ReadList());
        session.queueCommand(QStringLiteral("AT+WSSSID"));
        // The reply is noted before the failure is counted, so the failure takes it along as its
        // answer, without the trailing "\r".
        session.noteReply(QStringLiteral("+ERR=-2\r"));
        session.countFailure(QStringLiteral("AT+WSSSID"));
        // Queuing the next command drops the noted reply; otherwise this time-out would be listed
        // with the "+ERR=-2" of the command before.
        session.queueCommand(QStringLiteral("AT+WSKEY"));
        session.countFailure(QStringLiteral("AT+WSKEY")); // a time-out: no answer
        walk(run);
        run.finish();
        QVERIFY(run.isOpen()); // its failures are still shown
        // The run has ended but is not closed, so this third failure is still added. It has no
        // reply of its own and is listed with an empty answer.
        session.countFailure(QStringLiteral("AT+WMODE"));
        QCOMPARE(run.failures(),
            QList<FailedCommand>({ { "AT+WSSSID", "+ERR=-2" }, { "AT+WSKEY", QString() },
                { "AT+WMODE", QString() } }));
        run.dismiss();
        QVERIFY(!run.isOpen());
        // Comes after the close, so the count below stays at 3.
        session.countFailure(QStringLiteral("AT+WANN"));
        QCOMPARE(run.errors(), 3);
        QCOMPARE(run.state(), SequenceRun::State::Done); // dismissing an ended run changes nothing
    }

    void aRunWithoutFailuresClosesAtItsEnd()
    {
        SequenceRun run(SequenceRun::Mode::Read, SequenceRun::Channel::Udp, { "AT+WMODE" });
        // The spy is set up before the walk because the signal comes from within finish(), with no
        // event loop needed.
        QSignalSpy closed(&run, &SequenceRun::closed);
        walk(run);
        run.finish();
        QCOMPARE(closed.size(), 1);
        QVERIFY(run.result().succeeded());
        // The step is back at 0 once the run is over, whatever the length of its list.
        QCOMPARE(run.step(), 0);
    }

    void failuresAreDescribedByTheirFields_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << "AT+WSSSID"
                                 << "+ERR=-2"
                                 << "SSID (AT+WSSSID): +ERR=-2";
        QTest::newRow("silent") << "AT+WSSSID"
                                << ""
                                << "SSID (AT+WSSSID): no answer";
        // No field belongs to this command, so its bare name stands without a label or brackets.
        QTest::newRow("no field") << "AT+WSCAN"
                                  << ""
                                  << "AT+WSCAN: no answer";
    }
    void failuresAreDescribedByTheirFields()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QTEST(ModuleConfig::describeFailure(command, answer), "text");
    }
};

QTEST_GUILESS_MAIN(TstSequenceRun)
#include "tst_sequencerun.moc"

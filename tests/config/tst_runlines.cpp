// The run's invariant, through the session's operations as the sequencer and the links use
// them: a read or write that ends without a failure has sent every line of its list and had
// each answered.
#include "config/modulesession.h"
#include "config/sequencerun.h"

#include <QTest>

using namespace zel;

class TstRunLines : public QObject
{
    Q_OBJECT

    // Plays `steps` on a run over `list`, then finishes it as the end of its list does:
    //   take    the sequencer takes the next line and the link queues it
    //   sent    the link wrote the pending command out
    //   answer  an answer completed the pending command (stepOn)
    //   fail    a failure of the pending command was counted
    //   other   another command took the pending one's place
    static SequenceResult play(
        SequenceRun::Mode mode, const QStringList &list, const QStringList &steps)
    {
        ModuleSession session;
        SequenceRun &run = session.beginRun(mode, SequenceRun::Channel::Serial, list);
        QString line;
        for (const QString &step : steps) {
            if (step == u"take" && run.takeLine(line))
                session.queueCommand(line);
            else if (step == u"sent")
                session.commandSent();
            else if (step == u"answer")
                session.stepOn();
            else if (step == u"fail")
                session.countFailure(session.PendingCommandName());
            else if (step == u"other")
                session.queueCommand(QStringLiteral("AT+NTPSER"));
        }
        run.finish();
        return run.result();
    }

private slots:
    void everyLineSentAndAnswered_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("failed");
        const QStringList answered { "take", "sent", "answer" };
        QTest::newRow("each line sent and answered") << answered + answered << QStringList {};
        QTest::newRow("answered before it went out")
            << QStringList { "take", "answer" } + answered << QStringList { "AT+WMODE" };
        QTest::newRow("moved on without its answer")
            << QStringList { "take", "sent" } + answered << QStringList { "AT+WMODE" };
        QTest::newRow("its failure counted, and only once")
            << QStringList { "take", "sent", "fail" } + answered << QStringList { "AT+WMODE" };
        QTest::newRow("another command answered in its place")
            << QStringList { "take", "sent", "other", "sent", "answer" } + answered
            << QStringList { "AT+WMODE" };
        QTest::newRow("the last line ends the run unanswered")
            << answered + QStringList { "take", "sent" } << QStringList { "AT+WSSSID=a,b" };
    }
    void everyLineSentAndAnswered()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, failed);
        const SequenceResult result
            = play(SequenceRun::Mode::Write, { "AT+WMODE", "AT+WSSSID=a,b" }, steps);
        QStringList expected;
        for (const QString &line : failed)
            expected << CommandName(line);
        QCOMPARE(result.failedCommands, expected);
        QCOMPARE(result.succeeded(), failed.isEmpty());
    }

    // A blank line costs a step and sends nothing: it awaits no answer.
    void blankLinesAwaitNoAnswer()
    {
        const SequenceResult result = play(SequenceRun::Mode::Read, { "", "AT+WMODE", "" },
            { "take", "take", "sent", "answer", "take" });
        QVERIFY(result.succeeded());
    }

    // An upload sends its lines at a fixed pace and judges afterwards: its lines await nothing.
    void uploadLinesAwaitNoAnswer()
    {
        const SequenceResult result = play(SequenceRun::Mode::Upload,
            { "AT+WMODE=STA", "AT+WSDNS=1.2.3.4" }, { "take", "sent", "take", "sent" });
        QVERIFY(result.succeeded());
    }
};

QTEST_GUILESS_MAIN(TstRunLines)
#include "tst_runlines.moc"

// The batch engine in virtual time over a LAN of fake modules (batchrig.h): the template
// without the module's identity, the CSV of per-module values, one state per module, a bounded
// number at once, a module that keeps another value or does not answer, cancel, retry, and a
// batch resumed from its report.
#include "batchrig.h"
#include "config/batchvalues.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "core/udpfollow.h"

#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

// The module ID stands here to be refused: it identifies the module the template came from, so
// loading the profile has to strip it. That leaves two values that differ from what the fake
// modules hold, the SSID ("Office" before) and the NTP server.
const QString Template = QStringLiteral("[STA]\nSSID=Factory\n[COMMON]\nmoduleid=TEMPLATE-ID\n"
                                        "ntpser=192.0.2.50\n");

// The lines that would change the module, told from queries by their "=". The rig leaves a lost
// datagram out of `heard` but records what a silent module was sent, so an empty result means that
// no write reached the module, not merely that none was answered.
QStringList setLines(const FakeModule &module)
{
    QStringList lines;
    for (const QString &line : module.heard) {
        if (line.contains(u'='))
            lines << line;
    }
    return lines;
}

} // namespace

// Each test builds its own rig, so what one batch writes into the fake modules cannot reach the
// next test. Time moves when the rig advances it, which lets whole time-outs and restarts pass
// without real waiting.
class TstBatchProvisioner : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    // A row with an empty `error` must parse and give exactly `values`; a row with an `error` must
    // be refused with a message that contains that text.
    void csvParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("values"); // "MAC SECTION KEY=VALUE" of the first module
        // The header may name a key as "SECTION key" or "section.key" in any case, and the
        // profile's own spelling comes back ("sta.ipaddr" gives "STA IPaddr"). The MAC is brought
        // to upper case with colons, and the blanks around LINE-1 go.
        QTest::newRow("spaces and dots")
            << "MAC,COMMON moduleid,sta.ipaddr\nac-cf-23-00-00-01, LINE-1 ,10.0.5.11\n"
            << QString()
            << QStringList { "AC:CF:23:00:00:01 COMMON moduleid=LINE-1",
                   "AC:CF:23:00:00:01 STA IPaddr=10.0.5.11" };
        // The MAC column need not come first, and a line starting with "#" is skipped. The empty
        // moduleid cell gives no entry at all, rather than an entry that would blank the module's
        // ID.
        QTest::newRow("quoted comma, empty cell, comment")
            << "# per line\nSTA SSID,MAC,COMMON moduleid\n\"Hall, east\",ACCF23000001,\n"
            << QString() << QStringList { "AC:CF:23:00:00:01 STA SSID=Hall, east" };
        // The leading apostrophe, which keeps a spreadsheet from evaluating the cell, is not part
        // of the value. The value is "=1+1", hence the two equals signs once it is joined to its
        // key.
        QTest::newRow("formula guard taken off")
            << "MAC,COMMON moduleid\nACCF23000001,'=1+1\n"
            << QString() << QStringList { "AC:CF:23:00:00:01 COMMON moduleid==1+1" };
        QTest::newRow("no MAC column") << "COMMON moduleid\nX\n"
                                       << "no \"MAC\" column" << QStringList {};
        // Columns are counted from 1 with the MAC column included, so the key after it is column
        // 2.
        QTest::newRow("unknown key")
            << "MAC,STA colour\nACCF23000001,red\n"
            << "column 2 \"STA colour\": not a profile key" << QStringList {};
        // "STA SSID" and "sta.ssid" are two spellings of one key; taking both would leave open
        // which cell wins.
        QTest::newRow("key twice") << "MAC,STA SSID,sta.ssid\n"
                                   << "named twice" << QStringList {};
        QTest::newRow("bad MAC") << "MAC,STA SSID\nnot-a-mac,x\n"
                                 << "line 2: \"not-a-mac\" is not a MAC address" << QStringList {};
        QTest::newRow("MAC twice") << "MAC,STA SSID\nACCF23000001,a\nAC:CF:23:00:00:01,b\n"
                                   << "line 3: \"AC:CF:23:00:00:01\" comes twice" << QStringList {};
        QTest::newRow("quote left open")
            << "MAC,STA SSID\nACCF23000001,\"open\n"
            << "line 2: a quoted value is not closed" << QStringList {};
        QTest::newRow("too many cells") << "MAC,STA SSID\nACCF23000001,a,b\n"
                                        << "line 2: more cells" << QStringList {};
    }
    void csvParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(QStringList, values);
        QString why;
        const std::optional<ModuleValuesTable> table = ModuleValuesTable::parse(text, &why);
        // Checked before the table is used: a parse that succeeds where an error is expected, or
        // the reverse, ends the test here.
        QCOMPARE(bool(table), error.isEmpty());
        if (!table) {
            QVERIFY2(why.contains(error), qPrintable(why));
            return;
        }
        QStringList seen;
        // `value(0)` gives an empty string for a table without modules; the lookup below then
        // finds nothing and the comparison fails instead of reading past the end.
        const QString mac = table->macs.value(0);
        // The four-argument `arg` fills all places in one pass, so a percent sign inside a value
        // is not taken for another place.
        for (const auto &[key, value] : table->values.value(mac))
            seen << QStringLiteral("%1 %2 %3=%4").arg(mac, key.section, key.key, value);
        QCOMPARE(seen, values);
    }

    // Three modules get the same template and the CSV names an ID for the second alone. The first
    // and third must keep MOD-1 and MOD-3, and the template's own ID must not appear in anything
    // sent.
    void identityNeverCopied()
    {
        BatchRig rig(3);
        BatchOptions options = BatchRig::options(Template);
        QCOMPARE(options.profile.stripped, QStringList { "COMMON moduleid" });
        QString why;
        options.csv = ModuleValuesTable::parse(
            QStringLiteral("MAC,COMMON moduleid\n%1,LINE-2\n").arg(rig.fleet[1].mac), &why);
        QVERIFY2(options.csv, qPrintable(why));
        // The user is told of the dropped ID from the options alone, before a batch is started.
        QVERIFY(BatchProvisioner::planNotes(options).first().contains(u"COMMON moduleid"));
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QVERIFY(batch.start(options, rig.targets()));
        QVERIFY(rig.runToEnd(batch));
        QCOMPARE(batch.summary().done, 3);
        QCOMPARE(rig.fleet[0].held.value("AT+MID"), QStringLiteral("MOD-1"));
        QCOMPARE(rig.fleet[1].held.value("AT+MID"), QStringLiteral("LINE-2"));
        QCOMPARE(rig.fleet[2].held.value("AT+MID"), QStringLiteral("MOD-3"));
        for (const FakeModule &module : rig.fleet) {
            QCOMPARE(module.held.value("AT+WSSSID"), QStringLiteral("Factory"));
            QVERIFY(!module.heard.join(u'\n').contains(u"TEMPLATE-ID"));
        }
        // The record shows the ID as written, not the MOD-2 that was read at the start.
        QCOMPARE(batch.modules().at(1).moduleId, QStringLiteral("LINE-2"));
        // Only what changes goes out: the SSID and the NTP server (and the ID where given).
        QCOMPARE(batch.modules().at(0).fieldsChanged, 2);
        QCOMPARE(batch.modules().at(1).fieldsChanged, 3);
        // The answers went to each module's own record: the window's is untouched.
        QVERIFY(!rig.core.session().ConfigReadOnce());
        QVERIFY(rig.core.config().text(Field::edModuleID).isEmpty());
    }

    void statesInOrderAndBoundedAtOnce()
    {
        BatchRig rig(10);
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QHash<int, QList<BatchState>> states;
        int mostAtOnce = 0;
        connect(&batch, &BatchProvisioner::moduleChanged, this, [&](int index) {
            QList<BatchState> &seen = states[index];
            // A module may be reported several times in one state; repeats are folded so that the
            // list holds the transitions alone.
            if (seen.isEmpty() || seen.last() != batch.modules().at(index).state)
                seen << batch.modules().at(index).state;
            // Open sessions stand for modules being worked on; the count is sampled at every
            // reported change, when one module ends and another may take its place.
            mostAtOnce = std::max(mostAtOnce, rig.network().sessions().count());
        });
        QSignalSpy finished(&batch, &BatchProvisioner::finished);
        QVERIFY(batch.start(BatchRig::options(Template, 3), rig.targets()));
        // The first three sessions are opened inside `start`, before any virtual time has passed.
        QCOMPARE(rig.network().sessions().count(), 3);
        QVERIFY(rig.runToEnd(batch));
        QCOMPARE(finished.size(), 1);
        // Exactly 3: more would break the limit, fewer would mean that the places are not filled.
        QCOMPARE(mostAtOnce, 3);
        const QList<BatchState> expected { BatchState::Reading, BatchState::Writing,
            BatchState::Verifying, BatchState::Done };
        for (int index = 0; index < 10; ++index)
            QCOMPARE(states.value(index), expected);
        QCOMPARE(rig.network().sessions().count(), 0);
        QVERIFY2(batch.summaryText().startsWith(u"10 of 10 done and verified in "),
            qPrintable(batch.summaryText()));
        // Empty parts are skipped so that a final line break does not count as a row: one header
        // and ten modules make 11.
        const QStringList report
            = BatchReport::toCsv(batch.modules()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(report.size(), 11);
        QCOMPARE(report.first(),
            QStringLiteral("MAC,Address,Module ID,Result,Fields changed,Verified,Time (s),Reason"));
        // Module 0 has the address 11 + 0 and a MAC ending in 01. The comparison stops before the
        // time, which is not fixed by the test.
        QVERIFY2(report.at(1).startsWith(u"02:5A:45:4C:00:01,198.51.100.11,MOD-1,done,2,yes,"),
            qPrintable(report.at(1)));
    }

    // Two ways to fail: a module that never answers, and one that says "+ok" to the SSID but keeps
    // "Office". The second shows itself only when the value is read back.
    void failuresReportedAndBounded_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("reason");
        QTest::newRow("silent") << true << "no answer"
                                << "did not answer on its link";
        QTest::newRow("keeps its SSID")
            << false << "failed"
            << "STA SSID: written \"Factory\", the module reports \"Office\"";
    }
    // The faulty module sits between two good ones in the same batch, and both neighbours must
    // still finish as done.
    void failuresReportedAndBounded()
    {
        QFETCH(bool, silent);
        QFETCH(QString, result);
        QFETCH(QString, reason);
        BatchRig rig(3);
        if (silent)
            rig.fleet[1].silent = true;
        else
            rig.fleet[1].keeps = QStringLiteral("AT+WSSSID");
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QVERIFY(batch.start(BatchRig::options(Template), rig.targets()));
        QVERIFY(rig.runToEnd(batch));
        const BatchModule &failed = batch.modules().at(1);
        // Both faults end in the same state; the result word tells them apart, so that a module
        // that is off is not taken for one that refused a value.
        QCOMPARE(failed.state, BatchState::Failed);
        QCOMPARE(BatchReport::resultWord(failed), result);
        QVERIFY2(failed.reason.contains(reason), qPrintable(failed.reason));
        QVERIFY(!failed.verified);
        // A silent module is given up after the read's three reply time-outs, nothing written.
        if (silent) {
            QVERIFY(failed.elapsedMs <= 3 * UdpLink::ReplyTimeoutInterval.count() + 1000);
            QCOMPARE(setLines(rig.fleet[1]), QStringList());
        }
        QCOMPARE(batch.modules().at(0).state, BatchState::Done);
        QCOMPARE(batch.modules().at(2).state, BatchState::Done);
        QCOMPARE(batch.summary().done, 2);
    }

    void lostDatagramTriedAgain_data()
    {
        QTest::addColumn<QString>("lost");
        QTest::addColumn<int>("reads");
        // A query is sent again after the reply watchdog; a set line makes the module start over.
        QTest::newRow("a query of the read") << "AT+WAKEY" << 1;
        // The "=" matters: the rig matches by prefix, and without it the query of the SSID would
        // be lost instead of the set line.
        QTest::newRow("a set line") << "AT+WSSSID=" << 2;
    }
    void lostDatagramTriedAgain()
    {
        QFETCH(QString, lost);
        QFETCH(int, reads);
        BatchRig rig(2);
        // The rig drops the first match and clears this, so the second try gets through.
        rig.fleet[0].loseOnce = lost;
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QVERIFY(batch.start(BatchRig::options(Template), rig.targets()));
        QVERIFY(rig.runToEnd(batch));
        QCOMPARE(batch.summary().done, 2);
        QVERIFY(batch.modules().at(0).verified);
        // Each set line that took is not sent again.
        const QStringList lines = setLines(rig.fleet[0]);
        QCOMPARE(lines.count(u"AT+WSSSID=Factory"), 1);
        QCOMPARE(lines.count(u"AT+NTPSER=192.0.2.50"), 1);
        // AT+WMODE serves as the mark of a full read: heard once, the job went on where it was;
        // heard twice, it began again with a new read.
        QCOMPARE(rig.fleet[0].heard.count(u"AT+WMODE"), reads);
        // The lost query was never recorded, so the one heard is the repeat. The other row is left
        // out because its `lost` is a prefix, not a whole line.
        if (reads == 1)
            QCOMPARE(rig.fleet[0].heard.count(lost), 1);
    }

    // With the restart chosen each module is restarted after its verified write and found
    // again by its MAC, where it is now; one that does not come back is reported as not
    // answering once the follow's searches are spent, long before the job's deadline.
    void restartedAndFoundAgain()
    {
        BatchRig rig(3);
        rig.fleet[1].movesTo = QStringLiteral("198.51.100.91");
        rig.fleet[2].staysDown = true;
        BatchOptions options = BatchRig::options(Template);
        options.restart = true;
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QHash<int, QList<BatchState>> states;
        connect(&batch, &BatchProvisioner::moduleChanged, this, [&](int index) {
            QList<BatchState> &seen = states[index];
            if (seen.isEmpty() || seen.last() != batch.modules().at(index).state)
                seen << batch.modules().at(index).state;
        });
        QVERIFY(batch.start(options, rig.targets()));
        QVERIFY(rig.runToEnd(batch));
        for (const FakeModule &module : rig.fleet) {
            QCOMPARE(module.restarts, 1);
            // Nothing follows the restart: the module is recognised by its reply to the search,
            // without a further command.
            QCOMPARE(module.heard.last(), QStringLiteral("AT+Z"));
        }
        const QList<BatchState> path { BatchState::Reading, BatchState::Writing,
            BatchState::Verifying, BatchState::Restarting };
        QCOMPARE(states.value(0), path + QList { BatchState::Done });
        QCOMPARE(states.value(1), path + QList { BatchState::Done });
        QCOMPARE(states.value(2), path + QList { BatchState::Failed });
        QCOMPARE(batch.modules().at(0).ip, rig.fleet[0].ip);
        QCOMPARE(batch.modules().at(0).reason,
            QStringLiteral("restarted; found again at 198.51.100.11"));
        QCOMPARE(batch.modules().at(1).ip, QStringLiteral("198.51.100.91"));
        QCOMPARE(batch.modules().at(1).reason,
            QStringLiteral("restarted; found again at 198.51.100.91"));
        QVERIFY(batch.modules().at(1).verified);
        const BatchModule &gone = batch.modules().at(2);
        QCOMPARE(BatchReport::resultWord(gone), QStringLiteral("no answer"));
        QVERIFY2(gone.reason.contains(u"did not answer on the network after its restart"),
            qPrintable(gone.reason));
        // Its write was verified before the restart: the report keeps that.
        QVERIFY(gone.verified);
        // The longest a follow may take: the restart itself, then for each attempt the wait before
        // it, the window that collects replies and the quiet gap after it.
        const qint64 searching = UdpFollow::ModuleRestartTime.count()
            + UdpFollow::Attempts
                * (UdpFollow::RetryInterval + ModuleDiscovery::CollectWindow
                    + ModuleDiscovery::QuietGap)
                      .count();
        // Module 0 went through the same read, write and verification, so subtracting its time
        // leaves what the fruitless search added.
        QVERIFY2(gone.elapsedMs - batch.modules().at(0).elapsedMs <= searching,
            qPrintable(QString::number(gone.elapsedMs)));
        QVERIFY(gone.elapsedMs < BatchJob::Deadline.count());
        // The modules followed at once share their searches.
        QVERIFY2(
            rig.searches <= UdpFollow::Attempts + 1, qPrintable(QString::number(rig.searches)));
        QVERIFY(batch.summaryText().startsWith(u"2 of 3 done and verified, 1 did not answer"));
    }

    // An empty address stands for a module that no search has located. It fails inside `start`,
    // before time moves, and is marked silent like one that does not answer; the other module is
    // not held up.
    void notFoundFailsAtOnce()
    {
        BatchRig rig(2);
        QList<BatchModule> targets = rig.targets();
        targets[0].ip.clear();
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QVERIFY(batch.start(BatchRig::options(Template), targets));
        QCOMPARE(batch.modules().at(0).state, BatchState::Failed);
        QVERIFY(batch.modules().at(0).silent);
        QVERIFY(rig.runToEnd(batch));
        QCOMPARE(batch.modules().at(1).state, BatchState::Done);
        QVERIFY(rig.fleet[0].heard.isEmpty());
    }

    void cancelThenRetry()
    {
        BatchRig rig(6);
        BatchProvisioner batch(rig.network(), rig.time.scheduler());
        QSignalSpy finished(&batch, &BatchProvisioner::finished);
        QVERIFY(batch.start(BatchRig::options(Template, 2), rig.targets()));
        rig.advance(20); // the two first are reading
        QCOMPARE(batch.modules().at(0).state, BatchState::Reading);
        batch.cancel();
        // `cancel` ends the batch before it returns: the signal has come although no time has
        // passed since. The two modules being read and the four still waiting all become
        // cancelled.
        QCOMPARE(finished.size(), 1);
        QVERIFY(!batch.running());
        for (const BatchModule &module : batch.modules())
            QCOMPARE(module.state, BatchState::Cancelled);
        for (const FakeModule &module : rig.fleet)
            QCOMPARE(setLines(module), QStringList());
        QVERIFY(batch.summaryText().startsWith(u"0 of 6 done and verified, 6 cancelled"));
        // Lets commands left in the rig's queue by the cancelled batch run out before the retry
        // sends its own.
        rig.advance(10000);
        // Cancelled modules count as failed here, so all six run again; once they are done the
        // same call has nothing to take and returns false.
        QVERIFY(batch.retryFailed());
        QVERIFY(rig.runToEnd(batch));
        QCOMPARE(finished.size(), 2);
        QCOMPARE(batch.summary().done, 6);
        QVERIFY(!batch.retryFailed());
    }

    void resumedFromItsReport()
    {
        BatchRig rig(4);
        rig.fleet[2].silent = true;
        BatchProvisioner first(rig.network(), rig.time.scheduler());
        QVERIFY(first.start(BatchRig::options(Template), rig.targets()));
        QVERIFY(rig.runToEnd(first));
        QString why;
        // The report goes through its CSV text and back, as it would from a saved file; the failed
        // state and the silent mark must survive the trip.
        const auto report = BatchReport::fromCsv(BatchReport::toCsv(first.modules()), &why);
        QVERIFY2(report, qPrintable(why));
        QCOMPARE(report->at(2).state, BatchState::Failed);
        QVERIFY(report->at(2).silent);
        // The module answers again; the next batch writes only what the report left undone.
        rig.fleet[2].silent = false;
        // Emptied so that what is heard from here on belongs to the second batch; the empty list
        // checked for module 0 below depends on it.
        for (FakeModule &module : rig.fleet)
            module.heard.clear();
        BatchProvisioner resumed(rig.network(), rig.time.scheduler());
        QVERIFY(resumed.start(BatchRig::options(Template), rig.targets(), *report));
        QVERIFY(rig.runToEnd(resumed));
        // The total counts the three modules done earlier as well as the one written now;
        // `earlier` tells them apart.
        QCOMPARE(resumed.summary().done, 4);
        QVERIFY(resumed.modules().at(0).earlier);
        QVERIFY(!resumed.modules().at(2).earlier);
        QCOMPARE(rig.fleet[0].heard, QStringList());
        QCOMPARE(rig.fleet[2].held.value("AT+WSSSID"), QStringLiteral("Factory"));
    }
};

QTEST_GUILESS_MAIN(TstBatchProvisioner)
#include "tst_batchprovisioner.moc"

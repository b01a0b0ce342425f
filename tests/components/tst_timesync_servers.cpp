/*
 * Runs the time sync component against local servers and checks which replies set the time, which
 * count as no answer, and when an error is raised. Two clocks are in play: sockets need real time,
 * which the QTRY macros give by running the event loop, while the component's delays and time-outs
 * pass only when a test advances the virtual clock. A typical test sets up its servers, calls
 * start(), waits until the requests have arrived, and only then advances time. init() and
 * cleanup() give each test and data row a new component and spies, but the virtual clock is shared
 * by them all.
 */
#include "chronyserver.h"
#include "components/tvxsyncthread.h"
#include "components/tvxtimesync.h"
#include "fakesntpserver.h"
#include "httptimeserver.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace zel;
using namespace zel::test;
using namespace std::chrono_literals;
using Kind = FakeSntpServer::Reply;
using Page = HttpTimeServer::Kind;

namespace {

// Real milliseconds a wait on sockets may last; it has no bearing on the component's own
// time-outs.
constexpr int IoBound = 10000;

// Time pages write the regional format of this locale (d.MM.yyyy HH:mm:ss).
const QLocale PageLocale(QStringLiteral("pl_PL"));

// For 4 March 2027, 05:06:07 the second line reads "sync_time: 4.03.2027 05:06:07"; the marker is
// deliberately not at the start of the body.
QByteArray timePage(const QDateTime &time)
{
    return "<!-- time -->\nsync_time: "
        + time.toString(QStringLiteral("d.MM.yyyy HH:mm:ss")).toLatin1() + "\n";
}

// A loopback port where nothing listens.
quint16 closedPort()
{
    // Port 0 lets the system pick a free port. The probe closes on return, so connections to that
    // number are then refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// The component against real servers on loopback: chrony, broken SNTP responders and web time
// pages. Sockets are real; the component's timers run in virtual time.
class TstTimeSyncServers : public QObject
{
    Q_OBJECT

private:
    // Declared before the component so that it is destroyed after it: the component holds this
    // clock's scheduler.
    VirtualTime m_time;
    std::unique_ptr<TVxTimeSync> m_sync;
    std::unique_ptr<QSignalSpy> m_synced;
    std::unique_ptr<QSignalSpy> m_errors;

    // Settings go in before activation, and the clock then moves just far enough for the first
    // sync to begin. The page switch is not touched here, so a test may set it beforehand.
    void start(const QStringList &servers, const QStringList &pages = {})
    {
        m_sync->setTimeServerList(servers);
        // Without servers none is asked: a blank list would become the first public default.
        m_sync->setSyncSNTP(!servers.isEmpty());
        m_sync->setPHPsyncList(pages);
        m_sync->setActive(true);
        m_time.advanceBy(TVxTimeSync::FirstSyncDelay);
    }
    // Valid only once OnSync has been seen, since it reads the first recorded signal without
    // checking.
    QDateTime syncedTime() const { return m_synced->at(0).at(0).toDateTime(); }

private slots:
    // The default locale is process-wide, so setting it here keeps the results independent of the
    // machine's regional settings.
    void initTestCase() { QLocale::setDefault(PageLocale); }

    void init()
    {
        m_sync = std::make_unique<TVxTimeSync>(nullptr, m_time.scheduler());
        m_synced = std::make_unique<QSignalSpy>(m_sync.get(), &TVxTimeSync::OnSync);
        m_errors = std::make_unique<QSignalSpy>(m_sync.get(), &TVxTimeSync::OnSyncError);
    }

    void cleanup()
    {
        // The spies go before the object they watch. Resetting an empty pointer does nothing, so a
        // second call is harmless.
        m_errors.reset();
        m_synced.reset();
        m_sync.reset();
    }

    void chronyGivesThePcTime()
    {
        if (const QString why = ChronyServer::cannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        ChronyServer chrony;
        QVERIFY2(chrony.start(), qPrintable(chrony.errorString()));
        QDateTime pcAtSync;
        // Takes the PC time inside the signal, so the polling delay of the wait below does not eat
        // into the 50 ms tolerance.
        connect(m_sync.get(), &TVxTimeSync::OnSync, this,
            [&] { pcAtSync = QDateTime::currentDateTime(); });
        start({ chrony.entry() });
        QTRY_COMPARE_WITH_TIMEOUT(m_synced->count(), 1, IoBound);
        QCOMPARE(syncedTime().timeSpec(), Qt::LocalTime);
        QVERIFY2(qAbs(syncedTime().msecsTo(pcAtSync)) < 50,
            qPrintable(syncedTime().toString(Qt::ISODateWithMs)));
        QCOMPARE(m_sync->ActDateTime(), syncedTime());
        QTRY_COMPARE_WITH_TIMEOUT(m_sync->RunningQueries(), 0, IoBound);
    }

    void firstAnswerAmongServers()
    {
        FakeSntpServer silent;
        silent.setReplies({});
        FakeSntpServer spoofed;
        spoofed.setReplies({ Kind::WrongOriginate });
        // One hour ahead of the PC, so that a sync from this server cannot be mistaken for the
        // PC's own time.
        FakeSntpServer good(3600 * 1000);
        start({ silent.entry(), spoofed.entry(), good.entry() });
        QTRY_COMPARE_WITH_TIMEOUT(m_synced->count(), 1, IoBound);
        // Read after the wait, so it comes out slightly under 3600000; hence the tolerance of a
        // second.
        const qint64 ahead = QDateTime::currentDateTime().msecsTo(syncedTime());
        QVERIFY2(qAbs(ahead - 3600 * 1000) < 1000, qPrintable(QString::number(ahead)));
        // The silent one is dropped rather than left to time out.
        QCOMPARE(m_sync->RunningQueries(), 0);
        // Shows that the silent server was really asked, not merely passed over.
        QCOMPARE(silent.requests(), 1);
    }

    void brokenAnswersAreNoAnswer()
    {
        QList<std::shared_ptr<FakeSntpServer>> servers;
        QStringList entries;
        for (Kind kind : { Kind::WrongMode, Kind::Stratum0, Kind::Leap3, Kind::WrongOriginate,
                 Kind::Short, Kind::FromOtherPort }) {
            servers << std::make_shared<FakeSntpServer>();
            servers.back()->setReplies({ kind });
            entries << servers.back()->entry();
        }
        start(entries);
        // Every server must have been asked before the clock moves, or the time-out could pass
        // without a broken reply being tried.
        for (const auto &server : std::as_const(servers))
            QTRY_COMPARE_WITH_TIMEOUT(server->requests(), 1, IoBound);
        // Bad replies bring no early error: it comes exactly at the time-out, and once for all six
        // servers together.
        m_time.advanceBy(TVxTimeSync::AnswerTimeout - 1ms);
        QCOMPARE(m_errors->count(), 0);
        m_time.advanceBy(1ms);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_synced->count(), 0);
    }

    void unreachableServersGiveErrorThenNextStartAfterInterval()
    {
        const QString nowhere = QStringLiteral("127.0.0.1:%1").arg(closedPort());
        m_sync->setSyncInterval(1);
        start({ nowhere, nowhere },
            { QStringLiteral("http://127.0.0.1:%1/t.php").arg(closedPort()) });
        m_time.advanceBy(TVxTimeSync::AnswerTimeout);
        QCOMPARE(m_errors->count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_sync->RunningQueries(), 0, IoBound);
        FakeSntpServer late;
        // Lists changed while the component is active are used by its next start.
        m_sync->setTimeServerList({ late.entry() });
        m_sync->setPHPsyncList({});
        // The interval runs from the start of the sync, not from its error. AnswerTimeout has
        // already passed, so this step ends 1 ms short of a full minute and the next one completes
        // it.
        m_time.advanceBy(TVxTimeSync::Minute - TVxTimeSync::AnswerTimeout - 1ms);
        QCOMPARE(m_sync->RunningQueries(), 0);
        m_time.advanceBy(1ms);
        QCOMPARE(m_sync->RunningQueries(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_synced->count(), 1, IoBound);
    }

    void timePages_data()
    {
        QTest::addColumn<bool>("inServerList");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("synced");
        const QByteArray page = timePage(QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)));
        QTest::newRow("page list") << false << page << true;
        QTest::newRow(".php in the server list") << true << page << true;
        // The two failing rows each break one thing: here the date is well formed but unmarked,
        // below the marker is right but the date is not in the page format.
        QTest::newRow("no marker") << false << QByteArray("4.03.2027 05:06:07") << false;
        QTest::newRow("another format")
            << false << QByteArray("sync_time: 2027-03-04 05:06:07") << false;
    }

    void timePages()
    {
        QFETCH(bool, inServerList);
        QFETCH(QByteArray, body);
        QFETCH(bool, synced);
        HttpTimeServer http;
        http.setPage(QStringLiteral("/time.php"), body);
        const QString url = http.url(QStringLiteral("/time.php"));
        if (inServerList)
            start({ url });
        else
            start({}, { url });
        if (synced) {
            QTRY_COMPARE_WITH_TIMEOUT(m_synced->count(), 1, IoBound);
            QCOMPARE(syncedTime(), QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7), Qt::LocalTime));
        } else {
            // No virtual time passes here, so the query ends because of the page's content and not
            // through a time-out.
            QTRY_COMPARE_WITH_TIMEOUT(m_sync->RunningQueries(), 0, IoBound);
            QCOMPARE(m_synced->count(), 0);
        }
        QCOMPARE(http.requests(QStringLiteral("/time.php")), 1);
    }

    void pagesOffAsksNoPage()
    {
        HttpTimeServer http;
        http.setPage(QStringLiteral("/time.php"), timePage(QDateTime::currentDateTime()));
        FakeSntpServer sntp;
        // The page address is still handed over below, so only this switch keeps it from being
        // asked.
        m_sync->setSyncPHP(false);
        start({ sntp.entry() }, { http.url(QStringLiteral("/time.php")) });
        QTRY_COMPARE_WITH_TIMEOUT(m_synced->count(), 1, IoBound);
        QCOMPARE(http.requests(QStringLiteral("/time.php")), 0);
    }

    // A page that never ends is given up when the answer time-out passes.
    void endlessPage()
    {
        HttpTimeServer http;
        http.setPage(QStringLiteral("/slow.php"), "sync_time: ", Page::Endless);
        start({}, { http.url(QStringLiteral("/slow.php")) });
        // The request must be under way before time advances, so that the time-out hits a page in
        // transfer.
        QTRY_COMPARE_WITH_TIMEOUT(http.requests(QStringLiteral("/slow.php")), 1, IoBound);
        m_time.advanceBy(TVxSyncThread::PageTimeout);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_sync->RunningQueries(), 0);
        // The error is raised within advanceBy(), but the server notices the closed connection
        // only through its socket, so this needs a wait.
        QTRY_COMPARE_WITH_TIMEOUT(http.droppedByClient(), 1, IoBound);
    }

    // A page that goes on far beyond a line of text is dropped once it passes the bound,
    // though its time is valid and the rest is only blanks.
    void oversizedPage()
    {
        // 64 MiB, that is 67108864 bytes of padding.
        constexpr qint64 Flood = 64LL * 1024 * 1024;
        HttpTimeServer http;
        http.setPage(QStringLiteral("/big.php"), timePage(QDateTime::currentDateTime()),
            Page::Padded, Flood);
        start({}, { http.url(QStringLiteral("/big.php")) });
        QTRY_COMPARE_WITH_TIMEOUT(m_sync->RunningQueries(), 0, IoBound);
        QTRY_COMPARE_WITH_TIMEOUT(http.droppedByClient(), 1, IoBound);
        QCOMPARE(m_synced->count(), 0);
        // Less padding sent than offered proves the transfer was cut short, not read to its end
        // and then rejected.
        QVERIFY(http.paddingSent() < Flood);
    }

    void destroyedWhileQuerying()
    {
        FakeSntpServer silent;
        silent.setReplies({});
        HttpTimeServer http;
        http.setPage(QStringLiteral("/slow.php"), "sync_time: ", Page::Endless);
        start({ silent.entry() }, { http.url(QStringLiteral("/slow.php")) });
        QTRY_COMPARE_WITH_TIMEOUT(http.requests(QStringLiteral("/slow.php")), 1, IoBound);
        QTRY_COMPARE_WITH_TIMEOUT(silent.requests(), 1, IoBound);
        // Destroys the component while both queries are open; the dropped connection below shows
        // that its page request ended with it.
        cleanup();
        QTRY_COMPARE_WITH_TIMEOUT(http.droppedByClient(), 1, IoBound);
        init(); // for cleanup()
    }
};

QTEST_GUILESS_MAIN(TstTimeSyncServers)
#include "tst_timesync_servers.moc"

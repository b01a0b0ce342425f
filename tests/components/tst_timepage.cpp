/*
 * Feeds page bodies to parseTimePage() and checks which give a local time and which give none. The
 * result depends on the body and on a locale, which is either passed in or taken from the
 * application's default. The table passes it explicitly, so the rows do not depend on the regional
 * settings of the machine; one separate test covers the default.
 */
#include "components/timepage.h"

#include <QTest>

using namespace zel;

namespace {

// The time parts default to zero because a page that states a date alone is read as midnight.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

} // namespace

// Reading the time a web time page states, in the PC's regional format.
class TstTimePage : public QObject
{
    Q_OBJECT

private slots:
    void page_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QDateTime>("expected"); // invalid: no time
        // Written in several regional notations below, which must all lead to this one moment.
        const QDateTime noon = local(2026, 12, 15, 12, 34, 56);
        QTest::newRow("pl plain") << "pl_PL" << QByteArray("sync_time: 15.12.2026 12:34:56")
                                  << noon;
        QTest::newRow("pl surrounded by blanks")
            << "pl_PL" << QByteArray("\r\n  sync_time:   15.12.2026 12:34:56  \r\n") << noon;
        QTest::newRow("text before the marker")
            << "pl_PL" << QByteArray("server ok\nsync_time: 15.12.2026 12:34:56\n") << noon;
        QTest::newRow("marker and time on two lines")
            << "pl_PL" << QByteArray("sync_time:\r\n15.12.2026 12:34:56\r\n") << noon;
        // Everything after the first marker must be the time. The second marker is therefore
        // trailing text and spoils an otherwise valid entry.
        QTest::newRow("all the text after the marker")
            << "pl_PL" << QByteArray("sync_time: 15.12.2026 12:34:56 sync_time: x") << QDateTime();
        // The year 26 must become 2026 and not 1926.
        QTest::newRow("de two-digit year")
            << "de_DE" << QByteArray("sync_time: 15.12.26 12:34:56") << noon;
        QTest::newRow("de four-digit year")
            << "de_DE" << QByteArray("sync_time: 15.12.2026 12:34:56") << noon;
        // Seconds may be missing and then count as 0.
        QTest::newRow("de short time")
            << "de_DE" << QByteArray("sync_time: 15.12.2026 12:34") << local(2026, 12, 15, 12, 34);
        QTest::newRow("date alone")
            << "de_DE" << QByteArray("sync_time: 15.12.2026") << local(2026, 12, 15);
        QTest::newRow("us") << "en_US" << QByteArray("sync_time: 12/15/2026 12:34:56 PM") << noon;
        QTest::newRow("us two-digit year")
            << "en_US" << QByteArray("sync_time: 12/15/26 12:34 PM") << local(2026, 12, 15, 12, 34);
        QTest::newRow("gb") << "en_GB" << QByteArray("sync_time: 15/12/2026 12:34:56") << noon;
        // Read day first, this has month 15. It is rejected rather than tried again month first,
        // since guessing would misread dates such as 01/02.
        QTest::newRow("other region's format")
            << "en_GB" << QByteArray("sync_time: 12/15/2026 12:34:56") << QDateTime();
        QTest::newRow("ISO is not regional")
            << "pl_PL" << QByteArray("sync_time: 2026-12-15T12:34:56") << QDateTime();
        QTest::newRow("no marker") << "pl_PL" << QByteArray("15.12.2026 12:34:56") << QDateTime();
        QTest::newRow("marker without time")
            << "pl_PL" << QByteArray("sync_time:   ") << QDateTime();
        QTest::newRow("marker is case-sensitive")
            << "pl_PL" << QByteArray("SYNC_TIME: 15.12.2026 12:34:56") << QDateTime();
        QTest::newRow("not a date") << "pl_PL" << QByteArray("sync_time: soon") << QDateTime();
        // The shape fits the format but February has no 31st; it must not roll over into March.
        QTest::newRow("impossible date")
            << "pl_PL" << QByteArray("sync_time: 31.02.2026 12:00:00") << QDateTime();
        QTest::newRow("empty body") << "pl_PL" << QByteArray() << QDateTime();
    }

    void page()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, body);
        QFETCH(QDateTime, expected);
        const auto parsed = parseTimePage(body, QLocale(locale));
        // An invalid expected time stands for "no result", so both sides are compared as yes or no
        // before the value is touched.
        QCOMPARE(parsed.has_value(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(*parsed, expected);
            // QDateTime compares moments, so an equal time in UTC would pass the line above. The
            // time spec needs a check of its own.
            QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
        }
    }

    void defaultLocaleIsUsed()
    {
        // The default locale is shared by the whole process. It is put back before the first
        // check, because a failing QVERIFY leaves the function at once.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        // Both readings of 01/02 are real dates: 1 February day first, 2 January month first. Only
        // the first matches, which proves that the en_GB default was used.
        const auto parsed = parseTimePage("sync_time: 01/02/2027 03:04:05");
        QLocale::setDefault(before);
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, local(2027, 2, 1, 3, 4, 5));
    }
};

QTEST_GUILESS_MAIN(TstTimePage)
#include "tst_timepage.moc"

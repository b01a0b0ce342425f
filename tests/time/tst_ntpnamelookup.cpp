#include "heldresolver.h"
#include "time/ntpnamelookup.h"

#include <QNetworkInterface>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace zel;

namespace {

// Reverse lookups go to the system's resolver and may reach its DNS server: run them only in a
// private network namespace where nothing but loopback is up.
bool onlyLoopbackUp()
{
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        const bool up = nic.flags().testFlag(QNetworkInterface::IsUp);
        if (up && !nic.flags().testFlag(QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

} // namespace

// The NTP server's host name: one lookup at a time, the newest address after it, "no name".
class TstNtpNameLookup : public QObject
{
    Q_OBJECT

private slots:
    void nameOrNoName_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a name") << "ntp.example.org"
                                << "ntp.example.org";
        QTest::newRow("none") << ""
                              << "no name";
        QTest::newRow("blank") << "  "
                               << "no name";
    }

    void nameOrNoName()
    {
        QFETCH(QString, found);
        test::HeldResolver resolver;
        NtpNameLookup lookup(resolver.resolver());
        QSignalSpy names(&lookup, &NtpNameLookup::NameFound);
        lookup.StartNtpNameLookup(QStringLiteral("192.0.2.5"));
        QVERIFY(lookup.isRunning());
        QCOMPARE(lookup.ActiveNtpNameLookup(), QStringLiteral("192.0.2.5"));
        resolver.finish(found);
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("192.0.2.5"));
        QTEST(names.at(0).at(1).toString(), "shown");
        QTEST(lookup.NtpName(), "shown");
        QVERIFY(!lookup.isRunning());
    }

    // Typed character by character: the first character's lookup runs, the newest text waits
    // for it, and only the newest text's name is shown.
    void typingLooksUpTheNewestAfterTheRunningOne()
    {
        test::HeldResolver resolver;
        NtpNameLookup lookup(resolver.resolver());
        QSignalSpy names(&lookup, &NtpNameLookup::NameFound);
        const QString typed = QStringLiteral("10.1.2.3");
        for (qsizetype n = 1; n <= typed.size(); ++n)
            lookup.StartNtpNameLookup(typed.left(n));
        QCOMPARE(resolver.asked(), QStringList({ "1" }));
        QCOMPARE(resolver.running(), 1);
        QCOMPARE(lookup.PendingAddress(), typed);
        resolver.finish(QString());
        QCOMPARE(names.count(), 0); // the name of "1" is not shown
        QCOMPARE(resolver.asked(), QStringList({ "1", "10.1.2.3" }));
        QCOMPARE(lookup.PendingAddress(), QString());
        resolver.finish(QStringLiteral("ntp.lan"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), typed);
        QCOMPARE(names.at(0).at(1).toString(), QStringLiteral("ntp.lan"));
        QCOMPARE(resolver.running(), 0);
    }

    void sameAddressAgainIsNotLookedUpTwice()
    {
        test::HeldResolver resolver;
        NtpNameLookup lookup(resolver.resolver());
        QSignalSpy names(&lookup, &NtpNameLookup::NameFound);
        lookup.StartNtpNameLookup(QStringLiteral("10.0.0.1"));
        lookup.StartNtpNameLookup(QStringLiteral("10.0.0.2"));
        lookup.StartNtpNameLookup(QStringLiteral("10.0.0.1")); // back to the running one
        resolver.finish(QStringLiteral("one"));
        QCOMPARE(resolver.asked(), QStringList({ "10.0.0.1" }));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(1).toString(), QStringLiteral("one"));
        // Once idle, the same address is looked up again (its name may have changed).
        lookup.StartNtpNameLookup(QStringLiteral("10.0.0.1"));
        QCOMPARE(resolver.running(), 1);
    }

    void destroyedWhileLookingUp()
    {
        test::HeldResolver resolver;
        int names = 0;
        {
            NtpNameLookup lookup(resolver.resolver());
            connect(&lookup, &NtpNameLookup::NameFound, this, [&] { ++names; });
            lookup.StartNtpNameLookup(QStringLiteral("10.0.0.1"));
        }
        resolver.finish(QStringLiteral("late")); // its context is gone: not called
        QCOMPARE(names, 0);
    }

    void textsThatAreNoAddressHaveNoName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("half typed") << "192.16";
        QTest::newRow("a name") << "localhost";
        QTest::newRow("octet too big") << "256.1.1.1";
        QTest::newRow("five parts") << "1.2.3.4.5";
        QTest::newRow("IPv6") << "::1";
    }

    // No lookup leaves the PC for them: the answer is immediate.
    void textsThatAreNoAddressHaveNoName()
    {
        QFETCH(QString, text);
        NtpNameLookup lookup;
        QSignalSpy names(&lookup, &NtpNameLookup::NameFound);
        lookup.StartNtpNameLookup(text);
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(1).toString(), QStringLiteral("no name"));
        QVERIFY(!lookup.isRunning());
    }

    void systemReverseLookup_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("named");
        // The hosts file names it: the system's lookup asks no DNS server.
        QTest::newRow("loopback has a name") << "127.0.0.1" << true;
        // Anything else is not asked at all.
        QTest::newRow("not loopback") << "192.0.2.1" << false;
    }

    // The platform's lookup, limited to loopback so that no test ever asks a DNS server.
    void systemReverseLookup()
    {
        if (!onlyLoopbackUp())
            QSKIP("run inside a private network namespace (scripts/test does)");
        QFETCH(QString, address);
        NtpNameLookup lookup(&NtpNameLookup::loopbackLookup);
        QSignalSpy names(&lookup, &NtpNameLookup::NameFound);
        lookup.StartNtpNameLookup(address);
        QFETCH(bool, named);
        QTRY_COMPARE_WITH_TIMEOUT(names.count(), 1, 30000);
        const QString shown = names.at(0).at(1).toString();
        QVERIFY2((shown != u"no name") == named, qPrintable(shown));
        QVERIFY(shown != address);
    }
};

QTEST_GUILESS_MAIN(TstNtpNameLookup)
#include "tst_ntpnamelookup.moc"

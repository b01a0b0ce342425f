// The window's network time: the NTP server's name under its address, and VxTimeSync1a.
#include "app/commonpage.h"
#include "app/tform1.h"
#include "chronyserver.h"
#include "common/appsettings.h"
#include "common/settingsstore.h"
#include "components/tvxtimesync.h"
#include "config/moduleconfig.h"
#include "core/networktime.h"
#include "heldresolver.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace zel;

namespace {

QString ntpCaption(const TForm1 &w)
{
    return w.findChild<QLabel *>(QStringLiteral("lbNtpSer"))->text();
}

} // namespace

class TstWindowTime : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

private slots:
    void init() { m_env.clearSettings(); }

    void nameOfTheAddress_data()
    {
        QTest::addColumn<bool>("pageFirst");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("shown");
        QTest::newRow("page shown, a name") << true << "ntp.example.org"
                                            << "ntp.example.org";
        QTest::newRow("page shown, none") << true << ""
                                          << "no name";
        QTest::newRow("page built later, a name") << false << "ntp.lan"
                                                  << "ntp.lan";
    }

    // The page exists while the name is found, or is built only afterwards: either way it
    // shows the name of the address in the record.
    void nameOfTheAddress()
    {
        QFETCH(bool, pageFirst);
        QFETCH(QString, found);
        test::HeldResolver names;
        TForm1 w(TForm1::Seams { nullptr, names.resolver(), {} });
        if (pageFirst)
            w.commonPage();
        w.config().setText(Field::edNtpSer, QStringLiteral("192.0.2.7"));
        QCOMPARE(names.asked(), QStringList({ "192.0.2.7" }));
        if (pageFirst)
            QCOMPARE(ntpCaption(w), QStringLiteral("ntp server name"));
        names.finish(found);
        QTEST(w.networkTime().ntpServerName(), "shown");
        w.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(TForm1::TabCommon);
        QTEST(ntpCaption(w), "shown");
    }

    // Typed into the field while a lookup runs: the newest address is looked up when the
    // running lookup ends, and only its name is shown.
    void typedAddressIsLookedUpAfterTheRunningOne()
    {
        test::HeldResolver names;
        TForm1 w(TForm1::Seams { nullptr, names.resolver(), {} });
        w.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(TForm1::TabCommon);
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("edNtpSer"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("10.0.0.9"));
        QCOMPARE(names.asked(), QStringList({ "1" }));
        names.finish(QStringLiteral("one"));
        QCOMPARE(names.asked(), QStringList({ "1", "10.0.0.9" }));
        QCOMPARE(ntpCaption(w), QStringLiteral("ntp server name"));
        names.finish(QStringLiteral("ntp9.lan"));
        QCOMPARE(ntpCaption(w), QStringLiteral("ntp9.lan"));
    }

    void storedTimeServers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("none") << "" << TVxTimeSync::defaultServerList();
        QTest::newRow("blank") << "  " << TVxTimeSync::defaultServerList();
        QTest::newRow("one") << "ntp.lan" << QStringList { "ntp.lan" };
        QTest::newRow("commas and blanks")
            << " 127.0.0.1:11123, ntp.lan,,  [::1]:123 "
            << QStringList { "127.0.0.1:11123", "ntp.lan", "[::1]:123" };
    }

    // As the README has the user write it into the file (unquoted); a site that names its own
    // servers must never reach the public ones.
    void timeServersTypedIntoTheFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("commas") << QByteArray("127.0.0.2:11124,127.0.0.1:11199")
                                << QStringList { "127.0.0.2:11124", "127.0.0.1:11199" };
        QTest::newRow("comma and blank")
            << QByteArray("ntp1.lan, ntp2.lan") << QStringList { "ntp1.lan", "ntp2.lan" };
        QTest::newRow("blanks") << QByteArray("ntp1.lan ntp2.lan")
                                << QStringList { "ntp1.lan", "ntp2.lan" };
    }

    void timeServersTypedIntoTheFile()
    {
        QFETCH(QByteArray, line);
        QFile file(settingsLocation(AppSettings::keyPath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nNetworkTimeSync=0\nTimeServerList=" + line + "\n");
        // The store caches a file by its time stamp: each row's file gets one of its own.
        static QDateTime stamp = QDateTime::currentDateTime().addYears(-1);
        stamp = stamp.addSecs(10);
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        QTEST(NetworkTime::storedTimeServers(), "servers");
    }

    void storedTimeServers()
    {
        QFETCH(QString, stored);
        AppSettings::TimeServerList.write(stored);
        QTEST(NetworkTime::storedTimeServers(), "servers");
        TForm1 w;
        QTEST(w.VxTimeSync1a().TimeServerList(), "servers");
    }

    void timeSyncStartsOnceShown_data()
    {
        QTest::addColumn<bool>("networkTime");
        QTest::newRow("network time on") << true;
        QTest::newRow("network time off") << false;
    }

    // Thirty minutes, no web pages, the PC's clock left alone; active only once the window
    // is shown, and never while network time is switched off. In virtual time: no query is
    // ever sent.
    void timeSyncStartsOnceShown()
    {
        QFETCH(bool, networkTime);
        test::VirtualTime time;
        AppSettings::NetworkTimeSync.write(networkTime);
        TForm1 w;
        TVxTimeSync &sync = w.VxTimeSync1a();
        QCOMPARE(sync.objectName(), QStringLiteral("VxTimeSync1a"));
        QCOMPARE(sync.SyncInterval(), 30);
        QVERIFY(sync.PHPsyncList().isEmpty());
        QVERIFY(!sync.SetLocalTime());
        QVERIFY(!sync.Active());
        w.show();
        QCOMPARE(sync.Active(), networkTime);
        QCOMPARE(sync.RunningQueries(), 0);
    }

    // The window's instance against a real NTP server on loopback, in real time.
    void timeSyncAsksTheStoredServer()
    {
        const QString why = test::ChronyServer::cannotRun();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        test::ChronyServer chrony;
        QVERIFY2(chrony.start(), qPrintable(chrony.errorString()));
        AppSettings::NetworkTimeSync.write(true);
        AppSettings::TimeServerList.write(chrony.entry());
        TForm1 w;
        QVERIFY(!w.VxTimeSync1a().Synchronized());
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.VxTimeSync1a().Synchronized(), 15000);
        const qint64 offset
            = qAbs(w.VxTimeSync1a().ActDateTime().msecsTo(QDateTime::currentDateTime()));
        QVERIFY2(offset < 2000, qPrintable(QString::number(offset)));
    }
};

QTEST_MAIN(TstWindowTime)
#include "tst_windowtime.moc"

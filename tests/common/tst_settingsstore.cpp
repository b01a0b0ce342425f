/*
 * Checks how settings travel between the program and a file on disk: values are put there through
 * AppSettings and the RegWrite functions or as raw bytes, then read back through the same store.
 * init() runs before every test function and every data row, so each starts without a store file
 * and with defaults in force. The tests share one isolated environment, so a test that leaves
 * something other than the store file behind has to clear it up itself. File modes and failed
 * writes are checked on the real file system.
 */
#include "common/appsettings.h"
#include "common/settingsstore.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace zel;

// The environment is a member, so it exists before the first test and outlives the last one.
class TstSettingsStore : public QObject
{
    Q_OBJECT

    test::IsolatedEnvironment m_env;

    QString storeFile() const { return settingsLocation(AppSettings::keyPath()); }

    // Replaces the whole store file with the given bytes, past the store's own writing code. A
    // failed QVERIFY in here leaves only this helper; the calling test goes on, already marked as
    // failed.
    void writeRaw(const QByteArray &content) const
    {
        QFile f(storeFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        // The bytes must reach the file before its time is set: a buffered write at closing would
        // change the modification time again.
        f.flush();
        // The store caches a file by its time stamp: give each rewrite a distinct one.
        static QDateTime stamp = QDateTime::currentDateTime().addYears(-1);
        // The stamp is static, so it moves on by ten seconds with each call across all tests and
        // rows, and no two rewrites share a time.
        stamp = stamp.addSecs(10);
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

private slots:
    // A store of its own: not even the test environment's value that keeps network time off.
    void init()
    {
        m_env.clearSettings();
        // This also removes a file that a test made read-only, since on Unix removal needs write
        // permission on the directory, not on the file. A missing file is no error here.
        QFile::remove(storeFile());
    }

    void storeLivesInXdgConfigHome()
    {
        QCOMPARE(storeFile(), QDir(m_env.configDir()).filePath(QStringLiteral("ZEL-WiFi.conf")));
        // The part before the last one names the file: Form1 does not appear in the path.
        QCOMPARE(settingsLocation(QStringLiteral("\\Software\\zelwifi-config\\Form1")),
            QDir(m_env.configDir()).filePath(QStringLiteral("zelwifi-config.conf")));
    }

    void firstStartGivesDefaults()
    {
        QCOMPARE(AppSettings::ComPort.read(), QLatin1String(AppSettings::ComPort.defaultValue));
        QCOMPARE(AppSettings::Baud.read(), QStringLiteral("115200"));
        QCOMPARE(AppSettings::GmtShift.read(), QStringLiteral("2"));
        QCOMPARE(AppSettings::AutoFill.read(), true);
        QCOMPARE(AppSettings::ComAutostart.read(), false);
        QCOMPARE(AppSettings::UdpAutostart.read(), false);
        QCOMPARE(AppSettings::UdpTxPort.read(), QStringLiteral("6789"));
        QCOMPARE(AppSettings::UdpRxPort.read(), QStringLiteral("9876"));
        QCOMPARE(AppSettings::HtmlSplitY.read(), 150);
        QCOMPARE(AppSettings::NetworkTimeSync.read(), true);
        QCOMPARE(AppSettings::TimeServerList.read(), QString());
        // Reading defaults must not create the store; only a write may.
        QVERIFY(!QFile::exists(storeFile()));
    }

    void valuesRoundTrip()
    {
        AppSettings::ComPort.write(QStringLiteral("/dev/ttyUSB0"));
        AppSettings::ComAutostart.write(true);
        // A negative number keeps its sign, and below, a path keeps its backslashes, even the one
        // at its end.
        AppSettings::HtmlSplitY.write(-42);
        AppSettings::LoadProfileDir.write(QStringLiteral("c:\\profiles\\"));
        QCOMPARE(AppSettings::ComPort.read(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(AppSettings::ComAutostart.read(), true);
        QCOMPARE(AppSettings::HtmlSplitY.read(), -42);
        QCOMPARE(AppSettings::LoadProfileDir.read(), QStringLiteral("c:\\profiles\\"));
        // Booleans are stored as the integers 0 and 1, as other tools reading the store expect.
        QCOMPARE(RegReadString(QStringLiteral("ComAutostart"), {}, AppSettings::keyPath()),
            QStringLiteral("1"));
    }

    // Each text is stored under a number whose default is 150 and a switch whose default is true.
    // A result of 150 or true can therefore be the default, while 7, 0 and false can only come
    // from the stored text.
    void malformedValuesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("boolean");
        // Leading digits do not count on their own: "12a" gives the default 150, not 12.
        QTest::newRow("number then letters") << QByteArray("12a") << 150 << true;
        QTest::newRow("empty") << QByteArray("") << 150 << true;
        QTest::newRow("word") << QByteArray("yes") << 150 << true;
        // Words as a person editing the file writes them count for on/off values only.
        QTest::newRow("true") << QByteArray("true") << 150 << true;
        // The same text can be valid for one type only: the switch reads false, whatever the case
        // of the letters, and the number falls back to 150.
        QTest::newRow("False") << QByteArray("False") << 150 << false;
        QTest::newRow("zero") << QByteArray("0") << 0 << false;
        QTest::newRow("number") << QByteArray("7") << 7 << true;
    }

    void malformedValuesGiveDefaults()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, integer);
        QFETCH(bool, boolean);
        writeRaw("[General]\nhtmlsplity=" + stored + "\nAutoFill=" + stored + "\n");
        QCOMPARE(AppSettings::HtmlSplitY.read(), integer);
        QCOMPARE(AppSettings::AutoFill.read(), boolean);
    }

    // Text a person typed into the file reads as typed, commas included.
    void handWrittenText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << QByteArray("ntp.lan") << "ntp.lan";
        // An INI reader such as QSettings takes an unquoted comma as a list separator; here the
        // text must come back as one string.
        QTest::newRow("commas") << QByteArray("127.0.0.2:11124,127.0.0.1:11199")
                                << "127.0.0.2:11124,127.0.0.1:11199";
        QTest::newRow("blanks") << QByteArray("a b  c") << "a b  c";
        // The enclosing quotes belong to the file's syntax and are dropped; the comma and the
        // blank inside stay.
        QTest::newRow("quoted") << QByteArray("\"a, b\"") << "a, b";
    }

    void handWrittenText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        writeRaw("[General]\nTimeServerList=" + stored + "\n");
        QCOMPARE(AppSettings::TimeServerList.read(), text);
    }

    // The store holds the service password's verifier: others may not read it.
    void storeFilesAreTheOwnersOnly()
    {
        // Masks out the execute bits and the separate flags that Qt reports for the current user,
        // which would otherwise make the comparison with ownerOnly fail.
        const auto modeOf = [](const QString &path) {
            return QFile::permissions(path)
                & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        };
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        AppSettings::ComPort.write(QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(modeOf(storeFile()), ownerOnly);
        const QString positions
            = settingsLocation(QStringLiteral("\\Software\\zelwifi-config\\Form1"));
        // Removed first so that the write below creates the file anew and the mode checked is that
        // of a new file.
        QFile::remove(positions);
        QVERIFY(RegWriteInteger(
            QStringLiteral("Left"), 10, QStringLiteral("\\Software\\zelwifi-config\\Form1")));
        QCOMPARE(modeOf(positions), ownerOnly);

        // A store the user opened up keeps its mode, until a verifier is stored in it.
        const auto shared = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // The mode goes from 0600 to 0644. The plain write of Baud must leave it at 0644; the
        // secret write must bring it back to 0600.
        QVERIFY(QFile::setPermissions(storeFile(), shared));
        AppSettings::Baud.write(QStringLiteral("9600"));
        QCOMPARE(modeOf(storeFile()), shared);
        QVERIFY(RegWriteSecret(QStringLiteral("ServicePassword"), QStringLiteral("$argon2id$x"),
            AppSettings::keyPath()));
        QCOMPARE(modeOf(storeFile()), ownerOnly);
        // Tightening the mode must not cost any content: the secret and the value written before
        // it are both still there.
        QCOMPARE(AppSettings::ServicePassword.read(), QStringLiteral("$argon2id$x"));
        QCOMPARE(AppSettings::Baud.read(), QStringLiteral("9600"));
    }

    void garbageFileGivesDefaults()
    {
        // The multiplier is odd, so every run of 256 bytes holds each byte value once, zero and
        // line breaks included. The sequence starts 0, 239, 222 and is the same in every run, so a
        // failure can be repeated.
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 7919) & 0xFF));
        writeRaw(garbage);
        QCOMPARE(AppSettings::ComPort.read(), QLatin1String(AppSettings::ComPort.defaultValue));
        QCOMPARE(AppSettings::HtmlSplitY.read(), 150);
        QCOMPARE(AppSettings::AutoFill.read(), true);
    }

    void unwritableStoreIsSilent()
    {
        if (geteuid() == 0)
            QSKIP("root can write read-only files; the directory case below still runs");
        writeRaw("[General]\ncomport=COM7\n");
        QFile::setPermissions(storeFile(), QFileDevice::ReadOwner);
        // The write reports its failure by returning false, and the next read still gives the old
        // COM7 rather than COM9 or the default.
        QVERIFY(!RegWriteString(
            QStringLiteral("comport"), QStringLiteral("COM9"), AppSettings::keyPath()));
        QCOMPARE(AppSettings::ComPort.read(), QStringLiteral("COM7"));
    }

    void storeThatIsADirectoryIsSilent()
    {
        // A directory where the file should be: unwritable even for root.
        QVERIFY(QDir(m_env.configDir()).mkdir(QStringLiteral("ZEL-WiFi.conf")));
        QVERIFY(!RegWriteString(
            QStringLiteral("comport"), QStringLiteral("COM9"), AppSettings::keyPath()));
        QCOMPARE(AppSettings::ComPort.read(), QLatin1String(AppSettings::ComPort.defaultValue));
        // QFile::remove in init() cannot remove a directory, so it has to go here. The call
        // succeeds only on an empty directory, which also shows that the failed write left nothing
        // in it.
        QVERIFY(QDir(m_env.configDir()).rmdir(QStringLiteral("ZEL-WiFi.conf")));
    }

    // An empty name or key is no error for a reader, which returns the default passed in; a writer
    // returns false.
    void emptyNameOrKeyGivesDefault()
    {
        QCOMPARE(RegReadString(QString(), QStringLiteral("d"), AppSettings::keyPath()),
            QStringLiteral("d"));
        QCOMPARE(RegReadInteger(QStringLiteral("x"), 5, QString()), 5);
        QVERIFY(!RegWriteBool(QStringLiteral("x"), true, QString()));
    }
};

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"

/*
 * Pins down small text and system helpers: splitting at a delimiter, version texts, the conversion
 * between bytes and text, the temporary folder, two text orders and the local addresses. Most
 * tests are tables, where a slot ending in _data builds the rows and the slot of the same name
 * runs once per row. The tests share no state and may run in any order. Where the result depends
 * on the machine or the build, they check rules instead of fixed values.
 */
#include "common/fetch.h"
#include "common/naturalorder.h"
#include "common/sysinfo.h"
#include "common/wirecodec.h"

#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

using namespace zel;

class TstTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fetch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("rest");

        QTest::newRow("query reply") << "AT+WMODE=STA"
                                     << "="
                                     << "AT+WMODE"
                                     << "STA";
        // Blanks next to the delimiter belong to neither part.
        QTest::newRow("blanks around") << "a , b"
                                       << ","
                                       << "a"
                                       << "b";
        // Without the delimiter the whole text is the head, and nothing is left for a further
        // call.
        QTest::newRow("no value") << "+ok"
                                  << "="
                                  << "+ok"
                                  << "";
        QTest::newRow("no delimiter") << "abc"
                                      << "="
                                      << "abc"
                                      << "";
        QTest::newRow("delimiter first") << "=x"
                                         << "="
                                         << ""
                                         << "x";
        // Only the first comma splits, so a last part that itself contains commas, here "k,e,y",
        // can still be taken whole.
        QTest::newRow("first occurrence only") << "WPA2PSK,AES,k,e,y"
                                               << ","
                                               << "WPA2PSK"
                                               << "AES,k,e,y";
        // Only blanks are trimmed. The head loses the blank before "=" but keeps its tab; the rest
        // loses its last blank, while the one after the CR is kept because the CR shields it.
        QTest::newRow("tabs and CR stay") << "\tx =\r y "
                                          << "="
                                          << "\tx"
                                          << "\r y";
        QTest::newRow("multi-char delimiter") << "a%%b"
                                              << "%%"
                                              << "a"
                                              << "b";
        QTest::newRow("empty text") << ""
                                    << ","
                                    << ""
                                    << "";
    }

    void fetch()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QString, head);
        QFETCH(QString, rest);
        // Fetch returns the head and shortens text in place, so the call has to come before text
        // is compared with the rest.
        QCOMPARE(Fetch(text, delimiter), head);
        QCOMPARE(text, rest);
    }

    void versionText_data()
    {
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QString>("expected");
        // The third part is never shown: 1, 0, 0, 46 gives 1.0.46, and in the next row the 9 is
        // dropped just the same.
        QTest::newRow("third part hidden") << QList<int> { 1, 0, 0, 46 } << "ver: 1.0.46";
        QTest::newRow("all parts") << QList<int> { 2, 5, 9, 3 } << "ver: 2.5.3";
        QTest::newRow("no version") << QList<int> { -1, -1, -1, -1 } << "";
    }

    void versionText()
    {
        QFETCH(QList<int>, parts);
        QFETCH(QString, expected);
        // The namespace is needed because inside the class the plain name means this test slot.
        QCOMPARE(zel::versionText(parts[0], parts[1], parts[2], parts[3]), expected);
    }

    void programVersionMatchesBuild()
    {
        QVERIFY(VersionText().startsWith(QLatin1String("ver: ")));
        // Two dots mean three numbers. Their values are not checked, since they belong to the
        // build.
        QCOMPARE(VersionText().count(u'.'), 2);
    }

    // The 256 bytes in a row are not valid UTF-8, so decoding must keep invalid bytes in a form
    // that encoding can turn back.
    void everyByteSurvivesTheWire()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QCOMPARE(encodeWire(decodeWire(all)), all);
        // Valid multi-byte text stays readable text.
        QCOMPARE(decodeWire(QByteArray("Zażółć")), QString::fromUtf8("Zażółć"));
        QCOMPARE(encodeWire(u"Zażółć"), QByteArray("Zażółć"));
    }

    void tempFolderIsPrivate()
    {
        const QString folder = TempFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder.endsWith(u'/'));
        // The keyword struct is needed because a function has the same name as the type.
        struct stat st
        {
        };
        QCOMPARE(lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, geteuid());
        // No permission bit for group or others may be set: 0700 passes, 0750 would leave 050.
        QCOMPARE(st.st_mode & 077, 0u);
    }

    void moduleOrderIsCaseSensitive()
    {
        QVERIFY(compareModuleTexts(QStringLiteral("a"), QStringLiteral("b")) < 0);
        QVERIFY(compareModuleTexts(QStringLiteral("b"), QStringLiteral("a")) > 0);
        // Only a difference is required here, not which of the two comes first.
        QVERIFY(compareModuleTexts(QStringLiteral("Module"), QStringLiteral("module")) != 0);
        QCOMPARE(compareModuleTexts(QStringLiteral("x"), QStringLiteral("x")), 0);
    }

    // Sorting by each row of the table must give the rows in order: every pair compares
    // consistently both ways, and different names never tie.
    void naturalOrder_data()
    {
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("numbers as numbers")
            << QStringList { "MODSIM-2", "MODSIM-9", "MODSIM-10", "MODSIM-100" };
        // Each number is compared by itself, from the left: 9 comes before 10 after the dot, and 2
        // before 10 in front of it.
        QTest::newRow("several numbers")
            << QStringList { "lamp 1.9", "lamp 1.10", "lamp 2.1", "lamp 10" };
        // Equal values are told apart by their zeros, the longer form first: 007, then 7, then 08.
        QTest::newRow("leading zeros") << QStringList { "M-007", "M-7", "M-08", "M-10" };
        QTest::newRow("numbers before words")
            << QStringList { "", "1", "9 lamps", "10", "a", "a1", "b" };
        QTest::newRow("prefix first") << QStringList { "MOD", "MOD-1", "MODA" };
        // These numbers do not fit in 64 bits, so a comparison that converted them to integers
        // would overflow or tie.
        QTest::newRow("huge numbers") << QStringList { "x99999999999999999998",
            "x99999999999999999999", "x100000000000000000000" };
    }
    void naturalOrder()
    {
        QFETCH(QStringList, sorted);
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            QCOMPARE(compareNatural(sorted[i], sorted[i]), 0);
            // Every later entry is compared with every earlier one, not just neighbours: four
            // entries give six pairs, each checked both ways.
            for (qsizetype j = i + 1; j < sorted.size(); ++j) {
                QVERIFY2(compareNatural(sorted[i], sorted[j]) < 0,
                    qPrintable(sorted[i] + u' ' + sorted[j]));
                QVERIFY2(compareNatural(sorted[j], sorted[i]) > 0,
                    qPrintable(sorted[j] + u' ' + sorted[i]));
            }
        }
    }

    void localAddresses()
    {
        const QStringList list = LocalIpList();
        QVERIFY(!list.contains(QStringLiteral("127.0.0.1")));
        // The list leaves out the loopback address, but FirstLocalIp falls back to it when the
        // list is empty, so callers get an address even without a network.
        QCOMPARE(FirstLocalIp(), list.isEmpty() ? QStringLiteral("127.0.0.1") : list.front());
    }
};

QTEST_GUILESS_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"

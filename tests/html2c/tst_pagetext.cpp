/*
 * Exercises the html2c page conversions in both directions: file bytes to text, text to bytes, and
 * the blank-removing pass. Qt Test runs a `_data` slot first, then calls the slot of the same name
 * once per row, which fetches the columns by name. The `utf8` column picks one of the two shared
 * encodings. The last slot has no rows and checks the code page names.
 */
#include "html2c/pagetext.h"

#include <QTest>

using namespace zel::html2c;

namespace {
const PageEncoding Utf8 { true, DefaultCodePage };
// The rows that pass `false` expect ą as 0xB9 and € as 0x80, so they hold only while
// DefaultCodePage maps those bytes that way.
const PageEncoding Ansi { false, DefaultCodePage };
} // namespace

class TstPageText : public QObject
{
    Q_OBJECT

private slots:
    void decodePageFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");

        const QString zab = QString::fromUtf8("ząb");
        // The literal is split before "b" because a hex escape swallows every hex digit after it:
        // "\x85b" would be one escape, too large for a char.
        QTest::newRow("UTF-8, mark dropped") << QByteArray("\xEF\xBB\xBFz\xC4\x85"
                                                           "b")
                                             << true << zab;
        QTest::newRow("UTF-8 without mark") << QByteArray("z\xC4\x85"
                                                          "b")
                                            << true << zab;
        QTest::newRow("ANSI in the code page") << QByteArray("z\xB9"
                                                             "b")
                                               << false << zab;
        // The mark outranks the flag: with `utf8` false, C4 85 must still become the single
        // character ą.
        QTest::newRow("ANSI with a UTF-8 mark") << QByteArray("\xEF\xBB\xBFz\xC4\x85"
                                                              "b")
                                                << false << zab;
        // The length is given because the data holds zero bytes, at which a plain C string would
        // end. It counts the two-byte mark and three two-byte characters: 2 + 3 * 2 = 8.
        QTest::newRow("ANSI with a UTF-16 mark") << QByteArray("\xFF\xFEz\0\x05\x01"
                                                               "b\0",
            8) << false << zab;
        QTest::newRow("TAB is four blanks") << QByteArray("\t<p>\t") << false << "    <p>    ";
        QTest::newRow("LF becomes CR LF") << QByteArray("a\nb\n") << true << "a\r\nb\r\n";
        QTest::newRow("lone CR becomes CR LF") << QByteArray("a\rb") << true << "a\r\nb";
        // A break that is already CR LF must not be doubled.
        QTest::newRow("no final break added") << QByteArray("a\r\nb") << false << "a\r\nb";
        QTest::newRow("empty file") << QByteArray() << false << "";
    }

    void decodePageFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        // The qualified name is needed: inside the class, the slot of the same name hides the
        // function under test.
        QCOMPARE(zel::html2c::decodePageFile(file, utf8 ? Utf8 : Ansi), text);
    }

    void encodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("code page") << QString::fromUtf8("ząb\n") << false
                                   << QByteArray("z\xB9"
                                                 "b\r\n");
        QTest::newRow("missing in the code page") << QString::fromUtf8("a漢€b") << false
                                                  << QByteArray("a?\x80"
                                                                "b");
        QTest::newRow("control 0x1A kept beside a missing one")
            << QString::fromUtf8("\x1a漢") << false << QByteArray("\x1a?");
        QTest::newRow("UTF-8") << QString::fromUtf8("ą漢") << true
                               << QByteArray("\xC4\x85\xE6\xBC\xA2");
        QTest::newRow("TAB as blanks") << "\tx" << true << QByteArray("    x");
    }

    void encodePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, bytes);
        QCOMPARE(zel::html2c::encodePage(text, utf8 ? Utf8 : Ansi), bytes);
    }

    void removeSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("minified");
        // The break and six blanks between two tags vanish, but the final CR LF has no tag after
        // it and shrinks to one blank.
        QTest::newRow("tag ending a line joins the next tag") << "<tr>\r\n      <td>x</td>\r\n"
                                                              << false << "<tr><td>x</td> ";
        QTest::newRow("TABs removed") << "<b>\tx\t</b>" << false << "<b>x</b>";
        // Eleven times two blanks become one: a run of up to 2048 ends as one blank.
        QTest::newRow("2048 blanks") << QString("a%1b").arg(QString(2048, u' ')) << false << "a b";
        QTest::newRow("2049 blanks") << QString("a%1b").arg(QString(2049, u' ')) << false << "a  b";
        // An odd blank is carried over, so each pass halves and rounds up: 5000, 2500, 1250, 625,
        // 313, 157, 79, 40, 20, 10, 5, 3. By the same count 2049 ends as 2.
        QTest::newRow("5000 blanks")
            << QString("a%1b").arg(QString(5000, u' ')) << false << "a   b";
        QTest::newRow("three blanks") << "a   b" << false << "a b";
        QTest::newRow("text between tags keeps one blank")
            << "<i>a   b</i>" << false << "<i>a b</i>";
        // Without UTF-8 the result is limited to the code page, so 漢 comes back as "?" although
        // the function returns a QString.
        QTest::newRow("code page replaces what it lacks")
            << QString::fromUtf8("<p>ą漢</p>") << false << QString::fromUtf8("<p>ą?</p>");
        QTest::newRow("UTF-8 keeps every character") << QString::fromUtf8("<p>ą漢</p>\r\n <p>")
                                                     << true << QString::fromUtf8("<p>ą漢</p><p>");
    }

    void removeSpaces()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QString, minified);
        QCOMPARE(zel::html2c::removeSpaces(text, utf8 ? Utf8 : Ansi), minified);
    }

    void codePages()
    {
        for (const QString &name : availableCodePages())
            QVERIFY2(isUsableCodePage(name.toLatin1()), qPrintable(name));
        QVERIFY(!isUsableCodePage("no-such-code-page"));
    }
};

// The guiless main needs no display. The moc include after it is required because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstPageText)
#include "tst_pagetext.moc"

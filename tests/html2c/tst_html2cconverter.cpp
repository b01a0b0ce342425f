/*
 * Checks the way from an HTML page to C source: the page is split into data bytes and marker
 * names, the bytes are laid out as hex lines between a fixed head and the sending function, and
 * the text is turned into the bytes of a file. Where a slot has a partner ending in _data, that
 * partner supplies the rows and the slot runs once for each. Expected values are mostly spelled
 * out; the later tests instead compare two routes that must give the same bytes.
 */
#include "html2c/html2cconverter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zel::html2c;

namespace {

// Latin-1 turns each byte into one character, so names compare byte for byte whatever code page
// they are in.
QStringList markerList(const QList<QByteArray> &markers)
{
    QStringList names;
    for (const QByteArray &m : markers)
        names << QString::fromLatin1(m);
    return names;
}

// Leaves every option but the name at its default, so the limits tested through it are the default
// ones.
Conversion convert(const QByteArray &page, const QString &name = QStringLiteral("html"))
{
    ConvertOptions options;
    options.variableName = name;
    return convertPage(page, options);
}

} // namespace

class TstHtml2cConverter : public QObject
{
    Q_OBJECT

private slots:
    // A marker "#@name@#" leaves one byte 0x01 in the data, and its name joins the list in page
    // order. Blanks are cut from both ends of the text pieces and of the names; CR and LF are not.
    void splitPage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("markers");

        // The expected literal is broken after \x01 because a hex escape swallows every hex digit
        // that follows, and C is one.
        QTest::newRow("blank after a marker dropped") << QByteArray("Temp=#@t@# C\r\n")
                                                      << QByteArray("Temp=\x01"
                                                                    "C\r\n")
                                                      << QStringList { "t" };
        // The empty piece between the markers adds nothing, so the two 0x01 bytes touch.
        QTest::newRow("adjacent markers")
            << QByteArray("x#@a@##@b@#y") << QByteArray("x\x01\x01y") << QStringList { "a", "b" };
        QTest::newRow("page ends with a marker")
            << QByteArray("v=#@x@#") << QByteArray("v=\x01") << QStringList { "x" };
        QTest::newRow("marker before the last break")
            << QByteArray("v=#@x@#\r\n") << QByteArray("v=\x01\r\n") << QStringList { "x" };
        QTest::newRow("blanks around pieces and names") << QByteArray("  a  #@ n m @#  b  ")
                                                        << QByteArray("a\x01"
                                                                      "b")
                                                        << QStringList { "n m" };
        QTest::newRow("line breaks stay at the edges")
            << QByteArray("a\r\n#@n@#\r\nb") << QByteArray("a\r\n\x01\r\nb") << QStringList { "n" };
        // With no closing "@#" the split stops at the opening "#@": the text before it is kept and
        // trimmed, the rest is lost.
        QTest::newRow("unfinished marker drops the rest")
            << QByteArray("a #@name b") << QByteArray("a") << QStringList();
        // A name of blanks trims to nothing and stops the split like an unfinished marker, so the
        // well-formed marker c after it is not reached.
        QTest::newRow("empty name drops the rest")
            << QByteArray("a#@ @#b#@c@#") << QByteArray("a") << QStringList();
        // Here the split stops before it has any data. The page is then taken whole, with its
        // marker signs as plain text and its blanks untrimmed, as the next row shows.
        QTest::newRow("no data: the whole page")
            << QByteArray("#@@#rest") << QByteArray("#@@#rest") << QStringList();
        QTest::newRow("blanks only: the whole page")
            << QByteArray("   ") << QByteArray("   ") << QStringList();
        QTest::newRow("empty page") << QByteArray() << QByteArray() << QStringList();
        QTest::newRow("no marker, blanks trimmed")
            << QByteArray(" <p>x</p> ") << QByteArray("<p>x</p>") << QStringList();
        QTest::newRow("single # and @ are text")
            << QByteArray("a#b@c") << QByteArray("a#b@c") << QStringList();
    }

    void splitPage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, markers);
        // Qualified because the slot of the same name hides the function inside this class; the
        // same goes for dataLines, fileBytes and headerFileBytes below.
        const PageData split = zel::html2c::splitPage(page);
        QCOMPARE(split.data, data);
        QCOMPARE(markerList(split.markers), markers);
    }

    // The whole file for the example page, as the C pane holds it.
    void convertExample()
    {
        const Conversion c = convert("Temp=#@t@# C\r\n");
        QVERIFY(c.ok());
        const QStringList l = c.lines();
        // The parts in order: 16 lines of head, then one each for the marker comment, the length,
        // an empty line, the array's opening, its data, its end and a blank, then 15 lines of
        // function: 38 in all.
        QCOMPARE(l.size(), 16 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 15);
        QCOMPARE(l[0], "/*  Created on: 2015-02-18");
        QVERIFY(l[5].startsWith(
            QString::fromUtf8(" * Jak dodawać argumenty #@...@# - obejrzyj poradnik: ")));
        QCOMPARE(l[6], " * Project name: \"HTML Converter\"");
        QVERIFY(l[7].startsWith(QString::fromUtf8(" *    liczę na wasze wsparcie ;)")));
        QCOMPARE(l[8], " */");
        // HeaderIncludeLine counts from 1, the list from 0.
        QCOMPARE(l[HeaderIncludeLine - 1], "#include \"vx_html.h\"");
        QCOMPARE(l[14], "#include \"VX_USART/vxuart.h\"");
        // One blank, not an empty line: the pane's text keeps it, and it goes only when the file's
        // bytes are made.
        QCOMPARE(l[15], " ");
        QCOMPARE(l[16], "// 0 - t");
        // "Temp=" is 5 bytes, the marker 1, and C with CR LF 3. The closing 0x00 in the data line
        // below is not counted.
        QCOMPARE(l[17], "// html data length: 9");
        QCOMPARE(l[18], "");
        QCOMPARE(l[19], "const char html[] PROGMEM = {");
        QCOMPARE(l[20], "    0x54,0x65,0x6D,0x70,0x3D,0x01,0x43,0x0D,0x0A,0x00");
        QCOMPARE(l[21], "};");
        QCOMPARE(l[22], " ");
        QCOMPARE(
            l[23], "void SendParamWeb( const char * data, void (*callback)(uint8_t par_cnt) ) {");
        QCOMPARE(l[24], "    uint16_t ld=0;");
        QCOMPARE(l[31],
            "        if( c==0x01 ) {   //wartosc 0x01 informacja, ze nalezy wywolac callbacka");
        QCOMPARE(l[32], "            if( callback ) callback(idx++);");
        QCOMPARE(l[35], "        if( ld++>900 ) _delay_us(50);");
        QCOMPARE(l.last(), "};");
        for (const QString &line : l)
            QVERIFY2(!line.contains(u'\t'), qPrintable(line));
    }

    void markerLines_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("comments");
        QTest::newRow("adjacent") << QByteArray("#@a@##@b@#")
                                  << QStringList { "// 0 - a", "// 1 - b" };
        // CR and LF each become a blank, hence the two between the words. A break left in would
        // end the // comment and put the rest of the name among the C code.
        QTest::newRow("line break in a name")
            << QByteArray("x#@first\r\nsecond@#") << QStringList { "// 0 - first  second" };
        // A backslash at the end of a // comment would join the next line to it, so a dot is put
        // after it.
        QTest::newRow("final backslash")
            << QByteArray("x#@dir\\@#") << QStringList { "// 0 - dir\\." };
    }

    void markerLines()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, comments);
        const Conversion c = convert(page);
        QVERIFY(c.ok());
        QCOMPARE(c.lines().mid(16, comments.size()), comments);
        // The length line directly after the expected comments shows that no further marker was
        // listed.
        QVERIFY(c.lines()[16 + comments.size()].startsWith("// html data length: "));
    }

    // A line takes 16 page bytes. The closing 0x00 joins the last line even when that is full, so
    // 16 bytes make one line of 17 values, while 17 bytes make a full line ending in a comma and a
    // second with one byte and the 0x00.
    void dataLines_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString full = QStringLiteral("    ") + QString("0x41,").repeated(16);
        QTest::newRow("empty page still terminated") << 0 << QStringList { "    0x00" };
        QTest::newRow("one") << 1 << QStringList { "    0x41,0x00" };
        QTest::newRow("16: 17 values on one line") << 16 << QStringList { full + "0x00" };
        QTest::newRow("17: a second line") << 17 << QStringList { full, "    0x41,0x00" };
        QTest::newRow("32") << 32 << QStringList { full, full + "0x00" };
    }

    void dataLines()
    {
        QFETCH(int, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(zel::html2c::dataLines(QByteArray(bytes, 'A')), expected);
    }

    void hexDigitsUpperCase()
    {
        QCOMPARE(zel::html2c::dataLines(QByteArray("\x00\xab\xff\x10", 4)).first(),
            "    0x00,0xAB,0xFF,0x10,0x00");
    }

    // A name that is empty or only blanks becomes htm. The array and its extern declaration must
    // agree on that, or firmware using the header would not link.
    void variableName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("arrayHead");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("empty") << ""
                               << "const char htm[] PROGMEM = {"
                               << "extern const char htm[];";
        QTest::newRow("blanks") << "   "
                                << "const char htm[] PROGMEM = {"
                                << "extern const char htm[];";
        QTest::newRow("as typed") << "page_1"
                                  << "const char page_1[] PROGMEM = {"
                                  << "extern const char page_1[];";
    }

    void variableName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, arrayHead);
        QFETCH(QString, declaration);
        QVERIFY(convert("x", typed).lines().contains(arrayHead));
        QVERIFY(headerLines(typed).contains(declaration));
    }

    void limits_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("messagePart");
        // The limit itself is still accepted; the next row goes one byte past it.
        QTest::newRow("largest page")
            << QByteArray(MaxDataBytes, 'a') << int(Conversion::Status::Ok) << "";
        QTest::newRow("one byte more") << QByteArray(MaxDataBytes + 1, 'a')
                                       << int(Conversion::Status::TooLarge) << "32767 data bytes";
        // The callback gets the marker's number as a uint8_t, so 256 markers use 0 to 255 and one
        // more would come round to 0 again.
        QTest::newRow("256 markers")
            << QByteArray("#@m@#").repeated(256) << int(Conversion::Status::Ok) << "";
        QTest::newRow("257 markers") << QByteArray("#@m@#").repeated(257)
                                     << int(Conversion::Status::TooManyMarkers) << "at most 256";
        // 0x00 closes the array, so one inside the page would look like its end. The explicit 4
        // keeps the literal from being cut at that zero.
        QTest::newRow("zero byte")
            << QByteArray("ab\0c", 4) << int(Conversion::Status::ZeroByte) << "data byte 2";
        // A 0x01 of the page's own would pass for a marker. Its reported place counts in the data,
        // not in the page: the marker is byte 0, a is byte 1, the stray one byte 2.
        QTest::newRow("stray 0x01") << QByteArray("#@m@#a\x01")
                                    << int(Conversion::Status::StrayMarkerByte) << "data byte 2";
    }

    void limits()
    {
        QFETCH(QByteArray, page);
        QFETCH(int, status);
        QFETCH(QString, messagePart);
        const Conversion c = convert(page);
        QCOMPARE(int(c.status), status);
        // A refused page gives a message and no partial text, an accepted one text and no message.
        QCOMPARE(c.text.isEmpty(), !c.ok());
        QCOMPARE(c.message().isEmpty(), c.ok());
        QVERIFY2(c.message().contains(messagePart), qPrintable(c.message()));
    }

    void headerIncludeLine()
    {
        QStringList lines = convert("x").lines();
        setHeaderInclude(lines, QStringLiteral("page.h"));
        QCOMPARE(lines[HeaderIncludeLine - 1], "#include \"page.h\"");
        // A pane too short to have the include line is left as it is, not extended or indexed past
        // its end.
        QStringList shortPane { "a", "b" };
        setHeaderInclude(shortPane, QStringLiteral("page.h"));
        QCOMPARE(shortPane, (QStringList { "a", "b" }));
    }

    // The file name is cut at its first dot, so page.test.c gives page.h, while a dot in a folder
    // such as fw.v2 does not count.
    void headerPath_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("header");
        QTest::newRow("dotted folder and name") << "/home/u/fw.v2/page.test.c"
                                                << "/home/u/fw.v2/page.h";
        QTest::newRow("plain") << "/p/vx_html.c"
                               << "/p/vx_html.h";
        QTest::newRow("no extension") << "/p/page"
                                      << "/p/page.h";
    }

    void headerPath()
    {
        QFETCH(QString, source);
        QFETCH(QString, header);
        QCOMPARE(headerPathFor(source), header);
    }

    void fileTextTrimsAndEndsEveryLine()
    {
        // Only blanks at the end of a line go, so the indent stays. Each entry gets its own CR LF,
        // the last and empty one too.
        QCOMPARE(fileText({ " ", "a  ", "    0x00,", "" }), "\r\na\r\n    0x00,\r\n\r\n");
    }

    // The text may end its lines with CR LF or a lone LF; the bytes have CR LF throughout, also
    // after a last line that had no break.
    void fileBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("trailing blanks and TABs go")
            << " \r\na \t\r\n  x  y " << QByteArray("\r\na\r\n  x  y\r\n");
        // The final break ends the line and does not open an empty one after it.
        QTest::newRow("last line ended") << "a\r\n" << QByteArray("a\r\n");
        QTest::newRow("lone LF") << "a\nb" << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty") << "" << QByteArray();
        // The two Polish letters take one byte each in the default code page, EA and 9C.
        QTest::newRow("code page")
            << QString::fromUtf8("// 0 - gęś \r\n") << QByteArray("// 0 - g\xEA\x9C\r\n");
    }

    void fileBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(zel::html2c::fileBytes(text, DefaultCodePage), bytes);
    }

    void fileStraightFromThePage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("the Temp example") << QByteArray("Temp=#@t@# C\r\n") << "html"
                                          << "" << QByteArray(DefaultCodePage);
        QTest::newRow("empty page") << QByteArray() << "html"
                                    << "" << QByteArray(DefaultCodePage);
        // Sixteen bytes fill a data line exactly, so the closing 0x00 has to join it on both
        // routes.
        QTest::newRow("16 bytes, header named") << QByteArray("0123456789abcdef") << "web"
                                                << "page.h" << QByteArray(DefaultCodePage);
        QTest::newRow("ends with a marker") << QByteArray("<b>#@last@#") << ""
                                            << "" << QByteArray(DefaultCodePage);
        // Names that are cut into blanks, and ones in the code page or outside it.
        QTest::newRow("odd marker names")
            << QByteArray("a#@x \r\ny@#b#@g\xEA\x9C@#c#@q\\@#") << "html "
            << "x.h" << QByteArray(DefaultCodePage);
        QTest::newRow("other code page") << QByteArray("<p>\xE9t\xE9 #@n@#</p>\r\n") << "html"
                                         << "" << QByteArray("windows-1252");
        QTest::newRow("multi-byte code page") << QByteArray("<p>#@a@#</p>") << "html"
                                              << "" << QByteArray("UTF-8");
    }

    // What "save as" writes from the editor text, and the file made straight from the page
    // bytes, are the same bytes.
    void fileStraightFromThePage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, header);
        QFETCH(QByteArray, codePage);
        ConvertOptions options;
        QFETCH(QString, variable);
        options.variableName = variable;
        options.encoding.codePage = codePage;
        const Conversion text = convertPage(page, options);
        QVERIFY(text.ok());
        QStringList lines = text.lines();
        // The first route puts the header's name in afterwards, as an edit of the finished lines.
        if (!header.isEmpty())
            setHeaderInclude(lines, header);
        const QByteArray saved = zel::html2c::fileBytes(lines.join("\r\n"), codePage);

        // Set only now, so that the text above was made with the default include and
        // setHeaderInclude() had to change it.
        options.headerFileName = header;
        const Conversion file = convertPageToFile(page, options, codePage);
        QVERIFY(file.ok());
        // This route fills file alone; text stays empty although the conversion succeeded.
        QVERIFY(file.text.isEmpty());
        QCOMPARE(file.file, saved);
        QCOMPARE(file.markerNames, text.markerNames);
        QCOMPARE(convertPage(page, options).lines(), lines); // the editor text names it too
    }

    // Five bytes against a limit of four: both routes must refuse with the same message, and the
    // direct one must leave no bytes behind.
    void fileStraightFromThePageRefusesAlike()
    {
        ConvertOptions options;
        options.maxDataBytes = 4;
        const Conversion file = convertPageToFile("12345", options, DefaultCodePage);
        QCOMPARE(file.status, Conversion::Status::TooLarge);
        QVERIFY(file.file.isEmpty());
        QCOMPARE(file.message(), convertPage("12345", options).message());
    }

    void headerFileBytes()
    {
        // Compares the one call with the three steps it stands for: the lines, their text, the
        // encoded bytes.
        QCOMPARE(zel::html2c::headerFileBytes("web", DefaultCodePage),
            zel::html2c::fileBytes(fileText(headerLines("web")), DefaultCodePage));
    }

    // The header compiles on its own (it names uint8_t), here with the host's C compiler.
    void headerCompilesAlone()
    {
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
        if (gcc.isEmpty())
            QSKIP("no host C compiler");
        QTemporaryDir dir;
        QFile header(dir.filePath("page.h"));
        QVERIFY(header.open(QIODevice::WriteOnly));
        header.write(fileText(headerLines("page")).toLatin1());
        // Closed before gcc starts, so that the buffered text is in the file it reads.
        header.close();
        QProcess cc;
        // "-x c" makes gcc read the .h file as ordinary C source, and -Werror makes a mere warning
        // fail the test.
        cc.start(
            gcc, { "-fsyntax-only", "-Wall", "-Wextra", "-Werror", "-x", "c", header.fileName() });
        QVERIFY(cc.waitForFinished(60000));
        QVERIFY2(cc.exitCode() == 0, cc.readAllStandardError().constData());
    }
};

QTEST_GUILESS_MAIN(TstHtml2cConverter)
#include "tst_html2cconverter.moc"

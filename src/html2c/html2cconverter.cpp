/*
 * Turns the bytes of an HTML page into C source for an AVR: a byte array in program memory plus
 * the routine that sends it. splitPage() replaces each #@name@# marker by one marker byte and
 * collects the names, check() refuses data the routine could not send, and the C text is then put
 * together from a head, the data lines and a tail. convertPage() builds that text for the editor
 * and convertPageToFile() builds file bytes; both use the same parts, so a change to a part
 * reaches both. The routine's source is held here as text, and the checks must agree with what it
 * does.
 */
#include "html2cconverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>

namespace zel::html2c {

namespace {

const QString Indent = QStringLiteral("    "); // a TAB as the editor holds it

// Strips spaces only; tabs and line breaks at the ends are kept as page content.
QByteArrayView trimBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    return bytes.sliced(begin, end - begin);
}

void appendPiece(PageData &page, QByteArrayView piece)
{
    // Must look before the piece is appended: once in page.data, a stray byte cannot be told from
    // a real marker. The size before the append gives the offset, so with 10 bytes held and a
    // stray at index 3 of the piece, 13 is recorded. The first one found is kept.
    const qsizetype stray = piece.indexOf(MarkerByte);
    if (stray >= 0 && page.strayMarkerByte < 0)
        page.strayMarkerByte = page.data.size() + stray;
    page.data += piece;
}

// setHeaderInclude() replaces one of these lines by its number, so adding or removing a line above
// the "vx_html.h" include means checking HeaderIncludeLine as well.
QStringList commentHead()
{
    return {
        QStringLiteral("/*  Created on: 2015-02-18"),
        QStringLiteral(" * Author: ZEL-WIFI Config, html2c converter"),
        QStringLiteral(" * The page is stored in program memory and sent by SendParamWeb;"),
        QStringLiteral(" * #@name@# markers call back your code for live values."),
        QStringLiteral(" *"),
        QStringLiteral(" * Jak dodawać argumenty #@...@# - obejrzyj poradnik: "
                       "https://video.zel-wifi.example/html2c-markers"),
        QStringLiteral(" * Project name: \"HTML Converter\""),
        QStringLiteral(" *") + Indent
            + QStringLiteral("liczę na wasze wsparcie ;) - ZEL-WIFI team"),
        QStringLiteral(" */"),
        QStringLiteral("#include <avr/io.h>"),
        QStringLiteral("#include <avr/pgmspace.h>"),
        QStringLiteral("#include <util/delay.h>"),
        QStringLiteral(" "),
        QStringLiteral("#include \"vx_html.h\""),
        QStringLiteral("#include \"VX_USART/vxuart.h\""),
        QStringLiteral(" "),
    };
}

// Shared by the definition in the C file and the prototype in the header, so that the two cannot
// differ.
QString routineSignature()
{
    return QStringLiteral(
        "void SendParamWeb( const char * data, void (*callback)(uint8_t par_cnt) )");
}

// The generated loop ends at the first 0x00 and calls the callback for each 0x01 with 0, 1, 2 and
// so on, in page order. ld is compared before it is incremented, so the 50 µs pause begins with
// the 902nd byte, marker bytes included.
QStringList sendRoutine()
{
    const QString t1 = Indent;
    const QString t2 = Indent + Indent;
    const QString t3 = t2 + Indent;
    return {
        routineSignature() + QStringLiteral(" {"),
        t1 + QStringLiteral("uint16_t ld=0;"),
        t1 + QStringLiteral("uint8_t idx=0;"),
        QStringLiteral(" "),
        t1 + QStringLiteral("char c;"),
        t1 + QStringLiteral("const char * wsk = data;"),
        QStringLiteral(" "),
        t1 + QStringLiteral("while( (c=pgm_read_byte(wsk++)) ) {"),
        t2
            + QStringLiteral(
                "if( c==0x01 ) {   //wartosc 0x01 informacja, ze nalezy wywolac callbacka"),
        t3 + QStringLiteral("if( callback ) callback(idx++);"),
        t2 + QStringLiteral("} else"),
        t3 + QStringLiteral("uart_putc(c);"),
        t2 + QStringLiteral("if( ld++>900 ) _delay_us(50);"),
        t1 + QStringLiteral("}"),
        QStringLiteral("};"),
    };
}

// A marker name kept inside its "//" line: control characters (line breaks above all) become
// blanks, and a final backslash, which would continue the comment onto the next line, is
// followed by a full stop.
QString commentText(QString name)
{
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    if (name.endsWith(u'\\'))
        name += u'.';
    return name;
}

// Applies to marker names alone; the page data goes into the array byte for byte, in whatever
// encoding the page has.
QString decodeName(const QByteArray &name, const PageEncoding &encoding)
{
    return encoding.utf8 ? QString::fromUtf8(name) : fromCodePage(name, encoding.codePage);
}

// The first failed test decides the status, and it fills limit or offset for message() to quote.
// Offsets count from 0 in page.data, that is after blanks were trimmed and markers replaced, so
// they can differ from the position in the page as typed.
Conversion::Status check(Conversion &result, const ConvertOptions &options)
{
    const PageData &page = result.page;
    if (page.markers.size() > MaxMarkers) {
        result.limit = MaxMarkers;
        return Conversion::Status::TooManyMarkers;
    }
    if (page.data.size() > options.maxDataBytes) {
        result.limit = options.maxDataBytes;
        return Conversion::Status::TooLarge;
    }
    if (const qsizetype zero = page.data.indexOf('\0'); zero >= 0) {
        result.offset = zero;
        return Conversion::Status::ZeroByte;
    }
    if (page.strayMarkerByte >= 0) {
        result.offset = page.strayMarkerByte;
        return Conversion::Status::StrayMarkerByte;
    }
    return Conversion::Status::Ok;
}

} // namespace

QString Conversion::message() const
{
    switch (status) {
    case Status::Ok:
        break;
    case Status::TooLarge:
        return tr("The page has %1 data bytes, more than the %2 that one array in AVR program "
                  "memory can hold with its terminator. Shorten the page (\"Remove spaces\" "
                  "helps) or split it into several pages.")
            .arg(page.data.size())
            .arg(limit);
    // The numbers start at 0, so the highest one is limit - 1.
    case Status::TooManyMarkers:
        return tr("The page has %1 parameter markers #@...@#. SendParamWeb numbers them with "
                  "one byte (uint8_t), so a page can hold at most %2 (0 to %3).")
            .arg(page.markers.size())
            .arg(limit)
            .arg(limit - 1);
    case Status::ZeroByte:
        return tr("The page holds the byte 0x00 (data byte %1), which would end the page early "
                  "on the chip. Remove it from the page.")
            .arg(offset);
    case Status::StrayMarkerByte:
        return tr("The page holds the byte 0x01 (data byte %1) outside any #@...@# marker; on "
                  "the chip it would call the callback. Remove it from the page.")
            .arg(offset);
    }
    return QString();
}

QString variableName(const QString &typed)
{
    // The array definition and the extern declaration both take their name from here, so a blank
    // entry becomes "htm" in both files.
    return typed.trimmed().isEmpty() ? QStringLiteral("htm") : typed;
}

// Blanks next to a marker are dropped on both sides and inside it. "a #@ x @# b" gives the data
// bytes 'a', 0x01, 'b' and the marker "x": the first piece "a " is trimmed to "a", the name " x "
// to "x", and the remainder " b" to "b". Each entry in markers has its marker byte in data, in the
// same order, which is what ties a name to its callback number.
PageData splitPage(const QByteArray &page)
{
    PageData result;
    result.data.reserve(page.size());
    QByteArrayView rest(page);
    for (;;) {
        const qsizetype open = rest.indexOf("#@");
        if (open < 0) {
            appendPiece(result, trimBlanks(rest));
            break;
        }
        appendPiece(result, trimBlanks(rest.first(open)));
        rest = trimBlanks(rest.sliced(open + 2));
        const qsizetype close = rest.indexOf("@#");
        if (close < 0)
            break; // an unfinished marker drops the rest of the page
        const QByteArrayView name = trimBlanks(rest.first(close));
        rest = trimBlanks(rest.sliced(close + 2));
        // An empty name, as in "#@@#", ends the split like an unfinished marker: the pieces before
        // it stay, the rest is dropped.
        if (name.isEmpty())
            break;
        result.data += MarkerByte;
        result.markers.append(name.toByteArray());
        if (rest.isEmpty())
            break;
    }
    // Nothing was kept, for instance because the page is all blanks or opens with an unfinished
    // marker. The page is then taken as it stands, untrimmed and without markers: "#@ x" becomes
    // those four characters. An empty page stays empty.
    if (result.data.isEmpty()) {
        result = PageData();
        appendPiece(result, page);
    }
    return result;
}

namespace {

// An ASCII character as a QChar or a char.
template<typename Char> constexpr Char ascii(char c)
{
    // Going through char16_t lets one expression construct a QChar as well as a plain char.
    return Char(char16_t(c));
}

// The array initialiser written straight into `out` (editor text or file bytes): 16 values a
// line, each followed by a comma, and the terminator 0x00 always at the end, so that
// SendParamWeb stops even on an empty page (a full last line holds 17 values).
template<typename Text> void appendDataLines(Text &out, QByteArrayView data)
{
    using Char = std::remove_cv_t<std::remove_reference_t<decltype(*out.data())>>;
    // "0xAB," for every byte value.
    static const auto values = [] {
        // Built once per character type and then copied from, five characters for each byte. 0xAB
        // takes Hex[10] and Hex[11], giving "0xAB,".
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::array<std::array<Char, 5>, 256> table {};
        for (int v = 0; v < 256; ++v)
            table[v] = { ascii<Char>('0'), ascii<Char>('x'), ascii<Char>(Hex[v >> 4]),
                ascii<Char>(Hex[v & 0xf]), ascii<Char>(',') };
        return table;
    }();
    static constexpr Char Break[] = { ascii<Char>('\r'), ascii<Char>('\n') };
    static constexpr Char Tab[]
        = { ascii<Char>(' '), ascii<Char>(' '), ascii<Char>(' '), ascii<Char>(' ') };
    static constexpr Char Terminator[]
        = { ascii<Char>('0'), ascii<Char>('x'), ascii<Char>('0'), ascii<Char>('0') };
    constexpr qsizetype PerLine = 16;
    // Rounded up, and at least 1 so that an empty page has a line for its terminator: 0 bytes give
    // 1 line, 16 give 1, 17 give 2.
    const qsizetype lineCount = std::max<qsizetype>(1, (data.size() + PerLine - 1) / PerLine);
    const qsizetype start = out.size();
    // Room for the longest result, since the loop below writes through a bare pointer with no
    // bounds test. One break is counted per line although the first line has none before it: 17
    // bytes reserve 2 * 6 + 85 + 4 = 101 characters and use 99, and the final truncate() cuts the
    // other two.
    out.resize(start + lineCount * (std::size(Tab) + std::size(Break)) + data.size() * 5
        + std::size(Terminator));
    Char *to = out.data() + start;
    // The test at == 0 lets the loop run once for an empty page, which gives the indent and then
    // 0x00.
    for (qsizetype at = 0; at < data.size() || at == 0; at += PerLine) {
        if (at > 0)
            to = std::copy(std::begin(Break), std::end(Break), to);
        to = std::copy(std::begin(Tab), std::end(Tab), to);
        // char may be signed, so without the cast a byte such as 0xE9 could index before the
        // table.
        for (const char byte : data.sliced(at, std::min(PerLine, data.size() - at)))
            to = std::copy_n(values[static_cast<unsigned char>(byte)].data(), 5, to);
    }
    to = std::copy(std::begin(Terminator), std::end(Terminator), to);
    out.truncate(to - out.constData());
}

void appendLine(QString &out, QStringView line)
{
    out += line;
    out += LineBreak;
}

} // namespace

QStringList dataLines(QByteArrayView data)
{
    // appendDataLines() writes its own CR LF, so the split depends on LineBreak being the same
    // pair.
    QString text;
    appendDataLines(text, data);
    return text.split(LineBreak.toString());
}

QStringList Conversion::lines() const
{
    // Splitting an empty string would give a list with one empty line; a failed conversion, or one
    // made by convertPageToFile(), has no text and so gives no lines.
    return text.isEmpty() ? QStringList() : text.split(LineBreak.toString());
}

namespace {

// The page split and checked, the marker names decoded: all but the C text.
Conversion prepare(const QByteArray &page, const ConvertOptions &options)
{
    Conversion result;
    result.page = splitPage(page);
    result.status = check(result, options);
    // Done whatever the status is, so the names are there for a refused page too.
    for (const QByteArray &name : std::as_const(result.page.markers))
        result.markerNames.append(decodeName(name, options.encoding));
    return result;
}

// The lines before the data lines: the comment head, the marker lines, the length, the array.
QStringList linesBeforeData(const Conversion &result, const ConvertOptions &options)
{
    QStringList lines = commentHead();
    // With no header name given, the include from commentHead() stays.
    if (!options.headerFileName.isEmpty())
        setHeaderInclude(lines, options.headerFileName);
    // i is the number the callback receives for this marker, so these comment lines are the key
    // for the user's callback code.
    for (qsizetype i = 0; i < result.markerNames.size(); ++i)
        lines.append(QStringLiteral("// %1 - %2").arg(i).arg(commentText(result.markerNames[i])));
    lines.append(QStringLiteral("// html data length: %1").arg(result.page.data.size()));
    lines.append(QString());
    lines.append(
        QStringLiteral("const char %1[] PROGMEM = {").arg(variableName(options.variableName)));
    return lines;
}

QStringList linesAfterData()
{
    return QStringList { QStringLiteral("};"), QStringLiteral(" ") } + sendRoutine();
}

} // namespace

Conversion convertPage(const QByteArray &page, const ConvertOptions &options)
{
    Conversion result = prepare(page, options);
    if (!result.ok())
        return result;
    QString &text = result.text;
    // A starting size for speed: 4096 for the fixed lines, 5 characters a byte, and 6 for each 16
    // bytes (four blanks and CR LF). 1600 data bytes reserve 4096 + 8000 + 600 = 12696.
    text.reserve(4096 + result.page.data.size() * 5 + result.page.data.size() / 16 * 6);
    for (const QString &line : linesBeforeData(result, options))
        appendLine(text, line);
    appendDataLines(text, result.page.data);
    // The data lines end without a break, so here the break goes before each line, not after it as
    // in appendLine().
    for (const QString &line : linesAfterData()) {
        text += LineBreak;
        text += line;
    }
    return result; // the pane holds lines: no break after the last
}

Conversion convertPageToFile(
    const QByteArray &page, const ConvertOptions &options, const QByteArray &codePage)
{
    Conversion result = prepare(page, options);
    if (!result.ok())
        return result;
    // Every part ends with a line break, so trailing blanks are dropped within each part
    // exactly as over the whole text.
    const QString breakText = LineBreak.toString();
    const QByteArray before = fileBytes(linesBeforeData(result, options).join(breakText), codePage);
    const QByteArray after = fileBytes(linesAfterData().join(breakText), codePage);
    QByteArray &file = result.file;
    file.reserve(before.size() + after.size() + result.page.data.size() * 5
        + result.page.data.size() / 16 * 6 + 16);
    file += before;
    // Data lines are plain ASCII without trailing blanks, so they are written as bytes directly
    // and skip fileBytes(), which would look at every character. They end without a break, hence
    // the CR LF that follows.
    appendDataLines(file, result.page.data);
    file += "\r\n";
    file += after;
    return result;
}

QStringList headerLines(const QString &name)
{
    return {
        QString(),
        QStringLiteral("#ifndef VX_HTML_H_"),
        QStringLiteral("#define VX_HTML_H_"),
        QString(),
        QStringLiteral("#include <stdint.h>"),
        QString(),
        QStringLiteral("extern const char %1[];").arg(variableName(name)),
        QString(),
        routineSignature() + u';',
        QString(),
        QStringLiteral("#endif /* VX_HTML_H_ */"),
    };
}

QByteArray headerFileBytes(const QString &variableName, const QByteArray &codePage)
{
    return fileBytes(headerLines(variableName).join(LineBreak.toString()), codePage);
}

void setHeaderInclude(QStringList &cLines, const QString &headerFileName)
{
    // HeaderIncludeLine counts from 1, the list from 0. A list too short to have that line is left
    // unchanged.
    if (cLines.size() >= HeaderIncludeLine)
        cLines[HeaderIncludeLine - 1] = QStringLiteral("#include \"%1\"").arg(headerFileName);
}

QString headerPathFor(const QString &cSourcePath)
{
    const QFileInfo source(cSourcePath);
    const QString name = source.fileName();
    // Cuts at the first dot, not the last: "page.min.c" gives "page.h" in the same directory.
    const qsizetype dot = name.indexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    return source.dir().filePath(base + QStringLiteral(".h"));
}

QString fileText(const QStringList &lines)
{
    // Measured before trailing blanks are removed, so the reserved size is never too small.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + LineBreak.size();
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        qsizetype end = line.size();
        while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
            --end;
        text += QStringView(line).first(end);
        text += LineBreak;
    }
    return text;
}

QByteArray fileBytes(QStringView text, const QByteArray &codePage)
{
    // One pass: trailing blanks dropped, every line ended by CR LF, ASCII copied and the few
    // other characters (comments, marker names) put through the code page one at a time.
    QByteArray out(text.size() * 2 + LineBreak.size(), Qt::Uninitialized); // LF -> CR LF
    // Bytes are written through this pointer without bounds tests. The buffer holds two bytes per
    // UTF-16 unit, the most a branch below may write for one, plus a break for an unfinished last
    // line.
    char *to = out.data();
    qsizetype blanks = 0; // a run of trailing-blank candidates, written only if text follows
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > u' ' && c < 0x80) { // the common case first
            // The run lies just before i, so counting blanks down copies it in order: with i = 5
            // and blanks = 2, text[3] and then text[4].
            for (; blanks > 0; --blanks)
                *to++ = static_cast<char>(text[i - blanks].unicode());
            *to++ = static_cast<char>(c);
            continue;
        }
        if (c == u' ' || c == u'\t') {
            ++blanks;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            // The pending run stood at the end of the line and is dropped by forgetting it.
            blanks = 0;
            *to++ = '\r';
            *to++ = '\n';
            // CR LF counts as one break; a lone CR or a lone LF is also written as CR LF.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            continue;
        }
        for (; blanks > 0; --blanks)
            *to++ = static_cast<char>(text[i - blanks].unicode());
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
            continue;
        }
        // Both halves of a surrogate pair are encoded together, since neither is a character by
        // itself.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray encoded = toCodePage(text.sliced(i, units), codePage);
        // More than two bytes a unit could overrun the buffer, so the work done so far is
        // discarded and the whole text is converted afresh.
        if (encoded.size() > 2 * units) // not a single-byte code page: the general way
            return toCodePage(fileText(text.toString().split(LineBreak.toString())), codePage);
        to = std::copy(encoded.begin(), encoded.end(), to);
        i += units - 1;
    }
    // Closes a last line that has no break of its own; blanks still pending there are never
    // written. "a  " becomes "a" and CR LF, while an empty text stays empty.
    if (!text.isEmpty() && text.back() != u'\n' && text.back() != u'\r') {
        *to++ = '\r';
        *to++ = '\n';
    }
    out.truncate(to - out.constData());
    return out;
}

} // namespace zel::html2c

/*
 * Converts between wire bytes and QString, choosing the method by the system encoding. Under UTF-8
 * it walks the data itself, so that an invalid byte becomes an escape unit instead of a
 * replacement character; under another encoding Qt's converters do the whole job. Decoder and
 * encoder must agree on the escape range U+DC80 to U+DCFF.
 */
#include "wirecodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zel {

namespace {

// Undecodable byte b (always 0x80..0xFF) becomes U+DC00 + b, as Python's surrogateescape.
constexpr char16_t EscapeBase = 0xDC00;

bool systemIsUtf8()
{
    // Tests the encoder's behaviour: only two bytes C3 A9 for U+00E9 count as UTF-8. The answer is
    // computed on the first call and kept for the life of the process.
    static const bool utf8 = [] {
        QStringEncoder probe(QStringConverter::System);
        return probe.encode(QStringView(u"\u00e9")) == QByteArray("\xc3\xa9");
    }();
    return utf8;
}

// Length of the valid UTF-8 sequence starting at `p`, or 0 when it is not one.
int utf8SequenceLength(const unsigned char *p, qsizetype left)
{
    const unsigned char c = p[0];
    int len = 0;
    char32_t min = 0;
    char32_t cp = 0;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    if (left < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below the minimum 0x80), values past Unicode's end,
    // and surrogates. ED B2 80 would otherwise decode to U+DC80, the escape of the single byte 80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

QString decodeUtf8Escaped(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const int len = utf8SequenceLength(p + i, n - i);
        // Skips one byte only, so a valid sequence right after a bad byte is still found: 41 FF C3
        // A9 gives "A", U+DCFF, U+00E9.
        if (len == 0) {
            out.append(QChar(char16_t(EscapeBase + p[i])));
            ++i;
        } else if (len == 1) {
            out.append(QChar(char16_t(p[i])));
            ++i;
        } else {
            out.append(QString::fromUtf8(reinterpret_cast<const char *>(p + i), len));
            i += len;
        }
    }
    return out;
}

QByteArray encodeUtf8Escaped(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    // Start of the ordinary text not yet written. An escape unit first flushes that run, then adds
    // its own byte, which keeps the output in order.
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            out.append(text.mid(runStart, end - runStart).toUtf8());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF) {
            flush(i);
            out.append(char(u - EscapeBase));
            runStart = i + 1;
        }
    }
    // Writes the text after the last escape, or the whole text when there was none.
    flush(text.size());
    return out;
}

} // namespace

QString decodeWire(const QByteArray &bytes)
{
    if (systemIsUtf8())
        return decodeUtf8Escaped(bytes);
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(bytes);
}

QByteArray encodeWire(QStringView text)
{
    if (systemIsUtf8())
        return encodeUtf8Escaped(text);
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

} // namespace zel

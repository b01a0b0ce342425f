#include "pagetext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zel::html2c {

namespace {

constexpr char Unmappable = '\x1a'; // what the system's converters put for a missing character
constexpr char DefaultChar = '?';
const QByteArray Utf8Bom("\xEF\xBB\xBF");
constexpr int RemoveSpacesPasses = 11;

// Every CR LF, lone CR and lone LF as CR LF.
QString normalizeBreaks(QStringView text)
{
    // Twice the input length covers the worst case, a text of lone breaks only: "\n\n" takes 4
    // characters. The unused tail is cut off at the end.
    QString out(text.size() * 2, Qt::Uninitialized);
    QChar *to = out.data();
    const QChar *from = text.data();
    const QChar *end = from + text.size();
    while (from < end) {
        const QChar c = *from++;
        if (c == u'\r' || c == u'\n') {
            *to++ = u'\r';
            *to++ = u'\n';
            // A CR takes a following LF with it, so CR LF counts as one break, while LF CR counts
            // as two.
            if (c == u'\r' && from < end && *from == u'\n')
                ++from;
        } else {
            *to++ = c;
        }
    }
    out.truncate(to - out.constData());
    return out;
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QStringList availableCodePages()
{
    return { QStringLiteral("windows-1250"), QStringLiteral("windows-1252"),
        QStringLiteral("windows-1251"), QStringLiteral("windows-1257"),
        QStringLiteral("ISO-8859-2"), QStringLiteral("ISO-8859-1") };
}

bool isUsableCodePage(const QByteArray &name)
{
    return QStringEncoder(name.constData()).isValid() && QStringDecoder(name.constData()).isValid();
}

QString editorText(QString text)
{
    text.replace(u'\t', QStringLiteral("    "));
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return normalizeBreaks(text);
}

QByteArray toCodePage(QStringView text, const QByteArray &codePage)
{
    // Every code page offered holds ASCII as ASCII; generated C is nearly all ASCII.
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder encoder(codePage.constData());
    QByteArray bytes = encoder.encode(text);
    if (!bytes.contains(Unmappable))
        return bytes;
    // Without that character in the source, each one in the output marks a character the page
    // lacks.
    if (!text.contains(QChar(char16_t(Unmappable))))
        return bytes.replace(Unmappable, DefaultChar);
    // The page holds the control character itself: encode one character at a time.
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as a unit, as half of it is no character by itself; the
        // index then skips the second half.
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QByteArray one = QStringEncoder(codePage.constData()).encode(text.mid(i, len));
        out += text[i] != QChar(char16_t(Unmappable)) ? one.replace(Unmappable, DefaultChar) : one;
        i += len - 1;
    }
    return out;
}

QString fromCodePage(const QByteArray &bytes, const QByteArray &codePage)
{
    return QStringDecoder(codePage.constData()).decode(bytes);
}

QString decodePageFile(const QByteArray &bytes, const PageEncoding &encoding)
{
    QString text;
    // With `utf8` set, a UTF-16 byte-order mark is not looked for.
    if (encoding.utf8) {
        const QByteArrayView body = bytes.startsWith(Utf8Bom)
            ? QByteArrayView(bytes).sliced(Utf8Bom.size())
            : QByteArrayView(bytes);
        text = QString::fromUtf8(body);
    } else if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // drops the byte-order mark
        text = decoder.decode(bytes);
    } else {
        text = fromCodePage(bytes, encoding.codePage);
    }
    return editorText(std::move(text));
}

QByteArray encodePage(QStringView text, const PageEncoding &encoding)
{
    const QString normal = editorText(text.toString());
    return encoding.utf8 ? normal.toUtf8() : toCodePage(normal, encoding.codePage);
}

QString removeSpaces(const QString &text, const PageEncoding &encoding)
{
    QString page = encoding.utf8
        ? text
        : fromCodePage(toCodePage(text, encoding.codePage), encoding.codePage);
    page.remove(u'\t');
    page = normalizeBreaks(page);
    page.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Eleven halvings, as pages minified elsewhere have them: a run of up to 2048 blanks ends
    // as one, a longer one keeps a few.
    for (int pass = 0; pass < RemoveSpacesPasses; ++pass)
        page.replace(QStringLiteral("  "), QStringLiteral(" "));
    return page.replace(QStringLiteral("> <"), QStringLiteral("><"));
}

} // namespace zel::html2c

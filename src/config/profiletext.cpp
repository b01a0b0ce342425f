#include "profiletext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zel::ProfileText {

namespace {

// The wire codec keeps a byte that is not UTF-8 as U+DC00 + byte. In a profile such a byte
// means what any other stray byte of a profile means: a windows-1250 character.
QString withEscapesAsCodePage(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xDC80 && u <= 0xDCFF) {
            const char byte = char(u - 0xDC00);
            out += QStringDecoder(CodePage).decode(QByteArrayView(&byte, 1));
        } else {
            out += c;
        }
    }
    return out;
}

QString withCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder codePage(CodePage);
    if (!codePage.isValid())
        return QString::fromLatin1(bytes); // a Qt without ICU: keep every byte as something
    return codePage.decode(bytes);
}

QByteArray encode(QStringView text)
{
    const QString file = withCrLf(withEscapesAsCodePage(text));
    QStringEncoder codePage(CodePage);
    if (codePage.isValid()) {
        const QByteArray bytes = codePage.encode(file);
        // A few windows-1250 texts ("Ĺ‚") make valid UTF-8, which a load would read as UTF-8.
        if (!codePage.hasError() && decode(bytes) == file)
            return bytes;
    }
    return file.toUtf8();
}

} // namespace zel::ProfileText

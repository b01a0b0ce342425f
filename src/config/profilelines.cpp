#include "profilelines.h"

#include <QCoreApplication>

namespace zel::ProfileLines {

namespace {

constexpr QChar ByteOrderMark(0xFEFF);

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A section line is "[name]", blanks around it, and at most a comment after it.
bool isSoundSectionLine(QStringView line)
{
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return false;
    const QStringView rest = line.sliced(close + 1).trimmed();
    return rest.isEmpty() || rest.startsWith(u';') || rest.startsWith(u'#');
}

// Where the line that begins at `from` ends: at CR, LF or the end of the text.
qsizetype lineEnd(const QString &text, qsizetype from)
{
    qsizetype at = from;
    while (at < text.size() && text[at] != u'\r' && text[at] != u'\n')
        ++at;
    return at;
}

} // namespace

QString Check::problem() const
{
    if (ok())
        return {};
    return QCoreApplication::translate(
        "zel::ProfileLines", "line %1 (\"%2\") opens a section without closing it")
        .arg(badLine)
        .arg(badLineText.left(80));
}

Check check(const QString &input)
{
    // A byte-order mark inside the text is an invisible left-over of files joined together; the
    // reader would take it for part of a name or a value, and a save that put it first in the
    // file, or where the reader drops it, would read back otherwise.
    QString text = input;
    text.remove(ByteOrderMark);
    Check result;
    result.text.reserve(text.size());
    int number = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = lineEnd(text, from);
        ++number;
        const QStringView line = QStringView(text).sliced(from, end - from);
        qsizetype first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        const bool bad
            = first < line.size() && line[first] == u'[' && !isSoundSectionLine(line.sliced(first));
        if (bad && result.ok()) {
            result.badLine = number;
            result.badLineText = line.toString();
        }
        if (bad)
            result.text += u';';
        result.text += line;
        // The line end as it stands: CR LF, CR or LF.
        qsizetype next = end;
        if (next < text.size() && text[next] == u'\r')
            ++next;
        if (next < text.size() && text[next] == u'\n' && (next == end || text[end] == u'\r'))
            ++next;
        result.text += QStringView(text).sliced(end, next - end);
        from = next;
    }
    return result;
}

} // namespace zel::ProfileLines

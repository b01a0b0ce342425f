/*
 * Takes delimited text apart from the front: each Fetch() shortens the caller's string, so
 * repeated calls walk through its fields.
 */
#include "fetch.h"

namespace zel {

QString trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin).toString();
}

QString Fetch(QString &text, QStringView delimiter)
{
    // An empty delimiter counts as not found. With ",", "a , b" returns "a" and leaves "b".
    const qsizetype at = delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
    QString head;
    if (at < 0) {
        head = trimSpaces(text);
        text.clear();
    } else {
        head = trimSpaces(QStringView(text).left(at));
        text = trimSpaces(QStringView(text).mid(at + delimiter.size()));
    }
    return head;
}

} // namespace zel

/*
 * Orders two names by walking them side by side, each cut into runs of digits and runs of other
 * characters. The first pair of runs that differs decides; if none does, the name that runs out
 * first comes first, and whole-text comparisons settle what is left.
 */
#include "naturalorder.h"

#include "sysinfo.h"

namespace zel {

namespace {

// The run that starts at `from`: all digits or no digit.
QStringView runAt(const QString &text, qsizetype from)
{
    const bool digits = text.at(from).isDigit();
    qsizetype end = from;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return QStringView(text).mid(from, end - from);
}

int compareNumbers(QStringView a, QStringView b)
{
    // The last digit stays, so "000" becomes "0".
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    // Without leading zeros, more digits means a larger number. Nothing is converted, so long runs
    // cannot overflow: "007" against "10" is one digit against two, giving -1.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

int compareNatural(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView left = runAt(a, i);
        const QStringView right = runAt(b, j);
        const bool leftDigits = left.front().isDigit();
        int order = 0;
        if (leftDigits && right.front().isDigit())
            order = compareNumbers(left, right);
        else if (leftDigits != right.front().isDigit())
            order = leftDigits ? -1 : 1; // numbers before words, as in a sorted index
        else
            order = compareModuleTexts(left.toString(), right.toString());
        if (order != 0)
            return sign(order);
        i += left.size();
        j += right.size();
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Reached when all runs tie, as in "lamp 01" and "lamp 1".
    if (const int whole = compareModuleTexts(a, b); whole != 0)
        return sign(whole);
    return sign(a.compare(b));
}

} // namespace zel

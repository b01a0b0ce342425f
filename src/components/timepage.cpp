#include "timepage.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace zel {

namespace {

// Two-digit years are taken within fifty years of today.
QDate fixCentury(QDate date, bool twoDigitYear)
{
    if (!twoDigitYear || !date.isValid())
        return date;
    const int thisYear = QDate::currentDate().year();
    while (date.year() < thisYear - 50)
        date = date.addYears(100);
    return date;
}

bool hasTwoDigitYearOnly(const QString &format)
{
    return format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy"));
}

QString withFourDigitYear(QString format)
{
    static const QRegularExpression twoDigits(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(twoDigits, QStringLiteral("yyyy"));
}

// The locale's long time without its time-zone name (as a PC's own long time format reads),
// then as the locale has it, then the short time.
QStringList timeFormats(const QLocale &locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*(?<![A-Za-z'])t(?![A-Za-z'])"));
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    QStringList formats { QString(longTime).remove(zone).trimmed(), longTime,
        locale.timeFormat(QLocale::ShortFormat) };
    formats.removeDuplicates();
    return formats;
}

QStringList dateFormats(const QLocale &locale)
{
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    QStringList formats { shortDate };
    if (hasTwoDigitYearOnly(shortDate))
        formats.prepend(withFourDigitYear(shortDate));
    return formats;
}

} // namespace

std::optional<QDateTime> parseRegionalDateTime(const QString &text, const QLocale &locale)
{
    const QStringList times = timeFormats(locale);
    for (const QString &dateFormat : dateFormats(locale)) {
        const bool twoDigit = hasTwoDigitYearOnly(dateFormat);
        for (const QString &timeFormat : times) {
            const QString format = dateFormat + u' ' + timeFormat;
            const QDateTime parsed = locale.toDateTime(text, format);
            if (parsed.isValid())
                return QDateTime(fixCentury(parsed.date(), twoDigit), parsed.time(), Qt::LocalTime);
        }
        const QDate date = locale.toDate(text, dateFormat);
        if (date.isValid())
            return QDateTime(fixCentury(date, twoDigit), QTime(0, 0), Qt::LocalTime);
    }
    return std::nullopt;
}

std::optional<QDateTime> parseTimePage(const QByteArray &body, const QLocale &locale)
{
    // A page's line breaks may be CR LF, LF or CR; the lines are joined without them.
    QString text = QString::fromUtf8(body);
    text.remove(u'\r');
    text.remove(u'\n');
    text = text.trimmed();
    const qsizetype marker = text.indexOf(TimePageMarker);
    if (marker < 0)
        return std::nullopt;
    const QString stated = text.mid(marker + TimePageMarker.size()).trimmed();
    if (stated.isEmpty())
        return std::nullopt;
    return parseRegionalDateTime(stated, locale);
}

} // namespace zel

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <optional>

namespace zel {

// The marker after which a web time page states its time.
inline constexpr QStringView TimePageMarker = u"sync_time:";

// The time a web time page states: the body's lines joined and trimmed, the text after the
// first marker, trimmed, read in the regional date and time format of `locale`. The page's
// time is local time. Nothing when the marker is missing or the text is not a date and time.
std::optional<QDateTime> parseTimePage(const QByteArray &body, const QLocale &locale = QLocale());

// A date and time in the regional format of `locale`: the short date (also with a four-digit
// year where the locale writes two) followed by the long time (without or with its time-zone
// name) or the short time, or the short date alone (midnight).
std::optional<QDateTime> parseRegionalDateTime(const QString &text, const QLocale &locale);

} // namespace zel

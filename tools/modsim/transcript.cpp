#include "transcript.h"

#include <QJsonDocument>

namespace zel {

namespace {

const auto TimeKey = QLatin1StringView("t");
const auto DirectionKey = QLatin1StringView("dir");
const auto DataKey = QLatin1StringView("data");
const auto Received = QLatin1StringView("rx");
const auto Sent = QLatin1StringView("tx");

} // namespace

void Transcript::record(qint64 timeMs, Direction direction, const QByteArray &bytes)
{
    const Entry entry { timeMs, direction, bytes };
    if (m_keep)
        m_entries.append(entry);
    if (m_sink)
        m_sink(toJsonLine(entry));
}

QJsonObject Transcript::toJson(const Entry &entry)
{
    return { { TimeKey, entry.timeMs },
        { DirectionKey, entry.direction == Direction::Received ? Received : Sent },
        { DataKey, QString::fromLatin1(entry.bytes) } };
}

QByteArray Transcript::toJsonLine(const Entry &entry)
{
    return QJsonDocument(toJson(entry)).toJson(QJsonDocument::Compact) + '\n';
}

bool Transcript::fromJsonLine(const QByteArray &line, Entry *entry)
{
    const QJsonObject json = QJsonDocument::fromJson(line).object();
    const QString direction = json.value(DirectionKey).toString();
    const QJsonValue data = json.value(DataKey);
    if (!json.value(TimeKey).isDouble() || (direction != Received && direction != Sent)
        || !data.isString())
        return false;
    const QString text = data.toString();
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    entry->timeMs = json.value(TimeKey).toInteger();
    entry->direction = direction == Received ? Direction::Received : Direction::Sent;
    entry->bytes = text.toLatin1();
    return true;
}

} // namespace zel

/*
 * Keeps recorded traffic in memory, streams it to a sink, or both, and converts entries to and
 * from JSON lines. Both record() overloads end in the one taking an Entry, which serialises
 * through toJsonLine() and toJson(). fromJsonLine() goes the other way and checks each field,
 * because its input may be any text.
 */
#include "transcript.h"

#include <QJsonDocument>

namespace zel {

namespace {

const auto TimeKey = QLatin1StringView("t");
const auto DirectionKey = QLatin1StringView("dir");
const auto DataKey = QLatin1StringView("data");
const auto Received = QLatin1StringView("rx");
const auto Sent = QLatin1StringView("tx");
const auto UdpKey = QLatin1StringView("udp");
const auto PeerKey = QLatin1StringView("peer");

bool isLatin1(const QString &text)
{
    // toLatin1() cannot represent characters above U+00FF, so text holding one is rejected instead
    // of yielding altered bytes.
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

bool readUdp(const QJsonObject &json, Transcript::Entry *entry)
{
    const QJsonValue port = json.value(UdpKey);
    const QJsonValue peer = json.value(PeerKey);
    entry->udpPort = 0;
    entry->peer.clear();
    if (port.isUndefined() && peer.isUndefined())
        return true;
    // toInt(0) gives 0 for a fractional number, so a port of 1.5 fails the lower bound just as 0
    // does. One key without the other also fails here.
    if (!port.isDouble() || port.toInt(0) < 1 || port.toInt(0) > 65535 || !peer.isString())
        return false;
    entry->udpPort = quint16(port.toInt());
    entry->peer = peer.toString();
    return true;
}

} // namespace

QByteArray Transcript::bytes(Direction direction) const
{
    QByteArray all;
    for (const Entry &entry : m_entries) {
        if (entry.direction == direction)
            all += entry.bytes;
    }
    return all;
}

void Transcript::record(qint64 timeMs, Direction direction, const QByteArray &bytes)
{
    record(Entry(timeMs, direction, bytes));
}

void Transcript::record(const Entry &entry)
{
    // Keeping and streaming are independent: with keeping off, the sink still gets the entry, but
    // bytes() and entries() do not see it.
    if (m_keep)
        m_entries.append(entry);
    if (m_sink)
        m_sink(toJsonLine(entry));
}

QJsonObject Transcript::toJson(const Entry &entry)
{
    QJsonObject json { { TimeKey, entry.timeMs },
        { DirectionKey, entry.direction == Direction::Received ? Received : Sent },
        { DataKey, QString::fromLatin1(entry.bytes) } };
    if (entry.udpPort != 0) {
        json.insert(UdpKey, entry.udpPort);
        json.insert(PeerKey, entry.peer);
    }
    return json;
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
    // A line that is not a JSON object gives an empty object, which fails here because "t" is
    // missing.
    if (!json.value(TimeKey).isDouble() || (direction != Received && direction != Sent)
        || !data.isString())
        return false;
    const QString text = data.toString();
    if (!isLatin1(text) || !readUdp(json, entry))
        return false;
    entry->timeMs = json.value(TimeKey).toInteger();
    entry->direction = direction == Received ? Direction::Received : Direction::Sent;
    entry->bytes = text.toLatin1();
    return true;
}

} // namespace zel

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

namespace zel {

// What crossed the simulated module's links, one JSON object per serial chunk or datagram:
//   {"t":1234,"dir":"rx","data":"AT+WMODE\r"}
//   {"t":1250,"dir":"tx","udp":48899,"peer":"127.0.0.1:9876","data":"+ok=AP\r\n\r\n"}
// "t" is the time in ms since the simulator started, "dir" is "rx" (received by the module) or
// "tx" (sent by the module), and "data" holds the exact bytes, each byte b as the character
// U+00bb (Latin-1), so the mapping is lossless: control bytes appear as JSON escapes
// ("\r", "\u0000"), bytes 0x80..0xFF as the characters U+0080..U+00FF. A datagram also has
// "udp", the module's port it came in on or left from, and "peer", the other end's address and
// port; serial entries have neither.
class Transcript
{
public:
    enum class Direction { Received, Sent };
    struct Entry
    {
        Entry(qint64 time = 0, Direction dir = Direction::Received, QByteArray data = {},
            quint16 port = 0, QString from = {})
            : timeMs(time)
            , direction(dir)
            , bytes(std::move(data))
            , udpPort(port)
            , peer(std::move(from))
        { }

        qint64 timeMs;
        Direction direction;
        QByteArray bytes;
        quint16 udpPort; // 0: the serial line
        QString peer; // "address:port" of a datagram's other end

        bool operator==(const Entry &) const = default;
    };
    using Sink = std::function<void(const QByteArray &jsonLine)>;

    // Entries are kept in memory unless told otherwise (a long-running executable only streams).
    void setKeepEntries(bool keep) { m_keep = keep; }
    // Receives each entry as one compact JSON line with a trailing LF.
    void setSink(Sink sink) { m_sink = std::move(sink); }

    void record(qint64 timeMs, Direction direction, const QByteArray &bytes);
    void record(const Entry &entry);
    const QList<Entry> &entries() const { return m_entries; }
    // The bytes of every entry of one direction so far, in order, as one run.
    QByteArray bytes(Direction direction) const;
    void clear() { m_entries.clear(); }

    static QJsonObject toJson(const Entry &entry);
    static QByteArray toJsonLine(const Entry &entry);
    // The inverse of toJsonLine; false when the line is not a transcript entry.
    static bool fromJsonLine(const QByteArray &line, Entry *entry);

private:
    bool m_keep = true;
    Sink m_sink;
    QList<Entry> m_entries;
};

} // namespace zel

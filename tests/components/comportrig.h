#pragma once

#include "components/tvxcomport.h"

#include <QElapsedTimer>
#include <QStringList>

namespace zel::test {

// The events of a TVxComPort in the order they arrived, each with its arrival time:
// "active 1", "connected", "disconnected", "error <code> <text>", "rx <line>", "sendstr <line>",
// "tx <left>", "cts", "dsr", "dcd", "ring", "attimeout".
class ComEvents
{
public:
    explicit ComEvents(TVxComPort &port);

    const QStringList &log() const { return m_log; }
    int count(const QString &prefix) const;
    // Payloads of the "rx" events.
    QStringList received() const;
    // Milliseconds from creation to the arrival of log entry `index`.
    qint64 at(int index) const { return m_at.value(index); }
    int indexOf(const QString &entry, int from = 0) const { return int(m_log.indexOf(entry, from)); }
    // Payloads of "rx" events are tested with their control characters visible.
    static QString rx(const QString &line) { return QStringLiteral("rx ") + line; }

private:
    void add(const QString &entry);

    QStringList m_log;
    QList<qint64> m_at;
    QElapsedTimer m_clock;
};

// Sets the port on `path` active and connected; true once OnConnected has arrived.
bool openPort(TVxComPort &port, const QString &path, const ComEvents &events);
// Sets the port inactive; true once its worker has ended.
bool stopPort(TVxComPort &port);

} // namespace zel::test

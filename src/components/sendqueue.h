#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

namespace zel {

struct QueuedLine
{
    QString text;
    // Sent to the RS-485 general-call address instead of the bus address.
    bool generalCall = false;
};

// The worker's send queue with its lock: first in, first out, except that the keep-alive check
// puts its command at the head. The main thread appends, the worker reads and removes the head;
// every access takes the lock, for one list operation only.
class SendQueue
{
public:
    void append(QueuedLine line);
    // Puts `line` at the head when the queue is empty; false when it was not.
    bool insertIfEmpty(QueuedLine line);
    std::optional<QueuedLine> head() const;
    // Removes the head; returns the number of lines still queued.
    int removeHead();
    void clear();
    int size() const;
    bool isEmpty() const { return size() == 0; }

    // The framed form of the head as last built for sending; empty while the queue is empty.
    void setFramedHead(const QString &framed);
    QString framedHead() const;

private:
    mutable QMutex m_lock;
    QList<QueuedLine> m_lines;
    QString m_framedHead;
};

} // namespace zel

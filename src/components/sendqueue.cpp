/*
 * One mutex guards the lines and the framed text. Each call locks, does its one step and hands
 * back a copy or a count, so no caller holds a reference into the list.
 */
#include "sendqueue.h"

namespace zel {

void SendQueue::append(QueuedLine line)
{
    QMutexLocker locker(&m_lock);
    m_lines.append(std::move(line));
}

bool SendQueue::insertIfEmpty(QueuedLine line)
{
    QMutexLocker locker(&m_lock);
    if (!m_lines.isEmpty())
        return false;
    m_lines.prepend(std::move(line));
    return true;
}

std::optional<QueuedLine> SendQueue::head() const
{
    QMutexLocker locker(&m_lock);
    if (m_lines.isEmpty())
        return std::nullopt;
    return m_lines.first();
}

int SendQueue::removeHead()
{
    // On an empty queue, as after a clear() since head(), nothing is removed and the result is 0.
    QMutexLocker locker(&m_lock);
    if (!m_lines.isEmpty())
        m_lines.removeFirst();
    return int(m_lines.size());
}

void SendQueue::clear()
{
    QMutexLocker locker(&m_lock);
    m_lines.clear();
}

int SendQueue::size() const
{
    QMutexLocker locker(&m_lock);
    return int(m_lines.size());
}

void SendQueue::setFramedHead(const QString &framed)
{
    QMutexLocker locker(&m_lock);
    m_framedHead = framed;
}

QString SendQueue::framedHead() const
{
    QMutexLocker locker(&m_lock);
    // removeHead() and clear() leave the stored text in place, so emptiness is tested here.
    return m_lines.isEmpty() ? QString() : m_framedHead;
}

} // namespace zel
